/*
 * Edits one channel. LoadEditData copies the record into d_.EditFreData, from the preset list or
 * the memory list, and ShowEditData fills the controls from it. Click, tick and change rules then
 * switch lists and controls on and off as the user works. OK runs in two steps: EvaluateChEditOK
 * turns the form state into an outcome, and CommitOutcome writes that outcome into the preset or
 * memory list and redraws the grid. sqlModeItems_ maps each item of the visible squelch list to a
 * squelch mode number, and BankListFilling mutes the bank-tick rule while the dialog sets the
 * ticks itself.
 */
#include "channels/frmchedit.h"

#include <algorithm>
#include <optional>

#include "channels/cheditkeys.h"
#include "channels/frmcheditcontrols.h"
#include "core/banks.h"
#include "core/channelrecord.h"
#include "core/channelstore.h"
#include "core/conversions.h"
#include "core/language.h"
#include "core/listutils.h"
#include "core/numtext.h"
#include "core/repair.h"
#include "forms/characterboxes.h"
#include "forms/formlanguage.h"
#include "forms/taborder.h"
#include "forms/textkeys.h"

namespace rp {

const LangTexts kMsgChannelNull = {"", "Channel can't be null!", "信道不能为空！"};

namespace {

// ShowEnabling treats a stored RX text equal to this, or an empty one, as a channel without a
// frequency.
constexpr const char* kEmptyRx = "FFFFFFFFF";

// The text boxes, all without a context menu while the dialog is open.
const std::string kTextBoxes[] = {
    chedit::RxFreq,        chedit::OffsetFreq,    chedit::EntryBoxes[2], chedit::EntryBoxes[3],
    chedit::EntryBoxes[4], chedit::EntryBoxes[5], chedit::EntryBoxes[6], chedit::EntryBoxes[7],
    chedit::TxFreq,        chedit::PttIdCode,     chedit::OwnCtcss,
};

// The controls the RX box switches on and off, besides the tone and code
// lists, PttIdCode, PttIdDecode and TwoToneDecode, which have rules of
// their own.
const std::string kChannelControls[] = {
    chedit::TxFreq,        chedit::OffsetFreq,    chedit::EntryBoxes[2], chedit::EntryBoxes[3],
    chedit::EntryBoxes[4], chedit::EntryBoxes[5], chedit::EntryBoxes[6], chedit::EntryBoxes[7],
    chedit::Step,          chedit::Bandwidth,     chedit::Power,         chedit::Signalling,
    chedit::DecodeType,    chedit::Scrambler,     chedit::DtmfPttId,     chedit::FiveTonePttId,
    chedit::SqlModes,      chedit::EncodeType,    chedit::ExtraDisplay,  chedit::BusyLock,
    chedit::SqlLevel,      chedit::TxInhibit,     chedit::Reverse,       chedit::TalkAround,
    chedit::Compander,     chedit::ScanSkip,      chedit::OffsetDir,     chedit::OwnCtcss,
    chedit::Banks,
};
// Each of these lists is shown only with its type or signalling, and SetControlsByFre enables each
// one only while it is visible.
const char* const kToneAndCodeLists[] = {
    chedit::DecodeCtcss, chedit::EncodeCtcss,  chedit::DecodeDcs, chedit::EncodeDcs,      chedit::DtmfCode,
    chedit::TwoToneCode, chedit::FiveToneCode, chedit::MskGroup,  chedit::DecodeInverted, chedit::EncodeInverted,
};

// The position of a list's chosen item; no item chosen counts as 0.
int Position(const ControlState& c) { return c.index < 0 ? 0 : c.index; }
int Tick(const ControlState& c) { return FlagToCheckValue(c.value); }
// The chosen item's text as a whole number; no item chosen gives 0.
int ItemNumber(const ControlState& c, int notANumber) {
    // No chosen item gives 0. An item whose text is not a number gives notANumber, and an item
    // "12" gives 12.
    if (c.index < 0) return 0;
    return static_cast<int>(ValLngDef(c.SelectedItem(), notANumber));
}

// A new memory channel before the controls fill it: every byte zero but its
// number and in-use flag (the controls then set every field they show).
FreDataRec ZeroChannelRecord(int n) {
    FreDataRec r;
    // Every other field keeps the default FreDataRec value until BuildChEditRecord writes over it.
    r.No = static_cast<Integer>(n);
    r.Used = 1;
    return r;
}

// The preset record at 1-based position n of list kind, nullptr when none.
FreDataRec* PresetRecord(AppData& d, int kind, int n) {
    // The position is 1-based, so n = 1 is element 0. Zero, a negative n or an n past the end
    // gives nullptr.
    auto pick = [n](auto& list) -> FreDataRec* {
        return n >= 1 && n <= static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(n - 1)]
                                                              : nullptr;
    };
    switch (kind) {
        case ListGMRS: return pick(d.WorkData.GMRSFreData);
        case ListMURS: return pick(d.WorkData.MURSFreData);
        case ListWeather: return pick(d.WorkData.WXFreData);
        default: return nullptr;
    }
}

// The preset kinds are the list kinds numbered from ListGMRS to ListWeather, both included.
bool IsPresetList(int kind) { return kind >= ListGMRS && kind <= ListWeather; }

}  // namespace

// The squelch modes on offer: 0 always, 1 with a tone, 2 with signalling, and 3 and 4 only with
// both. For example, a tone without signalling gives {0, 1}. ReShowSqlModeList keeps the result in
// sqlModeItems_.
std::vector<int> SqlModesFor(bool toneSet, bool signallingSet) {
    if (toneSet && signallingSet) return {0, 1, 2, 3, 4};
    if (toneSet) return {0, 1};
    if (signallingSet) return {0, 2};
    return {0};
}

