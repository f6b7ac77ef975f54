// What Quorvex does before it opens a window: answers --help and --version on the
// terminal, refuses unknown options, and says plainly when there is no desktop to show
// its windows on.
#pragma once

#include <optional>

namespace qx {

// Returns the exit status when the program should end now, or nothing to go on.
std::optional<int> handleCommandLine(int argc, char** argv);

// Quiets the sound back end's start-up complaints when there is no sound server; every
// other message still reaches the terminal.
void installQuietMessageHandler();

} // namespace qx
