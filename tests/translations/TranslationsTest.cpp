// The translations as the program loads them: the language a locale chooses,
// the core's messages and the counted texts in German and French, the month
// and weekday names of the language, Qt's own buttons, and the window in
// German. The locale is given to installTranslations() here, never taken
// from the system, so no generated system locale is needed. With
// PAYQUELL_SHOTS set to a folder the window leaves pictures of every page,
// of the debt dialog and of the user guide there, in German and in French.
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QUrl>

#include "app/dialogs/LostMoneyDialog.h"
#include "app/dialogs/UserGuideWindow.h"
#include "app/dialogs/WhatIfAnswerDialog.h"
#include "app/pages/DebtPage.h"
#include "app/views/LostMoney.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/storage/DataFileResult.h"
#include "reports/layer/NumberText.h"
#include "reports/layer/ReportRendering.h"
#include "reports/summary/SummaryReport.h"
#include "reports/summary/SummarySource.h"
#include "reports/summary/SummaryTemplate.h"
#include "tests/views/WindowViewsSupport.h"
#include "translations/CalendarNames.h"
#include "translations/SharedTexts.h"
#include "translations/TranslatedText.h"
#include "translations/Translations.h"

namespace {

// A read that failed on one bad value: debt 3, the due day, 99825678. The tests expect both
// numbers to reach the text digit for digit, without group separators, in all three languages.
DataFileResult damagedDueDay()
{
    DataFileResult result;
    result.ok = false;
    result.damage = FileDamage{FileDamage::Kind::DebtValue, 3, DebtField::PayDay, 99825678};
    return result;
}

// The arguments follow the order of the wording, read before count: incomplete(2, 5) becomes "2 of
// 5 debts". ok must be false as well as incomplete true, for a result that is to describe a failed
// load.
DataFileResult incomplete(int read, int count)
{
    DataFileResult result;
    result.ok = false;
    result.incomplete = true;
    result.debtCount = count;
    result.debtsRead = read;
    return result;
}

// The translation is looked up during the call, so installTranslations() must have run before; the
// same result gives another text after another language is installed.
QString loadFailure(const DataFileResult &result) { return translatedText(loadFailureText("debt.pqd", result)); }

// Leaves a picture of `widget` in the folder PAYQUELL_SHOTS names, if any.
void shoot(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("PAYQUELL_SHOTS");
    // Callers need not ask whether pictures are wanted: with the variable unset or empty nothing
    // is drawn or written. The folder itself must exist, as saving a picture does not create it.
    if (!folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(name + ".png"));
}

// The debts behind the summary, the German window and the pictures. No check in this class
// compares an amount worked out from them, so they only have to give the pages something to show.
const SampleDebt kVisa{"Visa", 4200, 120, 110, 18.9, 9.9, 1, 15};
const SampleDebt kCarLoan{"Car loan", 9000, 240, 200, 6.5, 5, 2, 20};

}  // namespace

// The installed translations and the default QLocale belong to the whole process, not to a test.
// Each test therefore chooses its language before it builds a text or a widget, and cleanup()
// takes the choice back. Qt Test calls init() and cleanup() around each data row too, so rows do
// not inherit a language from one another.
class TranslationsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Handed to startCleanWindowTest() before each test; theWindowSpeaksGerman() reads the
    // dialog's refusal from it.
    MessageLog m_log;
    QString documentPath() const { return m_dir.filePath("debt.pqd"); }

    // Texts, and the month names, in the language of `locale`.
    static void speak(const QLocale &locale)
    {
        // Two separate settings: the translations decide the wording, the default locale what a
        // QLocale built without a name stands for. Tests that need only the wording call
        // installTranslations() alone.
        installTranslations(locale);
        QLocale::setDefault(locale);
    }

