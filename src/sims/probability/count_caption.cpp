// Filling a caption's count.
#include "sims/probability/count_caption.h"

namespace qx {

std::string fillCount(const char* text, int count) {
    std::string filled = text;
    const std::size_t at = filled.find("%1");
    if (at != std::string::npos) filled.replace(at, 2, std::to_string(count));
    return filled;
}

} // namespace qx