// Pads on the right with '0' to five characters, so "12" becomes "12000" and "" becomes "00000". A
// longer code is returned unchanged.
std::string PadPttIdCode(std::string_view code) {
    std::string s(code);
    while (s.size() < 5) s += '0';
    return s;
}

// ---- storing ------------------------------------------------------------------

namespace {

// Whether OK writes the field of `control`: its Tag may lock it for the
// list kind.
bool FieldEditable(int kind, const FormState& s, const std::string& control) {
    // The -1 goes to IsRadioFieldEditable as it is. An answer of 0 means the control's Tag locks
    // the field, and the base record keeps its value.
    return IsRadioFieldEditable(kind, -1, s[control].tag) != 0;
}

// The step, the frequencies and the name. The step comes first: the TX
// frequency is put in band by it. The band checks warn in the order RX, TX,
// offset.
void StoreFrequenciesAndName(AppData& d, int kind, const FormState& s, ChEditStored& st) {
    FreDataRec& r = st.record;
    auto editable = [&](const std::string& control) { return FieldEditable(kind, s, control); };

    // The texts start as the boxes' own text, so a locked field echoes back unchanged through
    // ShowStoredTexts.
    st.rxText = s[chedit::RxFreq].text;
    st.offsetText = s[chedit::OffsetFreq].text;
    st.offsetDir = s[chedit::OffsetDir].index;

    if (editable(chedit::Step)) r.Step = static_cast<Integer>(Position(s[chedit::Step]));
    // SetRxFreData writes the RX field and returns the text the RX box shows after OK.
    if (editable(chedit::RxFreq)) st.rxText = SetRxFreData(d, r, st.rxText, true);
    // The tag of the first name box alone decides whether the name is written. An empty box adds a
    // space, so boxes "A", "B" and four empty ones give "AB" followed by four spaces.
    if (editable(chedit::EntryBoxes[chedit::kNameBoxFirst])) {
        std::string name;
        for (int i = chedit::kNameBoxFirst; i <= chedit::kNameBoxLast; ++i) {
            std::string c = Utf8ToLatin1(s[chedit::EntryBoxes[i]].text);
            name += c.empty() ? " " : c;
        }
        r.Name.Set(name);
    }
    if (editable(chedit::TxFreq)) {
        // An empty TX box is simplex; without an RX frequency no offset is left.
        const std::optional<FreUnits> rx = FreTextToUnits(st.rxText);
        const std::string& txBox = s[chedit::TxFreq].text;
        // An empty TX box makes TX equal RX, so the offset comes out as zero.
        const std::optional<FreUnits> tx = txBox.empty() ? rx : FreUnitsInBandBy(d, txBox, false, true);
        // OffsetBetween gives both the size and the direction of the offset. When RX or TX does
        // not parse, the default FreOffset is used.
        const FreOffset o = rx && tx ? OffsetBetween(*rx, *tx) : FreOffset{};
        st.offsetDir = o.dir;
        // With TX editable, the offset box and direction list are replaced by values derived from
        // RX and TX, so a typed offset has no effect.
        st.offsetText = FreUnitsText(o.offset, kOffsetWholeDigits);
        r.OffsetDir = static_cast<Integer>(st.offsetDir);
        if (rx)
            SetOffsetFreData(d, r, o.offset, *rx, true);
        else
            r.OffsetFre.Set(kNoOffsetFre);
    }
}

// The lists, ticks and codes the controls show.
void StoreChannelChoices(int kind, const FormState& s, FreDataRec& r) {
    auto editable = [&](const std::string& control) { return FieldEditable(kind, s, control); };
    // Both helpers skip fields the list kind locks, which keeps the base record's value for them.
    auto position = [&](const char* control, Integer& field) {
        if (editable(control)) field = static_cast<Integer>(Position(s[control]));
    };
    auto tick = [&](const char* control, Integer& field) {
        if (editable(control)) field = static_cast<Integer>(Tick(s[control]));
    };
    position(chedit::Bandwidth, r.WN);
    position(chedit::Power, r.Power);
    position(chedit::DecodeType, r.DeCTCType);
    position(chedit::EncodeType, r.EnCTCType);
    position(chedit::Scrambler, r.Scrambler);
    position(chedit::DtmfPttId, r.DTMFPttID);
    position(chedit::FiveTonePttId, r.Tone5PttID);
    // The visible squelch list offers a subset; the full list remembers the mode.
    if (editable(chedit::SqlModes))
        r.SqlMode = static_cast<Integer>(s[chedit::SqlModes].index < 0 ? 0 : Position(s[chedit::AllSqlModes]));
    {
        int p = Position(s[chedit::ExtraDisplay]);  // the list offers no value 3
        r.ExtraDisplay = static_cast<Integer>(p <= 2 ? p : p + 1);
    }
    position(chedit::BusyLock, r.BusyLock);
    position(chedit::SqlLevel, r.SqlLevel);
    // The signalling type is looked up by the chosen item's text.
    if (editable(chedit::Signalling)) r.OptSig = GetOptSigType(s[chedit::Signalling].SelectedItem());
    if (editable(chedit::TwoToneDecode)) {
        const ControlState& c = s[chedit::TwoToneDecode];
        // The list shows 1-based numbers and the record holds them 0-based: item "3" stores 2.
        // Text that is not a number counts as 1, which stores 0.
        r.Tone2Decode = static_cast<Integer>(c.index < 0 ? 0 : ValLngDef(c.SelectedItem(), 1) - 1);
    }
    tick(chedit::TxInhibit, r.TxForbid);
    position(chedit::DecodeCtcss, r.DeCTCSS);
    position(chedit::EncodeCtcss, r.EnCTCSS);
    position(chedit::DecodeDcs, r.DeDCS);
    position(chedit::EncodeDcs, r.EnDCS);
    tick(chedit::DecodeInverted, r.DeDCSInvert);
    tick(chedit::EncodeInverted, r.EnDCSInvert);
    position(chedit::DtmfCode, r.DTMFCode);
    // These three are written without a tag check, from the item's text. No chosen item stores 0.
    r.Tone2Code = static_cast<Integer>(ItemNumber(s[chedit::TwoToneCode], 0));
    r.Tone5Code = static_cast<Integer>(ItemNumber(s[chedit::FiveToneCode], 0));
    r.MSKGroup = static_cast<Integer>(ItemNumber(s[chedit::MskGroup], 0));
    tick(chedit::Reverse, r.Reverse);
    tick(chedit::TalkAround, r.TalkAround);
    tick(chedit::Compander, r.Compander);
    tick(chedit::ScanSkip, r.ScanSkip);
    tick(chedit::PttIdDecode, r.PttIDDecode);
    // The code is always stored padded to five characters.
    r.PttIDCode.Set(Utf8ToLatin1(PadPttIdCode(s[chedit::PttIdCode].text)));
}

}  // namespace

