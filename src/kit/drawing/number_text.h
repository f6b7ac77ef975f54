// Numbers as the windows and reports show them: the core's display masks, as Qt text.
#pragma once

#include <QString>
#include <string_view>

namespace qx {

// `value` through a display mask (formatMask): masked(1.5, "0.#0 V") is "1.50 V".
QString masked(double value, std::string_view mask);

} // namespace qx
