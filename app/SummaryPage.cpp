#include "SummaryPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// An 8 x 8 legend square with its caption.
QWidget *LegendEntry(const char *fill, const QString &caption, QWidget *parent)
{
    auto *entry = new QWidget(parent);
    auto *square = new QLabel(entry);
    square->setFixedSize(8, 8);
    square->setStyleSheet(QString("background: %1; border: 1px solid rgb(241, 241, 224);").arg(fill));
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(square);
    row->addWidget(new QLabel(caption, entry));
    row->addStretch(1);
    return entry;
}

}  // namespace

SummaryPage::SummaryPage(QWidget *parent) : QWidget(parent)
{
    GridArea = new QWidget(this);
    ckAprDaily = new QCheckBox("APR Daily", this);

    auto *right = new QVBoxLayout;
    right->addWidget(ckAprDaily);
    right->addStretch(1);
    right->addWidget(LegendEntry("rgb(255, 255, 204)", "Greatest", this));
    right->addWidget(LegendEntry("rgb(204, 235, 255)", "Least", this));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(GridArea, 1);
    layout->addLayout(right);
}
