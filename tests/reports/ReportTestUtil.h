// Shared helpers of the report tests: schedules made to order, a plan's
// results, text without its spaces, checks that a file is a real PDF with a given number of pages.
// The tests start from the shared Qt Test main (tests/support/QtTestMain.h)
// in US English.
#pragma once

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "reports/schedule/AmortizationRows.h"
#include "tests/fixtures/PlanFixtures.h"
#include "tests/support/QtTestMain.h"

// A schedule of `months` months that pays `start` off in equal parts of the
// principal with interest at `monthlyRate`; the last month ends at exactly 0.
inline std::vector<MonthFigures> scheduleOf(double start, int months, double monthlyRate)
{
    std::vector<MonthFigures> schedule;
    double balance = start;
    const double principal = start / months;
    for (int k = 0; k < months; ++k) {
        const double interest = balance * monthlyRate;
        const double payment = k + 1 == months ? balance + interest : principal + interest;
        balance = k + 1 == months ? 0 : balance + interest - payment;
        schedule.push_back(MonthFigures{payment, interest, balance});
    }
    return schedule;
}

// `text` without its spaces, tabs and line breaks: what two ways of breaking
// the same text into lines have in common.
inline QString squeezed(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

// The number of pages of a PDF file's bytes, or -1 when they are no PDF.
inline int pdfPageCount(const QByteArray &bytes)
{
    if (!bytes.startsWith("%PDF-") || !bytes.right(32).contains("%%EOF"))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int count = 0;
    for (QRegularExpressionMatchIterator it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
        ++count;
    return count;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the image has a pixel darker than `lighterThan` (light grey unless
// told) in the rectangle.
inline bool hasInk(const QImage &image, const QRect &area, int lighterThan = 160)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < lighterThan)
                return true;
    return false;
}

// Whether some pixel row between `top` and `bottom` is black from `left` to
// `right`: a rule, not text.
inline bool hasBlackRule(const QImage &image, int top, int bottom, int left, int right)
{
    for (int y = top; y <= bottom; ++y) {
        bool black = true;
        for (int x = left; x <= right && black; ++x)
            black = qGray(image.pixel(x, y)) < 64;
        if (black)
            return true;
    }
    return false;
}
