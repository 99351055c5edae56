// The upper band of the main window: the "Payoff Comparison" chart group, the
// "Strategies " list and the "Your wealth" box, with a splitter between the
// chart group and the rest. The chart, the list and the lost-money counter
// fill these groups in later views.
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

    // Fills the chart's method list and selects the first method.
    void setMethods(const QStringList &methods);
    // Charts the method at display position 1 to 12 (as if picked).
    void selectChartMethod(int position);
    // Selects the strategies list's first criterion.
    void selectFirstCriterion();
    // "3D look" of the payoff comparison chart, stored.
    bool hasChart3dLook() const;
    void setChart3dLook(bool on);
    // The width of the "Payoff Comparison" group, stored.
    int comparisonWidth() const;
    // Keeps the chart group at `width` pixels when the band is resized.
    void setComparisonWidth(int width);
    // Empties the lost-money box to its bare "$".
    void clearLostMoney();

    void refreshStrategyList() {}
    void drawComparisonChart() {}
    void updateLostMoney() {}

private:
    QSplitter *m_splitter = nullptr;
    QGroupBox *m_comparisonGroup = nullptr;  // "Payoff Comparison"
    PickOnlyCombo *m_chartMethodCombo = nullptr;
    QCheckBox *m_chart3dCheck = nullptr;
    QWidget *m_chartArea = nullptr;
    QGroupBox *m_strategiesGroup = nullptr;  // "Strategies "
    QComboBox *m_strategyCriterionCombo = nullptr;
    QWidget *m_strategyGridArea = nullptr;   // where the strategies list goes
    QGroupBox *m_wealthGroup = nullptr;      // "Your wealth"
    QLineEdit *m_lostMoneyEdit = nullptr;    // read-only
    QPushButton *m_whatIsThisButton = nullptr;
};
