// Captions that carry a running count ("Totals For 7 Flips"). A model keeps such a
// caption as a text with "%1" where the count goes, marked for translation, so the page
// can translate the text first and then put the count in; the model's own English
// caption is the same text filled here.
#pragma once

#include <string>

namespace qx {

// `text` with its "%1" replaced by `count` in digits.
std::string fillCount(const char* text, int count);

} // namespace qx