// Starts from base, so every field the locks skip keeps base's value. The CTCSS text is checked
// even when the field is locked.
ChEditStored BuildChEditRecord(AppData& d, const FormState& s, const FreDataRec& base) {
    ChEditStored st;
    st.record = base;
    const int kind = d.ShowListType;
    StoreFrequenciesAndName(d, kind, s, st);
    StoreChannelChoices(kind, s, st.record);

    st.ctcssText = CheckCTCSSText(s[chedit::OwnCtcss].text);
    if (FieldEditable(kind, s, chedit::OwnCtcss)) {
        // A text that does not parse falls back to 151.1. The value is stored in tenths, so "88.5"
        // becomes 885 and the fallback becomes 1511.
        std::optional<std::int64_t> tenths = RoundScaled(ParseNumber(st.ctcssText).value_or(151.1), 1);
        st.record.CustomCTCSS = static_cast<Integer>(tenths.value_or(1511));
    }
    return st;
}

// Decides what OK does and builds the record, but writes nothing into the channel lists;
// CommitOutcome does that. Each early return of o leaves its action at the default.
ChEditOutcome EvaluateChEditOK(AppData& d, const FormState& s) {
    ChEditOutcome o;
    const int n = d.EditChannelNo;
    o.channel = n;
    o.pttIdCode = PadPttIdCode(s[chedit::PttIdCode].text);
    auto refuse = [&](std::string message, const char* box) {
        o.action = ChEditAction::Refused;
        o.message = std::move(message);
        o.focus = box;
        return o;
    };

    // Preset channels skip the empty and numeric checks and always build on the existing preset
    // record.
    if (IsPresetList(d.ShowListType)) {
        const FreDataRec* target = PresetRecord(d, d.ShowListType, n);
        if (!target) return o;  // a position without record: nothing to store
        o.stored = BuildChEditRecord(d, s, *target);
        o.action = ChEditAction::Overwritten;
        return o;
    }

    if (n < 1 || n > kFreDataMax) return o;
    const std::string& rx = s[chedit::RxFreq].text;
    const std::string& tx = s[chedit::TxFreq].text;
    // An empty RX box refuses VFO channels first, then channels from ChPL1 on. Any lower channel
    // is deleted if it exists; otherwise the dialog just closes.
    if (rx.empty()) {
        if (n >= ChVFO1) return refuse(kMsgVfoNull, chedit::RxFreq);
        if (n >= ChPL1)
            return refuse(kMsgChannelNull[d.LanguageIndex == LangChinese ? 2 : 1], chedit::RxFreq);
        o.action = IsFreDataExist(d, n) ? ChEditAction::Deleted : ChEditAction::Closed;
        return o;
    }
    // An empty TX box passes this check and is later treated as simplex.
    if (!IsNumeric(rx)) return refuse(kNotNumericText, chedit::RxFreq);
    if (!tx.empty() && !IsNumeric(tx)) return refuse(kNotNumericText, chedit::TxFreq);

    // An existing record keeps every field the form does not write, PttIDOn among them, and is
    // marked in use. A new record takes PttIDOn from its tick, since StoreChannelChoices never
    // writes that field.
    const int i = FindFreDataIndex(d, n);
    FreDataRec base;
    if (i >= 0) {
        base = d.FreData[static_cast<std::size_t>(i)];
        base.Used = 1;
        o.action = ChEditAction::Overwritten;
    } else {
        base = ZeroChannelRecord(n);
        base.PttIDOn = static_cast<Integer>(Tick(s[chedit::PttIdOn]));
        o.action = ChEditAction::Appended;
    }
    o.stored = BuildChEditRecord(d, s, base);
    const ControlState& banks = s[chedit::Banks];
    // Copies as many bank ticks as both containers hold.
    for (std::size_t b = 0; b < o.banks.size() && b < banks.selected.size(); ++b) o.banks[b] = banks.selected[b];
    return o;
}

// ---- the form -------------------------------------------------------------------

FrmCHEdit::FrmCHEdit(AppData& d, MainWindowCalls& main) : Form(kName), d_(d), main_(main) {
    AddControls();
}

