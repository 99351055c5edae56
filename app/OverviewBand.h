// The upper band of the main window (Panel2): the "Payoff Comparison" chart
// group, the "Strategies " list and the "Your wealth" box, with a splitter
// between the chart group and the rest. The chart, the list and the
// lost-money counter fill these groups in later views.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSplitter;
class PickOnlyCombo;

class OverviewBand : public QWidget {
    Q_OBJECT
public:
    explicit OverviewBand(QWidget *parent = nullptr);

    QSplitter *Splitter = nullptr;
    QGroupBox *GroupBox4 = nullptr;  // "Payoff Comparison", width stored
    PickOnlyCombo *ComboBox2 = nullptr; // the chart's method
    QCheckBox *CheckBox4 = nullptr;  // "3D look" of the chart, stored
    QWidget *ChartArea = nullptr;
    QGroupBox *GroupBox5 = nullptr;  // "Strategies "
    QComboBox *ComboBox7 = nullptr;  // criterion
    QWidget *GridArea = nullptr;     // where ChGrid goes
    QGroupBox *GroupBox6 = nullptr;  // "Your wealth"
    QLineEdit *Edit7 = nullptr;      // the lost money, read-only
    QPushButton *Button1 = nullptr;  // "What is this?"

    void ShowChGrid() {}
    void DrawPayoffCompChart() {}
    void Timer2Timer() {}

    // Keeps the chart group at `width` pixels when the band is resized.
    void SetGroupBox4Width(int width);
};
