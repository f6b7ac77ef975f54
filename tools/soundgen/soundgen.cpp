// Writes the suite's sound files into the folder named on the command line:
//   qx_soundgen <folder>
#include "sounds.h"

#include <cstdio>
#include <fstream>
#include <string>

// Renders the recipes one after another and stops at the first file that cannot be written,
// leaving the earlier ones in place. The folder must already exist, since opening a stream does
// not create it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const soundgen::SoundRecipe& recipe : soundgen::allSounds()) {
        const std::vector<std::uint8_t> bytes = soundgen::waveFile(recipe.make());
        const std::string path = folder + "/" + recipe.fileName;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // A failed open also leaves the stream in a failed state.
        if (!out) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
