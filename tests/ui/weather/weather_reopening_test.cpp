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
    EXPECT_LT(perOpening, 2048);
}

} // namespace
} // namespace qx
