/*
 * Applies the key rules of textkeys.h: FilterKey maps a typed code to itself, its capital or 0.
 * GuardTextBox and SetBoxText set the guard and the length limit that the binder enforces.
 */
#include "forms/textkeys.h"

#include "forms/formlanguage.h"

namespace rp {

std::string PrintableAscii(std::string_view except) {
    return std::string(textkeys_detail::PrintableSet(except).View());
}

int FilterKey(int key, const KeyRule& rule) {
    const bool clipboard = key == kKeyCtrlC || key == kKeyCtrlV || key == kKeyCtrlX;
    // Clipboard codes are tested first because 3, 22 and 24 would otherwise pass as control keys.
    if (clipboard) return rule.clipboardKeys ? key : 0;
    if (key < 0 || key > 127) return 0;
    if (key < 32 || key == 127) return key;
    const char c = static_cast<char>(key);
    // raise is checked before keep; with kHexKeys, 'b' (98) becomes 98-97+65 = 66, 'B'.
    if (rule.raise.find(c) != std::string_view::npos) return key - 'a' + 'A';
    return rule.keep.find(c) != std::string_view::npos ? key : 0;
}

void FilterTextKey(int& keyAscii, std::string_view allowed) { keyAscii = FilterKey(keyAscii, KeyRule{allowed}); }

void GuardTextBox(ControlState& box, std::string_view allowed, int maxLength) {
    box.inputChars = std::string(allowed);
    box.max = maxLength;
    HookTextMenu(box);
}

void SetBoxText(ControlState& box, std::string text) {
    // Boxes hold ASCII input; a text from the data is cut by characters.
    if (box.max > 0) {
        std::size_t chars = 0, i = 0;
        for (; i < text.size(); ++i) {
            // Only UTF-8 lead bytes are counted. The loop stops at the lead byte of character
            // max+1, so no kept character loses its continuation bytes.
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                if (chars == static_cast<std::size_t>(box.max)) break;
                ++chars;
            }
        }
        text.resize(i);
    }
    box.text = std::move(text);
}

}  // namespace rp
