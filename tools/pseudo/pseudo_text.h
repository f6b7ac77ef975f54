// The pseudo-language the tests run the windows in: every text lengthened by 40 % and
// marked at both ends, its letters accented, so that a text left in English (one that
// misses tr()) and a text that does not fit its place are both easy to see and to find:
// "Start" becomes "[!!Ŝţàŕţ~~!!]". Placeholders (%1, %n, %L1), HTML tags and entities,
// escapes and the "&" of an access key are kept as they are.
#pragma once

#include <QString>

namespace qx {

inline constexpr char16_t kPseudoOpen[] = u"[!!";
inline constexpr char16_t kPseudoClose[] = u"!!]";

QString pseudoText(const QString& english);

} // namespace qx
