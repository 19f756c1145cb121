#pragma once
// The key rules of the five-tone dialogs' text boxes that only they use,
// applied with the kit's FilterKey (forms/textkeys.h, which holds the shared
// ones); a box's input guard takes the rule's `keep`.
#include "forms/textkeys.h"

namespace rp {

inline constexpr KeyRule kCalledIdKeys{"0123456789A", "a"};  // "a" raised
inline constexpr KeyRule kMessageKeys{"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", kLowerLetters};
// The information name: only non-ASCII codes are swallowed; its input
// guard still decides what a paste brings.
inline constexpr KeyRule kLatinKeys{kPrintableChars, {}, true};

}  // namespace rp
