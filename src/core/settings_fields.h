// A simulation's stored settings, declared once. Its settings struct lists every field in
// one static function, `fields`, with the name the settings file's layout gives it, the
// line of the file it is on, the member it loads into and the range it is pulled into;
// the member's initial value is its default. Loading with clamping, saving and the
// file's layout all follow from that one list:
//
//   struct SwingSettings {
//       int units = UnitsMetric;
//       float length = 100; // cm
//       template <class Self, class Fields> static void fields(Self& s, Fields& f) {
//           f.field(4, "swingUnits", s.units, withinElseDefault(UnitsUS, UnitsMetric));
//           f.field(5, "swingLength", s.length, within(10, 200));
//       }
//       void settle() {} // optional: rules between fields, after each is in its range
//   };
//
// A whole-number member is stored as a whole number; a real one as a real. A member
// holding the position of a bar (`positions`) is stored as the value it stands for.
#pragma once

#include "clamp.h"
#include "format.h"
#include "settings_store.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qx {

struct FieldRange {
    enum class Outside { Clamp, UseDefault };
    double min = 0;
    double max = 0;
    Outside outside = Outside::Clamp;
    double perUnit = 0; // not 0: the member is a position, perUnit of them a stored unit
};

// Pulled into [lo, hi]; not a number becomes `lo`.
constexpr FieldRange within(double lo, double hi) {
    return {lo, hi, FieldRange::Outside::Clamp, 0};
}
// Anything outside [lo, hi] (or not a number) becomes the field's default: a choice
// among a few codes where the nearest code would mean something else.
constexpr FieldRange withinElseDefault(double lo, double hi) {
    return {lo, hi, FieldRange::Outside::UseDefault, 0};
}
// A bar position from lo to hi, `perUnit` positions a stored unit (the value times
// perUnit, pulled into range, rounded half to even).
constexpr FieldRange positions(double perUnit, double lo, double hi) {
    return {lo, hi, FieldRange::Outside::Clamp, perUnit};
}

// One field of the settings file, as its layout needs it.
struct LaidOutField {
    enum class Type { Integer, Real };
    std::string section; // the simulation's id
    std::string name;
    Type type = Type::Integer;
    int line = 0;            // 1-based line of the file
    double defaultValue = 0; // written when the store has no value for it
};
using SettingsLayout = std::vector<LaidOutField>;

namespace settings_detail {

template <class T> double storedValue(const T& member, const FieldRange& range) {
    if (range.perUnit != 0)
        return static_cast<double>(static_cast<float>(member) / static_cast<float>(range.perUnit));
    if constexpr (std::is_same_v<T, bool>)
        return member ? 1 : 0;
    else
        return static_cast<double>(member);
}

template <class T> T pulledValue(double stored, const FieldRange& range, const T& fallback) {
    if (range.perUnit != 0) {
        // In single precision, as the bar's own arithmetic is.
        const float v = clampInto(static_cast<float>(stored) * static_cast<float>(range.perUnit),
                                  static_cast<float>(range.min), static_cast<float>(range.max));
        return static_cast<T>(roundHalfEven(v));
    }
    if (range.outside == FieldRange::Outside::UseDefault &&
        !(stored >= range.min && stored <= range.max))
        return fallback;
    if constexpr (std::is_floating_point_v<T>) {
        return clampInto(static_cast<T>(stored), static_cast<T>(range.min),
                         static_cast<T>(range.max));
    } else {
        const double v = clampInto(std::nearbyint(stored), range.min, range.max);
        if constexpr (std::is_same_v<T, bool>)
            return v != 0;
        else
            return static_cast<T>(v);
    }
}

class Loader {
  public:
    explicit Loader(const SettingsSection& from) : from_(from) {}
    template <class T> void field(int, std::string_view name, T& member, FieldRange range) {
        if (const auto stored = from_.get(name)) member = pulledValue(*stored, range, member);
    }

  private:
    const SettingsSection& from_;
};

class Saver {
  public:
    explicit Saver(SettingsSection& to) : to_(to) {}
    template <class T> void field(int, std::string_view name, const T& member, FieldRange range) {
        to_.set(name, storedValue(member, range));
    }

  private:
    SettingsSection& to_;
};

class Describer {
  public:
    Describer(SettingsLayout& out, std::string_view section) : out_(out), section_(section) {}
    template <class T>
    void field(int line, std::string_view name, const T& member, FieldRange range) {
        const bool whole = std::is_integral_v<T> && range.perUnit == 0;
        out_.push_back({section_, std::string(name),
                        whole ? LaidOutField::Type::Integer : LaidOutField::Type::Real, line,
                        storedValue(member, range)});
    }

  private:
    SettingsLayout& out_;
    std::string section_;
};

} // namespace settings_detail

// What a settings struct must offer: its field list, for loading and for saving.
template <class S>
concept DeclaredSettings = std::default_initializable<S> && std::copy_constructible<S> &&
    requires(S& s, const S& c, settings_detail::Loader& in, settings_detail::Saver& out) {
    S::fields(s, in);
    S::fields(c, out);
};

// The settings stored in `section`, each field pulled into its range (a field the
// section lacks keeps its default), then the rules between fields.
template <DeclaredSettings S> S loadSettings(const SettingsSection& section) {
    S s{};
    settings_detail::Loader in(section);
    S::fields(s, in);
    if constexpr (requires { s.settle(); }) s.settle();
    return s;
}

template <DeclaredSettings S> void saveSettings(const S& s, SettingsSection& section) {
    settings_detail::Saver out(section);
    S::fields(s, out);
}

// Appends the fields of S, in section `id`, to a settings file layout.
template <DeclaredSettings S> void describeSettings(SettingsLayout& layout, std::string_view id) {
    const S defaults{};
    settings_detail::Describer d(layout, id);
    S::fields(defaults, d);
}

} // namespace qx
