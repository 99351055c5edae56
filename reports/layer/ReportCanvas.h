// Drawing on a report page in millimetres.
//
// Every position is converted to device units once, as
// round(mm * units per tenth of a millimetre * 10), so that a report draws the
// same on a 96 dpi preview image, a 600 dpi printer and a PDF. Rectangles
// and lines follow the rules the report layouts are written for: a
// rectangle from (left, top) to (right, bottom) covers the device units from
// left to right - 1, and a line stops one unit short of its end point.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// The report font: Arial, or a font of the same widths where Arial is not
// installed.
QFont reportFont(double pointSize, bool bold);

class ReportCanvas {
public:
    explicit ReportCanvas(QPainter &painter);

    QPainter &painter() const { return m_painter; }

    // Millimetres from the paper's left or top edge to device units.
    int deviceX(double mm) const;
    int deviceY(double mm) const;
    // Device units per millimetre, across and down.
    double unitsPerMmX() const { return m_unitsPerTenthMmX * 10; }
    double unitsPerMmY() const { return m_unitsPerTenthMmY * 10; }

    // Pen of `width` device units (1 is the thinnest line the device draws).
    void setPen(const QColor &colour, int width = 1);
    // Pen of about `widthMm`, at least one device unit.
    void setPenMm(const QColor &colour, double widthMm);
    void setFont(double pointSize, bool bold, const QColor &colour = Qt::black);

    // Outline of the device rectangle [left, right) x [top, bottom), filled
    // with `fill` when it is valid. Arguments are device units.
    void rectangle(int left, int top, int right, int bottom, const QColor &fill = QColor());
    // Fill only, same covering rule.
    void fillRectangle(int left, int top, int right, int bottom, const QColor &fill);
    // A line from (x1, y1) towards (x2, y2), the end point left out.
    void line(int x1, int y1, int x2, int y2);
    // A horizontal rule in millimetres, the pen's width growing downwards.
    void horizontalRule(double leftMm, double rightMm, double yMm);

    // Text whose top-left corner is at (leftMm, topMm), in the current font.
    void text(double leftMm, double topMm, const QString &text);
    // The same at a point in device units.
    void textAt(int left, int top, const QString &text);
    // One line of text aligned (Qt::AlignLeft, Qt::AlignRight or
    // Qt::AlignHCenter) between leftMm and rightMm, its top at topMm. Text
    // that must wrap is broken first (wrapText in TextFitting.h).
    void textBetween(double leftMm, double rightMm, double topMm, Qt::Alignment alignment, const QString &text);
    // Width of `text` in the current font, in millimetres.
    double textWidthMm(const QString &text) const;

private:
    QPainter &m_painter;
    double m_unitsPerTenthMmX;
    double m_unitsPerTenthMmY;
    QColor m_textColour = Qt::black;
};
