// A paint device that draws nothing and records every piece of text painted
// on it, with the rectangle it covers (its advance across, its font's ascent
// and descent down), in millimetres from the paper's top-left corner. Layout
// tests paint a report page on it and check where the texts went.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

struct RecordedText {
    QString text;
    QRectF rectMm;
    QFont font;
};

class TextRecordingEngine;

class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(const QSizeF &paperMm, int dotsPerInch = 600);
    ~TextRecordingDevice() override;

    QPaintEngine *paintEngine() const override;
    // What was painted since the last clear().
    const std::vector<RecordedText> &texts() const;
    void clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF m_paperMm;
    int m_dotsPerInch;
    std::unique_ptr<TextRecordingEngine> m_engine;
};
