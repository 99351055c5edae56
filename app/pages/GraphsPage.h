// The "Graphs" page: one graph at a time, chosen in "Graph Type": four bar
// charts (time to pay off, total paid, interest paid, savings plan; one bar
// per method in the shared result list's current order) with one "3D look"
// switch for all four, and "Extra payment" (ExtraPaymentGraph), what each
// extra dollar buys under the payoff comparison's method.
#pragma once

#include <QWidget>
#include <array>

#include "core/engine/PayoffMethod.h"

class QCheckBox;
class QStackedWidget;
class ExtraPaymentGraph;
class MethodBarChart;
class PickOnlyCombo;
class PlanResults;

class GraphsPage : public QWidget {
    Q_OBJECT
public:
    // `results` are the window's, read at each refresh.
    explicit GraphsPage(const PlanResults &results, QWidget *parent = nullptr);

    // "3D look" of the charts, stored.
    bool has3dLook() const;
    void set3dLook(bool on);

    // The page's refresh, as every page has it: refills the four charts from
    // the result list, in its current order; the "Extra payment" graph only
    // notes that its curve is out of date.
    void refresh();
    // The method the "Extra payment" graph shows.
    void setExtraPaymentMethod(PayoffMethod method);
    // Gives every chart the look "3D look" says.
    void apply3dLook();
    // Selects again the graph type item of the type's text.
    void reselectGraphType();
    // Shows the chart page of the chosen graph type; none chosen, no change.
    void showChosenGraph();

private:
    const PlanResults &m_results;
    QStackedWidget *m_chartStack = nullptr;  // one page per chart, in the graph types' order
    MethodBarChart *m_timeSavingChart = nullptr;
    MethodBarChart *m_totalAmountChart = nullptr;
    MethodBarChart *m_totalInterestChart = nullptr;
    MethodBarChart *m_savingsPlanChart = nullptr;
    ExtraPaymentGraph *m_extraPaymentGraph = nullptr;  // computed only while shown
    PickOnlyCombo *m_graphTypeCombo = nullptr;
    QCheckBox *m_graphs3dCheck = nullptr;

    std::array<MethodBarChart *, 4> charts() const;
};
