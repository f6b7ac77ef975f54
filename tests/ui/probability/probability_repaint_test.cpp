// What a coin toss repaints: only what it changed, and the window as it is then shows
// exactly what painting it whole would show. The table's frame draws its running total
// as a group box draws its title.
#include "controls.h"
#include "paced_timer.h"
#include "probability_window_fixture.h"

#include <QAccessible>
#include <QGroupBox>
#include <QPaintEvent>
#include <QScreen>
#include <map>
#include <ostream>
#include <string>

namespace qx::test {
namespace {

struct CaptionRow {
    const char* name;
    const char* caption;
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const CaptionRow& row, std::ostream* os) { *os << row.name; }
};

class TotalsFrameLook : public ::testing::TestWithParam<CaptionRow> {};

TEST_P(TotalsFrameLook, IsThatOfAGroupBoxWithTheCaptionAsItsTitle) {
    const QString caption = QString::fromLatin1(GetParam().caption);
    QWidget page;
    page.resize(460, 200);
    QGroupBox titled(caption, &page);
    TotalsFrame frame(QStringLiteral("Totals For 1 Flips"), &page);
    frame.setCaption(caption);
    for (QGroupBox* box : {static_cast<QGroupBox*>(&titled), static_cast<QGroupBox*>(&frame)}) {
        box->setFont(arialFont(10, true));
        box->resize(209, 185);
        auto* cell = new QLabel(QStringLiteral("12"), box);
        cell->setGeometry(76, 32, 57, 20);
    }
    frame.move(230, 0);
    page.show();
    QApplication::processEvents();
    EXPECT_TRUE(frame.grab().toImage() == titled.grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(Captions, TotalsFrameLook,
                         ::testing::Values(CaptionRow{"none", ""},
                                           CaptionRow{"opening", "Totals For 0 Flips"},
                                           CaptionRow{"atTheCap", "Totals For 10000 Flips"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the events of one kind that each watched widget receives.
class EventCounter : public QObject {
  public:
    EventCounter(QEvent::Type type, const std::vector<QWidget*>& watched) : type_(type) {
        for (QWidget* w : watched)
            w->installEventFilter(this);
    }
    int count(const QWidget* w) const {
        const auto it = counts_.find(w);
        return it == counts_.end() ? 0 : it->second;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == type_) ++counts_[o];
        return false;
    }

  private:
    QEvent::Type type_;
    std::map<const QObject*, int> counts_;
};

class CoinRepaint : public ProbabilityWindowTest {
  protected:
    void SetUp() override {
        ProbabilityWindowTest::SetUp();
        env.settings["probability"]["probCoins"] = 5;
        env.settings["probability"]["probFlips"] = 500;
        open();
        showPage(0);
        QApplication::processEvents();
        click("cmdFlip");
        // The tosses come from toss() alone: the page's timer would add some of its own
        // whenever a loaded machine lets a period of real time pass between two looks.
        window->coinPage()->timer()->stop();
    }
    void toss(int times = 1) {
        for (int i = 0; i < times; ++i)
            window->coinPage()->coinTick();
        QApplication::processEvents();
    }
    // What the screen shows now, after the repaints the tosses asked for.
    QImage shown() const {
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The window painted whole, as it would be drawn from nothing.
    QImage paintedWhole() const {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(CoinRepaint, ATossRepaintsNoLabelWhoseTextStaysAndNotTheRunControls) {
    toss(3);
    std::vector<QWidget*> watched{find<QWidget>("Frame7"), find<QWidget>("lblCoin"),
                                  find<QWidget>("lblFlips")};
    for (const char* column : {"lblNH_%1", "lblHA_%1", "lblHT_%1"})
        for (int k = 0; k <= 5; ++k)
            watched.push_back(find<QWidget>(QString::fromLatin1(column).arg(k)));
    std::map<QWidget*, QString> before;
    for (QWidget* w : watched)
        if (auto* label = qobject_cast<QLabel*>(w)) before[w] = label->text();
    const EventCounter paints(QEvent::Paint, watched);
    toss();
    int changed = 0;
    for (QWidget* w : watched) {
        auto* label = qobject_cast<QLabel*>(w);
        const bool same = label && label->text() == before[w];
        if (label && !same) {
            ++changed;
            EXPECT_GT(paints.count(w), 0) << w->objectName().toStdString();
        } else {
            EXPECT_EQ(paints.count(w), 0) << w->objectName().toStdString();
        }
    }
    EXPECT_GE(changed, 1); // the Actual count of the toss's number of heads
}

TEST_F(CoinRepaint, WhatTheScreenShowsIsTheWindowPaintedWhole) {
    // The caption grows at 10 and 100 tosses and shrinks again when cleared.
    const std::pair<const char*, int> stages[] = {
        {"9 tosses", 9}, {"10 tosses", 1}, {"99 tosses", 89}, {"100 tosses", 1}};
    for (const auto& [stage, tosses] : stages) {
        SCOPED_TRACE(stage);
        toss(tosses);
        EXPECT_TRUE(shown() == paintedWhole());
    }
    click("cmdFlip");
    click("cmdClearCoin");
    QApplication::processEvents();
    EXPECT_EQ(coinCaption(), "Totals For 0 Flips");
    EXPECT_TRUE(shown() == paintedWhole());
}

// A read-out given a new text on every tick must not ask the frame holding it to lay
// out its children again each time.
TEST_F(ProbabilityWindowTest, NewCountsAskTheirFramesForNoNewLayout) {
    env.settings["probability"]["probCoins"] = 5;
    env.settings["probability"]["probFlips"] = 500;
    env.settings["probability"]["probToothpicks"] = 500;
    open();
    QWidget* table = find<QWidget>("fraCoin");
    QWidget* readouts = find<QWidget>("SSPanel1");
    const EventCounter layouts(QEvent::LayoutRequest,
                               {table, readouts, find<QWidget>("pageCoinsCanvas")});
    click("cmdDrop");
    showPage(0);
    click("cmdFlip");
    QApplication::processEvents();
    for (int i = 0; i < 10; ++i) {
        window->coinPage()->coinTick();
        window->toothpickPage()->timDropTick();
        QApplication::processEvents();
    }
    EXPECT_GE(window->toothpickPage()->model().drops(), 10);
    EXPECT_EQ(layouts.count(table), 0);
    EXPECT_EQ(layouts.count(readouts), 0);
    EXPECT_EQ(layouts.count(find<QWidget>("pageCoinsCanvas")), 0);
}

struct ValueRow {
    const char* name;
    std::int16_t coins, flips;
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const ValueRow& row, std::ostream* os) { *os << row.name; }
};

class ValueLabelNames : public ProbabilityWindowTest,
                        public ::testing::WithParamInterface<ValueRow> {};

// The value labels are set only when their value changes; a value the label already
// showed when it was made must still be read with its caption.
TEST_P(ValueLabelNames, AreTheCaptionAndTheValueShown) {
    const ValueRow& row = GetParam();
    env.settings["probability"]["probCoins"] = row.coins;
    env.settings["probability"]["probFlips"] = row.flips;
    open();
    const auto name = [this](const char* label) {
        return QAccessible::queryAccessibleInterface(find<QWidget>(label))->text(QAccessible::Name);
    };
    EXPECT_EQ(name("lblCoin"), QStringLiteral("How Many Coins? %1").arg(row.coins));
    EXPECT_EQ(name("lblFlips"), QStringLiteral("How Many Flips? %1").arg(row.flips));
    bar("hsbFlips")->setValue(row.flips == 1 ? 2 : 1);
    EXPECT_EQ(name("lblFlips"), QStringLiteral("How Many Flips? %1").arg(row.flips == 1 ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(Values, ValueLabelNames,
                         ::testing::Values(ValueRow{"fewest", 1, 1}, ValueRow{"some", 3, 100},
                                           ValueRow{"most", 5, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// The read-outs are opaque (a new count repaints the label alone); the panel under them is
// filled in the same colour, so no read-out shows a box of its own.
TEST_F(ProbabilityWindowTest, ToothpickReadOutsShowNoBoxOnTheirPanel) {
    open();
    showPage(3);
    const QImage shot = window->grab().toImage(); // what is behind the panel, too
    const qreal ratio = shot.devicePixelRatio();
    for (const char* name : {"lblDrops", "lblHits", "lblPI"}) {
        QWidget* value = find<QWidget>(name);
        const QPoint corner = value->mapTo(window.get(), QPoint(0, 0));
        const QPoint inside = corner + QPoint(2, 2);  // left of the text
        const QPoint beside = corner + QPoint(-3, 2); // the panel's ground
        EXPECT_EQ(shot.pixelColor(inside * ratio), shot.pixelColor(beside * ratio)) << name;
    }
}

} // namespace
} // namespace qx::test
