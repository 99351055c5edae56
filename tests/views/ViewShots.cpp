// Renders the result views with the sample plan into PNG files, flat and in
// their 3D look, for the README and for looking at them while working on
// their look:  view_shots <sample-plan.pqd> <output folder>
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "app/Seams.h"
#include "app/dialogs/LostMoneyDialog.h"
#include "app/views/LostMoney.h"
#include "app/views/MethodBarChart.h"
#include "app/views/PayoffComparisonChart.h"
#include "app/views/ViewData.h"
#include "app/views/WealthBox.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "core/storage/DataFile.h"

namespace {

// Loads one plan, calculates its results once and feeds those same results to the charts and the
// wealth box, so the flat and 3D pictures of a chart differ in look alone. save() shows a widget,
// lets pending events run and writes what it grabs; a failed write ends the program through
// qFatal. The application object has to exist before the first widget, and recalculate() has to
// run before view data is taken from the results.
void save(QWidget &widget, const QString &folder, const QString &name)
{
    widget.show();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name);
    if (!widget.grab().save(path))
        qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

int main(int argc, char **argv)
{
    // QApplication picks its platform while it is constructed, so the variable must be set before
    // that. A platform the caller chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Counted after QApplication has taken Qt's own options, such as -platform, out of argc and
    // argv.
    if (argc != 3) {
        qWarning("usage: view_shots <plan.pqd> <output folder>");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);

    Plan plan;
    UserInfoRecord info;
    const DataFileResult loaded = loadDataFile(argv[1], plan, info);
    if (!loaded.ok)
        qFatal("%s", loaded.message.c_str());
    const double fundApr = 12;
    // The yearly 12 becomes 12 / 12 = 1 a month here, while lostMoneyFor() below is given the
    // yearly figure.
    plan.setInputs(PlanInputs{3, 2026, 0, false, fundApr / 12});
    PlanResults results;
    results.recalculate(plan);

    PayoffComparisonChart comparison;
    comparison.resize(560, 330);
    const PayoffComparison c = payoffComparison(results, 1);
    comparison.setData(c.minimumOnly, c.selected, c.startMonth, c.startYear);
    comparison.set3dLook(false);
    save(comparison, folder, "views-comparison-flat.png");
    comparison.set3dLook(true);
    save(comparison, folder, "views-comparison-3d.png");

    struct Chart {
        const char *title, *file;
        AxisNumbers numbers;
        BarMeasure measure;
    };
    const Chart charts[] = {
        {"Time Saving", "time-saving", AxisNumbers::Plain, BarMeasure::Months},
        {"Total Amount Paid", "total-amount", AxisNumbers::Money, BarMeasure::TotalPaid},
        {"Total Interest Paid", "total-interest", AxisNumbers::Money, BarMeasure::InterestPaid},
        {"Savings Plan", "savings-plan", AxisNumbers::Plain, BarMeasure::SavingsPlan},
    };
    for (const Chart &chart : charts) {
        MethodBarChart bars(QString::fromLatin1(chart.title), chart.numbers);
        bars.resize(900, 520);
        const MethodBars b = methodBars(results, chart.measure);
        bars.setBars(b.names, b.values, b.methods);
        bars.set3dLook(false);
        save(bars, folder, QStringLiteral("views-%1-flat.png").arg(QLatin1String(chart.file)));
        bars.set3dLook(true);
        // The file part fills %1: "time-saving" gives views-time-saving-3d.png.
        save(bars, folder, QStringLiteral("views-%1-3d.png").arg(QLatin1String(chart.file)));
    }

    // The wealth box and the explanation as they read 45 days, 5 hours and
    // 59 minutes after the plan was first seen.
    const double elapsedDays = 65159.0 / 1440;
    WealthBox wealth;
    // In minutes, 45 * 1440 + 5 * 60 + 59 = 65159, and 1440 minutes make a day.
    wealth.setAmount(lostMoneyFor(results, 1, fundApr, elapsedDays).value());
    save(wealth, folder, "views-wealth-box.png");

    // Must be set before explain() runs, because the dialog's picture is taken inside this
    // responder.
    Seams::setDialogResponder([&](QDialog *dialog) {
        save(*dialog, folder, "views-lost-money-dialog.png");
        return int(QDialog::Rejected);
    });
    // Passing the wealth box's own text keeps the amount the same in both pictures.
    LostMoneyDialog::explain(nullptr, elapsedDays, wealth.amountText());
    return 0;
}
