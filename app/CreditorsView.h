// The creditors list of the "Debt" page: the creditors grid, the totals line
// under it, header-click sorting, and the add, edit and delete commands with
// their dialog. The window owns the buttons and calls the commands.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class TAllDebt;
class TPubStrGrid;

class TCreditorsView : public QWidget {
    Q_OBJECT
public:
    explicit TCreditorsView(TAllDebt &debts, QWidget *parent = nullptr);

    TPubStrGrid *CreditorsGrid = nullptr;

    void RedrawGrid();
    void SortGrid();
    int GetSortTypeByCol() const;
    static int GetColIndex(const TPubStrGrid *grid, int x);
    static int GetLeftCol(const TPubStrGrid *grid, int n);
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
    TAllDebt &debts_;
};
