// The lost-money counter: the fund interest lost since the start moment, the
// elapsed time in months, days and hours, the "Your wealth" box and the
// explanation dialog with its web page, answered through the seam.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include "app/Seams.h"
#include "app/dialogs/LostMoneyDialog.h"
#include "app/views/LostMoney.h"
#include "app/views/ViewData.h"
#include "app/views/WealthBox.h"
#include "core/engine/MethodCatalogue.h"
#include "tests/views/ViewsFixture.h"

// Checks the lost-money counter from its arithmetic up to its widgets. The first tests feed
// numbers to the free functions for the loss, its text and the elapsed time; the later ones drive
// the explanation dialog and the box that asks for it. No dialog waits for a user: responders
// installed through the seams act on it and return its result, and message requests collect in a
// list the tests read. Settings, that list and the responders are shared between tests, so they
// are set up before each data row and undone after it.
class LostMoneyTest : public QObject {
    Q_OBJECT

    QList<MessageRequest> m_messages;

private slots:
    // Runs before every data row, so a product page stored by one row cannot be read by the next,
    // and message counts start from zero.
    void init()
    {
        QSettings().clear();
        m_messages.clear();
        Seams::setMessageResponder([this](const MessageRequest &m) {
            m_messages << m;
            return MessageAnswer::Ok;
        });
    }
    // Runs even when a check has ended the test early. The dialog responders and the URL opener
    // capture the test's locals by reference, so leaving them installed would let a later call
    // reach variables that are gone.
    void cleanup()
    {
        Seams::setMessageResponder({});
        Seams::setDialogResponder({});
        LostMoneyDialog::setUrlOpener({});
    }

    void lossAfterOneDayIsADaysFundInterest_data()
    {
        // clang-format off
        QTest::addColumn<double>("fundApr");
        QTest::addColumn<double>("savingsPlan");
        QTest::addColumn<double>("elapsedDays");
        QTest::addColumn<double>("loss");
        // The yearly rate in percent becomes a fraction and is spread over 360 days: 0.12 * 608.06
        // / 360 is about 0.20 for the day.
        QTest::newRow("one day at 12 %") << 12.0 << 608.06 << 1.0 << 0.12 * 608.06 / 360;
        QTest::newRow("one day at 12 %, millions") << 12.0 << 6117682.1 << 1.0 << 0.12 * 6117682.1 / 360;
        QTest::newRow("a 360-day year is the whole yearly interest") << 6.0 << 1000.0 << 360.0 << 60.0;
        // Days count in fractions: 0.12 * 3600 / 360 is 1.2 a day, so half a day loses 0.6.
        QTest::newRow("half a day") << 12.0 << 3600.0 << 0.5 << 0.6;
        // The loss is not cut off at zero; a negative elapsed time gives a negative amount.
        QTest::newRow("a start in the future loses less than nothing") << 12.0 << 3600.0 << -1.0 << -1.2;
        // clang-format on
    }
    void lossAfterOneDayIsADaysFundInterest()
    {
        QFETCH(double, fundApr);
        QFETCH(double, savingsPlan);
        QFETCH(double, elapsedDays);
        QFETCH(double, loss);
        QCOMPARE(lostMoney(fundApr, savingsPlan, elapsedDays), loss);
    }

    void lossOfTheChosenMethodsSavingsPlan_data()
    {
        // clang-format off
        QTest::addColumn<int>("position");
        QTest::newRow("highest rate first") << 1;
        QTest::newRow("debt consolidation largest pmt first") << 6;
        QTest::newRow("user specified") << 12;
        // clang-format on
    }
    void lossOfTheChosenMethodsSavingsPlan()
    {
        QFETCH(int, position);
        Plan plan;
        addThreeDebts(plan);
        const PlanResults results = resultsOf(plan, PlanInputs{5, 2026, 0, false, 1});
        // The savings plan at the monthly rate, 12 % a year / 12.
        const double s = results.savingsPlan(*methodAtPosition(position), 1);
        // With a savings plan of zero the next comparison would be 0 against 0 and prove nothing
        // about the rate.
        QVERIFY(s > 0);
        // The rate goes in as 12 a year while `s` was taken at 1 a month, so this holds only if
        // the function divides the yearly rate by 12 before asking for the savings plan.
        QCOMPARE(lostMoneyFor(results, position, 12, 1.0).value(), 0.12 * s / 360);
        QCOMPARE(lostMoneyFor(results, position, 0, 1.0).value(), 0.0);
        QCOMPARE(lostMoneyText(lostMoneyFor(results, position, 0, 1.0).value()), QString("$"));
    }

