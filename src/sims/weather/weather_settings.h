// Weather Watch keeps nothing in the settings file: what the child types is kept in data
// files of its own. These settings declare no field; they let the model keep the same
// contract with its window as every other model.
#pragma once

namespace qx {

struct WeatherSettings {
    template <class Self, class Fields> static void fields(Self&, Fields&) {}
};

} // namespace qx
