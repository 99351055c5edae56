// The creditors list of the "Debt" page: the creditors grid, the totals line
// under it, header-click sorting, and the add, edit and delete commands with
// their dialog. The window owns the buttons and calls the commands.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <string>

#include "CaptionedGrid.h"

class QLabel;
class PayoffEngine;

class CreditorsView : public QWidget {
    Q_OBJECT
public:
    explicit CreditorsView(PayoffEngine &debts, QWidget *parent = nullptr);

    CaptionedGrid *CreditorsGrid = nullptr;
    // The totals line under the grid: the debt count and the sums of the
    // balance, minimum payment and consolidation payment columns.
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;

    void RedrawGrid();
    void SortGrid();
    int GetSortTypeByCol() const;
    static int GetColIndex(const CaptionedGrid *grid, int x);
    static int GetLeftCol(const CaptionedGrid *grid, int n);
    int GetIndByName(const std::string &name) const;
    // True while the grid shows at least one debt (cell (0, 1) is not empty).
    bool ShowsDebt() const;
    void CalcTotal();

    // Commands: add, edit (also double-click and Enter on a row), delete.
    void SpeedButton1Click();
    void DoEdit();
    void SpeedButton3Click();

    // Creditors sort state: column 0..7 and direction; zero at start, not stored.
    int SortCol = 0;
    bool SortDescending = false;
    bool HeaderHover = false;

signals:
    // A debt was added, edited or deleted: the window sets its changed flag.
    void documentChanged();
    // The command has ended: the window runs UpdateBtnState.
    void commandFinished();

private:
    void CreditorsGridGetCellColor(int row, CaptionedGrid::CellStates state, QBrush &brush, QFont &font, QColor &color);
    void CreditorsGridGetAlignment(int row, int col, Qt::Alignment &alignment);
    void CreditorsGridCellPainted(QPainter &painter, int col, int row, const QRect &rect);
    void CreditorsGridMouseMove(int x, int y);
    void CreditorsGridMouseUp(int x, int y);
    void CreditorsGridKeyDown(QKeyEvent *event);
    void EnforceMinWidths(int col);

    PayoffEngine &debts_;
    QWidget *totals_ = nullptr;
    QPixmap up_;    // "AUP": the sort is descending
    QPixmap down_;  // "ADOWN": the sort is ascending
};
