// The look both kinds of result chart share: the white-to-silver background,
// the bold title, the axis fonts and the depth of their 3D look.
#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

#include "core/engine/PayoffMethod.h"

class QChart;
class QAbstractAxis;
class QLegend;

namespace ChartLook {

// Background gradient, title font, margins, no animation. The chart stays a
// plain picture: no theme, no drop shadow, nothing that reacts to clicks.
void applyTo(QChart *chart, const QString &title);

// Axis lines, label font and grid in the charts' greys.
void styleAxis(QAbstractAxis *axis);

// The legend's font, and where its names go (Qt::AlignBottom: in a row under
// the chart).
void styleLegend(QLegend *legend, Qt::Alignment alignment);
QFont legendFont();

// The colour of a payoff method in every chart that shows methods side by
// side: thirteen colours, one per method, that stay apart for colour-blind
// users too (see ChartLook.cpp for where they come from).
QColor methodColor(PayoffMethod method);

// How far the 3D look pushes a bar's faces back, to the right and up, in
// pixels, for a front face `frontWidth` pixels wide.
QSizeF depthFor(qreal frontWidth);

// A face's colour for light falling from the upper left: the top faces are
// lighter than the front, the side faces darker.
QColor topFace(const QColor &front);
QColor sideFace(const QColor &front);

}  // namespace ChartLook
