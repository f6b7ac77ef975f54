// The recipes of the suite's sounds, one function per shipped wave file.
#pragma once

#include "synth.h"

#include <string>
#include <vector>

namespace soundgen {

struct SoundRecipe {
    std::string fileName;
    Track (*make)();
};

// Every shipped sound, by the file name the windows load it under.
const std::vector<SoundRecipe>& allSounds();

} // namespace soundgen
