// Drawing for the Trajectories window and its report: shot paths on the grid, the
// target marker (a small red and white target), the title picture and the angle
// indicator, on any Surface or painter so screen and paper share them.
#pragma once

#include "sims/trajectories/trajectory_effects.h"

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

namespace qx {
class Surface;
}

namespace qx {

// The colour of the shot paths (palette blue).
QColor pathColour();

// Gives a grid picture its coordinate system: x 0..1000 ft left to right, y 500..0 ft
// top to bottom, so the launch point is the lower-left corner.
void scaleGrid(Surface& grid);

// A shot's path: a dot at the origin, then segments through the points (grid feet).
void drawPath(Surface& grid, const DrawPath& path);

// The target marker filling `box` (device-independent units of the painter).
void paintMarker(QPainter& painter, const QRectF& box);
// The marker as an image `pixels` square with a transparent background.
QImage markerImage(int pixels);

// The title picture: a small arc of a shot landing on a target, on a white picture.
void drawTitlePicture(Surface& picture);

// The angle indicator: the picture in twips with y growing downward, reference lines
// along its left and bottom edges, and the launch direction from the lower-left corner,
// `length` twips long.
void drawAngleIndicator(Surface& picture, double length, int angle);

} // namespace qx
