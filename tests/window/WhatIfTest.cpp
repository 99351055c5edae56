// The "What If..." question from the Debt page: the period dialog, the
// solver, the answer and putting the answer to use.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/WhatIfFlow.h"
#include "app/dialogs/WhatIfAnswerDialog.h"
#include "app/dialogs/WhatIfDialog.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/engine/WhatIfSolver.h"
#include "tests/window/WindowFixture.h"

namespace {

// How the test answers the two dialogs of one question.
struct WhatIfAnswers {
    // The defaults ask for 6 months, press Calculate and then close the answer without using it; a
    // test sets just the fields in which it differs.
    int years = 0;
    int months = 6;
    bool cancel = false;
    bool useThisPlan = false;
    int periodDialogs = 0;
    QStringList answers;  // the answer dialog's message, once per showing
};

// The responder keeps a reference to `a`, not a copy. A test can therefore change the answers
// after this call, up to the moment it asks, and reads the counts from the same object afterwards.
// `a` must outlive the responder.
void answerWith(WhatIfAnswers &a)
{
    Seams::setDialogResponder([&a](QDialog *dialog) {
        if (auto *period = qobject_cast<WhatIfDialog *>(dialog)) {
            ++a.periodDialogs;
            // With `cancel` set nothing is typed, so the spin boxes still hold what they held
            // before the question.
            if (!a.cancel) {
                child<QSpinBox>(*period, "whatIfYearsSpin")->setValue(a.years);
                child<QSpinBox>(*period, "whatIfMonthsSpin")->setValue(a.months);
                // Calculate is clicked rather than the dialog accepted directly, so the dialog's
                // own check of the period decides whether it closes.
                QTest::mouseClick(child<QPushButton>(*period, "whatIfCalculateButton"), Qt::LeftButton);
            }
            // A refused period leaves the dialog open; the user then cancels.
            if (period->result() != QDialog::Accepted)
                period->reject();
            return period->result();
        }
        // This dialog comes up only when there is an answer, so an empty `answers` list means the
        // question ended earlier.
        if (auto *answer = qobject_cast<WhatIfAnswerDialog *>(dialog)) {
            a.answers << child<QLabel>(*answer, "whatIfAnswerLabel")->text();
            // One of the two buttons is clicked, and the dialog's own result goes back to the flow
            // as if a user had chosen.
            QTest::mouseClick(child<QPushButton>(*answer, a.useThisPlan ? "whatIfUseButton" : "whatIfCloseButton"),
                              Qt::LeftButton);
            return answer->result();
        }
        // Any other dialog counts as cancelled, so none can wait for input and hang the test.
        return int(QDialog::Rejected);
    });
}

}  // namespace

// Each test builds a window with cardWindow(), sets m_answers and calls ask(). The whole question
// runs inside that click, through the responders that init() installs, so its outcome can be
// checked on the next line.
class WhatIfTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    MessageLog m_log;
    WhatIfAnswers m_answers;
    // Raised by the solver that cardWindow() sets; a test that sets another solver no longer
    // counts here.
    int m_solverCalls = 0;

    QString documentPath() const { return m_dir.filePath("debt.pqd"); }

    // One debt of 1000 at 12 % with a minimum payment of 100: 11 months
    // without extra payment.
    std::unique_ptr<MainWindow> cardWindow()
    {
        // In the order of SampleDebt: balance 1000, minimum and consolidation payment 100, both
        // rates 12, order 1, pay day 1.
        writeDataFile(documentPath(), {{"Card", 1000, 100, 100, 12, 12, 1, 1}}, sampleUserInfo("Ann"));
        auto w = showWindow(documentPath());
        // The real solver does the work behind a counter, so the tests check true amounts and also
        // whether a calculation took place.
        w->whatIfFlow()->setSolver([this](const Plan &plan, PayoffMethod m, int years, int months) {
            ++m_solverCalls;
            return WhatIfSolver(plan).extraForTerm(m, years, months);
        });
        return w;
    }
    static void ask(MainWindow &w) { QTest::mouseClick(child<QPushButton>(w, "whatIfButton"), Qt::LeftButton); }

