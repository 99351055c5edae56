// CaptionedGrid: writes that change nothing, row removal, captions, the raised
// look and the drawn text, on real widgets painted offscreen.
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "grid/CaptionedGrid.h"
#include "tests/support/QtTestMain.h"

namespace {

// A shown grid with `dataRows` rows under its header, cell texts "r<row>c<col>".
std::unique_ptr<CaptionedGrid> makeGrid(int dataRows, int cols = 3)
{
    auto grid = std::make_unique<CaptionedGrid>();
    // With no fixed columns, column 0 is an ordinary data column, so the tests can read it to
    // follow which rows are left.
    grid->setFixedColumnCount(0);
    grid->setColumnCount(cols);
    // The header is row 0 and counts as a row: three data rows make a row count of 4, with data in
    // rows 1 to 3.
    grid->setRowCount(dataRows + 1);
    // Cell calls take the column first, but the texts name the row first: cellText(2, 1) is
    // "r1c2". Row 0 stays empty, so a test that must recognise the header writes its own text
    // there.
    for (int r = 1; r <= dataRows; ++r)
        for (int c = 0; c < cols; ++c)
            grid->setCellText(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    return grid;
}

// QVERIFY returns from the function it stands in, which is why this helper returns void; a failure
// is recorded against the running test.
void show(CaptionedGrid &grid, QSize size = {400, 200})
{
    grid.resize(size);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

// Includes row 0, so an expected list starts with the header's text, or with an empty string where
// a test has set none.
QStringList column0(const CaptionedGrid &grid)
{
    QStringList texts;
    for (int r = 0; r < grid.rowCount(); ++r)
        texts << grid.cellText(0, r);
    return texts;
}

// True when some pixel of `area` is far from `background`.
bool hasInk(const QImage &image, const QRect &area, QColor background)
{
    // The differences of the three channels are summed and must exceed 120, so faint shading does
    // not count as ink. On white, a grey of 215 gives 3 * 40 = 120 and is no ink; a grey of 214
    // gives 123 and is. QRect's right() and bottom() are the last pixels inside the area, hence
    // the "<=".
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                120)
                return true;
        }
    return false;
}

}  // namespace

// Qt Test runs the private slots as test functions; a slot ending in "_data" fills the table whose
// rows the slot of the same name then fetches, one run per row. A new column must be added there
// and fetched here under the same name and type.
class CaptionedGridTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test and points the standard paths at test locations, so that
    // nothing reads or writes the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void setCellTextIfChangedRepaintsOnlyChanges_data();
    void setCellTextIfChangedRepaintsOnlyChanges();
    void removeRows_data();
    void removeRows();
    void deleteRow_data();
    void deleteRow();
    void columnCaptions_data();
    void columnCaptions();
    void rowCaptions();
    void colourThenAlignmentPerCell();
    void raisedEdges_data();
    void raisedEdges();
    void longTextDrawnCutTo255();
    void userDragsColumnBorder_data();
    void userDragsColumnBorder();
};

void CaptionedGridTest::setCellTextIfChangedRepaintsOnlyChanges_data()
{
    // clang-format off
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("repainted");
    QTest::newRow("same text") << QStringLiteral("Visa") << false;
    // The comparison with the old text is case sensitive: a change of letter case is a change and
    // must be stored and painted.
    QTest::newRow("other letter case") << QStringLiteral("VISA") << true;
    QTest::newRow("other text") << QStringLiteral("Visa Gold") << true;
    // clang-format on
}