void FrmCHEdit::AddControls() {
    FormState& s = State();
    s.tag = "1300";
    // Builds the control state at once, in the constructor, before any load code runs.
    rp::AddControls(s, chedit::kControls);
    ControlState& bank = s[chedit::Banks];
    bank.multiSelect = true;
    // Items read "Bank 1" to "Bank N", with one false tick per item.
    for (int b = 1; b <= kBankCount; ++b) bank.items.push_back("Bank " + std::to_string(b));
    bank.selected.assign(kBankCount, false);
    // Every text box selects its whole text when the focus comes to it, the
    // dialog's own move on after Enter too; the name boxes, a row of
    // one-character boxes, whenever they take it.
    for (const std::string& box : kTextBoxes) s[box].selectOnEntry = SelectOnEntry::OnArrival;
    for (int i = chedit::kNameBoxFirst; i <= chedit::kNameBoxLast; ++i) DeclareCharacterBox(s[chedit::EntryBoxes[i]]);
}

void FrmCHEdit::Form_Load() {
    // Every text box takes only what its key filter lets through, and shows
    // no context menu while the dialog is open.
    for (const std::string& box : kTextBoxes) GuardTextBox(C(box), ChEditAllowedChars(box), C(box).max);
    // Channels above ChPU2 get no name, and FocusNext skips the hidden name boxes.
    if (d_.EditChannelNo > ChPU2) {
        C(chedit::NameLabel).visible = false;
        for (int i = chedit::kNameBoxFirst; i <= chedit::kNameBoxLast; ++i) C(chedit::EntryBoxes[i]).visible = false;
    }
    // Banks are shown only for memory channels up to ChMemLast outside the preset lists.
    C(chedit::Banks).visible = d_.EditChannelNo <= ChMemLast && !IsPresetList(d_.ShowListType);
    // Language and list filling come before LoadEditData, because showing the data selects items
    // in the filled lists.
    ChangShowByLanguage();
    InitShowList();
    LoadEditData();
}

void FrmCHEdit::Unloading() {
    for (const std::string& box : kTextBoxes) UnhookTextMenu(C(box));
}

void FrmCHEdit::LoadEditData() {
    // Bank ticks are edited in a temporary copy. Only CommitOutcome copies them back with
    // CopyTempToBank, so Cancel leaves the banks as they were.
    CopyBankToTemp(d_);
    const int n = d_.EditChannelNo;
    if (IsPresetList(d_.ShowListType)) {
        const FreDataRec* r = PresetRecord(d_, d_.ShowListType, n);
        // Both a preset position without a record and a memory channel without a record show
        // GetEmptyFreData.
        d_.EditFreData = r ? *r : GetEmptyFreData(d_, n);
    } else {
        const int i = FindFreDataIndex(d_, n);
        d_.EditFreData = i >= 0 ? d_.FreData[static_cast<std::size_t>(i)] : GetEmptyFreData(d_, n);
    }
    ShowEditData();
}

void FrmCHEdit::SelectIndex(const std::string& name, int index) {
    ControlState& c = C(name);
    const int size = static_cast<int>(c.items.size());
    // A stored value outside the list shows its first item.
    SetListIndex(c, index >= 0 && index < size ? index : (size > 0 ? 0 : -1));
}

void FrmCHEdit::SetTick(const std::string& name, int value) {
    ControlState& c = C(name);
    // A tick left unchanged runs no rule. A changed Reverse or TalkAround tick runs its click
    // rule, which clears the other tick and rebuilds the squelch list.
    if (c.value == value) return;
    c.value = value;
    if (name == chedit::Reverse) Check4_Click(0);
    if (name == chedit::TalkAround) Check4_Click(1);
}

void FrmCHEdit::SelectSqlMode(int mode) {
    int item = 0;
    // The last visible item carrying this mode is picked. No match picks item 0.
    for (std::size_t i = 0; i < sqlModeItems_.size(); ++i)
        if (sqlModeItems_[i] == mode) item = static_cast<int>(i);
    SelectIndex(chedit::SqlModes, item);
    // An empty sqlModeItems_ puts the full list on mode 0.
    SelectIndex(chedit::AllSqlModes, item < static_cast<int>(sqlModeItems_.size()) ? sqlModeItems_[item] : 0);
}

// A code list shows the stored entry by its text: the first entry when the
// entry is gone, no selection when the list is empty.
void FrmCHEdit::SetCodeList(const std::string& name, int value) {
    // The entry is found by its number as text, for example 5 becomes "5".
    SetComboText(C(name), std::to_string(value));
}

void FrmCHEdit::ShowEditData() {
    // The tone and code lists appear with their types.
    for (const char* name : kToneAndCodeLists) C(name).visible = false;
    for (const char* name : {chedit::PttIdOn, chedit::AllSqlModesLabel, chedit::AllSqlModes}) C(name).visible = false;

    ShowFrequenciesAndName();
    ShowChannelLists();
    ShowTicks();
    // The code and tone lists are filled after ShowChannelLists because its click rules reset them
    // to their first item. Filling them earlier would lose the stored entries.
    ShowSignallingCode();
    // Decode, then encode tone.
    ShowTone(false);
    ShowTone(true);
    // The channel's own CTCSS tone.
    C(chedit::OwnCtcss).text = FormatNumber(d_.EditFreData.CustomCTCSS / 10.0, "#.0");
    // Enabling runs last, because SetControlsByFre reads which lists are visible.
    ShowEnabling();
}

