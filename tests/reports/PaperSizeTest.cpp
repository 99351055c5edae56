// The paper of the user's locale: Letter for the countries that print on
// it, A4 for every other locale and for C and POSIX; the locale read from
// LC_ALL, LC_PAPER and LANG in the C library's order; and the names --paper
// takes.
#include <QTest>

#include "reports/layer/PaperSize.h"
#include "tests/support/QtTestMain.h"

namespace {

// Sets (or, for a null value, unsets) a variable until the end of the scope.
class ScopedVariable {
public:
    // The old state is read in the initializer list, before the body changes the variable. An
    // empty string is not null, so it is passed to qputenv and does not unset the variable.
    ScopedVariable(const char *name, const char *value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    // A variable that was not set is unset again, not left behind with an empty value.
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly in the middle of another scope.
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    // Not owned: the name must outlive the object, as the string literals used here do.
    const char *m_name;
    // Kept apart from m_old because qgetenv returns an empty array both for an unset variable and
    // for an empty one.
    bool m_wasSet;
    QByteArray m_old;
};

// isEquivalentTo compares the size of the paper and ignores its name.
bool isLetter(const QPageSize &paper) { return paper.isEquivalentTo(QPageSize(QPageSize::Letter)); }
bool isA4(const QPageSize &paper) { return paper.isEquivalentTo(QPageSize(QPageSize::A4)); }

}  // namespace

class PaperSizeTest : public QObject {
    Q_OBJECT
private slots:
    void paperOfALocale_data();
    void paperOfALocale();
    void localeFromTheEnvironment_data();
    void localeFromTheEnvironment();
    void paperNames();
};

// The country decides, not the language: es_US gives Letter and es_ES gives A4. Character set and
// modifier make no difference, and a name that is not recognized falls back to A4.
void PaperSizeTest::paperOfALocale_data()
{
    // clang-format off
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("letter");
    QTest::newRow("no locale") << "" << false;
    QTest::newRow("C") << "C" << false;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << false;
    QTest::newRow("POSIX") << "POSIX" << false;
    QTest::newRow("United States") << "en_US.UTF-8" << true;
    QTest::newRow("United States, Spanish") << "es_US.UTF-8" << true;
    QTest::newRow("Canada, English") << "en_CA.UTF-8" << true;
    QTest::newRow("Canada, French, no character set") << "fr_CA" << true;
    QTest::newRow("Mexico") << "es_MX.UTF-8" << true;
    QTest::newRow("Philippines, English") << "en_PH.UTF-8" << true;
    QTest::newRow("Philippines, Filipino") << "fil_PH.UTF-8" << true;
    QTest::newRow("Chile") << "es_CL.UTF-8" << true;
    QTest::newRow("Puerto Rico") << "es_PR.UTF-8" << true;
    QTest::newRow("United Kingdom") << "en_GB.UTF-8" << false;
    QTest::newRow("Germany, with a modifier") << "de_DE.UTF-8@euro" << false;
    QTest::newRow("France") << "fr_FR.UTF-8" << false;
    QTest::newRow("Australia") << "en_AU.UTF-8" << false;
    QTest::newRow("India") << "en_IN" << false;
    QTest::newRow("Spain") << "es_ES.ISO-8859-1" << false;
    QTest::newRow("Serbia, Latin script") << "sr_RS@latin" << false;
    QTest::newRow("an unknown name") << "xx_YY.UTF-8" << false;
    QTest::newRow("a language alone: its likely country") << "de" << false;
    // clang-format on
}

void PaperSizeTest::paperOfALocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, letter);
    const QPageSize paper = paperSizeForLocale(locale);
    // A row with false asks for A4 itself, so any third size fails too. The paper's name is
    // printed on failure.
    QVERIFY2(letter ? isLetter(paper) : isA4(paper), qPrintable(paper.name()));
}

void PaperSizeTest::localeFromTheEnvironment_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("all");    // LC_ALL; "-" for unset
    QTest::addColumn<QByteArray>("paper");  // LC_PAPER
    QTest::addColumn<QByteArray>("lang");   // LANG
    QTest::addColumn<QString>("name");
    QTest::newRow("nothing set") << QByteArray("-") << QByteArray("-") << QByteArray("-") << "";
    QTest::newRow("LANG alone") << QByteArray("-") << QByteArray("-") << QByteArray("en_US.UTF-8") << "en_US.UTF-8";
    QTest::newRow("LC_PAPER before LANG") << QByteArray("-") << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8") << "de_DE.UTF-8";
    QTest::newRow("LC_ALL before both") << QByteArray("fr_CA.UTF-8") << QByteArray("de_DE.UTF-8") << QByteArray("en_GB.UTF-8") << "fr_CA.UTF-8";
    QTest::newRow("empty ones skipped") << QByteArray("") << QByteArray("") << QByteArray("es_MX.UTF-8") << "es_MX.UTF-8";
    // clang-format on
}

void PaperSizeTest::localeFromTheEnvironment()
{
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, paper);
    QFETCH(QByteArray, lang);
    QFETCH(QString, name);
    // Takes its argument by reference: the pointer it returns points into all, paper or lang,
    // which live until the test ends.
    const auto valueOf = [](const QByteArray &v) { return v == "-" ? nullptr : v.constData(); };
    // All three variables are set or unset for each row, so the environment the test is started
    // from cannot change the result. They are restored even when a QCOMPARE returns early.
    const ScopedVariable lcAll("LC_ALL", valueOf(all));
    const ScopedVariable lcPaper("LC_PAPER", valueOf(paper));
    const ScopedVariable language("LANG", valueOf(lang));
    QCOMPARE(paperLocaleName(), name);
    // The paper must be the one for the name just found; with nothing set that is the empty name,
    // hence A4.
    QVERIFY(localePaperSize().isEquivalentTo(paperSizeForLocale(name)));
}

void PaperSizeTest::paperNames()
{
    // Upper and lower case are both accepted. The result has to be tested before it is
    // dereferenced, as a name that is not known gives one that is false.
    QVERIFY(isA4(*paperSizeNamed("a4")));
    QVERIFY(isA4(*paperSizeNamed("A4")));
    QVERIFY(isLetter(*paperSizeNamed("letter")));
    QVERIFY(isLetter(*paperSizeNamed("Letter")));
    // The name must match as a whole: a prefix as in "us-letter" or a leading space as in " a4" is
    // refused, not trimmed.
    for (const char *name : {"", "legal", "a5", "us-letter", " a4"})
        QVERIFY2(!paperSizeNamed(name), name);
}

PAYQUELL_QTEST(PaperSizeTest)
#include "PaperSizeTest.moc"
