// The main window's stored settings: the plan inputs and view choices that
// outlive a session, and the window's position, size and state, kept in the
// per-user settings store (QSettings of organisation and application
// "Payquell", group "MainWindow"). Each setting is stored under its field's
// name; the field gives its type and default, here and nowhere else.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QSettings;

struct WindowSettings {
    bool chart3dLook = true;           // "3D look" of the payoff comparison chart
    QString startMonth;                // "Jan" .. "Dec"; empty: the first showing picks today's month
    QString startYear;                 // as typed; empty: the first showing picks today's year
    int comparisonWidth = 0;           // width of the "Payoff Comparison" group; 0: what the list leaves
    bool aprDaily = false;             // "APR Daily"
    double fundYearlyRate = 12;        // "Investment Fund APR, (yearly,%)"
    bool graphs3dLook = true;          // "3D look" of the graphs page
    QString scheduleMethod;            // method of the amortization schedule
    QString lastOpenedFile;            // the document file last used; reopened at start while it exists
    int overviewBandHeight = 330;      // height of the band above the pages (the whole strategies list)
    QRect normalGeometry;              // null: never stored
    bool maximized = true;             // the window starts maximised
    bool extraPaymentOn = false;       // "Extra payment:"
    QString extraPayment = "0";        // its box, as typed
    QList<int> creditorsColumnWidths;  // the creditors list's columns; empty: their start widths
    int creditorsSortColumn = 0;       // the column the creditors list is sorted by, 0 to 7
    bool creditorsSortDescending = false;
    QStringList recentFiles;  // data files opened or saved, the latest first

    // Reads every setting, a missing one as its default. Values that earlier
    // versions stored under other keys are first moved to their keys.
    static WindowSettings read(QSettings &store);
    void write(QSettings &store) const;
};
