// The document's life in the window: loading, saving, New, Import, the
// question before closing, and the file-system helpers under them.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <random>

#include "app/Document.h"
#include "app/SaveFileSeam.h"
#include "app/dialogs/DebtDialog.h"
#include "app/pages/CreditorsView.h"
#include "app/pages/DebtPage.h"
#include "app/pages/OverviewBand.h"
#include "app/pages/UserInfoPage.h"
#include "app/widgets/MaskedLineEdit.h"
#include "tests/window/WindowFixture.h"

namespace {

const SampleDebt kVisa{"Visa", 1000, 50, 40, 18, 10, 1, 15};
const SampleDebt kCar{"Car loan", 8000, 250, 200, 7.5, 5, 2, 3};
const SampleDebt kStore{"Store card", 600, 30, 25, 24, 12, 3, 28};
const SampleDebt kDoctor{"Doctor", 300, 25, 25, 0, 0, 4, 9};
const SampleDebt kStudent{"Student loan", 12000, 130, 120, 6.8, 6, 5, 1};

// 3000 bytes from a fixed seed: a file of random bytes, as the issue tried.
QByteArray randomBytes()
{
    std::mt19937 random(3000);
    QByteArray bytes(3000, '\0');
    for (char &b : bytes)
        b = static_cast<char>(random() & 0xFF);
    return bytes;
}

// What the loader finds wrong with randomBytes(), in its own words.
QString randomBytesDamage()
{
    const QByteArray bytes = randomBytes();
    Plan debts;
    UserInfoRecord info;
    const DataFileResult r = decodeDataFile(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                            std::size_t(bytes.size()), debts, info);
    return r.damage ? QString::fromStdString(damageText(*r.damage)) + ". Nothing was loaded." : QString("?");
}

// Three debts, the first an installment loan, so that the file carries the
// block of plan values after the User Info; the block's last byte flipped.
QByteArray fileWithDamagedBlock()
{
    Plan plan;
    addDebts(plan, {kVisa, kCar, kStore});
    plan.debtAt(0)->terms.kind = DebtKind::Installment;
    const std::vector<std::uint8_t> bytes = encodeDataFile(plan, sampleUserInfo("Bob"));
    QByteArray file(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    file[file.size() - 1] = char(file[file.size() - 1] ^ 0x10);
    return file;
}

// `file` with the due day of debt `debt` (from 1) set to `payDay`.
QByteArray withPayDay(QByteArray file, int debt, std::int32_t payDay)
{
    const int at = 4 + 256 * (debt - 1) + 252;
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<char>((static_cast<std::uint32_t>(payDay) >> (8 * i)) & 0xFF);
    return file;
}
}  // namespace

class DocumentTest : public QObject, DocumentFolder {
    Q_OBJECT

private slots:
    void init() { startInEmptyFolder(); }
    void cleanup() { restoreSeams(); }

    void missingStartupDocumentIsAnEmptyDocument()
    {
        auto w = showWindow(documentPath());
        QCOMPARE(w->plan().debtCount(), 0);
        QVERIFY(m_log.messages.isEmpty());
        QVERIFY(w->lastOpenedFile().isEmpty() || w->lastOpenedFile() != documentPath());
        QVERIFY(!w->firstSeen());
    }

