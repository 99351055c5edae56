// The filled summary shown and saved inside the program: the rich-text
// reader (a table of constructs and what each becomes), the shipped
// template read without one control word left in its text, and the report
// on pages, as images and as a PDF file.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

#include "reports/layer/NumberText.h"
#include "reports/layer/ReportRendering.h"
#include "reports/summary/RichTextReader.h"
#include "reports/summary/SummaryDocument.h"
#include "reports/summary/SummaryReport.h"
#include "reports/summary/SummaryTemplate.h"
#include "tests/reports/ReportTestUtil.h"

namespace {

SummaryFigures figures()
{
    SummaryFigures f;
    // The braces and the backslash word would switch on bold if they were not escaped. The
    // clean-read test expects them back as typed.
    f.firstName = QString::fromUtf8("Zoë {\\b}");
    f.lastName = QStringLiteral("Morgan");
    // Comes back as "507 months (42.3 years)": 507 / 12 is 42.25, shown with one decimal.
    f.yourMonths = 507;
    f.drpMonths = 58;
    f.dcpMonths = 67;
    f.yourInterest = 19111.08;
    f.drpInterest = 6298.23;
    f.totalDebt = 34800;
    f.totalMinPayment = 710;
    f.extraPaymentText = QStringLiteral("100");
    return f;
}

QByteArray filledTemplate() { return fillSummaryDocument(*readSummaryTemplate(), figures(), NumberText()); }

// Gives one entry for each block, empty ones included, so a stray paragraph at the end shows up as
// a difference.
QStringList blockTexts(const QTextDocument &document)
{
    QStringList texts;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        texts << b.text();
    return texts;
}

}  // namespace

class SummaryReportTest : public QObject {
    Q_OBJECT
private slots:
    void readsText_data();
    void readsText();
    void readsFormats();
    void readsPageSetUp();
    void shippedTemplateReadsClean();
    void pagesImagesAndPdf();
    void longDocumentBreaksIntoPages();
};

void SummaryReportTest::readsText_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 One\\par Two\\par}") << QStringList{"One", "Two"};
    // Text after the last \par still becomes a paragraph, while the row above shows that a closing
    // \par does not add an empty one.
    QTest::newRow("no closing par") << QByteArray("{\\rtf1 One\\par Two}") << QStringList{"One", "Two"};
    QTest::newRow("escaped braces and backslash")
        << QByteArray("{\\rtf1 a\\{b\\}c\\\\d\\par}") << QStringList{"a{b}c\\d"};
    // The byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so this row
    // tells the two apart.
    QTest::newRow("hex Windows-1252") << QByteArray("{\\rtf1\\ansi 5 \\'80 caf\\'e9\\par}")
                                      << QStringList{QString::fromUtf8("5 € café")};
    QTest::newRow("unicode with fallback")
        << QByteArray("{\\rtf1 Zo\\u235?, \\uc2\\u8364\\'80\\'80!\\par}") << QStringList{QString::fromUtf8("Zoë, €!")};
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-3913?\\par}") << QStringList{QString(QChar(0xf0b7))};
    // The space after \tab and \line ends the control word and is not text. \line breaks the line
    // inside the paragraph, so there is still a single block.
    QTest::newRow("tab and line") << QByteArray("{\\rtf1 a\\tab b\\line c\\par}")
                                  << QStringList{QStringLiteral("a\tb") + QChar::LineSeparator + "c"};
    // Known tables and groups marked \* leave no text behind, and neither do headers and pictures;
    // reading goes on after each group.
    QTest::newRow("skipped destinations")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\info{\\title T}}"
                      "{\\*\\generator Me;}{\\*\\unknownthing x}{\\header H}{\\pict 0a0b}Body\\par}")
        << QStringList{"Body"};
    // The instruction is hidden by its \* and the result is kept, so a link shows its words and
    // not its target.
    QTest::newRow("field shows its result")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\par}") << QStringList{"link"};
    // Of the two spaces after \b0 the first ends the control word and the second is text; without
    // it the words would run together.
    QTest::newRow("control word delimiter") << QByteArray("{\\rtf1\\b bold\\b0  plain\\par}")
                                            << QStringList{"bold plain"};
    // Every \cell turns into a tab, the last one too, and \row ends the paragraph.
    QTest::newRow("table row") << QByteArray("{\\rtf1\\trowd\\cellx100 A\\cell B\\cell\\row}")
                               << QStringList{"A\tB\t"};
    // The first brace closes the document group and the other two have nothing to close. They are
    // passed over and the text after them is still read.
    QTest::newRow("unbalanced closing brace") << QByteArray("{\\rtf1 x}}} y\\par") << QStringList{"x y"};
    // The data stops right after a backslash; the text read so far is kept and the lone backslash
    // is dropped.
    QTest::newRow("truncated") << QByteArray("{\\rtf1 x\\") << QStringList{"x"};
    // clang-format on
}

