// The legend of a method bar chart: one line per bar, its colour and the
// method's name, in the bars' order, in a white box with a one-pixel shadow.
// It stands in the chart's right margin, beside the bars; when the chart is
// too low for every line, the box scrolls instead of cutting lines off or
// covering the bars.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class MethodLegend : public QWidget {
    Q_OBJECT
public:
    explicit MethodLegend(QWidget *parent = nullptr);

    // One entry per bar; only a change repaints.
    void setEntries(const QStringList &names, const QList<QColor> &colors);
    QStringList names() const { return m_names; }
    QList<QColor> colors() const { return m_colors; }

    QSize sizeHint() const override;
    // The line of entry `index`, in the legend's coordinates.
    QRect entryRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int lineHeight() const;

    QStringList m_names;
    QList<QColor> m_colors;
};
