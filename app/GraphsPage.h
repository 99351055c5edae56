// The "Graphs" page: one bar chart at a time (the charts come with a later
// view), the "Graph Type" choice and the "3D look" switch.
#pragma once

#include <QWidget>

class QCheckBox;
class QStackedWidget;
class PickOnlyCombo;

class GraphsPage : public QWidget {
    Q_OBJECT
public:
    explicit GraphsPage(QWidget *parent = nullptr);

    // "3D look" of the charts, stored.
    bool has3dLook() const;
    void set3dLook(bool on);

    void refreshCharts() {}
    void apply3dLook() {}
    // Selects again the graph type item of the type's text.
    void reselectGraphType();
    // Shows the chart page of the chosen graph type; none chosen, no change.
    void showChosenGraph();

private:
    QStackedWidget *m_chartStack = nullptr;  // one page per chart
    PickOnlyCombo *m_graphTypeCombo = nullptr;
    QCheckBox *m_graphs3dCheck = nullptr;
};
