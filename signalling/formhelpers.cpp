/*
 * Implements the signalling forms' shared helpers: a list test by control kind, and key filters
 * that are each one FilterKey call with its own allowed characters.
 */
#include "signalling/formhelpers.h"

#include "forms/textkeys.h"

namespace rp {

bool IsList(const Form& form, const std::string& control) {
    // Has is checked first, so a name the form does not hold answers false before C looks it up.
    return form.State().Has(control) && form.C(control).kind == ControlKind::ComboBox;
}

// The rule's second string holds the lower-case keys that are accepted; per the header they arrive
// upper case.
int DtmfCodeKey(int key) { return FilterKey(key, KeyRule{"0123456789*#ABCD", "abcd"}); }

int DigitKey(int key) { return FilterKey(key, kDigitKeys); }

int ToneKey(int key) { return FilterKey(key, kFrequencyKeys); }

int MskIdKey(int key) { return FilterKey(key, KeyRule{"0123456789A", "a"}); }

int AsciiKey(int key) { return FilterKey(key, kAsciiKeys); }

int EncodeNameKey(int key) { return FilterKey(key, kRadioTextKeys); }

}  // namespace rp