private slots:
    void init()
    {
        QSettings().clear();
        m_log = MessageLog{};
        m_log.install();
        // Assigned before the responder is set and within the same member, so the reference held
        // by the responder stays good.
        m_answers = WhatIfAnswers{};
        answerWith(m_answers);
        m_solverCalls = 0;
    }
    void cleanup()
    {
        // The responders point into this test object, so they are taken out after every test.
        Seams::setMessageResponder({});
        Seams::setDialogResponder({});
    }

    void refusedPeriodsAskAgainWithoutCalculating_data()
    {
        // clang-format off
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("months");
        QTest::addColumn<bool>("refused");
        // The border lies between 1 and 2 months. The last row shows that 0 months is accepted
        // once there is a year.
        QTest::newRow("0 years 0 months") << 0 << 0 << true;
        QTest::newRow("0 years 1 month") << 0 << 1 << true;
        QTest::newRow("0 years 2 months") << 0 << 2 << false;
        QTest::newRow("1 year 0 months") << 1 << 0 << false;
        // clang-format on
    }
    void refusedPeriodsAskAgainWithoutCalculating()
    {
        QFETCH(int, years);
        QFETCH(int, months);
        QFETCH(bool, refused);
        auto w = cardWindow();
        m_answers.years = years;
        m_answers.months = months;
        ask(*w);
        if (refused) {
            QCOMPARE(m_log.texts(), QStringList{"To pay off your debt in 0 years and 0 months\n"
                                                "you need to have $1000. If you do not have this money,\n"
                                                "please enter different time period."});
            QCOMPARE(m_log.messages.first().kind, MessageKind::Information);
            // The refusal comes before the solver is reached, so neither a calculation nor an
            // answer dialog follows.
            QCOMPARE(m_solverCalls, 0);
            QVERIFY(m_answers.answers.isEmpty());
        } else {
            QCOMPARE(m_log.texts(), QStringList{});
            QCOMPARE(m_solverCalls, 1);
            QCOMPARE(m_answers.answers.size(), 1);
        }
    }

    void periodLimitsAndMethodList()
    {
        auto w = cardWindow();
        WhatIfDialog *dialog = w->whatIfFlow()->dialog();
        QVERIFY(dialog);
        // 12 is allowed, so a full year can be entered as 12 months as well as 1 year.
        QCOMPARE(child<QSpinBox>(*dialog, "whatIfMonthsSpin")->maximum(), 12);
        QVERIFY(child<QSpinBox>(*dialog, "whatIfYearsSpin")->maximum() >= 1000000);
        auto *methods = child<PickOnlyCombo>(*dialog, "whatIfMethodCombo");
        QCOMPARE(methods->count(), 12);
        QCOMPARE(methods->itemText(0), QString("Highest rate first"));
        QCOMPARE(dialog->windowTitle(), QString("What if..."));
        QVERIFY(child<QPushButton>(*dialog, "whatIfCalculateButton")->isDefault());
    }

    void cancellingCalculatesNothingButRecalculates()
    {
        auto w = cardWindow();
        // Showing the window may already have calculated, so the test compares with the count
        // before the question instead of a fixed number.
        const int before = w->recalculationCount();
        m_answers.cancel = true;
        ask(*w);
        QCOMPARE(m_answers.periodDialogs, 1);
        QCOMPARE(m_solverCalls, 0);
        QVERIFY(m_answers.answers.isEmpty());
        QCOMPARE(w->recalculationCount(), before + 1);
    }

    void answerNamesTheAmountAndTheStrategy()
    {
        auto w = cardWindow();
        ask(*w);
        QCOMPARE(m_answers.answers, QStringList{"To be out of debt in 0 Years and 6 Months\n"
                                                "in addition to making minimum payments you will\n"
                                                "need to make extra payment of $71 each month and utilize\n"
                                                "our \"Highest rate first\" strategy."});
        // "Close" leaves the plan as it was.
        QVERIFY(!child<QCheckBox>(*w, "extraPaymentCheck")->isChecked());
        // The $71 of the answer must not reach the box unless the plan is used.
        QCOMPARE(child<QLineEdit>(*w, "extraPaymentEdit")->text(), QString("0"));
    }

    void useThisPlanPutsTheAnswerIntoThePlan()
    {
        auto w = cardWindow();
        m_answers.useThisPlan = true;
        ask(*w);
        QVERIFY(child<QCheckBox>(*w, "extraPaymentCheck")->isChecked());
        QCOMPARE(child<QLineEdit>(*w, "extraPaymentEdit")->text(), QString("71"));
        // Entry 0 is "Highest rate first", the strategy the answer named.
        QCOMPARE(child<PickOnlyCombo>(*w, "chartMethodCombo")->currentIndex(), 0);
        QCOMPARE(w->results().plan().inputs().extraPayment, 71.0);
        // The minimum of 100 and the extra 71 make 171 a month; six such payments come to 1026,
        // which covers the 1000 and its interest.
        QVERIFY(w->results().monthsToPayOff(PayoffMethod::HighestRateFirst) <= 6);
        QVERIFY(w->isPlanChanged());
    }

    // The solver's trials run on its own copy of the plan; after the flow,
    // every result and schedule the window shows is what its inputs give.
    void afterTheFlowEveryResultIsThatOfTheWindowsInputs()
    {
        auto w = cardWindow();
        ask(*w);
        Plan plan;
        addDebts(plan, {{"Card", 1000, 100, 100, 12, 12, 1, 1}});
        // The window's inputs go into a separately built plan with the same debt, so a value left
        // over from a solver trial would show as a difference below.
        plan.setInputs(w->results().plan().inputs());
        PlanResults fresh;
        fresh.recalculate(plan);
        // The sizes are compared first because the loop uses the same index in both lists.
        QCOMPARE(w->results().rows().size(), fresh.rows().size());
        for (std::size_t i = 0; i < fresh.rows().size(); ++i) {
            const MethodResult &got = w->results().rows()[i];
            const MethodResult &want = fresh.rows()[i];
            QCOMPARE(got.months, want.months);
            QCOMPARE(got.totalPaid, want.totalPaid);
            QCOMPARE(got.interestPaid, want.interestPaid);
            QCOMPARE(got.savingsPlan, want.savingsPlan);
        }
        for (const PayoffMethod m : kAllMethods)
            QCOMPARE(w->results().schedules(m).at(0).size(), fresh.schedules(m).at(0).size());
    }

    void solverErrorIsShownOnceAndTheWindowStaysUsable()
    {
        auto w = cardWindow();
        // The return type must be written out: the body only throws, so it would otherwise be
        // deduced as void.
        w->whatIfFlow()->setSolver([](const Plan &, PayoffMethod, int, int) -> int {
            throw std::runtime_error("No extra payment up to $1073741824 a month pays off all debts in 5 months");
        });
        const int before = w->recalculationCount();
        ask(*w);
        QCOMPARE(m_log.texts(),
                 QStringList{"No extra payment up to $1073741824 a month pays off all debts in 5 months"});
        // The exception's text is shown unchanged as a warning, while a refused period is shown as
        // information.
        QCOMPARE(m_log.messages.first().kind, MessageKind::Warning);
        QVERIFY(m_answers.answers.isEmpty());
        // A failed question recalculates once, just as a cancelled one does.
        QCOMPARE(w->recalculationCount(), before + 1);
        QVERIFY(child<QPushButton>(*w, "whatIfButton")->isEnabled());

        // The next question is answered as usual.
        w->whatIfFlow()->setSolver({});
        // Drops the warning of the first question; the responder stays installed. With the empty
        // solver set above, the flow calculates by itself again and finds the same $71.
        m_log.messages.clear();
        ask(*w);
        QCOMPARE(m_answers.answers.size(), 1);
        QVERIFY(m_answers.answers.first().contains("$71"));
    }

    // The dialog is made once and keeps what was entered.
    void theDialogKeepsItsValuesBetweenQuestions()
    {
        auto w = cardWindow();
        m_answers.years = 0;
        m_answers.months = 7;
        ask(*w);
        WhatIfDialog *first = w->whatIfFlow()->dialog();
        // The second question types nothing, so the 7 checked below can only come from the first.
        m_answers.cancel = true;
        ask(*w);
        QCOMPARE(w->whatIfFlow()->dialog(), first);
        QCOMPARE(child<QSpinBox>(*first, "whatIfMonthsSpin")->value(), 7);
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it.
PAYQUELL_QTEST_WITH_SETUP(WhatIfTest, testsupport::useProgramSettings)
#include "WhatIfTest.moc"
