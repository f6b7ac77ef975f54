// The launcher's title picture, drawn here: 158 x 190 pixels.
#pragma once

#include <QImage>

namespace qx {

QImage drawTitleArt();

} // namespace qx
