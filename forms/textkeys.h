#pragma once
// The key filters of the text boxes: one kit every form builds its filters
// from. A box's KeyRule says which printable characters it takes; FilterKey
// applies the part every box shares:
//   3, 22, 24 (Ctrl+C, Ctrl+V, Ctrl+X)  swallowed, unless the rule takes them
//   outside 0..127 (non-ASCII)           swallowed
//   0..31 and 127 (Backspace, Enter)     pass: what Enter does is the form's
//   32..126                              kept when the rule keeps it, a letter
//                                        the rule raises as its capital, any
//                                        other swallowed
// A swallowed key becomes 0. The box's guard (GuardTextBox, with the rule's
// `keep`) makes sure paste, drops and input-method text cannot bring in what
// typing cannot; the Qt binder turns it into an input guard
// (widgets/inputguard.h). Only widgets/ maps Qt's keys to these codes.
#include <string>
#include <string_view>

#include "forms/formstate.h"

namespace rp {

struct KeyRule {
    std::string_view keep;        // the printable characters kept as typed
    std::string_view raise = {};  // lower-case letters that arrive as their capitals
    bool clipboardKeys = false;   // Ctrl+C, Ctrl+V and Ctrl+X pass as well
};

namespace textkeys_detail {

// The printable ASCII characters (32..126) but those in `except`, in code
// order.
struct PrintableSet {
    char chars[95]{};
    std::size_t size = 0;
    constexpr explicit PrintableSet(std::string_view except) {
        for (int c = 32; c < 127; ++c)
            if (except.find(static_cast<char>(c)) == std::string_view::npos) chars[size++] = static_cast<char>(c);
    }
    constexpr std::string_view View() const { return {chars, size}; }
};

inline constexpr PrintableSet kEvery{""};
inline constexpr PrintableSet kRadioText{"\\~"};

}  // namespace textkeys_detail

inline constexpr std::string_view kDigitChars = "0123456789";
// Digits and the decimal point: the frequency and tone boxes.
inline constexpr std::string_view kFrequencyChars = "0123456789.";
inline constexpr std::string_view kLowerLetters = "abcdefghijklmnopqrstuvwxyz";
// Every printable ASCII character.
inline constexpr std::string_view kPrintableChars = textkeys_detail::kEvery.View();
// The radio's character set: every printable ASCII character but "\" and "~".
inline constexpr std::string_view kRadioTextChars = textkeys_detail::kRadioText.View();

// The rules many boxes share.
inline constexpr KeyRule kDigitKeys{kDigitChars};
inline constexpr KeyRule kFrequencyKeys{kFrequencyChars};
inline constexpr KeyRule kHexKeys{"0123456789ABCDEF", "abcdef"};  // "a".."f" raised
inline constexpr KeyRule kRadioTextKeys{kRadioTextChars};
inline constexpr KeyRule kAsciiKeys{kPrintableChars};

// Every printable ASCII character (32..126) but those in `except`.
std::string PrintableAscii(std::string_view except = {});

// The code `key` becomes in a box with `rule` (the table above).
int FilterKey(int key, const KeyRule& rule);

// FilterKey in place, for a box that keeps `allowed` and raises nothing.
void FilterTextKey(int& keyAscii, std::string_view allowed);

// Guards a text box: it takes only `allowed` (inputChars), at most
// `maxLength` characters (0: no limit), and shows no context menu
// (HookTextMenu).
void GuardTextBox(ControlState& box, std::string_view allowed, int maxLength);

// A text put into a box by code: cut to the box's length, as the box
// would cut it.
void SetBoxText(ControlState& box, std::string text);

}  // namespace rp
