/*
 * Turns the core formatter's std::string, read as UTF-8, into a QString.
 */
#include "number_text.h"

#include "format.h"

namespace qx {

QString masked(double value, std::string_view mask) {
    return QString::fromStdString(formatMask(value, mask));
}

} // namespace qx
