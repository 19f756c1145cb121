#pragma once
// Rows of one-character text boxes that together hold one text (a channel's
// name, the power-on text). The user types into a row as into one box: each
// box selects its whole text whenever it takes the focus, a character typed
// into a box replaces whatever the box held, selected or not, and the focus
// moves on to the next box as Tab would, so characters typed in a row fill
// the boxes one by one over the old text. The form puts the character into
// the box itself before it moves the focus, so no key can reach a box that
// still holds its old character, however fast the keys come.
#include <string_view>

#include "forms/formstate.h"

namespace rp {

// Declares `box` one box of such a row: one character at most, its whole
// text selected whenever it takes the focus (widgets/selectonentry.h).
void DeclareCharacterBox(ControlState& box);

// A key typed into a box of a row, the box keeping `chars` (printable ASCII
// characters). A character it keeps becomes the box's whole text; it and
// Enter are swallowed, and the answer is true: the form then moves the
// focus on as Tab does. Any other key goes through the common filter
// (forms/textkeys.h): the clipboard keys, non-ASCII and other printable
// characters swallowed, Backspace and the other control codes passing to
// the box (false).
bool TypeIntoCharacterBox(ControlState& box, int& keyAscii, std::string_view chars);

}  // namespace rp
