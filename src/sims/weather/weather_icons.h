// The pictures of the Weather Watch file buttons and the Print Plots button, drawn by
// the program at the screen's pixel ratio so they stay sharp.
#pragma once

#include <QPixmap>

namespace qx {

enum class WeatherIcon { NewFile, OpenFile, SaveFile, PrintFile, PrintPlots };

// A square picture `size` device-independent pixels wide.
QPixmap weatherIcon(WeatherIcon icon, int size, qreal pixelRatio);

} // namespace qx