// The frequencies, the banks that hold the channel and its name.
void FrmCHEdit::ShowFrequenciesAndName() {
    const FreDataRec& r = d_.EditFreData;
    const StoredFre rx = ReadStoredFre(d_, r.RxFre.Trim());
    C(chedit::RxFreq).text = rx.text;
    SelectIndex(chedit::OffsetDir, r.OffsetDir);
    const StoredFre offset = ReadStoredOffset(d_, r.OffsetFre.Trim());
    C(chedit::OffsetFreq).text = offset.text;
    // The TX text is built from RX, the offset and the direction the list actually shows after
    // clamping.
    C(chedit::TxFreq).text = TxDisplayText(rx, offset, C(chedit::OffsetDir).index);
    // While the flag is set, ListBank_ItemCheck ignores the ticks set below and makes no full-bank
    // test.
    BankListFilling = true;
    BankList flags{};
    ShowTempBankList(d_, flags, d_.EditChannelNo);
    ControlState& bank = C(chedit::Banks);
    bank.selected.assign(flags.begin(), flags.end());
    BankListFilling = false;
    const std::string name = r.Name.Trim();
    // A name shorter than six characters leaves the remaining boxes empty.
    for (std::size_t j = 0; j < 6; ++j)
        C(chedit::EntryBoxes[chedit::kNameBoxFirst + static_cast<int>(j)]).text =
            j < name.size() ? Latin1ToUtf8(name.substr(j, 1)) : "";
}

// The lists, in the order their click rules expect: each rule sees the
// lists chosen before it.
void FrmCHEdit::ShowChannelLists() {
    FreDataRec& r = d_.EditFreData;
    // Step, bandwidth, power.
    SelectIndex(chedit::Step, r.Step);
    SelectIndex(chedit::Bandwidth, r.WN);
    // Any power above PowerLow is written back into EditFreData as PowerHigh.
    if (r.Power > PowerLow) r.Power = PowerHigh;
    SelectIndex(chedit::Power, r.Power);

    ShowSignallingType();

    // Tone types.
    SelectIndex(chedit::DecodeType, r.DeCTCType);
    // The click rules run in the same order as the user's clicks would: after the decode type,
    // then after the encode type, each showing the tone list of its type.
    Combo1_Click(5);
    SelectIndex(chedit::EncodeType, r.EnCTCType);
    Combo1_Click(10);

    // Scrambler and the PTT-IDs, which exclude each other.
    SelectIndex(chedit::Scrambler, r.Scrambler);
    SelectIndex(chedit::DtmfPttId, r.DTMFPttID);
    // The two PTT-ID lists exclude each other. When both stored values are nonzero, the five-tone
    // one is set second, so the DTMF list falls back to item 0.
    Combo1_Click(7);
    SelectIndex(chedit::FiveTonePttId, r.Tone5PttID);
    Combo1_Click(8);

    // Squelch mode, extra display, busy lock, squelch level, two-tone decode.
    SelectSqlMode(r.SqlMode);
    {
        const int v = r.ExtraDisplay;
        // Values 0 to 2 show as they are and values 4 to 10 show one lower, so 10 shows item 9.
        // Value 3, or any other value, shows item 0.
        SelectIndex(chedit::ExtraDisplay, v >= 0 && v <= 2 ? v : (v >= 4 && v <= 10 ? v - 1 : 0));
    }
    SelectIndex(chedit::BusyLock, r.BusyLock);
    SelectIndex(chedit::SqlLevel, r.SqlLevel);
    // Shown 1-based, so a stored 0 shows entry "1".
    SetCodeList(chedit::TwoToneDecode, r.Tone2Decode + 1);
}

// The signalling list by the stored type's name; the two-tone decode list
// is enabled for two-tone only.
void FrmCHEdit::ShowSignallingType() {
    const FreDataRec& r = d_.EditFreData;
    C(chedit::TwoToneDecode).enabled = false;
    ControlState& sig = C(chedit::Signalling);
    int item = 0;
    // The name table is indexed by the OptSig value itself. A name not found, or a type outside
    // this range, shows item 0.
    if (r.OptSig >= SigDTMF && r.OptSig <= SigMSK) {
        static const char* const kNames[] = {"", "DTMF", "2Tone", "5Tone", "MSK"};
        item = std::max(0, FindComboIndex(sig, FindComboItem(sig, kNames[r.OptSig]), 0));
    }
    SelectIndex(chedit::Signalling, item);
    // The signalling rule shows the code list of the type at its first item and rebuilds the
    // squelch list.
    Combo1_Click(4);
    if (sig.SelectedItem() == "2Tone") C(chedit::TwoToneDecode).enabled = true;
}

// The tick boxes and the PTT-ID code.
void FrmCHEdit::ShowTicks() {
    const FreDataRec& r = d_.EditFreData;
    // TX inhibit, reverse and talk-around (each excludes the other), then
    // the squelch list for the reverse shown. The stored mode is chosen again
    // now that the list follows the reverse tick.
    C(chedit::TxInhibit).value = FlagToCheckValue(r.TxForbid);
    SetTick(chedit::Reverse, FlagToCheckValue(r.Reverse));
    SetTick(chedit::TalkAround, FlagToCheckValue(r.TalkAround));
    // After the rebuild, the stored mode is chosen again only when the new list offers it.
    // Otherwise the rebuild's own choice stays.
    ReShowSqlModeList();
    for (int mode : sqlModeItems_)
        if (mode == r.SqlMode) SelectSqlMode(mode);

    C(chedit::Compander).value = FlagToCheckValue(r.Compander);
    C(chedit::ScanSkip).value = FlagToCheckValue(r.ScanSkip);
    C(chedit::PttIdDecode).value = FlagToCheckValue(r.PttIDDecode);
    C(chedit::PttIdCode).text = Latin1ToUtf8(r.PttIDCode.Trim());
}

// Enabling by the stored RX frequency, then the locks of the list kind.
void FrmCHEdit::ShowEnabling() {
    const std::string stored = d_.EditFreData.RxFre.Trim();
    if (!stored.empty() && stored != kEmptyRx)
        SetControlsByFre();
    else
        SetControlsByEmptyFre();
    // The list-kind locks come last, so they disable controls whatever the frequency enabled.
    SetEnabledByListType();
}

