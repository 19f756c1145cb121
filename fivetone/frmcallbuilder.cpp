/*
 * Builds a five-tone special call in a dialog and writes it back into the owning Frm5Tone.
 * Form_Load fills the captions and lists and then calls Combo1_Click(1), which shows the frame for
 * the chosen call type. The two frames share one spot, and at most one of them is shown.
 * CommandOK_Click stores the separator, checks the called ID and composes the call. In
 * SpecialCallMode 1 or 2 the call goes into a PTT code box; in any other mode it goes into a
 * code-list entry and its grid row. Enter moves the focus through FocusNext, which runs LostFocus
 * as Tab does.
 */
#include "fivetone/frmcallbuilder.h"

#include <algorithm>
#include <vector>

#include "core/language.h"
#include "core/numtext.h"
#include "fivetone/frm5tone.h"
#include "fivetone/frm5tonecontrols.h"
#include "fivetone/keyfilters.h"
#include "fivetone/callcodes.h"
#include "fivetone/frmcallbuildercontrols.h"
#include "fivetone/valuelists.h"
#include "forms/formlanguage.h"
#include "forms/textkeys.h"

namespace rp {

using namespace callbuilder;

namespace {
// The order in which Enter walks the controls. It wraps from Cancel back to Entry, and FocusNext
// skips any control that cannot be reached.
const std::vector<std::string> kTabOrder = {Entry,        CallType,  CalledIds[0], Message,
                                            CalledIds[1], Separator, kOKButton,     kCancelButton};
}  // namespace

FrmCallBuilder::FrmCallBuilder(AppData& d, Frm5Tone& owner) : Form(kName), d_(d), owner_(owner) {
    State().tag = "[OPTION]60062";
    AddControls(State(), kControls);
    GuardTextBox(C(Message), kMessageKeys.keep, kEntryMessageMax);
    for (int i = 0; i < 2; ++i) {
        ControlState& id = C(CalledIds[i]);
        GuardTextBox(id, kCalledIdKeys.keep, kCalledIdLength);
        id.text = "12345";
    }
    // Every box selects its whole text whenever it takes the focus.
    C(CalledIds[0]).selectOnEntry = C(Message).selectOnEntry = C(CalledIds[1]).selectOnEntry =
        SelectOnEntry::OnFocus;
}

void FrmCallBuilder::Form_Load() {
    State().caption = GetLanguageOptionString(d_, "60062");
    C(EntryLabel).text = GetLanguageOptionString(d_, "60063");
    C(CallTypeLabel).text = GetLanguageOptionString(d_, "60064");
    C(DataMessageFrame).text = GetLanguageOptionString(d_, "60073");
    C(CallType).items = {C(DataMessageFrame).text, "ANI", "PTTID"};
    C(kOKButton).text = GetLanguageOptionString(d_, "60024");
    C(kCancelButton).text = GetLanguageOptionString(d_, "60025");
    C(CalledIdLabels[0]).text = C(CalledIdLabels[1]).text = GetLanguageOptionString(d_, "60076");
    C(SeparatorLabel).text = GetLanguageOptionString(d_, "60313");
    C(MessageLabel).text = GetLanguageOptionString(d_, "60077");
    // In the PTT modes the call goes into a code box, not a list entry, so the entry list is
    // hidden and its label names the target.
    if (owner_.SpecialCallMode == 1 || owner_.SpecialCallMode == 2) {
        C(EntryLabel).text = owner_.SpecialCallMode == 1 ? GetLanguageOptionString(d_, "60302")
                                                         : GetLanguageOptionString(d_, "60303");
        C(Entry).visible = false;
        // A PTT-ID code has 24 digits: "E1", the ID, "E" and two per character.
        C(Message).max = kPttMessageMax;
    }
    C(Separator).items = {GetLanguageOptionString(d_, "60318"), "A", "B", "C", "D", "E", "F"};
    InitSpecialLists();
    ShowSpecialSeparator();
    // The call type is set to item 0, and its click handler is called directly so the matching
    // frame is shown on load.
    SetListIndex(C(CallType), 0);
    Combo1_Click(1);
}

void FrmCallBuilder::InitSpecialLists() {
    ControlState& entries = C(Entry);
    // The list offers entries 0 to 99. The default is the owner grid's current row minus one,
    // because row 0 is the header: row 5 gives "4", and row 0 gives "0".
    entries.items = NumberItems(0, 99, 1);
    const int row = owner_.Grid().row;
    SetComboText(entries, row >= 1 ? std::to_string(row - 1) : "0");
}

void FrmCallBuilder::ShowSpecialSeparator() {
    // Both frames are hidden first, so only the chosen type's frame is shown afterwards; the PTTID
    // type shows neither frame.
    C(DataMessageFrame).visible = false;
    C(OwnIdCallFrame).visible = false;
    const Integer sep = d_.SetDataEdit.Tone5Data.Separator;
    // The stored separator, 0 to 15, is shown as one hex digit; 12 gives "C". A value outside that
    // range leaves the text empty.
    SetComboText(C(Separator), sep >= 0 && sep < 16 ? std::string(1, "0123456789ABCDEF"[sep]) : "");
}

void FrmCallBuilder::Combo1_Click(int index) {
    // Only the call-type list (index 1) switches the frames; a click on the entry list does
    // nothing here.
    if (index != 1) return;
    ShowSpecialSeparator();
    switch (C(CallType).index) {
    case SpecialDataMessage:
        C(DataMessageFrame).visible = true;
        break;
    case SpecialOwnIdCall:
        C(OwnIdCallFrame).text = C(CallType).SelectedItem();
        C(OwnIdCallFrame).visible = true;
        break;
    default:
        break;
    }
}

bool FrmCallBuilder::CheckCalledId(int index) {
    // The length is counted in Latin-1 bytes, so each non-ASCII character counts as one.
    if (Utf8ToLatin1(C(CalledIds[index]).text).size() >= static_cast<std::size_t>(kCalledIdLength))
        return true;
    // A short ID shows message 900C and returns false, which makes CommandOK_Click stop with the
    // dialog still open.
    d_.Ui.Notify->Show(GetLanguageMsgString(d_, "900C"), MsgIcon::None, MsgButtons::Ok, "");
    return false;
}

void FrmCallBuilder::Text1_LostFocus(int index, const std::string& next) {
    // Cancel needs no ID, and OK checks the ID itself: one message, not two.
    if (next == kCancelButton || next == kOKButton) return;
    CheckCalledId(index);
}

void FrmCallBuilder::CommandOK_Click() {
    Tone5DataRec& t = d_.SetDataEdit.Tone5Data;
    const ControlState& sepList = C(Separator);
    const int p = sepList.index;
    // Item 0 means no separator and stores 0. Any other item stores the hex value of its letter,
    // so "C" stores 12; the letter itself is also passed on to the composers.
    t.Separator = static_cast<Integer>(p >= 1 ? HexDigitValue(sepList.SelectedItem()[0]) : 0);
    const std::string separator = p >= 1 ? sepList.SelectedItem() : "";

    const int kind = C(CallType).index;
    // Each kind checks only the box in its own frame. PTTID checks neither box and takes its ID
    // from box 0.
    if (kind == SpecialDataMessage && !CheckCalledId(0)) return;
    if (kind == SpecialOwnIdCall && !CheckCalledId(1)) return;
    const std::string calledId = Utf8ToLatin1(C(CalledIds[kind == SpecialOwnIdCall ? 1 : 0]).text);
    std::string message = Utf8ToLatin1(C(Message).text);
    // The message is cut to the box's limit, which Form_Load lowers to kPttMessageMax in the PTT
    // modes.
    message.resize(std::min<std::size_t>(message.size(), static_cast<std::size_t>(C(Message).max)));
    const std::string own = Utf8ToLatin1(owner_.C(fivetone::OwnId).text);

    const Integer mode = owner_.SpecialCallMode;
    if (mode == 1 || mode == 2) {
        // Mode 1 fills PttCodes[0] and mode 2 fills PttCodes[1]. The call is composed in Latin-1
        // and turned back into UTF-8 for the box.
        owner_.C(fivetone::PttCodes[mode - 1]).text =
            Latin1ToUtf8(ComposePttSpecialCall(kind, calledId, separator, message, own));
        Unload();
        return;
    }
    const int entry = C(Entry).index;
    // With no entry selected (index -1), or one beyond the code list, nothing is written and the
    // dialog stays open.
    if (entry < 0 || entry >= static_cast<int>(t.Codes.size())) return;
    const EntrySpecialCall call = ComposeEntrySpecialCall(kind, calledId, separator, message, own,
                                                          GetLanguageOptionString(d_, "60084"));
    Tone5CodeRec& e = t.Codes[static_cast<std::size_t>(entry)];
    e.Code.Set(call.code);
    // CodeLen is capped at kTone5CodeMax, and Empty is set when the composed code is empty.
    e.CodeLen = static_cast<Byte>(std::min<std::size_t>(call.code.size(), kTone5CodeMax));
    e.Empty = call.code.empty() ? 1 : 0;
    TextGrid& grid = owner_.Grid();
    // Grid row 0 is the header, so entry 4 is row 5. Cells are counted row by row: with 5 columns,
    // column 2 of row 5 is cell 27.
    const int row = entry + 1;
    grid.SetCell(row * grid.Cols() + 2, call.cell);
    grid.SetCell(row * grid.Cols() + 1, C(CallType).SelectedItem());
    Unload();
}

void FrmCallBuilder::CommandCancel_Click() { Unload(); }

void FrmCallBuilder::FocusNext(const std::string& from) {
    auto it = std::find(kTabOrder.begin(), kTabOrder.end(), from);
    if (it == kTabOrder.end()) return;
    // A control can be reached only if it is visible and enabled and its frame is shown; the
    // frames' own visibility decides whether the boxes inside them count.
    auto reachable = [&](const std::string& n) {
        if (!C(n).visible || !C(n).enabled) return false;
        if (n == CalledIds[0] || n == Message) return C(DataMessageFrame).visible;
        if (n == CalledIds[1]) return C(OwnIdCallFrame).visible;
        return true;
    };
    // Steps start at 1 so the control being left is never chosen. If nothing else can be reached,
    // the focus stays where it is.
    for (std::size_t step = 1; step < kTabOrder.size(); ++step) {
        const std::string& n = kTabOrder[(static_cast<std::size_t>(it - kTabOrder.begin()) + step) % kTabOrder.size()];
        if (reachable(n)) {
            if (LostFocus(from, n)) State().focus = n;  // as the Tab key
            return;
        }
    }
}

void FrmCallBuilder::Text1_KeyPress(int index, int& key) {
    if (key == kKeyReturn) {
        // Enter is swallowed so it never reaches the box; it only moves the focus on.
        key = 0;
        FocusNext(CalledIds[index]);
        return;
    }
    key = FilterKey(key, kCalledIdKeys);
}

void FrmCallBuilder::Text2_KeyPress(int& key) {
    if (key == kKeyReturn) {
        key = 0;
        FocusNext(Message);
        return;
    }
    key = FilterKey(key, kMessageKeys);
}

void FrmCallBuilder::Click(const std::string& control) {
    ControlState& c = C(control);
    // A combo's index is applied again before its handler runs, so the handler reads the new
    // choice.
    if (c.kind == ControlKind::ComboBox) SetListIndex(c, c.index);
    if (control == Entry) Combo1_Click(0);
    else if (control == CallType) Combo1_Click(1);
    else if (control == kOKButton) CommandOK_Click();
    else if (control == kCancelButton) CommandCancel_Click();
}

void FrmCallBuilder::KeyPress(const std::string& control, int& keyAscii) {
    // IndexOf gives -1 for names outside the array, so the message box falls through to the next
    // test.
    if (int i = CalledIds.IndexOf(control); i >= 0) Text1_KeyPress(i, keyAscii);
    else if (control == Message) Text2_KeyPress(keyAscii);
}

void FrmCallBuilder::GotFocus(const std::string& control) { State().focus = control; }

bool FrmCallBuilder::LostFocus(const std::string& control, const std::string& next) {
    if (int i = CalledIds.IndexOf(control); i >= 0) Text1_LostFocus(i, next);
    // Leaving a box is never refused; a short ID only brings up the message.
    return true;
}

}  // namespace rp
