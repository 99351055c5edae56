#include "SummaryPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// An 8 x 8 legend square with its caption.
QWidget *legendEntry(const char *fill, const QString &caption, QWidget *parent)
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
    m_gridArea = new QWidget(this);
    m_aprDailyCheck = new QCheckBox(tr("APR Daily"), this);
    m_aprDailyCheck->setObjectName("aprDailyCheck");

    auto *right = new QVBoxLayout;
    right->addWidget(m_aprDailyCheck);
    right->addStretch(1);
    right->addWidget(legendEntry("rgb(255, 255, 204)", tr("Greatest"), this));
    right->addWidget(legendEntry("rgb(204, 235, 255)", tr("Least"), this));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_gridArea, 1);
    layout->addLayout(right);

    connect(m_aprDailyCheck, &QCheckBox::toggled, this, &SummaryPage::aprDailyToggled);
}

bool SummaryPage::isAprDaily() const { return m_aprDailyCheck->isChecked(); }
void SummaryPage::setAprDaily(bool daily) { m_aprDailyCheck->setChecked(daily); }
