#pragma once
// The title bar a window manager puts over a window, as Qt's style draws one
// with the window's icon and its minimise, maximise and close buttons: the
// title it shows at the window's width (cut when there is no room for it),
// and the window's picture under it, for screenshots. Offscreen windows have
// no title bar of their own.
#include <QImage>
#include <QPainterPath>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <climits>

namespace rp::test {

inline QStyleOptionTitleBar TitleBarOver(const QWidget& w) {
    QStyleOptionTitleBar opt;
    opt.initFrom(&w);
    opt.text = w.windowTitle();
    opt.icon = w.windowIcon();
    opt.state |= QStyle::State_Active;
    opt.titleBarState = Qt::WindowActive;
    opt.titleBarFlags = w.windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    opt.subControls = QStyle::SC_All;
    opt.rect = QRect(0, 0, w.width(), w.style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, &w));
    return opt;
}

// A paint device that keeps the texts drawn on it and nothing else.
class DrawnTexts : public QPaintDevice {
public:
    // `dpi` as the window's, so fonts measure as they do on it.
    DrawnTexts(QSize size, int dpi) : size_(size), dpi_(dpi), engine_(this) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QStringList texts;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / (10 * dpi_);
        case PdmHeightMM: return size_.height() * 254 / (10 * dpi_);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Draws nothing; keeps the texts.
    class Engine : public QPaintEngine {
    public:
        explicit Engine(DrawnTexts* owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { owner_->texts << item.text(); }
        Type type() const override { return User; }

    private:
        DrawnTexts* owner_;
    };
    QSize size_;
    int dpi_;
    mutable Engine engine_;
};

// The text the style's title bar over `w` draws at `w`'s width (texts
// drawn more than once, as a shadow, count once).
inline QString TitleShown(const QWidget& w) {
    const QStyleOptionTitleBar opt = TitleBarOver(w);
    DrawnTexts device(opt.rect.size(), w.logicalDpiX());
    QPainter p(&device);
    p.setFont(w.font());
    w.style()->drawComplexControl(QStyle::CC_TitleBar, &opt, &p, &w);
    p.end();
    device.texts.removeDuplicates();
    return device.texts.join(" | ");
}

// What `w` shows, under the style's title bar.
inline QImage WithTitleBar(QWidget& w) {
    const QStyleOptionTitleBar opt = TitleBarOver(w);
    const QPixmap body = w.grab();
    QImage out(body.width(), opt.rect.height() + body.height(), QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setFont(w.font());
    w.style()->drawComplexControl(QStyle::CC_TitleBar, &opt, &p, &w);
    p.drawPixmap(0, opt.rect.height(), body);
    return out;
}

}  // namespace rp::test
