// Building and showing the coin and dice pages' run controls.
#include "sims/probability/tally_controls.h"

#include "number_text.h"
#include "scroll_bar.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>

namespace qx {

TallyControls::TallyControls(QWidget* canvas, const TallyControlsLayout& layout)
    : startCaption_(layout.startCaption) {
    frame_ = makeFrame(canvas, layout.frame, QString(), layout.at);
    frame_->setFont(arialFont(10, true));
    for (size_t i = 0; i < 2; ++i) {
        const TallyBarLayout& b = layout.bars[i];
        const int top = 150 + 630 * static_cast<int>(i);
        makeLabel(frame_, b.value + QStringLiteral("Caption"), b.caption, {240, top, 2055, 300},
                  arialFont(10, true));
        // The value beside the bar is read with the bar's caption.
        values_[i] = {makeLabel(frame_, b.value, QStringLiteral("1"), {2400, top, 495, 300},
                                arialFont(10, true), Qt::AlignRight),
                      b.caption};
        bars_[i] =
            makeScrollBar(frame_, b.bar, b.caption, Qt::Horizontal, {240, top + 300, 2655, 255}, 1,
                          b.maximum, 1, b.largeStep, b.onValue);
        setShownValue(
            bars_[i], [](int n) { return n; }, 0);
        values_[i].show(values_[i].label->text());
    }
    start_ = makeButton(frame_, layout.start, layout.startCaption, {600, 1440, 1935, 495});
    clear_ = makeButton(frame_, layout.clear, tr("&Clear"), {240, 2040, 1275, 495});
    print_ = makeButton(frame_, layout.print, tr("&Print"), {1620, 2040, 1275, 495});
}

HelpExitPlace TallyControls::helpExitPlace() const {
    return {frame_, 240, 2640};
}

void TallyControls::setBar(int index, int value) {
    QScrollBar* b = bar(index);
    const QSignalBlocker block(b);
    b->setValue(value);
}

void TallyControls::showValue(int index, int value) {
    // Shown on every tick of a run, where the value stays as it is: a label set again
    // would repaint, and the frame and page under it, for nothing. Nothing holds the
    // event loop here (the pages' sounds never wait), so a new value is painted on the
    // loop's next pass.
    setBar(index, value);
    values_[static_cast<size_t>(index)].show(masked(value, index == 0 ? "#" : "###"));
}

} // namespace qx
