// What the tests of the result views in the main window share, on top of the
// window tests' set-up: a clean start for each test and the texts of a grid.
#pragma once

#include <QStringList>

#include "grid/CaptionedGrid.h"
#include "tests/window/WindowFixture.h"

// The texts of column `col` below the header row.
inline QStringList column(const CaptionedGrid &grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid.rowCount(); ++row)
        texts << grid.cellText(col, row);
    return texts;
}

// Before each test: no stored settings, no document file, and `log`
// answering every message afresh.
inline void startCleanWindowTest(MessageLog &log, const QString &documentPath)
{
    QSettings().clear();
    QFile::remove(documentPath);
    log = MessageLog{};
    log.install();
}
