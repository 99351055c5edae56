#include "reports/layer/Report.h"

QPageLayout portraitPage(const QPageSize &size)
{
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