void SummaryReportTest::readsText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, paragraphs);
    QTextDocument document;
    // Only text is compared here, so the resolution of 600 has no bearing on the result.
    readRichText(rtf, document, 600);
    QCOMPARE(blockTexts(document), paragraphs);
}

void SummaryReportTest::readsFormats()
{
    QTextDocument document;
    // Three paragraphs: two in groups of their own with separate formats, then one outside them
    // that must inherit nothing from either. At 1440 units an inch the twips of the source can be
    // compared directly.
    readRichText("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                 "{\\colortbl;\\red0\\green0\\blue128;}"
                 "{\\pard\\qc\\sb120\\sa240\\brdrb\\b\\fs36\\cf1 Title\\par}"
                 "{\\pard\\li720\\tqr\\tx1440\\f1\\i Left\\tab Right\\par}"
                 "\\pard Plain {\\ul under} {\\super 2}\\par}",
                 document, 1440);  // one unit a twip
    const QTextBlock title = document.begin();
    QCOMPARE(title.text(), QStringLiteral("Title"));
    QCOMPARE(title.blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(title.blockFormat().topMargin(), 120.0);
    QCOMPARE(title.blockFormat().bottomMargin(), 240.0);
    // The bottom border \brdrb is carried by the block's horizontal rule.
    QVERIFY(title.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    const QTextCharFormat titleChars = title.begin().fragment().charFormat();
    QCOMPARE(titleChars.fontWeight(), int(QFont::Bold));
    // \fs counts half points, so \fs36 is 18 pt.
    QCOMPARE(titleChars.fontPointSize(), 18.0);
    // The colour table opens with a semicolon, which makes entry 0 the empty default; \cf1 is
    // therefore the first colour spelled out.
    QCOMPARE(titleChars.foreground().color(), QColor(0, 0, 128));

    const QTextBlock tabbed = title.next();
    QCOMPARE(tabbed.blockFormat().leftMargin(), 720.0);
    QCOMPARE(tabbed.blockFormat().alignment(), Qt::AlignLeft);  // \pard reset the centring
    QCOMPARE(tabbed.blockFormat().tabPositions().size(), 1);
    QCOMPARE(tabbed.blockFormat().tabPositions()[0].position, 1440.0);
    // \tqr gives the kind of the \tx after it, so the stop at 1440 is a right tab.
    QCOMPARE(tabbed.blockFormat().tabPositions()[0].type, QTextOption::RightTab);
    const QTextCharFormat tabbedChars = tabbed.begin().fragment().charFormat();
    QCOMPARE(tabbedChars.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    QVERIFY(tabbedChars.fontItalic());
    QCOMPARE(tabbedChars.fontWeight(), int(QFont::Normal));  // the group ended the bold

    const QTextBlock plain = tabbed.next();
    QCOMPARE(plain.text(), QStringLiteral("Plain under 2"));
    // The indent of 720 ended with its group, and \pard resets it as well.
    QCOMPARE(plain.blockFormat().leftMargin(), 0.0);
    // Each change of format starts a new fragment, so the flags are gathered over the whole
    // paragraph. Both values must turn up: the underline begins and also ends with its group.
    QList<bool> underlined;
    for (QTextBlock::iterator it = plain.begin(); !it.atEnd(); ++it)
        underlined << it.fragment().charFormat().fontUnderline();
    QVERIFY(underlined.contains(true));
    QVERIFY(underlined.contains(false));
}

void SummaryReportTest::readsPageSetUp()
{
    QTextDocument document;
    // The four margins all differ, so a mix-up of two sides cannot go unnoticed.
    const RichTextPage page =
        readRichText("{\\rtf1\\paperw12240\\paperh15840\\margl1300\\margr1200\\margt1100\\margb1000 x}", document, 600);
    QCOMPARE(page.paper, QSizeF(12240, 15840));
    // QMarginsF takes left, top, right, bottom, while the source above names left, right, top,
    // bottom.
    QCOMPARE(page.margins, QMarginsF(1300, 1100, 1200, 1000));
    const RichTextPage defaults = readRichText("{\\rtf1 x}", document, 600);
    // An empty size means the document names no paper, which leaves the choice to the caller.
    QVERIFY(defaults.paper.isEmpty());
    // The format's own defaults in twips: 1.25 inches at the sides, 1 inch at top and bottom.
    QCOMPARE(defaults.margins, QMarginsF(1800, 1440, 1800, 1440));

    // The document's own paper wins over the one the report was given.
    const SummaryReport letter("{\\rtf1\\paperw12240\\paperh15840 x}", QPageSize(QPageSize::A4));
    // 12240 by 15840 twips are 8.5 by 11 inches, which is Letter although A4 was passed in.
    QVERIFY(letter.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
}

// Every word of the shipped template's text reaches the document, and not
// one control word or brace does.
void SummaryReportTest::shippedTemplateReadsClean()
{
    const SummaryReport report(filledTemplate());
    QString text = report.document().toPlainText();
    // The user's name stands as typed, its braces and backslash included.
    const QString prepared = QString::fromUtf8("Prepared for Zoë {\\b} Morgan");
    QVERIFY(text.contains(prepared));
    // The name brings a backslash and braces of its own. Once it is taken out, any left over can
    // only be markup that leaked into the text.
    text.remove(prepared);
    QVERIFY(!text.contains('\\'));
    QVERIFY(!text.contains('{'));
    // A font name in the text would mean that the font table had been read as content.
    QVERIFY(!text.contains("Arial"));
    QVERIFY(!text.contains("Debt payoff summary"));  // the information group's title
    QVERIFY(text.startsWith("Your Debt Payoff Summary"));
    QVERIFY(text.contains("Total of all your debts\t$34,800"));
    QVERIFY(text.contains("507 months (42.3 years)"));
    QVERIFY(text.contains("Start this month."));
}

void SummaryReportTest::pagesImagesAndPdf()
{
    const SummaryReport report(filledTemplate(), QPageSize(QPageSize::A4));
    QCOMPARE(report.pageCount(), 1);
    QCOMPARE(report.title(), QStringLiteral("Summary"));

    // The same page drawn at two resolutions: ink in the same places.
    const QImage low = renderReportPage(report, 0, 50);
    const QImage high = renderReportPage(report, 0, 100);
    // Each size is rounded to whole pixels, so doubling the smaller may miss the larger by one.
    QVERIFY(std::abs(high.width() - 2 * low.width()) <= 1 && std::abs(high.height() - 2 * low.height()) <= 1);
    // The title, centred near the top, 1100 twips (19.4 mm) down.
    QVERIFY(hasInk(high, QRect(high.width() / 3, 70, high.width() / 3, 25)));
    // At 100 dots an inch the margin of 1100 twips is about 76 pixels, so the upper 60 lie well
    // inside it.
    QVERIFY(!hasInk(high, QRect(0, 0, high.width(), 60)));   // the top margin stays white
    QVERIFY(!hasInk(high, QRect(0, 0, 40, high.height())));  // and so does the left one
    int matching = 0;
    int inked = 0;
    // Compares the page in tiles: 4 by 4 pixels of the small image cover the same area as 8 by 8
    // of the large one at doubled coordinates.
    for (int y = 0; y < low.height(); y += 4)
        for (int x = 0; x < low.width(); x += 4) {
            const bool lowInk = hasInk(low, QRect(x, y, 4, 4), 200);
            const bool highInk = hasInk(high, QRect(2 * x, 2 * y, 8, 8), 200);
            // A tile counts as inked when either image has ink there, and as matching when both
            // do.
            inked += lowInk || highInk;
            matching += lowInk == highInk && lowInk;
        }
    // Rules out a nearly blank page; with no ink at all the ratio below would hold as 0 >= 0.
    QVERIFY(inked > 50);
    // At least 70 percent must agree, so 100 inked tiles need 70 matching ones. Some differ
    // because glyph edges fall on other pixels at each resolution.
    QVERIFY2(matching * 10 >= inked * 7, qPrintable(QStringLiteral("%1 of %2").arg(matching).arg(inked)));

    QTemporaryDir out;
    const QString path = out.filePath("summary.pdf");
    QString error;
    QVERIFY2(writeReportPdf(report, path, &error), qPrintable(error));
    QCOMPARE(pdfPageCount(fileBytes(path)), 1);
}

void SummaryReportTest::longDocumentBreaksIntoPages()
{
    QByteArray rtf = "{\\rtf1\\fs24 ";
    for (int i = 1; i <= 200; ++i)
        rtf += "Line " + QByteArray::number(i) + "\\par ";
    // The forced break puts this line alone on the last page, which the ink checks below rely on.
    rtf += "\\page After the break\\par}";
    // The text names no paper, so the A4 passed in is what the pages are laid out on.
    SummaryReport report(rtf, QPageSize(QPageSize::A4));
    const int a4Pages = report.pageCount();
    QVERIFY(a4Pages >= 5);  // about 50 lines of 12 pt a page, and the forced break
    const QImage last = renderReportPage(report, a4Pages - 1, 50);
    QVERIFY(hasInk(last, QRect(0, 0, last.width(), last.height() / 4)));
    // From a third of the way down to five sixths the page must be white, which shows that no
    // numbered line spilled past the break.
    QVERIFY(!hasInk(last, QRect(0, last.height() / 3, last.width(), last.height() / 2)));
    // Other paper lays the pages out again.
    report.setPaperSize(QPageSize(QPageSize::A5));
    // A5 has half the area of A4, so the same text needs more pages; a count kept from the first
    // layout would fail here.
    QVERIFY(report.pageCount() > a4Pages);
}

PAYQUELL_QTEST_WITH_SETUP(SummaryReportTest, testsupport::useProgramSettingsInUsEnglish)
#include "SummaryReportTest.moc"
