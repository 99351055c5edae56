// Report text measured in millimetres and wrapped to a width: the payment
// calendar's lines at each of its sizes, its note's amounts kept with their
// names, the schedule's creditor name and the point size that makes texts
// fit.
#include <QGuiApplication>
#include <QTest>
#include <algorithm>

#include "reports/calendar/CalendarLayout.h"
#include "reports/layer/TextFitting.h"
#include "tests/reports/ReportTestUtil.h"

class TextFittingTest : public QObject {
    Q_OBJECT
private slots:
    void wrapsLines_data();
    void wrapsLines();
    void noteKeepsAmountsWithNames();
    void aLongWordStartsOnTheLineBegun();
    void pointSizeToFit_data();
    void pointSizeToFit();
};

void TextFittingTest::wrapsLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");  // empty: only the general rules are checked
    QTest::newRow("fits") << "120-Visa" << 24.7 << QStringList{"120-Visa"};
    QTest::newRow("broken at the space, the amount on the first line")
        << "3735.95-Student loan" << 24.7 << QStringList{"3735.95-Student", "loan"};
    QTest::newRow("broken after the amount's hyphen") << "3735.95-Consolidation" << 20.0
                                                       << QStringList{"3735.95-", "Consolidation"};
    QTest::newRow("a word wider than the line is broken inside")
        << "139.95-ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH" << 24.7 << QStringList{};
    QTest::newRow("60 characters with spaces")
        << "99999999.99-Car loan from the dealership on Main Street, second vehicle" << 24.7 << QStringList{};
    QTest::newRow("two spaces in a row") << "12-Visa  Gold  card of the bank" << 12.0 << QStringList{};
    // clang-format on
}

// With AmountBreak::Avoided (the calendar's note) an amount stays with its
// name; other hyphens still break.
void TextFittingTest::noteKeepsAmountsWithNames()
{
    const TextMeasure measure(kNoteSize, false);
    const double width = measure.widthMm("1-Visa · 600-");
    QCOMPARE(wrapText("1-Visa · 600-Card", width, width, measure, AmountBreak::Avoided),
             QStringList({"1-Visa ·", "600-Card"}));
    QCOMPARE(wrapText("1-Visa · 600-Card", width, width, measure), QStringList({"1-Visa · 600-", "Card"}));
    const double wider = measure.widthMm("1-Visa · Jean-");
    QCOMPARE(wrapText("1-Visa · Jean-Pierre", wider, wider, measure, AmountBreak::Avoided),
             QStringList({"1-Visa · Jean-", "Pierre"}));
}

void TextFittingTest::wrapsLines()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QStringList, lines);
    for (double size : kLineSizes) {
        const TextMeasure measure(size, false);
        const QStringList wrapped = wrapText(text, width, width - 1.5, measure);
        if (!lines.isEmpty() && size == kLineSizes[0])
            QCOMPARE(wrapped, lines);
        for (qsizetype i = 0; i < wrapped.size(); ++i)
            QVERIFY2(measure.widthMm(wrapped[i]) <= (i == 0 ? width : width - 1.5), qPrintable(wrapped[i]));
        for (const QString &line : wrapped)
            QVERIFY2(!line.startsWith(QLatin1Char(' ')) && !line.endsWith(QLatin1Char(' ')), qPrintable(line));
        QCOMPARE(squeezed(wrapped.join(QString())), squeezed(text));
        QVERIFY(wrapped.front().startsWith(text.section(QLatin1Char('-'), 0, 0) + QLatin1Char('-')));
    }
}

// The schedule's creditor name: one width for every line. A word wider than
// the line goes on after the words before it instead of leaving a short line.
void TextFittingTest::aLongWordStartsOnTheLineBegun()
{
    const TextMeasure measure(10, true);
    const QString word(80, QLatin1Char('W'));
    const double width = measure.widthMm(QString(30, QLatin1Char('W')));
    const QString name = QStringLiteral("Bank ") + word + QStringLiteral(" of Springfield");
    const QStringList wrapped = wrapText(name, width, width, measure);
    QVERIFY(wrapped.front().startsWith(QStringLiteral("Bank W")));
    for (qsizetype i = 0; i < wrapped.size(); ++i) {
        QVERIFY2(measure.widthMm(wrapped[i]) <= width, qPrintable(wrapped[i]));
        // Every line broken inside the word is as full as it can be.
        if (i + 1 < wrapped.size() && wrapped[i + 1].startsWith(QLatin1Char('W')))
            QVERIFY2(measure.widthMm(wrapped[i] + QLatin1Char('W')) > width, qPrintable(wrapped[i]));
    }
    QCOMPARE(squeezed(wrapped.join(QString())), squeezed(name));
}

void TextFittingTest::pointSizeToFit_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("room");  // the width, as a share of the widest text's at 9 pt
    QTest::addColumn<bool>("shrinks");
    const QStringList figures{"$99,999,999.99", "$172,678.52", "$1.00"};
    QTest::newRow("room to spare") << figures << 1.2 << false;
    QTest::newRow("just the room") << figures << 1.0 << false;
    QTest::newRow("a little short") << figures << 0.99 << true;
    QTest::newRow("three quarters") << figures << 0.75 << true;
    QTest::newRow("a long plan name") << QStringList{"Debt Consolidation Largest Pmt First Plan"} << 0.8 << true;
    // clang-format on
}

// The size returned fits the texts, no more than a twentieth of a point less
// than the size that would just fit.
void TextFittingTest::pointSizeToFit()
{
    QFETCH(QStringList, texts);
    QFETCH(double, room);
    QFETCH(bool, shrinks);
    const TextMeasure full(9, false);
    double widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, full.widthMm(text));
    const double width = widest * room;
    const double size = ::pointSizeToFit(9, false, texts, width);
    QCOMPARE(size < 9, shrinks);
    const TextMeasure fitted(size, false);
    const TextMeasure larger(size + 0.1, false);
    bool largerFits = true;
    for (const QString &text : texts) {
        QVERIFY2(fitted.widthMm(text) <= width, qPrintable(text));
        largerFits = largerFits && larger.widthMm(text) <= width;
    }
    QVERIFY(!shrinks || !largerFits);
}

PAYQUELL_QTEST_WITH_SETUP(TextFittingTest, testsupport::useProgramSettingsInUsEnglish)
#include "TextFittingTest.moc"