    void amountReadsDollarsWithoutALeadingZero_data()
    {
        // clang-format off
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0.0 << "$";
        QTest::newRow("cents") << 0.45 << "$.45";
        QTest::newRow("thousands, rounded to cents") << 1234.567 << "$1,234.57";
        // The minus sign stands before the dollar sign, and cents are not padded: -3.2 gives
        // "-$3.2", not "-$3.20".
        QTest::newRow("negative") << -3.2 << "-$3.2";
        // clang-format on
    }
    void amountReadsDollarsWithoutALeadingZero()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(lostMoneyText(amount), text);
    }

    void elapsedTimeInMonthsDaysAndHours_data()
    {
        // clang-format off
        QTest::addColumn<double>("minutes");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("hours");
        // 45 days are 64800 minutes, which leaves 359, or 5 hours and 59 minutes. The 45 days
        // split into one month of 30 and 15 days, and the unfinished hour is dropped.
        QTest::newRow("45 days, 5 hours and 59 minutes") << 65159.0 << 1 << 15 << 5;
        QTest::newRow("nothing yet") << 0.0 << 0 << 0 << 0;
        QTest::newRow("a minute short of a day") << 1439.0 << 0 << 0 << 23;
        QTest::newRow("a month counts 30 days") << 43200.0 << 1 << 0 << 0;
        QTest::newRow("half a minute short of a month rounds up") << 43199.5 << 1 << 0 << 0;
        // Minutes are rounded before they are split: 119.5 becomes 120 and so two hours, where
        // cutting off first would give one.
        QTest::newRow("119.5 minutes round to two hours") << 119.5 << 0 << 0 << 2;
        QTest::newRow("a year of 12 months and 5 days") << 525600.0 << 12 << 5 << 0;
        // Negative times are cut towards zero: -61 minutes is -1 hour, not -2.
        QTest::newRow("a start an hour ahead") << -61.0 << 0 << 0 << -1;
        // clang-format on
    }
    void elapsedTimeInMonthsDaysAndHours()
    {
        QFETCH(double, minutes);
        QFETCH(int, months);
        QFETCH(int, days);
        QFETCH(int, hours);
        const double elapsedDays = minutes / 1440;
        QCOMPARE(elapsedDays * 1440, minutes);  // the halves are exact halves
        const ElapsedTime t = elapsedTime(elapsedDays);
        QCOMPARE(t.months, months);
        QCOMPARE(t.days, days);
        QCOMPARE(t.hours, hours);
    }

    void dateTimeValueCountsDaysSinceTheOrigin()
    {
        QCOMPARE(dateTimeValue(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
        // The whole part counts days and the fraction is the time of day, so 18:00 adds 0.75.
        QCOMPARE(dateTimeValue(QDateTime(QDate(2000, 1, 1), QTime(18, 0))), 36526.75);
        const QDateTime start(QDate(2026, 3, 1), QTime(9, 30));
        QCOMPARE(elapsedTime(dateTimeValue(start.addSecs(65159 * 60)) - dateTimeValue(start)).days, 15);
    }

    void explanationShowsTheElapsedTimeAndTheBoxsAmount()
    {
        QDialog *shown = nullptr;
        QString title, text, yes, cancel;
        // Takes the texts while the dialog is certain to exist; afterwards the pointer is only
        // checked for null, never followed. Rejecting ends the dialog the way Cancel does.
        Seams::setDialogResponder([&](QDialog *dialog) {
            shown = dialog;
            title = dialog->windowTitle();
            text = static_cast<LostMoneyDialog *>(dialog)->explanationText();
            yes = dialog->findChild<QPushButton *>("stopLosingButton")->text();
            cancel = dialog->findChild<QPushButton *>("cancelButton")->text();
            dialog->reject();
            return dialog->result();
        });
        LostMoneyDialog::explain(nullptr, 65159.0 / 1440, "$1,234.5");

        QVERIFY(shown);
        QCOMPARE(title, QString("Stop Losing YOUR Money!"));
        QCOMPARE(yes, QString("YES, I want to stop losing money"));
        QCOMPARE(cancel, QString("Cancel"));
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.at(0), QString("  You have been using this program for 1 month 15 days and"));
        QCOMPARE(lines.at(1), QString::fromUtf8("5 hours. That\u2019s how much time passed since you first saw"));
        QCOMPARE(lines.at(7), QString::fromUtf8("Don\u2019t wait any longer! Act now! These are real"));
        QCOMPARE(lines.at(10), QString("Do you have another $1,234.5 to lose?"));
        QCOMPARE(lines.at(11), QString("Stop losing the money you can earn"));
        QCOMPARE(lines.at(12), QString("just by paying your debts wisely."));
        QVERIFY(m_messages.isEmpty());
    }

    void productPageOpensOrSaysWhyNot_data()
    {
        // clang-format off
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("messages");
        QTest::newRow("default page") << QString() << "stopLosingButton" << true << "https://payquell.example/" << 0;
        QTest::newRow("page from the setting")
            << "https://example.org/plan" << "stopLosingButton" << true << "https://example.org/plan" << 0;
        // The opener reports failure here, so one warning is expected, yet the dialog still ends
        // as accepted.
        QTest::newRow("nothing can open it: a message")
            << QString() << "stopLosingButton" << false << "https://payquell.example/" << 1;
        // An empty `opened` stands for two expectations below: the dialog is rejected and the
        // opener is never asked.
        QTest::newRow("cancel opens nothing") << QString() << "cancelButton" << true << QString() << 0;
        // clang-format on
    }
    void productPageOpensOrSaysWhyNot()
    {
        QFETCH(QString, stored);
        QFETCH(QString, button);
        QFETCH(bool, opens);
        QFETCH(QString, opened);
        QFETCH(int, messages);
        // An empty `stored` leaves the setting unwritten, which is how the default page gets
        // tested.
        if (!stored.isEmpty())
            QSettings().setValue(LostMoneyDialog::kProductPageKey, stored);

        QList<QUrl> asked;
        // Takes the place of the real opener, so no browser starts; it records the address and
        // gives the row's answer.
        LostMoneyDialog::setUrlOpener([&](const QUrl &url) {
            asked << url;
            return opens;
        });
        // -1 is neither Rejected (0) nor Accepted (1), so the check below fails if the responder
        // is never called.
        int result = -1;
        Seams::setDialogResponder([&](QDialog *dialog) {
            dialog->findChild<QPushButton *>(button)->click();
            result = dialog->result();
            return result;
        });
        LostMoneyDialog::explain(nullptr, 1, "$");

        QCOMPARE(result, int(opened.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
        QCOMPARE(asked, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
        QCOMPARE(m_messages.size(), messages);
        if (messages) {
            QCOMPARE(m_messages.first().kind, MessageKind::Warning);
            // The warning has to contain the address that could not be opened.
            QVERIFY2(m_messages.first().text.contains(opened), qPrintable(m_messages.first().text));
        }
    }

    void wealthBoxShowsTheAmountAndAsksForTheExplanation()
    {
        WealthBox box;
        auto *edit = box.findChild<QLineEdit *>("lostMoneyEdit");
        auto *button = box.findChild<QPushButton *>("whatIsThisButton");
        QVERIFY(edit && button);
        QCOMPARE(box.title(), QString("Your wealth"));
        QVERIFY(edit->isReadOnly());
        for (const char *name : {"lostMoneyLead", "lostMoneyUrge"})
            QCOMPARE(box.findChild<QLabel *>(name)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // Empty until a method is chosen.
        QCOMPARE(edit->text(), QString());
        QVERIFY(!button->isEnabled());

        QSignalSpy asked(&box, &WealthBox::explanationRequested);
        box.setAmount(1234.5);
        QCOMPARE(box.amountText(), QString("$1,234.5"));
        // Checked before the click because clicking a disabled button does nothing, and the signal
        // count would then fail without showing why.
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(asked.count(), 1);

        box.clear();
        QCOMPARE(edit->text(), QString());
        QVERIFY(!button->isEnabled());
        // The button was disabled by the clear just before, and this call does not enable it.
        box.showNothingLost();
        QCOMPARE(edit->text(), QString("$"));
        QVERIFY(!button->isEnabled());  // "New" leaves the button as it was
        // The text is the same "$" as after the previous call, but a computed amount of zero
        // enables the button.
        box.setAmount(0);
        QCOMPARE(edit->text(), QString("$"));
        QVERIFY(button->isEnabled());
    }
};

// The expected amounts use a comma for thousands and a point for decimals, so the tests depend on
// number formatting that writes them that way.
PAYQUELL_QTEST_WITH_SETUP(LostMoneyTest, testsupport::useProgramSettingsInUsEnglish)
#include "LostMoneyTest.moc"