// Every code list holds its stored entry, shown or not, so an OK stores back
// what the record held; the list of the stored signalling is shown.
void FrmCHEdit::ShowSignallingCode() {
    const FreDataRec& r = d_.EditFreData;
    // The DTMF list is set by position, while the other three are found by their text.
    SelectIndex(chedit::DtmfCode, r.DTMFCode);
    SetCodeList(chedit::TwoToneCode, r.Tone2Code);
    SetCodeList(chedit::FiveToneCode, r.Tone5Code);
    SetCodeList(chedit::MskGroup, r.MSKGroup);
    // The PTT-ID tick is cleared first and takes the stored flag only for DTMF and five-tone.
    C(chedit::PttIdOn).value = 0;
    switch (r.OptSig) {
        case SigDTMF:
            C(chedit::DtmfCode).visible = true;
            C(chedit::PttIdOn).value = FlagToCheckValue(r.PttIDOn);
            break;
        case Sig2Tone: C(chedit::TwoToneCode).visible = true; break;
        case Sig5Tone:
            C(chedit::FiveToneCode).visible = true;
            C(chedit::PttIdOn).value = FlagToCheckValue(r.PttIDOn);
            break;
        case SigMSK: C(chedit::MskGroup).visible = true; break;
        default: break;
    }
}

// The tone lists hold the stored tone and code whatever the type; the list
// of the stored type is shown, with the inverted tick for DCS.
void FrmCHEdit::ShowTone(bool encode) {
    const FreDataRec& r = d_.EditFreData;
    const std::string ctcss = encode ? chedit::EncodeCtcss : chedit::DecodeCtcss;
    const std::string dcs = encode ? chedit::EncodeDcs : chedit::DecodeDcs;
    const std::string inverted = encode ? chedit::EncodeInverted : chedit::DecodeInverted;
    SelectIndex(ctcss, encode ? r.EnCTCSS : r.DeCTCSS);
    SelectIndex(dcs, encode ? r.EnDCS : r.DeDCS);
    C(inverted).value = FlagToCheckValue(encode ? r.EnDCSInvert : r.DeDCSInvert);
    const int type = encode ? r.EnCTCType : r.DeCTCType;
    // Any other type leaves both lists hidden, though each still holds its stored entry.
    if (type == CtcCTCSS) C(ctcss).visible = true;
    if (type == CtcDCS) {
        C(dcs).visible = true;
        C(inverted).visible = true;
    }
}

// ---- field rules ------------------------------------------------------------------

void FrmCHEdit::SetEnabledByListType() {
    // Only disables controls, never enables them. Every control whose Tag the list kind locks ends
    // up disabled.
    for (const std::string& name : State().Names()) {
        ControlState& c = C(name);
        if (IsRadioFieldEditable(d_.ShowListType, -1, c.tag) == 0) c.enabled = false;
    }
}

void FrmCHEdit::SetControlsByFre() {
    for (const std::string& name : kChannelControls) C(name).enabled = true;
    C(chedit::RxFreq).enabled = true;
    // The two-tone decode list is enabled only while two-tone signalling is chosen.
    C(chedit::TwoToneDecode).enabled = C(chedit::Signalling).SelectedItem() == "2Tone";
    for (const char* name : kToneAndCodeLists) C(name).enabled = C(name).visible;
    // The PTT-ID code and decode stay enabled only for channels up to ChPL2.
    const bool edgeOrMemory = d_.EditChannelNo <= ChPL2;
    C(chedit::PttIdCode).enabled = edgeOrMemory;
    C(chedit::PttIdDecode).enabled = edgeOrMemory;
}

void FrmCHEdit::SetControlsByEmptyFre() {
    for (const std::string& name : kChannelControls) C(name).enabled = false;
    for (const char* name : {chedit::PttIdCode, chedit::PttIdDecode, chedit::TwoToneDecode}) C(name).enabled = false;
    // Only the visible lists are disabled; the hidden ones keep whatever state they had.
    for (const char* name : kToneAndCodeLists)
        if (C(name).visible) C(name).enabled = false;
}

void FrmCHEdit::Text1_Change(int index) {
    // Only entry box 0, the RX box, reacts. Emptiness alone decides the enabling, with no numeric
    // check.
    if (index != 0) return;
    if (C(chedit::RxFreq).text.empty())
        SetControlsByEmptyFre();
    else
        SetControlsByFre();
}

