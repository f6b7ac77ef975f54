#include "gauge_panel.h"

#include <QPainter>
#include <algorithm>

namespace qx {

GaugePanel::GaugePanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void GaugePanel::setFloodPercent(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == percent_) return;
    percent_ = percent;
    update();
}

void GaugePanel::setFloodColor(const QColor& c) {
    flood_ = c;
    update();
}

void GaugePanel::setShowPercent(bool on) {
    showPercent_ = on;
    update();
}

void GaugePanel::setCaption(const QString& text) {
    caption_ = text;
    update();
}

void GaugePanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect inner = contentsRect();
    QRect filled = inner;
    filled.setWidth(inner.width() * percent_ / 100);
    p.fillRect(filled, flood_);
    const QString text = showPercent_ ? QStringLiteral("%1%").arg(percent_) : caption_;
    if (!text.isEmpty()) {
        // Over the fixed flood colour the text is black whatever the theme; over the rest
        // of the panel it takes the theme's own text colour.
        p.save();
        p.setClipRect(filled);
        p.setPen(Qt::black);
        p.drawText(inner, Qt::AlignCenter, text);
        p.setClipRect(inner.adjusted(filled.width(), 0, 0, 0));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(inner, Qt::AlignCenter, text);
        p.restore();
    }
}

} // namespace qx
