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

    QStackedWidget *Notebook1 = nullptr;  // one page per chart
    PickOnlyCombo *ComboBox1 = nullptr;      // "Graph Type"
    QCheckBox *CheckBox2 = nullptr;       // "3D look", stored

    void ShowGraph() {}
    void Set3dLook() {}
    // Shows the chart page of the chosen graph type; none chosen, no change.
    void ComboBox1Change();
};
