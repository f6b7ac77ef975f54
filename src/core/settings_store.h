// The process-wide record of every stored setting, one section a simulation (named by its
// id), each value under the name the settings file's layout gives it. Lengths are
// centimetres and masses grams whatever units a window shows. The store checks no
// ranges: a simulation pulls what it reads into range (settings_fields.h). A value the
// file did not have is simply absent.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

class SettingsSection {
  public:
    std::optional<double> get(std::string_view name) const {
        const auto it = values_.find(name);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void set(std::string_view name, double value) { (*this)[name] = value; }
    // The value of `name`, made (as 0) when the section lacks it.
    double& operator[](std::string_view name) {
        auto it = values_.find(name);
        if (it == values_.end()) it = values_.emplace(std::string(name), 0.0).first;
        return it->second;
    }
    void erase(std::string_view name) {
        if (const auto it = values_.find(name); it != values_.end()) values_.erase(it);
    }
    bool empty() const { return values_.empty(); }
    bool operator==(const SettingsSection&) const = default;

  private:
    std::map<std::string, double, std::less<>> values_;
};

class SettingsStore {
  public:
    // The section of simulation `id`, made empty when the store has none.
    SettingsSection& operator[](std::string_view id) {
        auto it = sections_.find(id);
        if (it == sections_.end()) it = sections_.emplace(std::string(id), SettingsSection()).first;
        return it->second;
    }
    // The section of `id`, or an empty one.
    const SettingsSection& section(std::string_view id) const {
        static const SettingsSection none;
        const auto it = sections_.find(id);
        return it == sections_.end() ? none : it->second;
    }
    bool operator==(const SettingsStore&) const = default;

  private:
    std::map<std::string, SettingsSection, std::less<>> sections_;
};

} // namespace qx
