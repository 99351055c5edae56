// The "Plan changes" panel of the "Debt" page, driven through its real
// widgets offscreen: adding, changing and removing one-time payments and
// changes of the extra payment, and the refusals of the shared checks.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "app/Seams.h"
#include "app/pages/PlanChangesPanel.h"
#include "grid/CaptionedGrid.h"
#include "tests/support/QtTestMain.h"

namespace {

// Drives the panel by typing into its boxes, clicking its buttons and pressing keys, then checks
// three results: the grid's text, the value of changes(), and how often changesEdited was emitted.
// Before a test runs, init builds a fresh panel and sends message boxes into m_messages, so a test
// can demand no message or exactly one; cleanup undoes both. The enumerators double as the row
// indexes of changeKindCombo, so their values must follow that combo's order.
enum Kind { OneTime = 0, Extra = 1 };

}  // namespace

class PlanChangesPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, but init and cleanup around each test function and each data row, so
    // no row sees the panel or messages of another.
    void initTestCase();
    void init();
    void cleanup();

    void addedChangesListByMonth();
    void selectedChangeIsChangedAndRemoved();
    // Qt Test finds the rows for refusals by the _data suffix, so the two names must change
    // together.
    void refusals_data();
    void refusals();
    void keysAddAndRemove();
    void shownChangesAreNoEdit();

private:
    // Only fills the boxes; nothing is added until a button or key follows. The month counts from
    // 1, while year and amount are raw text so that wrong input can be typed.
    void enter(int kind, int month, const QString &year, const QString &amount);
    void click(const char *button) { QTest::mouseClick(m_panel->findChild<QPushButton *>(button), Qt::LeftButton); }
    QLineEdit *edit(const char *name) const { return m_panel->findChild<QLineEdit *>(name); }
    CaptionedGrid *grid() const { return m_panel->findChild<CaptionedGrid *>("planChangesGrid"); }
    QStringList rows() const;

    std::unique_ptr<PlanChangesPanel> m_panel;
    QStringList m_messages;
};

void PlanChangesPanelTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName("Payquell");
}

void PlanChangesPanelTest::init()
{
    // Expected texts such as "Mar" and "$1,500" are US English, so the locale is pinned before the
    // panel is built instead of coming from the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_messages.clear();
    Seams::setMessageResponder([this](const MessageRequest &m) {
        m_messages << m.text;
        return MessageAnswer::Ok;
    });
    m_panel = std::make_unique<PlanChangesPanel>();
    // The month that shownChangesAreNoEdit expects back in the boxes.
    m_panel->setSuggestedMonth(PlanMonth{2027, 1});
    m_panel->resize(340, 320);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void PlanChangesPanelTest::cleanup()
{
    // The responder captures this test object, so it is taken out before the test ends.
    Seams::setMessageResponder({});
    m_panel.reset();
}

void PlanChangesPanelTest::enter(int kind, int month, const QString &year, const QString &amount)
{
    m_panel->findChild<QComboBox *>("changeKindCombo")->setCurrentIndex(kind);
    // Combo indexes start at 0: month 9 selects index 8, "Sep".
    m_panel->findChild<QComboBox *>("changeMonth")->setCurrentIndex(month - 1);
    edit("changeYear")->setText(year);
    edit("changeAmountEdit")->setText(amount);
}

QStringList PlanChangesPanelTest::rows() const
{
    QStringList texts;
    // Row 0 is skipped because the changes start at row 1, the same numbering setCurrentRow uses
    // below.
    for (int r = 1; r < grid()->rowCount(); ++r)
        texts << QStringList{grid()->cellText(0, r), grid()->cellText(1, r), grid()->cellText(2, r)}.join(" | ");
    return texts;
}

void PlanChangesPanelTest::addedChangesListByMonth()
{
    QSignalSpy edited(m_panel.get(), &PlanChangesPanel::changesEdited);
    // An empty list still has one blank row, whose three empty cells join to " |  | ".
    QCOMPARE(rows(), QStringList{" |  | "});
    QVERIFY(!m_panel->findChild<QPushButton *>("removeChangeButton")->isEnabled());
    // Entered out of order on purpose: September, March, September. The list must sort by month
    // and, within September 2027, put the one-time payment before the extra one, although it was
    // added later.
    enter(Extra, 9, "2027", "300");
    click("addChangeButton");
    enter(OneTime, 3, "2027", "$1,500");
    click("addChangeButton");
    // A one-time payment may be negative; a negative extra payment is refused, as a row of
    // refusals_data shows.
    enter(OneTime, 9, "2027", "-200.5");
    click("addChangeButton");
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    QCOMPARE(edited.count(), 3);
    QCOMPARE(rows(), (QStringList{"Mar 2027 | One-time payment | $1,500", "Sep 2027 | One-time payment | -$200.5",
                                  "Sep 2027 | Extra from then on | $300"}));
    // One-time payments come first in PlanChanges, changes of the extra payment second.
    const PlanChanges expected{{{PlanMonth{2027, 3}, 1500}, {PlanMonth{2027, 9}, -200.5}}, {{PlanMonth{2027, 9}, 300}}};
    QVERIFY(m_panel->changes() == expected);
    // The change just added is the one selected.
    QCOMPARE(grid()->currentRow(), 2);
}

void PlanChangesPanelTest::selectedChangeIsChangedAndRemoved()
{
    m_panel->setChanges(PlanChanges{{{PlanMonth{2027, 3}, 1500}}, {{PlanMonth{2027, 9}, 300}}});
    QSignalSpy edited(m_panel.get(), &PlanChangesPanel::changesEdited);
    // Selecting a row loads its change into the boxes. Only amount and year are overwritten below,
    // so kind and month stay as loaded and the result is September 2028.
    grid()->setCurrentRow(2);
    QCOMPARE(m_panel->findChild<QComboBox *>("changeKindCombo")->currentIndex(), int(Extra));
    QCOMPARE(m_panel->findChild<QComboBox *>("changeMonth")->currentText(), QStringLiteral("Sep"));
    QCOMPARE(edit("changeAmountEdit")->text(), QStringLiteral("300"));
    edit("changeAmountEdit")->setText("450");
    edit("changeYear")->setText("2028");
    click("replaceChangeButton");
    QCOMPARE(rows(), (QStringList{"Mar 2027 | One-time payment | $1,500", "Sep 2028 | Extra from then on | $450"}));
    grid()->setCurrentRow(1);
    click("removeChangeButton");
    QCOMPARE(rows(), QStringList{"Sep 2028 | Extra from then on | $450"});
    QVERIFY(m_panel->changes() == (PlanChanges{{}, {{PlanMonth{2028, 9}, 450}}}));
    // One signal for the replacement and one for the removal; selecting rows and typing add none.
    QCOMPARE(edited.count(), 2);
    QVERIFY(m_messages.isEmpty());
    // One change is still listed, yet the button is off after a removal until a row is selected
    // again.
    QVERIFY(!m_panel->findChild<QPushButton *>("removeChangeButton")->isEnabled());
}

void PlanChangesPanelTest::refusals_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no year") << int(OneTime) << "" << "100" << "You must fill in this field." << "changeYear";
    QTest::newRow("year no number") << int(OneTime) << "next" << "100" << "Please enter a valid value." << "changeYear";
    // "0" is a number, so it gets past the "valid value" message and is refused for its range
    // instead.
    QTest::newRow("year 0") << int(OneTime) << "0" << "100" << "A one-time payment's month is not valid: The year must be between 1 and 9999." << "changeYear";
    QTest::newRow("no amount") << int(Extra) << "2027" << "" << "You must fill in this field." << "changeAmountEdit";
    QTest::newRow("amount no number") << int(OneTime) << "2027" << "a lot" << "Please enter a valid value." << "changeAmountEdit";
    QTest::newRow("one-time 0") << int(OneTime) << "2027" << "0" << "The one-time payment of 2027-05 cannot be 0." << "changeAmountEdit";
    QTest::newRow("negative extra") << int(Extra) << "2027" << "-5" << "The extra payment from 2027-05 must be between 0 and 1,000,000,000." << "changeAmountEdit";
    // Collides with the May 2028 extra payment that refusals puts in the list first, so the month
    // box is at fault, not the amount.
    QTest::newRow("second extra change in a month") << int(Extra) << "2028" << "50" << "The extra payment changes twice in 2028-05." << "changeMonth";
    // clang-format on
}

