// Screen readers meet each of the suite's windows as a frame (a top-level window of its
// own), not as an unnamed filler: Qt gives that role only to main windows and dialogs.
// The kit's spin buttons are spin boxes, its pictures images, and its scroll bars report
// the values the windows show.
#pragma once

namespace qx {

// Installs the accessibility factory that does it; call once after QApplication exists.
void installWindowAccessibility();

} // namespace qx
