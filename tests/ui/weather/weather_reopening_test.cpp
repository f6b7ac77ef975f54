// Weather Watch opened and closed again and again, as a class does all day: the table's
// headers, its colours and its picture buttons leave nothing behind once it has closed.
#include "fake_services.h"
#include "heap_growth.h"
#include "paths.h"
#include "sims/weather/weather_window.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(WeatherReopening, EachOpeningLeavesTheHeapAsItWas) {
    QTemporaryDir base;
    setBasePath(base.path());
    test::FakeEnvironment env;
    QWidget launcher;
    const long long perOpening = test::heapGrowthPerOpening(
        [&] { return new WeatherWindow(env.context(&launcher)); }, 50, 40);
    // It left about 50 kB an opening in the style's pixmap cache.
    // A loaded machine shows up to about 2 kB an opening of noise (allocator and event
    // queue state); a cache that keeps each opening's pictures shows ten times more.
    EXPECT_LT(perOpening, 6 * 1024);
}

} // namespace
} // namespace qx