// A refused change is named with the shared checks' words, the focus goes
// to the box at fault, and the list stays as it was, unannounced.
void PlanChangesPanelTest::refusals()
{
    QFETCH(int, kind);
    QFETCH(QString, year);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    const PlanChanges before{{}, {{PlanMonth{2028, 5}, 300}}};
    m_panel->setChanges(before);
    // QApplication::focusWidget() is null unless a window of the application is active, so the
    // focus check depends on this.
    m_panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
    // Created after setChanges, so only the refused attempt could be counted.
    QSignalSpy edited(m_panel.get(), &PlanChangesPanel::changesEdited);
    // Month 5 is fixed for every row, which is why the expected messages end in "-05".
    enter(kind, 5, year, amount);
    click("addChangeButton");
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    QCOMPARE(edited.count(), 0);
    QVERIFY(m_panel->changes() == before);
}

void PlanChangesPanelTest::keysAddAndRemove()
{
    enter(OneTime, 4, "2027", "250");
    // Return in the amount box must add the change just as the button does.
    QTest::keyClick(edit("changeAmountEdit"), Qt::Key_Return);
    QCOMPARE(rows(), QStringList{"Apr 2027 | One-time payment | $250"});
    grid()->setFocus();
    grid()->setCurrentRow(1);
    QTest::keyClick(grid(), Qt::Key_Delete);
    QVERIFY(m_panel->changes().isEmpty());
    QVERIFY(m_messages.isEmpty());
}

// A document's changes are shown as they are, without an edit; the boxes
// offer the plan's start month for a new one.
void PlanChangesPanelTest::shownChangesAreNoEdit()
{
    // Created before setChanges here, so a signal sent by showing the changes would be caught.
    QSignalSpy edited(m_panel.get(), &PlanChangesPanel::changesEdited);
    m_panel->setChanges(PlanChanges{{{PlanMonth{2030, 12}, 99.99}}, {}});
    QCOMPARE(rows(), QStringList{"Dec 2030 | One-time payment | $99.99"});
    QCOMPARE(edited.count(), 0);
    // January 2027 comes from init's suggested month, not from the December 2030 change on show.
    QCOMPARE(m_panel->findChild<QComboBox *>("changeMonth")->currentText(), QStringLiteral("Jan"));
    QCOMPARE(edit("changeYear")->text(), QStringLiteral("2027"));
}

PAYQUELL_QTEST(PlanChangesPanelTest)
#include "PlanChangesPanelTest.moc"
