/*
 * Declares and drives the one-character boxes of a row: a typed character becomes the box's whole
 * text, and the form moves the focus on.
 */
#include "forms/characterboxes.h"

#include <string>

#include "forms/textkeys.h"

namespace rp {

void DeclareCharacterBox(ControlState& box) {
    box.max = 1;
    box.selectOnEntry = SelectOnEntry::OnFocus;
}

bool TypeIntoCharacterBox(ControlState& box, int& keyAscii, std::string_view chars) {
    if (keyAscii == kKeyReturn) {
        keyAscii = 0;
        return true;
    }
    FilterTextKey(keyAscii, chars);
    // Keys that the filter swallowed (now 0), control codes such as Backspace and non-ASCII codes
    // return false, so the box handles them itself.
    if (keyAscii < 32 || keyAscii > 126) return false;
    box.text = std::string(1, static_cast<char>(keyAscii));
    keyAscii = 0;
    return true;
}

}  // namespace rp