void CaptionedGridTest::setCellTextIfChangedRepaintsOnlyChanges()
{
    QFETCH(QString, written);
    QFETCH(bool, repainted);
    auto grid = makeGrid(3);
    grid->setCellText(1, 2, QStringLiteral("Visa"));
    int paints = 0;
    // Painting is observed through this signal, which asks for a cell's colours as the cell is
    // drawn. It is connected before the grid is shown, so the first paint is counted too.
    QObject::connect(grid.get(), &CaptionedGrid::cellColorsRequested,
                     [&](int col, int row, CaptionedGrid::CellStates, QBrush &, QFont &, QColor &) {
                         if (col == 1 && row == 2)
                             ++paints;
                     });
    show(*grid);
    QTRY_VERIFY(paints > 0);
    // Lets paints still pending from the showing arrive before the counter is reset; a late one
    // would otherwise look like the result of the write.
    QTest::qWait(20);
    paints = 0;

    // Created after the grid is filled, so the spy sees the signals of the tested write and none
    // from the set-up.
    QSignalSpy changes(grid->model(), &QAbstractItemModel::dataChanged);
    grid->setCellTextIfChanged(1, 2, written);
    // A repaint is delivered through the event loop. Without running it, the changed texts would
    // show no paint, and the unchanged one would pass without a chance to fail.
    QCoreApplication::processEvents();
    QTest::qWait(20);

    QCOMPARE(grid->cellText(1, 2), written);
    QCOMPARE(changes.count() > 0, repainted);
    QCOMPARE(paints > 0, repainted);
}

void CaptionedGridTest::removeRows_data()
{
    // clang-format off
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("five data rows leave the header and the last")
        << 5 << QStringList{QStringLiteral("head"), QStringLiteral("r5c0")};
    QTest::newRow("one data row, count 0, changes nothing")
        << 1 << QStringList{QStringLiteral("head"), QStringLiteral("r1c0")};
    // clang-format on
}

void CaptionedGridTest::removeRows()
{
    QFETCH(int, dataRows);
    QFETCH(QStringList, expected);
    auto grid = makeGrid(dataRows);
    grid->setCellText(0, 0, QStringLiteral("head"));
    // The second argument is a count, not a last row. With five data rows the row count is 6, so
    // four rows from row 1 go and "r5c0" moves up to row 1; with one data row the count is 0.
    grid->removeRows(1, grid->rowCount() - 2);
    QCOMPARE(column0(*grid), expected);
    // Checks that a row moves with all its columns: "r5c0" becomes "r5c2". replace() changes the
    // list's own entry, so this has to come after the comparison with the expected list.
    QCOMPARE(grid->cellText(2, 1), expected.last().replace(QLatin1String("c0"), QLatin1String("c2")));
}

void CaptionedGridTest::deleteRow_data()
{
    // clang-format off
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("middle of three")
        << 3 << 2 << QStringList{QStringLiteral("head"), QStringLiteral("r1c0"), QStringLiteral("r3c0")};
    QTest::newRow("last of three")
        << 3 << 3 << QStringList{QStringLiteral("head"), QStringLiteral("r1c0"), QStringLiteral("r2c0")};
    // The grid keeps one data row under its header, so deleting the last one left clears its cells
    // instead of removing it.
    QTest::newRow("the only data row stays, emptied") << 1 << 1 << QStringList{QStringLiteral("head"), QString()};
    QTest::newRow("the header is never deleted")
        << 2 << 0 << QStringList{QStringLiteral("head"), QStringLiteral("r1c0"), QStringLiteral("r2c0")};
    // clang-format on
}

void CaptionedGridTest::deleteRow()
{
    QFETCH(int, dataRows);
    QFETCH(int, deleted);
    QFETCH(QStringList, expected);
    auto grid = makeGrid(dataRows);
    // Gives row 0 a text of its own, so a header that was removed or emptied would show in the
    // comparison.
    grid->setCellText(0, 0, QStringLiteral("head"));
    grid->deleteRow(deleted);
    QCOMPARE(column0(*grid), expected);
}

void CaptionedGridTest::columnCaptions_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    // The fourth line has no column to go to in a grid of three, so the cells take the first
    // three.
    QTest::newRow("more lines than columns")
        << QStringList{"   Debt Name", "   Balance", "   Order", ""}
        << QStringList{"   Debt Name", "   Balance", "   Order"};
    QTest::newRow("fewer lines than columns")
        << QStringList{"   Method"} << QStringList{"   Method", "", ""};
    // clang-format on
}

void CaptionedGridTest::columnCaptions()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    auto grid = makeGrid(2);
    // A leftover caption in the last column: with a single line given, it must be overwritten with
    // an empty text rather than stay.
    grid->setCellText(2, 0, QStringLiteral("old"));
    grid->setColumnCaptions(lines);
    QStringList row0;
    for (int c = 0; c < grid->columnCount(); ++c)
        row0 << grid->cellText(c, 0);
    QCOMPARE(row0, expected);
    // The getter gives back the lines as they were set, neither cut nor padded to the column
    // count, while row 0 shows what fits.
    QCOMPARE(grid->columnCaptions(), lines);
    QCOMPARE(grid->cellText(0, 1), QStringLiteral("r1c0"));
}

