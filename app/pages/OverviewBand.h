// The upper band of the main window: the "Payoff Comparison" chart group, the
// "Strategies " list and the "Your wealth" box, with a splitter between the
// chart group and the rest.
//
// The chart compares the debt left month by month under the method of its
// method list with minimum payments only; picking a row of the strategies
// list makes that row's method the chart's. The "Your wealth" box shows what
// the chosen method's savings plan would have earned in the fund since the
// document was first seen; the window's timer asks for it every 5 seconds.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "core/engine/PayoffMethod.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSplitter;
class PayoffComparisonChart;
class PickOnlyCombo;
class PlanResults;
class StrategyGrid;
class WealthBox;

class OverviewBand : public QWidget {
    Q_OBJECT
public:
    // `results` are the window's, read at each refresh.
    explicit OverviewBand(const PlanResults &results, QWidget *parent = nullptr);

    // Fills the chart's method list and selects the first method, without
    // drawing: the window draws once it is ready.
    void setMethods(const QStringList &methods);
    // Charts the method at display position 1 to 12 (as if picked).
    void selectChartMethod(int position);
    // The chart's method; nothing while none is chosen.
    std::optional<PayoffMethod> chartMethod() const;
    // Selects the strategies list's first criterion.
    void selectFirstCriterion();
    // "3D look" of the payoff comparison chart, stored.
    bool hasChart3dLook() const;
    void setChart3dLook(bool on);
    // The width of the "Payoff Comparison" group, stored.
    int comparisonWidth() const;
    // Keeps the chart group at `width` pixels when the band is resized; 0
    // or less gives the chart what the strategies list and the "Your
    // wealth" box leave.
    void setComparisonWidth(int width);

    // What the lost money is worked out from: the moment the document was
    // first seen (none: nothing is worked out) and the yearly fund APR in
    // percent. Times are date-time values (days since 30 December 1899).
    using StartMoment = std::function<std::optional<double>()>;
    using YearlyFundRate = std::function<double()>;
    void setLostMoneyInputs(StartMoment startMoment, YearlyFundRate yearlyFundRate);
    // The present moment; the local clock unless a test says otherwise.
    // Passing {} restores it.
    using Clock = std::function<double()>;
    void setClock(Clock clock);
    double now() const;

    // Refills the strategies list from the results, in display order.
    void refreshStrategyList();
    // Redraws the chart for the chosen method; with none chosen the chart
    // keeps its points.
    void drawComparisonChart();
    // Works the lost money out again for the chosen method; with none
    // chosen empties the box. Does nothing without a start moment.
    void updateLostMoney();
    // Empties the lost-money box to its bare "$".
    void clearLostMoney();

signals:
    // The chart's method was chosen in its list or picked in the strategies
    // list.
    void chartMethodChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onMethodPicked(const QString &name);
    void placeCriterionCombo();
    void explainLostMoney();

    const PlanResults &m_results;
    QSplitter *m_splitter = nullptr;
    QGroupBox *m_comparisonGroup = nullptr;  // "Payoff Comparison"
    PickOnlyCombo *m_chartMethodCombo = nullptr;
    QCheckBox *m_chart3dCheck = nullptr;
    PayoffComparisonChart *m_comparisonChart = nullptr;
    QGroupBox *m_strategiesGroup = nullptr;  // "Strategies "
    PickOnlyCombo *m_strategyCriterionCombo = nullptr;
    QWidget *m_criterionIndent = nullptr;  // keeps the criterion over the value column
    StrategyGrid *m_strategyGrid = nullptr;
    WealthBox *m_wealthBox = nullptr;  // "Your wealth"
    StartMoment m_startMoment;
    YearlyFundRate m_yearlyFundRate;
    Clock m_clock;
    bool m_shownOnce = false;
};
