// Ending the process once main's own objects are gone, without the destructors of the
// libraries' global objects: Qt Multimedia's PulseAudio engine, torn down there while the
// sound server's thread still runs, aborts the process now and then (an assertion inside
// the PulseAudio client library) after everything was saved. Sanitizer builds end as usual,
// so the leak check at exit still runs.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace qx {

[[noreturn]] inline void exitWithoutLibraryTeardown(int status) {
#if defined(__SANITIZE_ADDRESS__)
    std::exit(status);
#else
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}

} // namespace qx