void CaptionedGridTest::rowCaptions()
{
    auto grid = makeGrid(3);
    grid->setRowCaptions({"one", "two", "three", "four"});
    // Row captions start below the header, at row 1. Four rows leave space for three of them, so
    // "four" is dropped and row 0 stays empty.
    QCOMPARE(column0(*grid), (QStringList{QString(), "one", "two", "three"}));
    // A shorter list clears the rows it does not reach: "two" and "three" from the first call must
    // go.
    grid->setRowCaptions({"only"});
    QCOMPARE(column0(*grid), (QStringList{QString(), "only", QString(), QString()}));
}

void CaptionedGridTest::colourThenAlignmentPerCell()
{
    auto grid = makeGrid(2);
    QStringList events;
    QObject::connect(grid.get(), &CaptionedGrid::cellColorsRequested,
                     [&](int col, int row, CaptionedGrid::CellStates state, QBrush &, QFont &, QColor &) {
                         if (col == 1)
                             events << QStringLiteral("colour %1%2")
                                           .arg(row)
                                           .arg(state.testFlag(CaptionedGrid::CellState::Fixed) ? " fixed" : "");
                     });
    QObject::connect(grid.get(), &CaptionedGrid::cellAlignmentRequested, [&](int col, int row, Qt::Alignment &) {
        if (col == 1)
            events << QStringLiteral("align %1").arg(row);
    });
    show(*grid);
    // Three rows with two events apiece make six, enough for one pass over column 1.
    QTRY_VERIFY(events.size() >= 6);
    for (const QString &expected : {QStringLiteral("colour 0 fixed"), QStringLiteral("colour 1")}) {
        const qsizetype at = events.indexOf(expected);
        QVERIFY2(at >= 0, qPrintable(events.join(", ")));
        // The character at index 7 of "colour 0 fixed" is the row digit, so the very next event
        // must be "align 0". value() returns an empty string past the end of the list, so a
        // missing event fails the comparison.
        QCOMPARE(events.value(at + 1), QStringLiteral("align ") + expected.mid(7, 1));
    }
}

void CaptionedGridTest::raisedEdges_data()
{
    // clang-format off
    QTest::addColumn<unsigned>("lines");
    QTest::addColumn<bool>("edges");
    using Option = CaptionedGrid::Option;
    QTest::newRow("both directions") << (Option::VerticalLines | Option::HorizontalLines).toInt() << true;
    // The two edges go together: lacking the lines of either direction, a cell loses both its left
    // and its top edge.
    QTest::newRow("no vertical lines") << CaptionedGrid::Options(Option::HorizontalLines).toInt() << false;
    QTest::newRow("no horizontal lines") << CaptionedGrid::Options(Option::VerticalLines).toInt() << false;
    // clang-format on
}

void CaptionedGridTest::raisedEdges()
{
    QFETCH(unsigned, lines);
    QFETCH(bool, edges);
    auto grid = makeGrid(3);
    // The fixed cells keep their lines in all cases; what varies is the lines between the data
    // cells.
    grid->setOptions(CaptionedGrid::Options::fromInt(lines) | CaptionedGrid::Option::FixedVerticalLines |
                     CaptionedGrid::Option::FixedHorizontalLines);
    grid->setRaisedLook(true);
    QPalette pal = grid->palette();
    // The raised edges are drawn in this palette colour. Pure green against the red cell brush set
    // below makes an edge pixel unmistakable.
    pal.setColor(QPalette::HighlightedText, QColor(0, 255, 0));
    grid->setPalette(pal);
    QObject::connect(
        grid.get(), &CaptionedGrid::cellColorsRequested,
        [](int, int, CaptionedGrid::CellStates, QBrush &brush, QFont &, QColor &) { brush = QColor(255, 0, 0); });
    show(*grid);

    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->cellArea(1, 2);  // in the viewport, grid lines included
    // Probes the outermost pixels halfway along the left and top sides, away from the corners
    // where lines meet.
    const QPoint leftEdge(cell.left(), cell.center().y());
    const QPoint topEdge(cell.center().x(), cell.top());
    const QColor red(255, 0, 0), green(0, 255, 0);
    QCOMPARE(image.pixelColor(leftEdge), edges ? green : red);
    QCOMPARE(image.pixelColor(topEdge), edges ? green : red);
    QCOMPARE(image.pixelColor(cell.center()), red);
}

