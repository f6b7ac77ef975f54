/*
 * Drives a scroll bar by step, page, drag and direct setting, and checks the list of values that
 * its one handler collects.
 */
#include "scroll_bar.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ScrollBar, ReportsClicksKeysAndDragsThroughOneHandler) {
    QWidget parent;
    QScrollBar* bar = qx::makeScrollBar(&parent, Qt::Horizontal, 1, 500, 1, 10);
    std::vector<int> seen;
    qx::onScrollBarValue(bar, &parent, [&](int v) { seen.push_back(v); });
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->setSliderDown(true);
    bar->setSliderPosition(300); // dragging
    bar->setSliderDown(false);
    bar->setValue(9999);
    // 1 + 1 = 2, then 2 + 10 = 12; the drag reports 300 once, its release adds nothing, and 9999
    // is cut to the maximum, 500.
    EXPECT_EQ(seen, (std::vector<int>{2, 12, 300, 500}));
}

} // namespace
