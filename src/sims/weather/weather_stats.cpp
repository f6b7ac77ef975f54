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

// One temperature column (the highs or the lows) as the summary panel shows it.
struct Column {
    std::vector<DayValue> values;
    float highest = 0, lowest = 0; // the extremes as they are, from the first value on
    float sum = 0;
    void add(int day, float v) {
        highest = values.empty() ? v : std::max(highest, v);
        lowest = values.empty() ? v : std::min(lowest, v);
        sum += v;
        values.push_back({day, v});
    }
    bool filled() const { return !values.empty(); }
    float average() const { return filled() ? sum / static_cast<float>(values.size()) : 0; }
};

void summariseTemperatures(const DayRecords& records, WeatherSummary& s) {
    Column high, low;
    for (int day = 1; day <= kWeatherDays; ++day) {
        const DayRecord& r = records[static_cast<std::size_t>(day - 1)];
        for (auto [field, column] : {std::pair{kHigh, &high}, std::pair{kLow, &low}}) {
            if (filled(r, field)) column->add(day, valueOf(r, field));
        }
    }
    // With both columns filled, the lows must reach below the highs (one day whose high
    // equals its low is not enough). A column with no value has nothing to show, whatever
    // the other holds; the other then stands alone when its values span a range, as one
    // pressure reading alone is not enough either.
    bool highUsable = high.lowest < high.highest, lowUsable = low.lowest < low.highest;
    if (high.filled() && low.filled()) highUsable = lowUsable = low.lowest < high.highest;
    const auto whole = [](float v) { return static_cast<float>(roundHalfEven(v)); };
    const auto show = [](bool usable, float highest, float average, float lowest,
                         std::string& highText, std::string& averageText, std::string& lowText) {
        if (!usable) {
            highText = averageText = lowText = "---";
            return;
        }
        highText = mask(highest, "####0");
        averageText = mask(average, "####0");
        lowText = mask(lowest, "####0");
    };
    // The lowest high and the highest low are held as whole numbers.
    show(highUsable, high.highest, high.average(), whole(high.lowest), s.lblTHH, s.lblTAH,
         s.lblTLH);
    show(lowUsable, whole(low.highest), low.average(), low.lowest, s.lblTHL, s.lblTAL, s.lblTLL);
    if (highUsable && lowUsable)
        s.tempAxis = niceAxis(4, low.lowest, high.highest);
    else if (highUsable || lowUsable)
        s.tempAxis = highUsable ? niceAxis(4, high.lowest, high.highest)
                                : niceAxis(4, low.lowest, low.highest);
    else
        s.tempAxis = niceAxis(4, 30, 70);
    if (highUsable) {
        trendOf(high.values, s.highTrend, s.lblHT);
        s.highs = std::move(high.values);
    }
    if (lowUsable) {
        trendOf(low.values, s.lowTrend, s.lblLT);
        s.lows = std::move(low.values);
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
    // From the readings alone: start values would stand for readings in millibars.
    Column press;
    for (int day = 1; day <= kWeatherDays; ++day) {
        const DayRecord& r = records[static_cast<std::size_t>(day - 1)];
        if (filled(r, kPress)) press.add(day, valueOf(r, kPress));
    }
    const float highest = press.highest, lowest = press.lowest;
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
    s.pressures = std::move(press.values);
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
