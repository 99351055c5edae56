// The main window's stored settings: ten control properties plus the
// window's position, size and state, kept in the per-user settings store
// (QSettings of organisation and application "Payquell", group "frmMain").
// Each key, type and default is written down once, here.
#pragma once

#include <QRect>
#include <QString>

class QSettings;

struct WindowSettings {
    bool CheckBox4Checked = true;   // "3D look" of the payoff comparison chart
    QString cbMonthFromText;        // empty: the first showing picks today's month
    QString edYearFromText;         // empty: the first showing picks today's year
    int GroupBox4Width = 430;
    bool ckAprDailyChecked = false;
    double RxSpinEdit2Value = 12;
    bool CheckBox2Checked = true;   // "3D look" of the graphs page
    QString ComboBox5Text;          // method of the amortization schedule
    QString edLastOpendFileText;    // written, never read back by the program
    int Panel2Height = 260;
    QRect NormalGeometry;           // null: never stored
    bool Maximized = true;          // the window starts maximised

    static WindowSettings Read(QSettings &store);
    void Write(QSettings &store) const;
};