void FrmCHEdit::Combo1_Click(int index) {
    switch (index) {
        case 4: {
            // Every code list and the PTT-ID tick are hidden first, then the list of the chosen
            // type is shown at its first item.
            for (const char* name :
                 {chedit::DtmfCode, chedit::TwoToneCode, chedit::FiveToneCode, chedit::MskGroup, chedit::PttIdOn})
                C(name).visible = false;
            C(chedit::TwoToneDecode).enabled = false;
            const std::string kind = C(chedit::Signalling).SelectedItem();
            std::string shown;
            if (kind == "DTMF") shown = chedit::DtmfCode;
            if (kind == "2Tone") {
                C(chedit::TwoToneDecode).enabled = true;
                shown = chedit::TwoToneCode;
            }
            if (kind == "5Tone") shown = chedit::FiveToneCode;
            if (kind == "MSK") shown = chedit::MskGroup;
            if (!shown.empty()) {
                ControlState& c = C(shown);
                c.visible = true;
                c.enabled = true;
                SelectIndex(shown, 0);
            }
            ReShowSqlModeList();
            break;
        }
        case 5:
        case 10: {
            const bool encode = index == 10;
            const std::string ctcss = encode ? chedit::EncodeCtcss : chedit::DecodeCtcss;
            const std::string dcs = encode ? chedit::EncodeDcs : chedit::DecodeDcs;
            const std::string inverted = encode ? chedit::EncodeInverted : chedit::DecodeInverted;
            for (const std::string& name : {ctcss, dcs, inverted}) C(name).visible = false;
            // The rebuild reads only the type lists' positions, so it does not depend on which
            // tone lists are shown.
            ReShowSqlModeList();
            // FieldLists[index] is the type list that was clicked. A type other than CTCSS or DCS
            // shows no tone list.
            const int type = C(chedit::FieldLists[index]).index;
            // The list of the new type starts at its first item.
            const std::string shown = type == CtcCTCSS ? ctcss : (type == CtcDCS ? dcs : "");
            if (!shown.empty()) {
                C(shown).visible = true;
                C(shown).enabled = true;
                SelectIndex(shown, 0);
            }
            if (type == CtcDCS) {
                ControlState& tick = C(inverted);
                tick.visible = true;
                tick.enabled = true;
                // A newly chosen DCS type starts with its inverted tick cleared.
                tick.value = 0;
            }
            break;
        }
        case 7:
            // A nonzero DTMF PTT-ID clears the five-tone one; case 8 does the reverse.
            if (C(chedit::DtmfPttId).index >= 1) SelectIndex(chedit::FiveTonePttId, 0);
            break;
        case 8:
            if (C(chedit::FiveTonePttId).index >= 1) SelectIndex(chedit::DtmfPttId, 0);
            break;
        case 9: {
            // The full list remembers the mode chosen.
            const int item = C(chedit::SqlModes).index;
            // Maps the visible item to its mode number and keeps that mode in the hidden full
            // list.
            if (item >= 0 && item < static_cast<int>(sqlModeItems_.size()))
                SelectIndex(chedit::AllSqlModes, sqlModeItems_[static_cast<std::size_t>(item)]);
            break;
        }
        default:
            break;
    }
}

void FrmCHEdit::Check4_Click(int index) {
    // Only the two exclusive ticks are handled. Ticking one clears the other, while clearing one
    // leaves the other as it is.
    if (index != 0 && index != 1) return;
    if (C(chedit::ExclusiveTicks[index]).value == 1) C(chedit::ExclusiveTicks[1 - index]).value = 0;
    ReShowSqlModeList();
}

void FrmCHEdit::ReShowSqlModeList() {
    // Remember the mode shown.
    const int item = C(chedit::SqlModes).index;
    const int mode = item >= 0 && item < static_cast<int>(sqlModeItems_.size())
                         ? sqlModeItems_[static_cast<std::size_t>(item)]
                         : 0;
    SelectIndex(chedit::AllSqlModes, mode);

    ControlState& list = C(chedit::SqlModes);
    const std::vector<std::string>& all = C(chedit::AllSqlModes).items;
    auto text = [&](int m) { return m < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(m)] : ""; };
    // The list is first reset to mode 0 alone with nothing chosen. A reverse value other than 0 or
    // 1 leaves it that way.
    list.items = {text(0)};
    sqlModeItems_ = {0};
    SetListIndex(list, -1);

    const int reverse = C(chedit::Reverse).value;
    if (reverse != 0 && reverse != 1) return;
    // With reverse ticked, the encode type decides whether a tone is set; otherwise the decode
    // type does. Any type position above 0 counts as a tone.
    const int toneType = reverse == 1 ? C(chedit::EncodeType).index : C(chedit::DecodeType).index;
    sqlModeItems_ = SqlModesFor(toneType > 0, C(chedit::Signalling).index >= 1);
    list.items.clear();
    for (int m : sqlModeItems_) list.items.push_back(text(m));
    // The remembered mode stays if it is offered; otherwise item 0 is chosen. For example, mode 3
    // with a tone but no signalling gives list {0, 1}, item 0 and mode 0.
    int chosen = 0;
    for (std::size_t i = 0; i < sqlModeItems_.size(); ++i)
        if (sqlModeItems_[i] == mode) chosen = static_cast<int>(i);
    SetListIndex(list, chosen);
    SelectIndex(chedit::AllSqlModes, sqlModeItems_[static_cast<std::size_t>(chosen)]);
}

// ---- storing -----------------------------------------------------------------------

void FrmCHEdit::ShowStoredTexts(const ChEditStored& st) {
    // Echoes the texts that storing produced back into the boxes before the dialog closes.
    C(chedit::RxFreq).text = st.rxText;
    C(chedit::OffsetFreq).text = st.offsetText;
    SelectIndex(chedit::OffsetDir, st.offsetDir);
    C(chedit::OwnCtcss).text = st.ctcssText;
}

// A false return means the channel was not appended, and its banks are then left alone.
bool FrmCHEdit::AddNewUFreData(const FreDataRec& record) { return AppendFreData(d_, record); }

void FrmCHEdit::CommandOK_Click() {
    // The box is padded in place, so it shows the same five characters that get stored.
    C(chedit::PttIdCode).text = PadPttIdCode(C(chedit::PttIdCode).text);
    last_ = EvaluateChEditOK(d_, State());
    // A refusal shows its message and moves the focus to the box at fault, and the dialog stays
    // open.
    if (last_.action == ChEditAction::Refused) {
        d_.Ui.Notify->Show(last_.message, MsgIcon::None, MsgButtons::Ok, "");
        State().focus = last_.focus;
        return;
    }
    CommitOutcome(last_);
    Unload();
}

