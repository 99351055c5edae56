#include "tests/reports/TextRecordingDevice.h"

#include <QPaintEngine>
#include <QTransform>
#include <climits>
#include <cmath>

class TextRecordingEngine : public QPaintEngine {
public:
    explicit TextRecordingEngine(double unitsPerMm) : QPaintEngine(QPaintEngine::AllFeatures), m_unitsPerMm(unitsPerMm)
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QRectF device =
            m_transform.mapRect(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        texts.push_back(RecordedText{item.text(),
                                     QRectF(device.x() / m_unitsPerMm, device.y() / m_unitsPerMm,
                                            device.width() / m_unitsPerMm, device.height() / m_unitsPerMm),
                                     item.font()});
    }

    std::vector<RecordedText> texts;

private:
    double m_unitsPerMm;
    QTransform m_transform;
};

TextRecordingDevice::TextRecordingDevice(const QSizeF &paperMm, int dotsPerInch)
    : m_paperMm(paperMm), m_dotsPerInch(dotsPerInch), m_engine(new TextRecordingEngine(dotsPerInch / 25.4))
{}

TextRecordingDevice::~TextRecordingDevice() = default;

QPaintEngine *TextRecordingDevice::paintEngine() const { return m_engine.get(); }

const std::vector<RecordedText> &TextRecordingDevice::texts() const { return m_engine->texts; }

void TextRecordingDevice::clear() { m_engine->texts.clear(); }

int TextRecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return static_cast<int>(std::lround(m_paperMm.width() / 25.4 * m_dotsPerInch));
    case PdmHeight: return static_cast<int>(std::lround(m_paperMm.height() / 25.4 * m_dotsPerInch));
    case PdmWidthMM: return static_cast<int>(std::lround(m_paperMm.width()));
    case PdmHeightMM: return static_cast<int>(std::lround(m_paperMm.height()));
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return m_dotsPerInch;
    case PdmDevicePixelRatio: return 1;
    default: return QPaintDevice::metric(metric);  // the scaled and encoded ratios, from the ratio above
    }
}
