// Drawing a frame's caption as a group box title, and repainting only its band.
#include "sims/probability/totals_frame.h"

#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>

namespace qx {

TotalsFrame::TotalsFrame(const QString& caption, QWidget* parent)
    : QGroupBox(parent), caption_(caption) {}

void TotalsFrame::setCaption(const QString& caption) {
    if (caption == caption_) return;
    const QRect before = captionBand();
    caption_ = caption;
    update(before.united(captionBand()));
}

void TotalsFrame::initStyleOption(QStyleOptionGroupBox* option) const {
    QGroupBox::initStyleOption(option);
    // The group box paints, hit-tests and lays out from this option: with the caption in
    // it, all of them see the frame as titled.
    option->text = caption_;
    if (!caption_.isEmpty()) option->subControls |= QStyle::SC_GroupBoxLabel;
}

void TotalsFrame::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // A style may space a frame by the group box's own title, which this frame leaves
    // empty: a captioned frame is drawn from the option alone.
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter,
                                caption_.isEmpty() ? this : nullptr);
}

QRect TotalsFrame::captionBand() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    // The line breaks for the caption, so the band runs the whole width; it reaches down
    // past the caption and past the line with its highlight, whichever is lower.
    const int bottom = std::max(label.bottom(), frame.top() + 2);
    return QRect(0, 0, width(), bottom + 1);
}

} // namespace qx