void FrmCHEdit::CommitOutcome(const ChEditOutcome& o) {
    const int n = o.channel;
    auto redraw = [&] { main_.ReShowGrid(0, n, 0); };
    if (IsPresetList(d_.ShowListType)) {
        FreDataRec* target = PresetRecord(d_, d_.ShowListType, n);
        // A preset channel is written only on Overwritten.
        if (!target || o.action != ChEditAction::Overwritten) return;
        ShowStoredTexts(o.stored);
        *target = o.stored.record;
        redraw();
        return;
    }
    if (n < 1 || n > kFreDataMax) return;
    switch (o.action) {
        case ChEditAction::Deleted:
            // The bank copy goes back before the delete.
            CopyTempToBank(d_);
            DeleteFreData(d_, n);  // refuses the last memory channel with its own message
            break;
        case ChEditAction::Overwritten: {
            ShowStoredTexts(o.stored);
            CopyTempToBank(d_);
            // The record is looked up again by its channel number before it is written.
            const int i = FindFreDataIndex(d_, n);
            if (i >= 0) d_.FreData[static_cast<std::size_t>(i)] = o.stored.record;
            SetChannelBanksByList(d_, n, o.banks);
            break;
        }
        case ChEditAction::Appended:
            ShowStoredTexts(o.stored);
            CopyTempToBank(d_);
            if (AddNewUFreData(o.stored.record)) SetChannelBanksByList(d_, n, o.banks);
            break;
        default:
            break;
    }
    // The redraw and the option check run for every memory action, Closed among them, but not for
    // an out-of-range channel.
    redraw();
    CheckOptionChannels(d_);
}

void FrmCHEdit::CommandCancel_Click() { Unload(); }

// ---- input --------------------------------------------------------------------------

void FrmCHEdit::FocusNext(const std::string& from) {
    // Moves to the next control in tab order that is both visible and enabled.
    const std::string next = NextFocusInOrder(ChEditTabOrder(), from, [this](const std::string& name) {
        const ControlState& c = C(name);
        return c.visible && c.enabled;
    });
    // When no control qualifies, the focus stays where it is.
    if (!next.empty()) State().focus = next;
}

namespace {
void FilterBoxKey(FrmCHEdit& f, const std::string& box, int& keyAscii) {
    const ChEditKey k = ChEditFilterKey(box, keyAscii);
    // A key of 0 swallows the key press.
    keyAscii = k.key;
    if (k.tabNow) f.FocusNext(box);
}
}  // namespace

// A name character replaces the box's character and the focus moves on to
// the next name box (forms/characterboxes.h).
void FrmCHEdit::Text1_KeyPress(int index, int& keyAscii) {
    const std::string box = chedit::EntryBoxes[index];
    // The other entry boxes use the common filter. A name box takes the key as a one-character
    // box, and the focus moves on when it accepts the character.
    if (!IsChEditNameBox(box)) return FilterBoxKey(*this, box, keyAscii);
    if (TypeIntoCharacterBox(C(box), keyAscii, ChEditAllowedChars(box))) FocusNext(box);
}
void FrmCHEdit::Text2_KeyPress(int& keyAscii) { FilterBoxKey(*this, chedit::PttIdCode, keyAscii); }
void FrmCHEdit::Text3_KeyPress(int& keyAscii) { FilterBoxKey(*this, chedit::OwnCtcss, keyAscii); }

// Leaving the box replaces its text with the checked CTCSS text.
void FrmCHEdit::Text3_LostFocus() { C(chedit::OwnCtcss).text = CheckCTCSSText(C(chedit::OwnCtcss).text); }

void FrmCHEdit::ListBank_ItemCheck(int item) {
    // Ticks the dialog sets while filling the list are ignored here.
    if (BankListFilling) return;
    ControlState& bank = C(chedit::Banks);
    if (item < 0 || item >= static_cast<int>(bank.selected.size())) return;
    // A full bank takes no further channel; unticking is never refused.
    if (bank.selected[static_cast<std::size_t>(item)] && !CanAddToTempBank(d_, d_.EditChannelNo, item + 1))
        bank.selected[static_cast<std::size_t>(item)] = false;
}

// ---- dispatch -------------------------------------------------------------------------

void FrmCHEdit::Click(const std::string& control) {
    if (control == kOKButton) return CommandOK_Click();
    if (control == kCancelButton) return CommandCancel_Click();
    // The position in FieldLists selects the click rule of Combo1_Click.
    if (int i = chedit::FieldLists.IndexOf(control); i >= 0) return Combo1_Click(i);
    if (int i = chedit::ExclusiveTicks.IndexOf(control); i >= 0) return Check4_Click(i);
}

void FrmCHEdit::ItemCheck(const std::string& control, int item) {
    if (control == chedit::Banks) ListBank_ItemCheck(item);
}

void FrmCHEdit::Change(const std::string& control) {
    if (int i = chedit::EntryBoxes.IndexOf(control); i >= 0) Text1_Change(i);
}

void FrmCHEdit::KeyPress(const std::string& control, int& keyAscii) {
    // The boxes with their own filters come first; on any other control, Enter moves on as Tab
    // does.
    if (int i = chedit::EntryBoxes.IndexOf(control); i >= 0) return Text1_KeyPress(i, keyAscii);
    if (control == chedit::PttIdCode) return Text2_KeyPress(keyAscii);
    if (control == chedit::OwnCtcss) return Text3_KeyPress(keyAscii);
    if (keyAscii == kKeyReturn && ChEditEnterMovesOn(control)) {
        keyAscii = 0;
        FocusNext(control);
    }
}

bool FrmCHEdit::LostFocus(const std::string& control, const std::string& next) {
    (void)next;
    if (control == chedit::OwnCtcss) Text3_LostFocus();
    // The focus may always leave, whatever control comes next.
    return true;
}

}  // namespace rp