void CaptionedGridTest::longTextDrawnCutTo255()
{
    // 255 blanks push the ink of any later character far to the right, where
    // nothing may show once the text is cut.
    auto grid = makeGrid(1, 1);
    // Wide enough for a character after 254 blanks to fall inside the cell, so the cell's border
    // is not what hides it.
    grid->setCellWidth(0, 3000);
    const QString blanks(254, QLatin1Char(' '));
    // 254 blanks and a "W" are exactly 255 characters, so the "W" is the last one drawn. In the
    // text below, character 255 is a blank and the four "W" are characters 256 to 259.
    const QString shown = blanks + QStringLiteral("W");
    const QString cut = blanks + QStringLiteral(" WWWW");
    show(*grid, {3100, 120});
    const int spaceEnd = QFontMetrics(grid->font()).horizontalAdvance(blanks);

    grid->setCellText(0, 1, shown);
    QTest::qWait(20);
    QImage image = grid->viewport()->grab().toImage();
    // Shrunk to keep the grid lines out of the scan, where they would count as ink.
    const QRect cell = grid->cellArea(0, 1).adjusted(1, 1, -2, -2);
    const QColor base = image.pixelColor(cell.left() + 1, cell.center().y());  // the cell's background
    // Proves first that the scanned area does show a character at this position; without it,
    // finding no ink later would mean nothing.
    QVERIFY(hasInk(image, QRect(QPoint(spaceEnd, cell.top()), cell.bottomRight()), base));

    grid->setCellText(0, 1, cut);
    QTest::qWait(20);
    image = grid->viewport()->grab().toImage();
    QVERIFY(!hasInk(image, QRect(QPoint(spaceEnd, cell.top()), cell.bottomRight()), base));
    // The cut concerns the drawing alone: the cell keeps all 254 + 5 = 259 characters.
    QCOMPARE(grid->cellText(0, 1), cut);
    QCOMPARE(grid->cellText(0, 1).size(), 259);
}

void CaptionedGridTest::userDragsColumnBorder_data()
{
    // clang-format off
    QTest::addColumn<bool>("sizing");
    QTest::addColumn<int>("width");
    // The border is dragged 30 pixels to the right, so a width of 60 becomes 90; without the
    // option it stays at 60.
    QTest::newRow("column sizing on") << true << 90;
    QTest::newRow("column sizing off") << false << 60;
    // clang-format on
}

void CaptionedGridTest::userDragsColumnBorder()
{
    QFETCH(bool, sizing);
    QFETCH(int, width);
    auto grid = makeGrid(2);
    using Option = CaptionedGrid::Option;
    CaptionedGrid::Options options =
        Option::FixedVerticalLines | Option::FixedHorizontalLines | Option::VerticalLines | Option::HorizontalLines;
    options.setFlag(Option::ColumnSizing, sizing);
    grid->setOptions(options);
    grid->setCellWidth(0, 60);
    show(*grid);
    // A header view gets its mouse events on its viewport, so they must be sent there and in its
    // coordinates.
    QWidget *header = grid->horizontalHeader()->viewport();
    const int border = grid->cellWidth(0);  // the grid line right of column 0
    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(border, 8));
    QTest::mouseMove(header, QPoint(border + 15, 8));
    QTest::mouseMove(header, QPoint(border + 30, 8));
    QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(border + 30, 8));
    QCOMPARE(grid->cellWidth(0), width);
    // A header section includes the grid line and is one pixel wider than the cell: 91 for 90, or
    // 61 for 60.
    QCOMPARE(grid->horizontalHeader()->sectionSize(0), width + 1);
}

// A Q_OBJECT class defined in a .cpp file needs its .moc file included after it; without the
// include the link fails.
PAYQUELL_QTEST(CaptionedGridTest)
#include "CaptionedGridTest.moc"
