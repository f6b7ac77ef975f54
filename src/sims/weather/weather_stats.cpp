// Weather statistics, trends and axis ranges in single precision, as the plot page and
// the plot report show them.
#include "sims/weather/weather_stats.h"

#include "format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace qx {
namespace {

constexpr float kSaturation = 1e30f;

float floorLog10(float x) {
    return static_cast<float>(std::floor(std::log10(static_cast<double>(x))));
}

float pow10(float e) {
    return static_cast<float>(std::pow(10.0, static_cast<double>(e)));
}

bool filled(const DayRecord& day, int field) {
    return !day[static_cast<std::size_t>(field - 1)].empty();
}

float valueOf(const DayRecord& day, int field) {
    return leadingNumber(day[static_cast<std::size_t>(field - 1)]);
}

std::string mask(float value, std::string_view m) {
    return formatMask(static_cast<double>(value), m);
}

bool whole(float v) {
    return std::floor(v) == v;
}

// The least-squares line through (n, value) for the entry numbers n = 1..N.
struct Fit {
    float a = 0; // intercept
    float b = 0; // slope per entry
};

Fit fitEntries(const std::vector<DayValue>& values) {
    std::int32_t s1 = 0, s2 = 0;
    float sy = 0;
    double sny = 0;
    std::int32_t n = 0;
    for (const DayValue& v : values) {
        ++n;
        s1 += n;
        s2 += n * n;
        sy += v.value;
        sny += static_cast<double>(n) * static_cast<double>(v.value);
    }
    const double d = static_cast<double>(n) * s2 - static_cast<double>(s1) * s1;
    Fit f;
    f.a = static_cast<float>((static_cast<double>(s2) * sy - s1 * sny) / d);
    f.b = static_cast<float>((n * sny - static_cast<double>(s1) * sy) / d);
    return f;
}

// The curve and trend of one temperature column (High or Low).
void trendOf(const std::vector<DayValue>& values, std::optional<TrendLine>& line,
             std::string& label) {
    if (values.size() < 2) return;
    const Fit f = fitEntries(values);
    line = TrendLine{f.a + f.b, f.a + 60 * f.b};
    label = trendText(f.b);
}

void summariseTemperatures(const DayRecords& records, WeatherSummary& s) {
    float highestHigh = -1000, lowestLow = 1000;
    float lowestHigh = 1000, highestLow = -1000; // held as whole numbers
    float sumHigh = 0, sumLow = 0;
    std::vector<DayValue> highs, lows;
    for (int day = 1; day <= kWeatherDays; ++day) {
        const DayRecord& r = records[static_cast<std::size_t>(day - 1)];
        if (filled(r, kHigh)) {
            const float h = valueOf(r, kHigh);
            if (h > highestHigh) highestHigh = h;
            if (h < lowestHigh) lowestHigh = static_cast<float>(roundHalfEven(h));
            sumHigh += h;
            highs.push_back({day, h});
        }
        if (filled(r, kLow)) {
            const float l = valueOf(r, kLow);
            if (l > highestLow) highestLow = static_cast<float>(roundHalfEven(l));
            if (l < lowestLow) lowestLow = l;
            sumLow += l;
            lows.push_back({day, l});
        }
    }
    if (!(lowestLow < highestHigh)) {
        s.tempAxis = niceAxis(4, 30, 70);
        s.lblTHH = s.lblTAH = s.lblTLH = s.lblTHL = s.lblTAL = s.lblTLL = "---";
    } else {
        s.tempAxis = niceAxis(4, lowestLow, highestHigh);
        s.lblTHH = mask(highestHigh, "####0");
        s.lblTLH = mask(lowestHigh, "####0");
        s.lblTHL = mask(highestLow, "####0");
        s.lblTLL = mask(lowestLow, "####0");
        s.lblTAH = mask(sumHigh / static_cast<float>(highs.size()), "####0");
        s.lblTAL = mask(sumLow / static_cast<float>(lows.size()), "####0");
        trendOf(highs, s.highTrend, s.lblHT);
        trendOf(lows, s.lowTrend, s.lblLT);
        s.highs = std::move(highs);
        s.lows = std::move(lows);
    }
    s.lblTempH = mask(s.tempAxis.high, "####0");
    s.lblTempL = mask(s.tempAxis.low, "####0");
}

void summarisePrecipitation(const DayRecords& records, WeatherSummary& s) {
    float highest = -1000;
    for (const DayRecord& r : records)
        highest = std::max(highest, valueOf(r, kPrec));
    const bool usable = !(highest < 0);
    if (!usable) highest = 1;
    if (highest == 0) {
        s.precAxis = {0, 1};
    } else {
        s.precAxis = niceAxis(4, 0, highest);
        if (s.precAxis.high < 0.1f) s.precAxis.high = 0.1f;
    }
    s.lblPrecH = mask(s.precAxis.high, "##0.0");
    if (!usable) {
        s.lblPH = s.lblPT = "---";
        return;
    }
    s.lblPH = mask(highest, "##0.00");
    float total = 0;
    for (int day = 1; day <= kWeatherDays; ++day) {
        const DayRecord& r = records[static_cast<std::size_t>(day - 1)];
        if (!filled(r, kHigh)) continue;
        const float p = valueOf(r, kPrec);
        s.precipitation.push_back({day, p});
        total += p;
    }
    s.lblPT = mask(total, "##0.00");
}

void summarisePressure(const DayRecords& records, WeatherSummary& s) {
    float highest = -1000, lowest = 1000;
    std::vector<DayValue> points;
    for (int day = 1; day <= kWeatherDays; ++day) {
        const DayRecord& r = records[static_cast<std::size_t>(day - 1)];
        if (!filled(r, kPress)) continue;
        const float p = valueOf(r, kPress);
        highest = std::max(highest, p);
        lowest = std::min(lowest, p);
        points.push_back({day, p});
    }
    const bool usable = lowest < highest;
    s.pressAxis = usable ? niceAxis(4, lowest, highest) : niceAxis(4, 25, 30);
    const AxisRange& a = s.pressAxis;
    const char* axisMask = (a.high < 100 && !whole(a.high) && !whole(a.low)) ? "#0.0" : "####0";
    s.lblPressH = mask(a.high, axisMask);
    s.lblPressL = mask(a.low, axisMask);
    if (!usable) {
        s.lblPresH = s.lblPresL = "---";
        return;
    }
    const char* valueMask = highest < 100 ? "#0.00" : "####.0";
    s.lblPresH = mask(highest, valueMask);
    s.lblPresL = mask(lowest, valueMask);
    s.pressures = std::move(points);
}

} // namespace

float leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && text[i] == '-') number += text[i++];
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
    }
    if (!digits) return 0;
    // from_chars ignores the locale: with a decimal comma, strtod would read "29.8" as 29.
    double v = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large, or too small to tell from 0: a non-zero digit before the point says which.
        const std::string whole = number.substr(0, number.find('.'));
        const bool large = whole.find_first_of("123456789") != std::string::npos;
        v = !large ? 0 : number[0] == '-' ? -1e30 : 1e30;
    }
    return static_cast<float>(std::clamp(v, -1e30, 1e30));
}

AxisRange niceAxis(int divisions, float low, float high) {
    if (low == high) low = 0.9f * high;
    const float toleranceFactor = 0.025f;
    const float biggest = std::max(std::fabs(low), std::fabs(high));
    if (!(biggest > 0) || !std::isfinite(biggest) || divisions < 1) return {low, high};
    float scale = pow10(floorLog10(biggest));
    float niceLow = low, niceHigh = high;
    // Each pass makes the ends ten times smaller; a few passes always suffice, the
    // limit only keeps a range no real table gives from looping.
    for (int pass = 0; pass < 80; ++pass) {
        const float a = low / scale, b = high / scale;
        const float step = (b - a) / static_cast<float>(divisions);
        const float tolerance = step * toleranceFactor;
        if (!(step > 0) || !std::isfinite(step)) return {low, high};
        const float e = floorLog10(step);
        const float m = step / pow10(e);
        float k = 10;
        if (m < std::sqrt(50.0f)) k = 5;
        if (m < std::sqrt(10.0f)) k = 2;
        if (m < std::sqrt(2.0f)) k = 1;
        const float s = k * pow10(e);
        float i0 = std::floor(a / s);
        if (std::fabs((i0 + 1) - a / s) < tolerance) i0 += 1;
        niceLow = s * i0;
        float i1 = std::floor(b / s) + 1;
        if (std::fabs((b / s + 1) - i1) < tolerance) i1 -= 1;
        niceHigh = s * i1;
        if (!(std::fabs(niceHigh) >= 10 || std::fabs(niceLow) >= 10)) break;
        scale *= 10;
    }
    return {niceLow * scale, niceHigh * scale};
}

std::string trendText(float slope) {
    const float t = 59 * slope;
    if (!(slope < 0)) return t < 60 ? "+" + mask(t, "#0.0") : "> 60";
    return t > -60 ? mask(t, "#0.0") : "< -60";
}

WeatherSummary summariseWeather(const DayRecords& records, const WeatherSummary& previous) {
    WeatherSummary s;
    s.lblHT = previous.lblHT;
    s.lblLT = previous.lblLT;
    summariseTemperatures(records, s);
    summarisePrecipitation(records, s);
    summarisePressure(records, s);
    return s;
}

} // namespace qx
