// Showing a finished pendulum frame: its hidden twin copied onto the visible picture.
#pragma once

namespace qx {

class TwinPicture;

namespace pendulum_drawing {

// The whole hidden buffer copied onto the visible picture in one block, which then
// repaints. Unlike TwinPicture::present() it leaves the buffer's painter open for the
// next frame, and copies the image memory straight across when the two images are laid
// out alike: the two painters a tick otherwise begins and ends cost the running program
// about half as much as the copy itself.
void presentFrame(TwinPicture& twin);

} // namespace pendulum_drawing
} // namespace qx
