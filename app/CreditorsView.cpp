#include "CreditorsView.h"

#include "AllDebt.h"

TCreditorsView::TCreditorsView(TAllDebt &debts, QWidget *parent) : QWidget(parent), debts_(debts) {}
void TCreditorsView::RedrawGrid() {}
void TCreditorsView::SortGrid() {}
int TCreditorsView::GetSortTypeByCol() const { return 0; }
int TCreditorsView::GetColIndex(const TPubStrGrid *, int) { return -1; }
int TCreditorsView::GetLeftCol(const TPubStrGrid *, int) { return 3; }
int TCreditorsView::GetIndByName(const std::string &) const { return -1; }
bool TCreditorsView::ShowsDebt() const { return false; }
void TCreditorsView::CalcTotal() {}
void TCreditorsView::SpeedButton1Click() {}
void TCreditorsView::DoEdit() {}
void TCreditorsView::SpeedButton3Click() {}
