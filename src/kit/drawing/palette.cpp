/*
 * Looks colour numbers up in a fixed table of sixteen opaque RGB values.
 */
#include "palette.h"

namespace qx {

QColor qbColor(int number) {
    static const QRgb table[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    // The remainder of a negative number is negative, so 16 is added: -1 becomes 15, white.
    return QColor(table[((number % 16) + 16) % 16]);
}

} // namespace qx