private slots:
    void init() { startCleanWindowTest(m_log, documentPath()); }
    void cleanup()
    {
        // The responders set below capture local variables of their test by reference. They have
        // to go here, which also runs after a failed check has left the test early, or a later
        // dialog would call into variables that no longer exist.
        Seams::setMessageResponder({});
        Seams::setDialogResponder({});
        // The C locale selects the English source texts, so a test that installs nothing starts in
        // English and not in the language of the one before.
        speak(QLocale::c());
    }

    // The region must not matter (de_AT gives "de" just as de_DE does), and a language without a
    // translation must fall back to English and not to whatever was installed last.
    void theFirstTranslatedLanguageIsChosen_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de_DE" << "de";
        QTest::newRow("German of Austria") << "de_AT" << "de";
        QTest::newRow("French") << "fr_FR" << "fr";
        QTest::newRow("French of Canada") << "fr_CA" << "fr";
        QTest::newRow("English: the sources' own") << "en_US" << "en";
        QTest::newRow("Spanish: none, so English") << "es_ES" << "en";
        QTest::newRow("the C locale") << "C" << "en";
        // clang-format on
    }
    void theFirstTranslatedLanguageIsChosen()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(installTranslations(QLocale(locale)), language);
        // English has to be listed as well, although its texts are the sources' own: four of the
        // rows expect "en".
        QVERIFY(availableLanguages().contains(language));
    }

    void theCoresMessagesAreTranslatedWithTheirArguments_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<QString>("oneOfOne");
        QTest::addColumn<QString>("twoOfFive");
        QTest::addColumn<QString>("noDebts");
        QTest::newRow("English") << "en_US"
            << "The file \"debt.pqd\" is damaged: debt 3 has a due day of 99825678. Nothing was loaded."
            << "The file \"debt.pqd\" is incomplete: 0 of 1 debt could be read."
            << "The file \"debt.pqd\" is incomplete: 2 of 5 debts could be read."
            << "(0 Debts)";
        // The German sentence puts the numbers after a colon, so one form serves 1 and 5 debts
        // alike; the French one changes between "dette lue" and "dettes lues".
        QTest::newRow("German") << "de_DE"
            << "Die Datei „debt.pqd“ ist beschädigt: bei Schuld 3 ist der Fälligkeitstag 99825678. Es wurde nichts geladen."
            << "Die Datei „debt.pqd“ ist unvollständig (gelesene Schulden: 0 von 1)."
            << "Die Datei „debt.pqd“ ist unvollständig (gelesene Schulden: 2 von 5)."
            << "(0 Schulden)";
        QTest::newRow("French") << "fr_FR"
            << "Le fichier «\u00a0debt.pqd\u00a0» est endommagé\u00a0: la dette 3 a un jour d'échéance de 99825678. Rien n'a été chargé."
            << "Le fichier «\u00a0debt.pqd\u00a0» est incomplet (dette lue\u00a0: 0 sur 1)."
            << "Le fichier «\u00a0debt.pqd\u00a0» est incomplet (dettes lues\u00a0: 2 sur 5)."
            << "(0 dette)";
        // clang-format on
    }
    void theCoresMessagesAreTranslatedWithTheirArguments()
    {
        QFETCH(QString, locale);
        QFETCH(QString, damaged);
        QFETCH(QString, oneOfOne);
        QFETCH(QString, twoOfFive);
        QFETCH(QString, noDebts);
        installTranslations(QLocale(locale));
        QCOMPARE(loadFailure(damagedDueDay()), damaged);
        // None read out of one: English takes the noun's form from the count of debts in the file,
        // not from the number read, hence "0 of 1 debt" and not "debts".
        QCOMPARE(loadFailure(incomplete(0, 1)), oneOfOne);
        QCOMPARE(loadFailure(incomplete(2, 5)), twoOfFive);
        // French counts 0 as one, German and English as more.
        QCOMPARE(translateCount("CreditorsView", "(%n Debts)", "(%n Debt)", 0), noDebts);
        // Without a translation the English texts are the core's own.
        if (locale == QLatin1String("en_US"))
            QCOMPARE(loadFailure(damagedDueDay()).toStdString(), loadFailureMessage("debt.pqd", damagedDueDay()));
    }

    void aValueIsNeverTranslatedOrFilledAgain()
    {
        installTranslations(QLocale(QLocale::German, QLocale::Germany));
        // A file named like a wording, holding a placeholder, stays as it is.
        DataFileResult unreadable;
        // Neither damage nor incomplete is set, so the message alone has to supply the reason
        // after the colon.
        unreadable.ok = false;
        unreadable.message = "Disk full";
        // The reason "Disk full" is translated to "Datenträger voll", while the same words in the
        // file name are not. Filling the placeholders one after another would break this: once the
        // name stood in the sentence, its own %2 would be replaced by the reason as well.
        QCOMPARE(translatedText(loadFailureText("Disk full %2.pqd", unreadable)),
                 QString("Die Datei „Disk full %2.pqd“ konnte nicht gelesen werden: Datenträger voll."));
        QCOMPARE(translatedMethodName(PayoffMethod::HighestRateFirst), QString("Höchster Zinssatz zuerst"));
        // 53 / 12 is 4.416..., shown as 4.4 with a decimal point even in German.
        QCOMPARE(translatedMonthsText(53), QString("53 Monate oder 4.4 Jahre"));
        // 1 / 12 is 0.083..., shown as 0.1. Only the month takes the singular; the years keep the
        // plural.
        QCOMPARE(translatedMonthsText(1), QString("1 Monat oder 0.1 Jahre"));
    }

    void monthAndWeekdayNamesComeFromTheLanguage_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("march");
        QTest::addColumn<QString>("sunday");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en_US" << "March" << "Sunday" << "March, 2026";
        QTest::newRow("German") << "de_DE" << "März" << "Sonntag" << "März 2026";
        // French writes month names in lower case within a text, so the bare name stays "mars",
        // while the weekday and the month with its year serve as headings and start with a
        // capital.
        QTest::newRow("French: the headings capitalised") << "fr_FR" << "mars" << "Dimanche" << "Mars 2026";
        // Spanish has no translation: English names go with the English texts.
        QTest::newRow("Spanish") << "es_ES" << "March" << "Sunday" << "March, 2026";
        // clang-format on
    }
    void monthAndWeekdayNamesComeFromTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, march);
        QFETCH(QString, sunday);
        QFETCH(QString, title);
        installTranslations(QLocale(locale));
        QCOMPARE(localeMonthName(3), march);
        // Weekdays count from 0 for Sunday, months from 1 for January.
        QCOMPARE(localeWeekdayName(0), sunday);
        QCOMPARE(localeMonthYearText(3, 2026), title);
        // A month outside 1 to 12 gives an empty text.
        QCOMPARE(localeMonthName(13), QString());
    }

    void qtsOwnButtonsSpeakTheLanguage()
    {
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The button texts come from Qt's own catalogue, not from the program's. Without that file
        // the button would stay "Cancel", which says something about the machine and nothing about
        // the program.
        if (!QFile::exists(QDir(translations).filePath("qtbase_de.qm")))
            QSKIP("Qt's own translations (qt6-translations-l10n) are not installed");
        installTranslations(QLocale(QLocale::German, QLocale::Germany));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // The ampersand only marks the shortcut letter, so it is dropped before the word is
        // compared.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Abbrechen"));
    }

    void theSummaryTemplateIsInTheLanguage_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("heading");
        QTest::newRow("English") << "en_US" << "datsummary" << "Your Debt Payoff Summary";
        QTest::newRow("German") << "de_DE" << "datsummary_de" << "Ihre Übersicht zur Schuldentilgung";
        QTest::newRow("French") << "fr_FR" << "datsummary_fr" << "Votre synthèse de remboursement";
        // clang-format on
    }
    void theSummaryTemplateIsInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        QFETCH(QString, heading);
        // The language must be set before the template is located, because the choice of the file
        // depends on it.
        speak(QLocale(locale));
        const QString path = locateSummaryTemplate();
        // Only the name is compared, as the folder depends on where the templates lie. A mismatch
        // ends the row here, before the template is read.
        QCOMPARE(QFileInfo(path).fileName(), file);
        Plan plan;
        addDebts(plan, {kVisa, kCarLoan});
        plan.setInputs(PlanInputs{3, 2026, 0, false, 1});
        PlanResults results;
        results.recalculate(plan);
        const QByteArray filled = fillSummaryDocument(*readSummaryTemplate(path),
                                                      summaryFigures(results, "Jane", "Doe", 12, "0"), NumberText());
        const SummaryReport report(filled);
        const QString folder = qEnvironmentVariable("PAYQUELL_SHOTS");
        // With a picture folder set the PDF is kept there, under the template's name, so the three
        // languages do not overwrite each other. Otherwise it goes into the temporary folder.
        const QString pdf = folder.isEmpty() ? m_dir.filePath("summary.pdf") : QDir(folder).filePath(file + ".pdf");
        QVERIFY(writeReportPdf(report, pdf));
        // The heading as the reader takes it from the template's escapes.
        QVERIFY2(report.document().toPlainText().contains(heading), qPrintable(file));
    }

    // payquell-cli takes the language from its environment, as the window
    // does; Qt reads the locale's name, so no generated system locale is
    // needed. Only the table speaks it: the JSON and the errors stay English.
    void theCommandLineTablesSpeakTheLocale_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("expected");
        // 58 / 12 is 4.83..., shown as 4.8, with a decimal point in all three languages.
        QTest::newRow("German") << "de_DE.UTF-8"
            << QStringList{"Tilgungsmethode", "Höchster Zinssatz zuerst", "58 Monate oder 4.8 Jahre"};
        QTest::newRow("French") << "fr_FR.UTF-8"
            << QStringList{"Méthode de remboursement", "Taux le plus élevé d'abord", "58 mois ou 4.8 ans"};
        QTest::newRow("English") << "en_US.UTF-8"
            << QStringList{"Payoff method", "Highest rate first", "58 months or 4.8 years"};
        // clang-format on
    }
    void theCommandLineTablesSpeakTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, expected);
        // Returns standard output and standard error joined, so one helper serves the table, the
        // JSON and the error message.
        const auto run = [&locale](const QStringList &arguments) {
            QProcess cli;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The shared main has set LANG to C.UTF-8 and removed LC_ALL and LANGUAGE. LC_ALL
            // outranks LANG, so this one variable decides the child's language, and this process
            // keeps its own.
            environment.insert("LC_ALL", locale);
            cli.setProcessEnvironment(environment);
            cli.start(PAYQUELL_CLI, arguments);
            cli.waitForFinished(60000);
            return QString::fromUtf8(cli.readAllStandardOutput() + cli.readAllStandardError());
        };
        // The start month and year are spelled out, so the expected 58 months do not hang on a
        // start the program would choose for itself.
        const QStringList plan = {PAYQUELL_SAMPLE_PLAN, "--start-month", "3", "--start-year", "2026"};
        const QString table = run(QStringList{"results"} + plan);
        for (const QString &text : expected)
            QVERIFY2(table.contains(text), qPrintable(table));
        // Runs in the row's locale too: in the German and French rows the English method name
        // proves that the JSON is left untranslated.
        QVERIFY(run(QStringList{"results"} + plan + QStringList{"--format", "json"})
                    .contains("\"name\":\"Highest rate first\""));
        QVERIFY(run({"results", m_dir.filePath("missing.pqd")}).contains("could not be read: File not found"));
    }

    void theWindowSpeaksGerman()
    {
        writeDataFile(documentPath(), {kVisa, kCarLoan}, sampleUserInfo("Jane"));
        // Before the window is built, so that its widgets take their texts in German from the
        // start.
        speak(QLocale(QLocale::German, QLocale::Germany));
        auto w = showWindow(documentPath());
        auto *pages = child<QTabWidget>(*w, "pages");
        QStringList tabs;
        for (int i = 0; i < pages->count(); ++i)
            tabs << pages->tabText(i);
        QCOMPARE(tabs, QStringList({"Schulden", "Strategieübersicht", "Sparplan", "Diagramme", "Benutzerdaten",
                                    "Berichte", "Dieser Monat"}));
        QCOMPARE(w->menuBar()->actions().first()->text(), QString("&Datei"));
        // Entries count from 0, so 2 is March; setStartMonth(3) below means the same month counted
        // from 1.
        QCOMPARE(child<PickOnlyCombo>(*w, "startMonthCombo")->itemText(2), QString("Mär"));

        // The debt dialog refuses an empty name in German, and the stored
        // start month stays English.
        QString refused;
        // Receives the debt dialog that the add button opens, presses OK with the name still empty
        // and keeps the first message logged. value(0) gives an empty text if there was none, so
        // the comparison fails instead of reading past the list. Rejected closes the dialog
        // without adding a debt.
        Seams::setDialogResponder([&refused, this](QDialog *dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton);
            refused = m_log.texts().value(0);
            return int(QDialog::Rejected);
        });
        // The responder has run by the time the click returns, so `refused` can be compared at
        // once.
        QTest::mouseClick(child<QPushButton>(*w, "addButton"), Qt::LeftButton);
        QCOMPARE(refused, QString("Bitte füllen Sie dieses Feld aus."));
        child<DebtPage>(*w, "debtPage")->setStartMonth(3);
        // The combo shows "Mär", but the key is what gets stored, and it must read the same in
        // every language.
        QCOMPARE(child<DebtPage>(*w, "debtPage")->startMonthKey(), QString("Mar"));
    }

    // Not a check: pictures of every page and of the debt dialog, in each
    // language, for looking at what a longer text does to the layout.
    void everyPageAndTheDebtDialogInEachLanguage()
    {
        if (qEnvironmentVariableIsEmpty("PAYQUELL_SHOTS"))
            QSKIP("PAYQUELL_SHOTS names no folder");
        writeDataFile(documentPath(), {kVisa, kCarLoan}, sampleUserInfo("Jane"));
        // A plain loop, not data rows: init() and cleanup() run once around all three languages,
        // so each round has to reset for itself what the one before left.
        for (const QString &name : {QString("de_DE"), QString("fr_FR"), QString("en_US")}) {
            const QLocale locale(name);
            speak(locale);
            // Otherwise the second and third window could start with settings kept by the one
            // before, and the pictures would differ in more than the language.
            QSettings().clear();
            auto w = showWindow(documentPath());
            // The first start's size, as a new user sees the window.
            w->showNormal();
            w->resize(1024, 720);
            // Lets the new size reach the layout before the first picture; the same call follows
            // each page change and each dialog shown below.
            QApplication::processEvents();
            const QString language = locale.name().left(2);
            auto *pages = child<QTabWidget>(*w, "pages");
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                QApplication::processEvents();
                shoot(*w, QStringLiteral("%1-page-%2").arg(language).arg(i + 1));
            }
            // Set anew in each round, since it refers to this round's `language` for the picture's
            // name.
            Seams::setDialogResponder([&language](QDialog *dialog) {
                dialog->show();
                QApplication::processEvents();
                shoot(*dialog, language + "-debt-dialog");
                return int(QDialog::Rejected);
            });
            // The loop above ends on the last page; the add button is pressed with the first page
            // in front again.
            pages->setCurrentIndex(0);
            QTest::mouseClick(child<QPushButton>(*w, "addButton"), Qt::LeftButton);

            LostMoneyDialog lostMoney(lostMoneyExplanation(elapsedTime(45.5), "$12.34"),
                                      QUrl("https://payquell.example/"));
            lostMoney.show();
            QApplication::processEvents();
            shoot(lostMoney, language + "-lost-money-dialog");
            WhatIfAnswerDialog answer(translatedMethodName(PayoffMethod::HighestRateFirst), 1, 6, 1304);
            answer.show();
            QApplication::processEvents();
            shoot(answer, language + "-what-if-answer");

            // The user guide at its first size, at its top and at the graphs.
            w->showUserGuide();
            // The guide is looked up among the window's children, so it exists only after
            // showUserGuide().
            auto *guide = w->findChild<UserGuideWindow *>();
            guide->resize(1000, 720);
            // Runs the event loop for 100 ms, so the guide can lay out and scroll before its
            // picture is taken.
            QTest::qWait(100);
            shoot(*guide, language + "-user-guide");
            guide->showSection(4);
            QTest::qWait(100);
            shoot(*guide, language + "-user-guide-graphs");
        }
    }
};

// The set-up names the organisation and application before the test object exists, so the plain
// QSettings() above opens the program's own settings, below the temporary HOME. It sets no US
// English default, as the tests choose their languages themselves.
PAYQUELL_QTEST_WITH_SETUP(TranslationsTest, testsupport::useProgramSettings)

#include "TranslationsTest.moc"
