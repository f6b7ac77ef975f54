// A school day opens and closes the same windows again and again: what a closed window
// leaves in the program's shared caches must not pile up. The style keeps the pictures it
// paints buttons, headers and icons with in the pixmap cache, keyed by each window's own
// palettes and pictures, so nothing a closed window put there is ever found again.
#include "controls.h"
#include "picture_button.h"
#include "simulation_window.h"
#include "window_test.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTableWidget>
#include <functional>
#include <malloc.h>
#include <ostream>

namespace qx {
namespace {

// Heap in use, small blocks and mapped large ones together.
std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A picture drawn afresh for every window, as the simulations draw their button pictures.
QPixmap drawnPicture(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter(&image).fillRect(side / 4, side / 4, side / 2, side / 2, Qt::darkGreen);
    return QPixmap::fromImage(image);
}

struct Ingredient {
    const char* name;
    std::function<void(QWidget* window)> build;
};
void PrintTo(const Ingredient& ingredient, std::ostream* os) {
    *os << ingredient.name;
}

// The parts of the suite's windows that the style paints from its cache.
const Ingredient kIngredients[] = {
    {"ButtonsOnAWindowColour",
     [](QWidget* w) {
         QPalette pal = w->palette();
         pal.setColor(QPalette::Window, QColor(255, 255, 192));
         pal.setColor(QPalette::Button, QColor(192, 192, 192));
         w->setPalette(pal);
         for (int i = 0; i < 4; ++i)
             makeButton(w, indexedName("cmdChoice", i), QStringLiteral("Choice"),
                        {120, 120 + i * 600, 1500 + i * 120, 495});
     }},
    {"PictureButtonsSomeOff",
     [](QWidget* w) {
         for (int i = 0; i < 4; ++i) {
             PictureButton* b = makePictureButton(w, indexedName("cmdTool", i), QString(),
                                                  {120 + i * 735, 120, 735, 735});
             b->setPicture(drawnPicture(36 + i));
             b->setEnabled(i % 2 == 0);
         }
     }},
    {"TableHeaderOnItsOwnColours",
     [](QWidget* w) {
         auto* grid = new QTableWidget(12, 6, w);
         placeTw(grid, 120, 120, 6000, 3000);
         QPalette pal = grid->palette();
         pal.setColor(QPalette::Base, QColor(255, 255, 192));
         grid->setPalette(pal);
         grid->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("High"),
                                          QStringLiteral("Low"), QStringLiteral("Prec"),
                                          QStringLiteral("Press"), QStringLiteral("Comment")});
     }},
};

class IngredientWindow : public SimulationWindow {
  public:
    IngredientWindow(const SimContext& c, const Ingredient& ingredient)
        : SimulationWindow(c, "weather", 6600, 3600) {
        ingredient.build(this);
    }
};

class WindowMemoryTest : public ::testing::TestWithParam<Ingredient> {
  protected:
    // Opens the window, paints all of it as the screen would, and closes it again.
    void openAndClose() {
        auto* window = new IngredientWindow(env.context(&launcher), GetParam());
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QApplication::processEvents();
        (void)window->grab();
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    test::FakeEnvironment env;
    QWidget launcher;
};

TEST_P(WindowMemoryTest, OpeningAndClosingAgainLeavesTheHeapAsItWas) {
    // The style that paints from the pixmap cache; another one would show nothing here.
    ASSERT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    // The first openings fill what is shared for good (fonts, the raster engine's helpers,
    // the allocator's own tables), and that settles within a few dozen.
    for (int i = 0; i < 50; ++i)
        openAndClose();
    const std::size_t before = heapInUse();
    constexpr int kOpenings = 40;
    for (int i = 0; i < kOpenings; ++i)
        openAndClose();
    const long long grown = static_cast<long long>(heapInUse()) - static_cast<long long>(before);
    // Each of these windows left 25 to 60 kB an opening in the cache; what settles late
    // is a few hundred bytes an opening.
    EXPECT_LT(grown, kOpenings * 2048) << grown / kOpenings << " bytes an opening";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowMemoryTest, ::testing::ValuesIn(kIngredients),
                         [](const ::testing::TestParamInfo<Ingredient>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace qx
