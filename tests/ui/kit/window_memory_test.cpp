// A school day opens and closes the same windows again and again: what a closed window
// leaves in the program's shared caches must not pile up. The style keeps the pictures it
// paints buttons, headers and icons with in the pixmap cache, keyed by each window's own
// palettes and pictures, so nothing a closed window put there is ever found again.
#include "controls.h"
#include "fake_services.h"
#include "heap_growth.h"
#include "picture_button.h"
#include "simulation_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace qx {
namespace {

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
    test::FakeEnvironment env;
    QWidget launcher;
};

TEST_P(WindowMemoryTest, OpeningAndClosingAgainLeavesTheHeapAsItWas) {
    // The style that paints from the pixmap cache; another one would show nothing here.
    ASSERT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const long long perOpening = test::heapGrowthPerOpening(
        [this] { return new IngredientWindow(env.context(&launcher), GetParam()); }, 50, 40);
    // Each of these windows left 25 to 60 kB an opening in the cache; what still settles
    // after the warm-up is a few hundred bytes an opening.
    EXPECT_LT(perOpening, 4 * 1024); // noise on a loaded machine reaches about 2 kB
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowMemoryTest, ::testing::ValuesIn(kIngredients),
                         [](const ::testing::TestParamInfo<Ingredient>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace qx
