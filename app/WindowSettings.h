// The main window's stored settings: the plan inputs and view choices that
// outlive a session, and the window's position, size and state, kept in the
// per-user settings store (QSettings of organisation and application
// "Payquell", group "MainWindow"). Each setting is stored under its field's
// name; the field gives its type and default, here and nowhere else.
#pragma once

#include <QRect>
#include <QString>

class QSettings;

struct WindowSettings {
    bool chart3dLook = true;       // "3D look" of the payoff comparison chart
    QString startMonth;            // "Jan" .. "Dec"; empty: the first showing picks today's month
    QString startYear;             // as typed; empty: the first showing picks today's year
    int comparisonWidth = 0;       // width of the "Payoff Comparison" group; 0: what the list leaves
    bool aprDaily = false;         // "APR Daily"
    double fundYearlyRate = 12;    // "Investment Fund APR, (yearly,%)"
    bool graphs3dLook = true;      // "3D look" of the graphs page
    QString scheduleMethod;        // method of the amortization schedule
    QString lastOpenedFile;        // written, never read back by the program
    int overviewBandHeight = 330;  // height of the band above the pages (the whole strategies list)
    QRect normalGeometry;          // null: never stored
    bool maximized = true;         // the window starts maximised

    // Reads every setting, a missing one as its default. Values that earlier
    // versions stored under other keys are first moved to their keys.
    static WindowSettings read(QSettings &store);
    void write(QSettings &store) const;
};
