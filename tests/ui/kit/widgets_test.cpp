#include "file_list.h"
#include "scroll_bar.h"

#include <QFile>
#include <QTemporaryDir>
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
    EXPECT_EQ(seen, (std::vector<int>{2, 12, 300, 500}));
}

TEST(FileList, ListsOnlyMatchingFilesSortedAndRefreshes) {
    QTemporaryDir dir;
    for (const char* name : {"ZEBRA.WWD", "apple.wwd", "notes.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    qx::FileList list;
    list.setFolder(dir.path());
    list.setPattern(QStringLiteral("*.wwd"));
    EXPECT_EQ(list.fileNames(), (QStringList{"apple.wwd", "ZEBRA.WWD"}));
    QFile f(dir.filePath(QStringLiteral("MID.WWD")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    list.refresh();
    EXPECT_EQ(list.count(), 3);
}

} // namespace