    void startupLoadsDebtsUserInfoAndFirstSeenMoment()
    {
        writeDataFile(documentPath(), {kVisa, kCar}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QCOMPARE(debtNames(w->plan()), QStringList({"Car loan", "Visa"}));
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->text(), QString("Jane"));
        QCOMPARE(child<MaskedLineEdit>(*w, "zipEdit")->storedText(), QString("62701-    "));
        QCOMPARE(child<QComboBox>(*w, "stateCombo")->currentText(), QString("Illinois"));
        QCOMPARE(w->windowTitle(), QString("debt.pqd[*] - Payquell"));
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->lastOpenedFile(), documentPath());
        QVERIFY(!w->isDocumentModified());
        QCOMPARE(child<QLineEdit>(*w, "totalPaymentEdit")->text(), QString("$300"));
        // Today-ish, as a day count since 30 December 1899.
        QVERIFY(w->firstSeen());
        const double seen = *w->firstSeen();
        const double now = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).daysTo(QDateTime::currentDateTime());
        QVERIFY2(seen > now - 2 && seen < now + 2, qPrintable(QString::number(seen)));
    }

    // Saving replaces the file with a new one; the moment the plan was first
    // seen must stay where it was.
    void firstSeenMomentSurvivesASaveThatReplacesTheFile()
    {
        writeDataFile(documentPath(), {kVisa}, sampleUserInfo("Jane"));
        std::optional<double> seen;
        {
            auto w = showWindow(documentPath());
            seen = w->firstSeen();
            QVERIFY(seen);
            QTest::qWait(1100);  // the new file's creation time is a later second
            QTest::keyClicks(child<QLineEdit>(*w, "lastNameEdit"), "x");
            QVERIFY(w->save());
            QVERIFY(w->close());
        }
        auto w = showWindow(documentPath());
        QCOMPARE(w->firstSeen(), seen);
    }

    void saveThenLoadGivesSameDebtsAndUserInfo()
    {
        UserInfoRecord typed;
        {
            auto w = showWindow(documentPath());
            addDebts(w->plan(), {kVisa, kCar, kDoctor});
            child<QLineEdit>(*w, "firstNameEdit")->setText("Zoë");
            QTest::keyClicks(child<QLineEdit>(*w, "addressEdit"), "1 Long Road");
            QTest::keyClicks(child<MaskedLineEdit>(*w, "faxEdit"), "3125550199");
            child<QComboBox>(*w, "stateCombo")->setEditText("Outside US");
            QVERIFY(w->isDocumentModified());
            QVERIFY(w->save());
            QVERIFY(!w->isDocumentModified());
            typed = child<UserInfoPage>(*w, "userInfoPage")->toRecord();
            QVERIFY(w->close());  // clean: no question
        }
        QVERIFY(m_log.messages.isEmpty());
        auto w = showWindow(documentPath());
        QCOMPARE(debtNames(w->plan()), QStringList({"Car loan", "Doctor", "Visa"}));
        const Debt *car = w->plan().debtAt(w->plan().indexOfDebt("Car loan"));
        QCOMPARE(car->balance, 8000.0);
        QCOMPARE(car->consolidationApr, 5.0);
        QCOMPARE(car->payDay, 3);
        const UserInfoRecord loaded = child<UserInfoPage>(*w, "userInfoPage")->toRecord();
        QCOMPARE(QString::fromStdString(loaded.firstName), QString("Zoë"));
        QCOMPARE(QString::fromStdString(loaded.fax), QString("(312)555-0199"));
        QCOMPARE(loaded.phone, typed.phone);
        QCOMPARE(loaded.state, typed.state);
        QCOMPARE(loaded.address, typed.address);
    }

    // A start-up document cut short keeps the debts read before the cut; the
    // message names the file.
    // Regression: saving right after the list was re-sorted wrote the debts in
    // the list's order, and the reload renumbered their orders. Saved in
    // ascending order they come back as they were.
    void ordersSurviveASaveAfterTheListWasResorted()
    {
        writeDataFile(documentPath(), {kVisa, kCar, kStore}, sampleUserInfo("Jane"));
        {
            auto w = showWindow(documentPath());
            CreditorsView *creditors = child<CreditorsView>(*w, "creditors");
            creditors->setSort(1, true);  // balance, descending: Car loan, Visa, Store card
            creditors->sortDebts();
            w->setDocumentModified(true);
            QVERIFY(w->save());
            QVERIFY(w->close());
        }
        Plan reread;
        UserInfoRecord info;
        QVERIFY(loadDataFile(documentPath().toStdString(), reread, info).ok);
        QCOMPARE(reread.debtAt(reread.indexOfDebt("Visa"))->order, 1);
        QCOMPARE(reread.debtAt(reread.indexOfDebt("Car loan"))->order, 2);
        QCOMPARE(reread.debtAt(reread.indexOfDebt("Store card"))->order, 3);
    }

    void shortStartupDocumentKeepsTheDebtsRead()
    {
        writeDataFile(otherPath("long.pqd"), {kVisa, kCar, kStore}, sampleUserInfo("Bob"));
        QByteArray bytes = fileBytes(otherPath("long.pqd"));
        bytes.truncate(4 + 256 * 2 + 100);  // two whole debts, then cut
        QFile f(documentPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        auto w = showWindow(documentPath());
        QCOMPARE(
            m_log.texts(),
            QStringList{QString("The file \"%1\" is incomplete: 2 of 3 debts could be read.").arg(documentPath())});
        QCOMPARE(m_log.messages.first().kind, MessageKind::Error);
        QCOMPARE(debtNames(w->plan()), QStringList({"Car loan", "Visa"}));
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->text(), QString());
        // The buttons follow the debts now shown.
        QVERIFY(child<QPushButton>(*w, "deleteButton")->isEnabled());
        w->setDocumentModified(false);
    }

    // Regression: 3000 random bytes opened as a plan with garbage User Info or
    // debts due on day 99825678. A start-up document the program never wrote
    // loads nothing, the message names the file, and neither Save nor the
    // question at closing writes over it without asking; a short one keeps
    // the debts before the cut and is asked about the same way.
    void damagedStartupDocumentIsNotSavedOverWithoutAsking_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");  // after 'The file "NAME" '
        QTest::addColumn<int>("debtsShown");
        writeDataFile(otherPath("whole.pqd"), {kVisa, kCar, kStore}, sampleUserInfo("Bob"));
        const QByteArray whole = fileBytes(otherPath("whole.pqd"));
        QTest::newRow("random bytes") << randomBytes() << "is damaged: " + randomBytesDamage() << 0;
        QTest::newRow("a due day of 99825678") << withPayDay(whole, 2, 99825678)
                                               << "is damaged: debt 2 has a due day of 99825678. Nothing was loaded." << 0;
        QTest::newRow("a negative count") << QByteArray("\xff\xff\xff\xff", 4) + whole.right(691)
                                          << "is damaged: its number of debts is -1. Nothing was loaded." << 0;
        QTest::newRow("cut short") << whole.left(4 + 2 * 256 + 7) << "is incomplete: 2 of 3 debts could be read." << 2;
        // clang-format on
    }
    void damagedStartupDocumentIsNotSavedOverWithoutAsking()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        QFETCH(int, debtsShown);
        {
            QFile f(documentPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        auto w = showWindow(documentPath());
        QCOMPARE(m_log.texts(), QStringList{QString("The file \"%1\" %2").arg(documentPath(), says)});
        QCOMPARE(w->plan().debtCount(), debtsShown);
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->text(), QString());
        QVERIFY(w->isReady());

        const QString question =
            QString("The file \"%1\" could not be read whole when it was loaded. Saving replaces what it holds with "
                    "what the window shows.\nSave over it anyway?")
                .arg(documentPath());
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "Ann");
        m_log.messages.clear();
        m_log.answer = MessageAnswer::No;
        QVERIFY(!w->save());
        QCOMPARE(m_log.texts(), QStringList{question});
        QCOMPARE(fileBytes(documentPath()), bytes);
        // Closing: "Yes" to saving first still asks, and "No" there keeps
        // the window open.
        m_log.messages.clear();
        m_log.answer = MessageAnswer::Yes;
        int asked = 0;
        Seams::setMessageResponder([&](const MessageRequest &m) {
            m_log.messages << m;
            return ++asked == 1 ? MessageAnswer::Yes : MessageAnswer::No;
        });
        QVERIFY(!w->close());
        QCOMPARE(m_log.texts(), QStringList({"Debt information has changed. Save information first?", question}));
        QCOMPARE(fileBytes(documentPath()), bytes);
        m_log.install();
        // Asked and answered Yes, the file is replaced, and the question is gone.
        m_log.answer = MessageAnswer::Yes;
        QVERIFY(w->save());
        QVERIFY(fileBytes(documentPath()) != bytes);
        m_log.messages.clear();
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "e");
        QVERIFY(w->save());
        QVERIFY(m_log.messages.isEmpty());
    }

    // A damaged block of plan values after the User Info loses only its
    // values: the debts and the User Info load, at start, by Open and by
    // Import, a warning says what was left out, and the file it came from is
    // not saved over without asking.
    void damagedBlockLoadsTheRestAndIsNotSavedOverWithoutAsking_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("at start") << "start";
        QTest::newRow("by Open") << "open";
        QTest::newRow("by Import") << "import";
    }
    void damagedBlockLoadsTheRestAndIsNotSavedOverWithoutAsking()
    {
        QFETCH(QString, how);
        const QByteArray damaged = fileWithDamagedBlock();
        const QString source = how == "start" ? documentPath() : otherPath("blocked.pqd");
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        if (how != "start")
            writeDataFile(documentPath(), {kDoctor}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        if (how != "start") {
            Seams::setFileResponder([&](const QString &, const QString &) { return source; });
            m_log.messages.clear();
            m_log.answer = MessageAnswer::Yes;
            if (how == "open")
                w->openDocument();
            else
                w->importDocument();
        }
        const QString warning = QString("The file \"%1\" is damaged after its User Info: the block's checksum does "
                                        "not match its values. Its debts and User Info were loaded without the "
                                        "lender terms and plan changes stored after them.")
                                    .arg(source);
        QCOMPARE(m_log.texts().value(0), warning);
        QCOMPARE(m_log.messages.first().kind, MessageKind::Warning);
        QCOMPARE(debtNames(w->plan()), QStringList({"Car loan", "Store card", "Visa"}));
        QVERIFY(w->plan().debtAt(w->plan().indexOfDebt("Visa"))->terms.isDefault());
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->text(), QString("Bob"));
        if (how == "import") {
            // The document file takes the debts; the damaged file is not written to.
            QCOMPARE(m_log.texts().size(), 2);
            QCOMPARE(fileBytes(source), damaged);
            QCOMPARE(QFileInfo(documentPath()).size(), 695 + 3 * 256);
            return;
        }
        QCOMPARE(w->documentFile(), source);
        const QString question =
            QString("The file \"%1\" could not be read whole when it was loaded. Saving replaces what it holds with "
                    "what the window shows.\nSave over it anyway?")
                .arg(source);
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "by");
        m_log.messages.clear();
        m_log.answer = MessageAnswer::No;
        QVERIFY(!w->save());
        QCOMPARE(m_log.texts(), QStringList{question});
        QCOMPARE(fileBytes(source), damaged);
        m_log.messages.clear();
        m_log.answer = MessageAnswer::Yes;
        QVERIFY(w->save());
        QCOMPARE(m_log.texts(), QStringList{question});
        QCOMPARE(QFileInfo(source).size(), 695 + 3 * 256);
    }

    void unreadableStartupDocumentIsReportedAndTheWindowComesUp()
    {
        QDir().mkpath(documentPath());  // a folder where the file should be
        auto w = showWindow(documentPath());
        QCOMPARE(m_log.messages.size(), 1);
        QCOMPARE(m_log.messages.first().kind, MessageKind::Error);
        QVERIFY(w->isReady());
        QCOMPARE(w->recalculationCount(), 1);
    }

    void newWithCancelChangesNothing()
    {
        writeDataFile(documentPath(), {kVisa, kCar}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QTest::keyClicks(child<QLineEdit>(*w, "lastNameEdit"), "x");
        child<QCheckBox>(*w, "extraPaymentCheck")->setChecked(true);
        child<QLineEdit>(*w, "extraPaymentEdit")->setText("12");
        const std::optional<double> start = w->firstSeen();
        const QByteArray file = fileBytes(documentPath());
        m_log.messages.clear();
        m_log.answer = MessageAnswer::Cancel;
        child<QAction>(*w, "newTool")->trigger();
        QCOMPARE(m_log.texts(), QStringList{"Debt information has changed. Save information first?"});
        QCOMPARE(m_log.messages.first().buttons, MessageButtons::YesNoCancel);
        QCOMPARE(w->plan().debtCount(), 2);
        QCOMPARE(w->firstSeen(), start);
        QVERIFY(child<QCheckBox>(*w, "extraPaymentCheck")->isChecked());
        QCOMPARE(child<QLineEdit>(*w, "extraPaymentEdit")->text(), QString("12"));
        QVERIFY(w->isDocumentModified());
        QCOMPARE(fileBytes(documentPath()), file);
    }

    // Regression: New on a document with a file emptied it and kept the
    // file's name, so the next Save wrote an empty plan over the user's file.
    // New starts an untitled document; the file stays as it was (or as the
    // Yes of the question saved it), the User Info and the extra payment stay
    // in the window.
    void newStartsAnUntitledDocument_data()
    {
        // clang-format off
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("clean: no question") << false << int(MessageAnswer::Cancel) << false;
        QTest::newRow("changed, No") << true << int(MessageAnswer::No) << false;
        QTest::newRow("changed, Yes saves first") << true << int(MessageAnswer::Yes) << true;
        // clang-format on
    }
    void newStartsAnUntitledDocument()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        writeDataFile(otherPath("myplan.pqd"), {kVisa, kCar}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QVERIFY(w->openFile(otherPath("myplan.pqd")));
        if (changed)
            QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "t");
        child<QCheckBox>(*w, "extraPaymentCheck")->setChecked(true);
        child<QLineEdit>(*w, "extraPaymentEdit")->setText("25");
        m_log.messages.clear();
        m_log.answer = MessageAnswer(answer);
        const int runs = w->recalculationCount();
        child<QAction>(*w, "newAction")->trigger();
        QCOMPARE(m_log.messages.size(), changed ? 1 : 0);
        QCOMPARE(w->plan().debtCount(), 0);
        QCOMPARE(child<QLineEdit>(*w, "lostMoneyEdit")->text(), QString("$"));
        QVERIFY(!w->firstSeen());
        QVERIFY(child<QCheckBox>(*w, "extraPaymentCheck")->isChecked());
        QCOMPARE(child<QLineEdit>(*w, "extraPaymentEdit")->text(), QString("25"));
        QCOMPARE(w->results().plan().inputs().extraPayment, 25.0);
        QVERIFY(w->recalculationCount() > runs);
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->text(), changed ? QString("Janet") : QString("Jane"));
        QVERIFY(w->isUntitled());
        QCOMPARE(w->documentFile(), QString());
        QCOMPARE(w->windowTitle(), QString("Untitled[*] - Payquell"));
        QVERIFY(!w->isDocumentModified() && !w->isWindowModified());
        const QByteArray file = fileBytes(otherPath("myplan.pqd"));
        Plan reread;
        UserInfoRecord info;
        QVERIFY(loadDataFile(otherPath("myplan.pqd").toStdString(), reread, info).ok);
        QCOMPARE(info.firstName, std::string(saved ? "Janet" : "Jane"));
        QCOMPARE(reread.debtCount(), 2);

        // Ctrl+S now asks for a name, in the documents folder; cancelled, it
        // writes nothing anywhere.
        QString suggested;
        Seams::setSaveFileResponder([&](const QString &, const QString &, const QString &path) {
            suggested = path;
            return QString();
        });
        m_log.messages.clear();
        child<QAction>(*w, "saveAction")->trigger();
        QCOMPARE(suggested, QDir(fileDialogFolder(QString())).filePath("Untitled.pqd"));
        QVERIFY(w->isUntitled());
        QCOMPARE(fileBytes(otherPath("myplan.pqd")), file);
        QVERIFY(!QFileInfo::exists(documentPath()));
        // Named, it writes that file and keeps it; the opened file is untouched.
        addDebts(w->plan(), {kDoctor});
        w->setDocumentModified(true);
        Seams::setSaveFileResponder(
            [&](const QString &, const QString &, const QString &) { return otherPath("fresh.pqd"); });
        child<QAction>(*w, "saveTool")->trigger();
        QVERIFY(m_log.messages.isEmpty());
        QCOMPARE(w->documentFile(), otherPath("fresh.pqd"));
        QCOMPARE(w->windowTitle(), QString("fresh.pqd[*] - Payquell"));
        QVERIFY(!w->isDocumentModified());
        QCOMPARE(fileBytes(otherPath("myplan.pqd")), file);
        QVERIFY(loadDataFile(otherPath("fresh.pqd").toStdString(), reread, info).ok);
        QCOMPARE(debtNames(reread), QStringList{"Doctor"});
    }

    // An untitled document without debts is what New makes: New does nothing
    // and asks nothing. One with debts asks as any changed document does, and
    // Yes asks for a name; cancelling that keeps everything.
    void newOnAnUntitledDocument()
    {
        writeDataFile(documentPath(), {kVisa}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        w->newDocument();
        QVERIFY(w->isUntitled());
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "t");
        m_log.messages.clear();
        w->newDocument();
        QVERIFY(m_log.messages.isEmpty());
        QVERIFY(w->isDocumentModified());
        addDebts(w->plan(), {kCar});
        int asked = 0;
        Seams::setSaveFileResponder([&](const QString &, const QString &, const QString &) {
            ++asked;
            return QString();
        });
        m_log.answer = MessageAnswer::Yes;
        w->newDocument();
        QCOMPARE(m_log.texts(), QStringList{"Debt information has changed. Save information first?"});
        QCOMPARE(asked, 1);
        QCOMPARE(w->plan().debtCount(), 1);
        QVERIFY(w->isDocumentModified());
        w->setDocumentModified(false);
    }

    void failedSaveStopsNewAndClose()
    {
        // The document's folder is a plain file, so no save can succeed.
        QFile blocker(otherPath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto w = showWindow(otherPath("blocker/debt.pqd"));
        addDebts(w->plan(), {kVisa});
        w->setDocumentModified(true);
        m_log.answer = MessageAnswer::Yes;
        w->newDocument();
        QCOMPARE(m_log.messages.size(), 2);
        QCOMPARE(m_log.messages.at(0).text, QString("Debt information has changed. Save information first?"));
        QCOMPARE(m_log.messages.at(1).kind, MessageKind::Error);
        QCOMPARE(w->plan().debtCount(), 1);
        QVERIFY(w->isDocumentModified());
        m_log.messages.clear();
        QVERIFY(!w->close());
        QCOMPARE(m_log.messages.size(), 2);
        m_log.answer = MessageAnswer::No;
        QVERIFY(w->close());
    }

    void readOnlyDocumentLoadsButDoesNotSave()
    {
        writeDataFile(documentPath(), {kVisa}, sampleUserInfo("Jane"));
        QFile::setPermissions(documentPath(), QFileDevice::ReadOwner | QFileDevice::ReadUser);
        if (QFileInfo(documentPath()).isWritable())
            QSKIP("running with rights that ignore file permissions");
        const QByteArray before = fileBytes(documentPath());
        auto w = showWindow(documentPath());
        QCOMPARE(w->plan().debtCount(), 1);
        QVERIFY(m_log.messages.isEmpty());
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "x");
        QVERIFY(!w->save());
        QCOMPARE(m_log.texts(),
                 QStringList{QString("The file \"%1\" could not be saved: File access denied.").arg(documentPath())});
        QVERIFY(w->isDocumentModified());
        QCOMPARE(fileBytes(documentPath()), before);
        w->setDocumentModified(false);
    }

    void closeQuestion_data()
    {
        // clang-format off
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("fileChanges");
        QTest::newRow("No closes, file untouched") << int(MessageAnswer::No) << true << false;
        QTest::newRow("Cancel keeps the window") << int(MessageAnswer::Cancel) << false << false;
        QTest::newRow("Yes saves and closes") << int(MessageAnswer::Yes) << true << true;
        // clang-format on
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, fileChanges);
        writeDataFile(documentPath(), {kVisa, kCar}, sampleUserInfo("Jane"));
        const QByteArray before = fileBytes(documentPath());
        auto w = showWindow(documentPath());
        w->plan().addDebt({"Gym", 200, 20, 20, 0, 0, 3, 5});
        w->setDocumentModified(true);
        m_log.messages.clear();
        m_log.answer = MessageAnswer(answer);
        QCOMPARE(w->close(), closes);
        QCOMPARE(m_log.texts(), QStringList{"Debt information has changed. Save information first?"});
        QCOMPARE(fileBytes(documentPath()) != before, fileChanges);
    }

    // Import reads the chosen file first; then it says what it does, naming
    // both files, with Cancel as the default answer, whether or not there are
    // unsaved changes (saving them first would be pointless: the import
    // writes over the same file). Yes: the document takes the file's debts
    // and User Info and is saved to the document file, which then reads back
    // as shown.
    void importReplacesTheDocumentAndSavesIt_data()
    {
        // clang-format off
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::newRow("clean, Yes: imported") << false << int(MessageAnswer::Yes);
        QTest::newRow("unsaved changes, Yes: imported, the changes gone") << true << int(MessageAnswer::Yes);
        QTest::newRow("clean, Cancel: nothing changes") << false << int(MessageAnswer::Cancel);
        QTest::newRow("unsaved changes, Cancel: nothing changes") << true << int(MessageAnswer::Cancel);
        // clang-format on
    }
    void importReplacesTheDocumentAndSavesIt()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        const bool imported = answer == int(MessageAnswer::Yes);
        writeDataFile(documentPath(), {kVisa, kCar, kStore, kDoctor, kStudent}, sampleUserInfo("Jane"));
        writeDataFile(otherPath("three.pqd"), {kDoctor, kCar, {"Phone", 90, 20, 20, 0, 0, 3, 12}},
                      sampleUserInfo("Ann"));
        const QByteArray chosen = fileBytes(otherPath("three.pqd"));
        const QByteArray before = fileBytes(documentPath());
        auto w = showWindow(documentPath());
        QCOMPARE(w->plan().debtCount(), 5);
        if (changed)
            QTest::keyClicks(child<QLineEdit>(*w, "lastNameEdit"), "unsaved");
        QString filter;
        Seams::setFileResponder([&](const QString &, const QString &f) {
            filter = f;
            return otherPath("three.pqd");
        });
        m_log.messages.clear();
        m_log.answer = MessageAnswer(answer);
        child<QAction>(*w, "importTool")->trigger();
        QCOMPARE(filter, QString("Payquell data files (*.pqd)"));
        QCOMPARE(m_log.texts(), QStringList{"Replace the 5 debts of debt.pqd with the 3 debts of three.pqd?"});
        QCOMPARE(m_log.messages.first().kind, MessageKind::Confirmation);
        QCOMPARE(m_log.messages.first().buttons, MessageButtons::YesCancel);
        QCOMPARE(m_log.messages.first().defaultAnswer, std::optional(MessageAnswer::Cancel));
        QCOMPARE(fileBytes(otherPath("three.pqd")), chosen);
        if (!imported) {
            QCOMPARE(w->plan().debtCount(), 5);
            QCOMPARE(child<QLineEdit>(*w, "lastNameEdit")->text(), changed ? QString("Doeunsaved") : QString("Doe"));
            QCOMPARE(fileBytes(documentPath()), before);
            QCOMPARE(w->isDocumentModified(), changed);
            w->setDocumentModified(false);
            return;
        }
        QCOMPARE(debtNames(w->plan()), QStringList({"Car loan", "Doctor", "Phone"}));
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->text(), QString("Ann"));
        QCOMPARE(child<QLineEdit>(*w, "lastNameEdit")->text(), QString("Doe"));
        QVERIFY(!w->isDocumentModified());
        // The document file holds what the window shows, orders included.
        Plan saved, file;
        UserInfoRecord savedInfo, fileInfo;
        QVERIFY(loadDataFile(documentPath().toStdString(), saved, savedInfo).ok);
        QVERIFY(loadDataFile(otherPath("three.pqd").toStdString(), file, fileInfo).ok);
        QCOMPARE(savedInfo.firstName, fileInfo.firstName);
        const auto withOrders = [](const Plan &debts) {
            QStringList list;
            for (int i = 0; i < debts.debtCount(); ++i)
                list << QString("%1 %2 %3")
                            .arg(QString::fromStdString(debts.debtAt(i)->name))
                            .arg(debts.debtAt(i)->order)
                            .arg(debts.debtAt(i)->balance);
            list.sort();
            return list;
        };
        QCOMPARE(withOrders(saved), withOrders(w->plan()));
        QCOMPARE(withOrders(file), withOrders(w->plan()));
    }

    // Regression: importing a file of random bytes with unsaved changes made
    // the document file a copy of it. A file that does not read, imported or
    // opened, changes nothing on disk or on screen, asks nothing and names
    // the file.
    void failedReadChangesNothing_data()
    {
        QTest::addColumn<QString>("command");   // "import" or "open"
        QTest::addColumn<QString>("source");    // in the test folder
        QTest::addColumn<QByteArray>("bytes");  // written there first; empty: not written
        QTest::addColumn<QString>("says");      // after 'The file "NAME" '
        writeDataFile(otherPath("whole.pqd"), {kVisa, kCar, kStore}, sampleUserInfo("Bob"));
        const QByteArray whole = fileBytes(otherPath("whole.pqd"));
        for (const char *command : {"import", "open"}) {
            const auto row = [command](const char *what) -> QTestData & {
                return QTest::addRow("%s: %s", command, what);
            };
            row("missing source") << command << "nowhere.pqd" << QByteArray() << "could not be read: File not found.";
            row("a folder") << command << "data" << QByteArray() << "could not be read: File access denied.";
            row("cut inside the second debt")
                << command << "short.pqd" << whole.left(4 + 256 + 100) << "is incomplete: 1 of 3 debts could be read.";
            row("cut inside the User Info") << command << "short.pqd" << whole.left(whole.size() - 1)
                                            << "is incomplete: 3 of 3 debts could be read, but not the User Info.";
            row("cut inside the count") << command << "short.pqd" << QByteArray("\x01\x00", 2)
                                        << "is incomplete: not even its number of debts could be read.";
            row("random bytes") << command << "random.pqd" << randomBytes() << "is damaged: " + randomBytesDamage();
            row("a due day of 99825678") << command << "damaged.pqd" << withPayDay(whole, 2, 99825678)
                                         << "is damaged: debt 2 has a due day of 99825678. Nothing was loaded.";
            // Regression: a count that reads as negative (about half of all
            // random files) replaced the plan with no debts and garbage User Info.
            row("a negative count") << command << "negative.pqd" << QByteArray("\xfd\xff\xff\xff", 4) + whole.right(691)
                                    << "is damaged: its number of debts is -3. Nothing was loaded.";
        }
    }
    void failedReadChangesNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, source);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        if (!bytes.isEmpty()) {
            QFile f(otherPath(qPrintable(source)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        writeDataFile(documentPath(), {kVisa, kDoctor}, sampleUserInfo("Jane"));
        const QByteArray before = fileBytes(documentPath());
        auto w = showWindow(documentPath());
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "t");
        Seams::setFileResponder([&](const QString &, const QString &) { return otherPath(qPrintable(source)); });
        m_log.messages.clear();
        m_log.answer = MessageAnswer::Yes;
        if (command == "import")
            w->importDocument();
        else
            w->openDocument();
        QCOMPARE(m_log.texts(), QStringList{QString("The file \"%1\" %2").arg(otherPath(qPrintable(source)), says)});
        QCOMPARE(m_log.messages.first().kind, MessageKind::Error);
        QCOMPARE(fileBytes(documentPath()), before);
        QCOMPARE(debtNames(w->plan()), QStringList({"Doctor", "Visa"}));
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->text(), QString("Janet"));
        QVERIFY(w->isDocumentModified());
        QCOMPARE(w->documentFile(), documentPath());
        QCOMPARE(QDir(m_dir.filePath("data")).entryList(QDir::Files), QStringList{"debt.pqd"});
        w->setDocumentModified(false);
    }

    // Files written by earlier versions: orders -2, 0 and 7, a paid-off debt
    // of balance 0, a negative balance and a name holding a tab load at start,
    // by Open and by Import without a message; the list shows them as stored
    // (the tab as a space), and a save writes the file back byte for byte.
    // A file of 695 bytes with a count of 0 is the empty document.
    void filesOfEarlierVersionsLoadAndSaveBackByteForByte()
    {
        writeDataFile(otherPath("old.pqd"),
                      {{"Minus two", 1200, 60, 50, 18, 9, -2, 5},
                       {"Paid-off card", 0, 0, 0, 19.9, 19.9, 0, 12},
                       {"Seven", 3000, 90, 80, 7.5, 5, 7, 28},
                       {"Tab\tcard", 500, 40, 40, 12, 12, 8, 1},
                       {"Overpaid", -35.5, -10, 0, -2, 0, 9, 31}},
                      sampleUserInfo("Ann"));
        const QByteArray old = fileBytes(otherPath("old.pqd"));
        QFile(otherPath("old.pqd")).copy(documentPath());
        const auto ordersShown = [](MainWindow &w) {
            const auto *grid = child<CaptionedGrid>(w, "creditorsGrid");
            QStringList rows;
            for (int row = 1; row < grid->rowCount(); ++row)
                rows << grid->cellText(0, row) + " " + grid->cellText(6, row);
            rows.sort();
            return rows;
        };
        const QStringList expected = {"Minus two -2", "Overpaid 9", "Paid-off card 0", "Seven 7", "Tab card 8"};
        auto w = showWindow(documentPath());
        QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.texts().join('\n')));
        QCOMPARE(ordersShown(*w), expected);
        w->setDocumentModified(true);
        QVERIFY(w->save());
        QVERIFY(m_log.messages.isEmpty());
        QCOMPARE(fileBytes(documentPath()), old);

        QFile empty(otherPath("empty.pqd"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.write(QByteArray(695, '\0'));
        empty.close();
        Seams::setFileResponder([&](const QString &, const QString &) { return otherPath("empty.pqd"); });
        w->openDocument();
        QCOMPARE(w->plan().debtCount(), 0);
        QCOMPARE(w->documentFile(), otherPath("empty.pqd"));

        Seams::setFileResponder([&](const QString &, const QString &) { return otherPath("old.pqd"); });
        w->openDocument();
        QCOMPARE(ordersShown(*w), expected);
        w->setDocumentModified(true);
        QVERIFY(w->save());
        QCOMPARE(fileBytes(otherPath("old.pqd")), old);

        // Import replaces the document (debt.pqd again) and saves it; its
        // question about replacing the debts is answered Yes, and no error is
        // shown.
        Seams::setFileResponder([&](const QString &, const QString &) { return documentPath(); });
        w->openDocument();
        m_log.answer = MessageAnswer::Yes;
        Seams::setFileResponder([&](const QString &, const QString &) { return otherPath("empty.pqd"); });
        w->importDocument();
        QCOMPARE(w->plan().debtCount(), 0);
        Seams::setFileResponder([&](const QString &, const QString &) { return otherPath("old.pqd"); });
        w->importDocument();
        for (const MessageRequest &m : m_log.messages)
            QVERIFY2(m.kind != MessageKind::Error, qPrintable(m.text));
        QCOMPARE(ordersShown(*w), expected);
        QCOMPARE(fileBytes(w->documentFile()), old);
    }

    // The lender terms, the switch and the plan changes stored after the
    // User Info ride through the window's recalculations (an input edited,
    // APR Daily switched) and come back out of a save byte for byte.
    void blockValuesSurviveRecalculationsAndSaveBackByteForByte()
    {
        Plan plan;
        addDebts(plan, {kVisa, kCar, kStore});
        plan.debtAt(0)->terms.kind = DebtKind::Installment;
        plan.debtAt(1)->terms.hasIntro = true;
        plan.debtAt(1)->terms.intro = IntroRate{0, {2027, 6}, true};
        plan.debtAt(2)->terms.feePercent = 3;
        PlanInputs inputs;
        inputs.lendersInterest = true;
        inputs.changes = {{{{2027, 3}, 1500}}, {{{2027, 9}, 300}}};
        plan.setInputs(inputs);
        const std::vector<std::uint8_t> bytes = encodeDataFile(plan, sampleUserInfo("Bob"));
        const QByteArray file(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
        QVERIFY(file.size() > 695 + 3 * 256);
        {
            QFile f(documentPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        auto w = showWindow(documentPath());
        QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.texts().join('\n')));
        child<QLineEdit>(*w, "extraPaymentEdit")->setText("125");
        QCheckBox *daily = child<QCheckBox>(*w, "aprDailyCheck");
        daily->click();
        daily->click();
        QCOMPARE(w->plan().inputs().changes, inputs.changes);
        QVERIFY(w->plan().inputs().lendersInterest);
        w->setDocumentModified(true);
        QVERIFY(w->save());
        QCOMPARE(fileBytes(documentPath()), file);

        // They belong to the file as its debts do: New starts without them.
        w->newDocument();
        QVERIFY(!w->plan().inputs().lendersInterest);
        QVERIFY(w->plan().inputs().changes.isEmpty());
        QVERIFY(!child<QCheckBox>(*w, "lendersInterestCheck")->isChecked());
        QVERIFY(!w->isDocumentModified());
    }

    // The window puts the document's list in ascending order to save it and
    // in user order to recalculate, while the creditors list keeps its rows
    // sorted by balance: Edit and Delete still act on the debt of the row,
    // of two names that differ only in letter case.
    void listCommandsFollowTheirRowsThroughSaveAndRecalculation()
    {
        writeDataFile(documentPath(), {{"Visa", 1000, 50, 40, 18, 10, 1, 15}, {"visa", 100, 10, 10, 18, 10, 2, 15}},
                      sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        CreditorsView *creditors = child<CreditorsView>(*w, "creditors");
        auto *grid = creditors->findChild<CaptionedGrid *>("creditorsGrid");
        creditors->setSort(1, false);
        creditors->sortDebts();
        QCOMPARE(grid->cellText(1, 1), QString("$100"));
        w->setDocumentModified(true);
        QVERIFY(w->save());
        QCOMPARE(w->plan().debtAt(0)->name, std::string("Visa"));  // ascending order

        Seams::setDialogResponder([](QDialog *d) {
            auto *dialog = qobject_cast<DebtDialog *>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            child<QLineEdit>(*dialog, "balanceEdit")->setText("555");
            QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
            return dialog->result();
        });
        grid->setCurrentRow(1);
        QTest::mouseClick(child<QPushButton>(*w, "editButton"), Qt::LeftButton);
        Seams::setDialogResponder({});
        const auto balanceOf = [&](int order) {
            for (int i = 0; i < w->plan().debtCount(); ++i)
                if (w->plan().debtAt(i)->order == order)
                    return w->plan().debtAt(i)->balance;
            return -1.0;
        };
        QCOMPARE(balanceOf(2), 555.0);
        QCOMPARE(balanceOf(1), 1000.0);

        // The edit recalculated (user order), the grid still by balance.
        QCOMPARE(w->results().plan().debtAt(1)->balance, 555.0);
        QCOMPARE(grid->cellText(1, 2), QString("$1,000"));
        m_log.answer = MessageAnswer::Yes;
        grid->setCurrentRow(2);
        QTest::mouseClick(child<QPushButton>(*w, "deleteButton"), Qt::LeftButton);
        QCOMPARE(w->plan().debtCount(), 1);
        QCOMPARE(balanceOf(2), 555.0);
        w->setDocumentModified(false);
    }

    // A file too short for its count fails before the debt list is touched;
    // the grid then keeps the user's sort order instead of going back to the
    // order of the list.
    void failedLoadBeforeTheCountKeepsTheSortedGrid()
    {
        writeDataFile(documentPath(), {kVisa, kCar, kStore}, sampleUserInfo("Jane"));
        QFile shortFile(otherPath("short.pqd"));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write("\x01\x00", 2);
        shortFile.close();
        auto w = showWindow(documentPath());
        CreditorsView *creditors = child<CreditorsView>(*w, "creditors");
        creditors->setSort(1, true);
        creditors->sortDebts();
        w->refreshAll();
        const auto *grid = creditors->findChild<CaptionedGrid *>("creditorsGrid");
        const auto column0 = [grid] {
            QStringList names;
            for (int row = 1; row < grid->rowCount(); ++row)
                names << grid->cellText(0, row);
            return names;
        };
        const QStringList sorted{"Car loan", "Visa", "Store card"};
        QCOMPARE(column0(), sorted);
        Seams::setFileResponder([&](const QString &, const QString &) { return otherPath("short.pqd"); });
        m_log.messages.clear();
        w->importDocument();
        QCOMPARE(m_log.texts(),
                 QStringList{QString("The file \"%1\" is incomplete: not even its number of debts could be read.")
                                 .arg(otherPath("short.pqd"))});
        QCOMPARE(w->plan().debtCount(), 3);
        QCOMPARE(column0(), sorted);
    }

    void importOfTheDocumentItselfKeepsIt()
    {
        writeDataFile(documentPath(), {kVisa, kCar}, sampleUserInfo("Jane"));
        const QByteArray before = fileBytes(documentPath());
        QVERIFY(QFile::link(documentPath(), otherPath("alias.pqd")));
        auto w = showWindow(documentPath());
        for (const QString &chosen : {documentPath(), otherPath("alias.pqd")}) {
            Seams::setFileResponder([&](const QString &, const QString &) { return chosen; });
            w->plan().clearDebts();
            w->importDocument();
            QCOMPARE(fileBytes(documentPath()), before);
            QCOMPARE(w->plan().debtCount(), 2);  // reloaded
        }
        QVERIFY(m_log.messages.isEmpty());
    }

    // The question names the two files by their names, by their whole paths
    // when the names are the same, and an untitled document as "Untitled".
    void importQuestionNamesBothFiles_data()
    {
        // clang-format off
        QTest::addColumn<QString>("source");    // in the test folder, or "document"
        QTest::addColumn<bool>("untitled");     // New first, then one debt added
        QTest::addColumn<QString>("question");  // %1 the document file, %2 the source
        QTest::newRow("two files named debt.pqd") << "other/debt.pqd" << false
                                                  << "Replace the 2 debts of %1 with the 1 debt of %2?";
        QTest::newRow("its own file, with unsaved changes") << "document" << false
                                                            << "Replace the 2 debts of %1 with the 2 debts of %2?";
        QTest::newRow("an untitled document") << "three.pqd" << true
                                              << "Replace the 1 debt of Untitled with the 3 debts of three.pqd?";
        // clang-format on
    }
    void importQuestionNamesBothFiles()
    {
        QFETCH(QString, source);
        QFETCH(bool, untitled);
        QFETCH(QString, question);
        QDir().mkpath(otherPath("other"));
        writeDataFile(documentPath(), {kVisa, kCar}, sampleUserInfo("Jane"));
        writeDataFile(otherPath("other/debt.pqd"), {kDoctor}, sampleUserInfo("Ann"));
        writeDataFile(otherPath("three.pqd"), {kDoctor, kStore, kStudent}, sampleUserInfo("Ann"));
        const QString chosen = source == "document" ? documentPath() : otherPath(qPrintable(source));
        auto w = showWindow(documentPath());
        QTest::keyClicks(child<QLineEdit>(*w, "cityEdit"), "x");
        if (untitled) {
            m_log.answer = MessageAnswer::No;
            w->newDocument();
            addDebts(w->plan(), {kCar});
        }
        Seams::setFileResponder([&](const QString &, const QString &) { return chosen; });
        m_log.messages.clear();
        m_log.answer = MessageAnswer::Cancel;
        w->importDocument();
        QCOMPARE(m_log.texts(), QStringList{question.contains("%1") ? question.arg(documentPath(), chosen) : question});
        w->setDocumentModified(false);
    }

    // A first start's empty document, its file not written yet, loses
    // nothing by an import: no question, and the file holds the import.
    void importIntoAFirstStartsDocumentAsksNothing()
    {
        writeDataFile(otherPath("three.pqd"), {kDoctor, kStore, kStudent}, sampleUserInfo("Ann"));
        auto w = showWindow(documentPath());
        Seams::setFileResponder([&](const QString &, const QString &) { return otherPath("three.pqd"); });
        w->importDocument();
        QVERIFY(m_log.messages.isEmpty());
        QVERIFY(!w->isDocumentModified());
        Plan saved;
        UserInfoRecord info;
        QVERIFY(loadDataFile(documentPath().toStdString(), saved, info).ok);
        QCOMPARE(debtNames(saved), QStringList({"Doctor", "Store card", "Student loan"}));
    }

    // An untitled document has no file to replace: it takes the file's debts
    // and User Info and stays untitled, unsaved; without debts before, it
    // loses nothing and is not asked about. It is first seen now.
    void importIntoAnUntitledDocumentKeepsItUntitled()
    {
        writeDataFile(documentPath(), {kVisa}, sampleUserInfo("Jane"));
        writeDataFile(otherPath("three.pqd"), {kDoctor, kStore, kStudent}, sampleUserInfo("Ann"));
        const QByteArray startup = fileBytes(documentPath());
        auto w = showWindow(documentPath());
        w->newDocument();
        Seams::setFileResponder([&](const QString &, const QString &) { return otherPath("three.pqd"); });
        auto *band = child<OverviewBand>(*w, "overviewBand");
        band->setClock([] { return 46000.5; });
        m_log.messages.clear();
        w->importDocument();
        QVERIFY(m_log.messages.isEmpty());
        QCOMPARE(debtNames(w->plan()), QStringList({"Doctor", "Store card", "Student loan"}));
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->text(), QString("Ann"));
        QVERIFY(w->isUntitled());
        QVERIFY(w->isDocumentModified());
        QCOMPARE(w->firstSeen(), std::optional(46000.5));
        QCOMPARE(fileBytes(documentPath()), startup);
        QCOMPARE(QDir(m_dir.filePath("data")).entryList(QDir::Files), QStringList{"debt.pqd"});
        w->setDocumentModified(false);
    }

    // Open reads the file first, then asks about unsaved changes as New does;
    // the file opened becomes the document's file: the title names it, Save
    // writes it, Recent Files lists it.
    void openMakesTheFileTheDocument_data()
    {
        // clang-format off
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("unsaved changes, No: opened") << int(MessageAnswer::No) << true;
        QTest::newRow("unsaved changes, Yes: saved, then opened") << int(MessageAnswer::Yes) << true;
        QTest::newRow("unsaved changes, Cancel: nothing changes") << int(MessageAnswer::Cancel) << false;
        // clang-format on
    }
    void openMakesTheFileTheDocument()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        writeDataFile(documentPath(), {kVisa, kCar}, sampleUserInfo("Jane"));
        writeDataFile(otherPath("three.pqd"), {kDoctor, kStore, kStudent}, sampleUserInfo("Ann"));
        const QByteArray other = fileBytes(otherPath("three.pqd"));
        auto w = showWindow(documentPath());
        QTest::keyClicks(child<QLineEdit>(*w, "lastNameEdit"), "x");
        QVERIFY(w->isWindowModified());
        QString caption;
        Seams::setFileResponder([&](const QString &c, const QString &) {
            caption = c;
            return otherPath("three.pqd");
        });
        m_log.messages.clear();
        m_log.answer = MessageAnswer(answer);
        child<QAction>(*w, "openAction")->trigger();
        QCOMPARE(caption, QString("Open"));
        QCOMPARE(m_log.texts(), QStringList{"Debt information has changed. Save information first?"});
        Plan saved;
        UserInfoRecord savedInfo;
        QVERIFY(loadDataFile(documentPath().toStdString(), saved, savedInfo).ok);
        QCOMPARE(savedInfo.lastName, std::string(answer == int(MessageAnswer::Yes) ? "Doex" : "Doe"));
        if (!opened) {
            QCOMPARE(w->documentFile(), documentPath());
            QCOMPARE(debtNames(w->plan()), QStringList({"Car loan", "Visa"}));
            QVERIFY(w->isWindowModified());
            w->setDocumentModified(false);
            return;
        }
        QCOMPARE(w->documentFile(), otherPath("three.pqd"));
        QCOMPARE(debtNames(w->plan()), QStringList({"Doctor", "Store card", "Student loan"}));
        QCOMPARE(child<QLineEdit>(*w, "firstNameEdit")->text(), QString("Ann"));
        QCOMPARE(w->windowTitle(), QString("three.pqd[*] - Payquell"));
        QVERIFY(!w->isDocumentModified() && !w->isWindowModified());
        QCOMPARE(w->recentFiles().value(0), otherPath("three.pqd"));
        QCOMPARE(fileBytes(otherPath("three.pqd")), other);
        // Save now writes the opened file, not the start-up document.
        const QByteArray startup = fileBytes(documentPath());
        QTest::keyClicks(child<QLineEdit>(*w, "cityEdit"), "ville");
        QVERIFY(w->save());
        QCOMPARE(fileBytes(documentPath()), startup);
        Plan reread;
        UserInfoRecord info;
        QVERIFY(loadDataFile(otherPath("three.pqd").toStdString(), reread, info).ok);
        QCOMPARE(info.city, std::string("Springfieldville"));
    }

    void saveAsWritesTheNamedFileAndKeepsIt_data()
    {
        // clang-format off
        QTest::addColumn<QString>("answered");  // the save dialog's answer; empty: cancelled
        QTest::addColumn<QString>("written");   // the file written; empty: none
        QTest::addColumn<bool>("asked");        // whether replacing a file was asked here
        QTest::newRow("named with its extension") << "copy.pqd" << "copy.pqd" << false;
        QTest::newRow("named without one: .pqd added") << "copy" << "copy.pqd" << false;
        QTest::newRow("without one, over a file, No") << "existing" << "" << true;
        QTest::newRow("cancelled") << "" << "" << false;
        // clang-format on
    }
    void saveAsWritesTheNamedFileAndKeepsIt()
    {
        QFETCH(QString, answered);
        QFETCH(QString, written);
        QFETCH(bool, asked);
        writeDataFile(documentPath(), {kVisa, kCar}, sampleUserInfo("Jane"));
        writeDataFile(otherPath("existing.pqd"), {kDoctor}, sampleUserInfo("Old"));
        const QByteArray startup = fileBytes(documentPath());
        const QByteArray existing = fileBytes(otherPath("existing.pqd"));
        auto w = showWindow(documentPath());
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "t");
        QString caption, suggested;
        Seams::setSaveFileResponder([&](const QString &c, const QString &, const QString &path) {
            caption = c;
            suggested = path;
            return answered.isEmpty() ? QString() : otherPath(qPrintable(answered));
        });
        m_log.messages.clear();
        m_log.answer = MessageAnswer::No;
        child<QAction>(*w, "saveAsTool")->trigger();
        Seams::setSaveFileResponder({});
        QCOMPARE(caption, QString("Save As"));
        QCOMPARE(suggested, documentPath());
        QCOMPARE(m_log.messages.size(), asked ? 1 : 0);
        QCOMPARE(fileBytes(documentPath()), startup);
        QCOMPARE(fileBytes(otherPath("existing.pqd")), existing);
        if (written.isEmpty()) {
            QCOMPARE(w->documentFile(), documentPath());
            QVERIFY(w->isDocumentModified());
            w->setDocumentModified(false);
            return;
        }
        QCOMPARE(w->documentFile(), otherPath(qPrintable(written)));
        QCOMPARE(w->windowTitle(), QString("%1[*] - Payquell").arg(written));
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->recentFiles().value(0), otherPath(qPrintable(written)));
        Plan reread;
        UserInfoRecord info;
        QVERIFY(loadDataFile(otherPath(qPrintable(written)).toStdString(), reread, info).ok);
        QCOMPARE(info.firstName, std::string("Janet"));
        QCOMPARE(reread.debtCount(), 2);
    }

    // The title names the document's file and carries the unsaved marker
    // while it has changed.
    void titleNamesTheFileAndShowsUnsavedChanges()
    {
        writeDataFile(documentPath(), {kVisa, kCar}, sampleUserInfo("Jane"));
        auto w = showWindow(documentPath());
        QCOMPARE(w->windowTitle(), QString("debt.pqd[*] - Payquell"));
        QVERIFY(!w->isWindowModified());
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "t");
        QVERIFY(w->isWindowModified());
        QVERIFY(w->save());
        QVERIFY(!w->isWindowModified());
        w->newDocument();
        QCOMPARE(w->windowTitle(), QString("Untitled[*] - Payquell"));
        QVERIFY(!w->isWindowModified());
        QTest::keyClicks(child<QLineEdit>(*w, "firstNameEdit"), "t");
        QVERIFY(w->isWindowModified());
        const QString shots = qEnvironmentVariable("PAYQUELL_SHOT_DIR");
        if (!shots.isEmpty()) {
            // For a look at the title the window manager draws.
            w->setWindowState(Qt::WindowNoState);
            w->resize(820, 600);
            QTest::qWait(shots.isEmpty() ? 0 : 1500);
        }
        w->setDocumentModified(false);
    }

    // The temporary files live in the user's cache folder, and closing the
    // window empties that folder only: a "tmp" beside the executable (a
    // system folder once installed) is not the program's to empty.
    void closingEmptiesOnlyTheProgramsTemporaryFolder()
    {
        const QString own = temporaryFilesFolder();
        QCOMPARE(own, QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/tmp");
        const QString besideExecutable = QCoreApplication::applicationDirPath() + "/tmp";
        QVERIFY(!QFileInfo::exists(besideExecutable));
        for (const QString &folder : {own, besideExecutable}) {
            QVERIFY(QDir().mkpath(folder));
            QFile f(folder + "/report.rtf");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        {
            auto w = showWindow(documentPath());
            QVERIFY(w->close());
        }
        const bool besideKept = QFile::exists(besideExecutable + "/report.rtf");
        QDir(besideExecutable).removeRecursively();
        QVERIFY(!QFile::exists(own + "/report.rtf"));
        QVERIFY(besideKept);
    }

    void tmpFolderCleanupKeepsLinkTargets()
    {
        const QString tmp = m_dir.filePath("tmp");
        const QString outside = m_dir.filePath("outside");
        QDir().mkpath(tmp + "/sub");
        QDir().mkpath(outside);
        auto touch = [](const QString &path) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        };
        touch(tmp + "/a.rtf");
        touch(tmp + "/.hidden");
        touch(tmp + "/sub/kept.txt");
        touch(outside + "/precious.txt");
        QVERIFY(QFile::link(outside + "/precious.txt", tmp + "/link-to-file"));
        QVERIFY(QFile::link(outside, tmp + "/link-to-folder"));
        QFile::setPermissions(tmp + "/a.rtf", QFileDevice::ReadOwner);

        QCOMPARE(emptyTempFolder(tmp), 4);
        QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"sub"});
        QVERIFY(QFile::exists(tmp + "/sub/kept.txt"));
        QVERIFY(QFile::exists(outside + "/precious.txt"));

        // A "tmp" that is itself a link is left alone; a missing one is fine.
        QDir(tmp).removeRecursively();
        QVERIFY(QFile::link(outside, tmp));
        QCOMPARE(emptyTempFolder(tmp), 0);
        QVERIFY(QFile::exists(outside + "/precious.txt"));
        QCOMPARE(emptyTempFolder(m_dir.filePath("no-such-folder")), 0);
    }
};

PAYQUELL_QTEST_WITH_SETUP(DocumentTest, testsupport::useProgramSettings)
#include "DocumentTest.moc"
