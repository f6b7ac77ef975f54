// Moon Lander opened and closed again and again, as a class does all day: its coloured
// panels and picture buttons leave nothing behind once it has closed.
#include "fake_services.h"
#include "heap_growth.h"
#include "sims/lander/lander_window.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(LanderReopening, EachOpeningLeavesTheHeapAsItWas) {
    test::FakeEnvironment env;
    QWidget launcher;
    const long long perOpening = test::heapGrowthPerOpening(
        [&] { return new LanderWindow(env.context(&launcher)); }, 50, 40);
    // It left about 15 kB an opening in the style's pixmap cache.
    EXPECT_LT(perOpening, 4 * 1024); // noise on a loaded machine reaches about 2 kB
}

} // namespace
} // namespace qx
