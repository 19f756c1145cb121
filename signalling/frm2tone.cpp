/*
 * Runs the two-tone signalling dialog on an edit copy of the set data. Form_Load fills captions
 * and lists, copies WorkData.SetData into SetDataEdit and shows it. CommandOK_Click stores the
 * controls back into that copy and then copies it into WorkData, while Cancel leaves WorkData
 * alone. The encode list is a 32-row grid edited through two floating editors; CurTone2Row and
 * CurTone2Col remember the open cell, and each move stores that cell before the next one opens.
 * The generic Click, KeyPress, LostFocus and EnterCell entry points route by control name to the
 * handlers, and IsLoaded keeps grid events quiet while loading.
 */
#include "signalling/frm2tone.h"

#include <cmath>

#include "core/language.h"
#include "core/listutils.h"
#include "core/numtext.h"
#include "core/repair.h"
#include "forms/formlanguage.h"
#include "signalling/formhelpers.h"
#include "signalling/frm2tonecontrols.h"
#include "signalling/twotonerules.h"

namespace rp {

namespace {

// Grid rows 1..32 map to Encodes[0..31]; row 0 is the header.
constexpr int kEncodeRows = 32;
constexpr int kDecodeEntries = 16;
constexpr int kToneHelpContext = 3410;
constexpr int kTabHelpContext = 3401;
// The decode tab's caption by language (no language key names it): entry 1
// English, entry 2 Chinese.
const LangTexts kDecodeTabCaption = {"", "Decode", "解码"};

// Wraps around: NextRow(5) is 6 and NextRow(32) is 1.
int NextRow(int row) { return row >= kEncodeRows ? 1 : row + 1; }

}  // namespace

// Registers every control by name and kind; Add returns the new control, so the length limit (max)
// or tag can be set on the same line.
Frm2Tone::Frm2Tone(AppData& d) : Form(kName), d_(d) {
    FormState& f = State();
    ControlState& tabs = f.Add(twotone::Tabs, ControlKind::TabStrip);
    // Three top tabs, indices 0..2, matching the three sections added below.
    for (int i = 0; i < 3; ++i) tabs.tabs.push_back(TabState{ElementName("Tab", i), "", "", "", true, true});

    // Tab 0: the encode list and the timings.
    f.Add(twotone::EncodeGrid, ControlKind::Grid);
    // The encode name editor takes 7 characters, while each tone box and each decode name takes 6.
    f.Add(twotone::ToneEditor, ControlKind::TextBox).max = 6;
    f.Add(twotone::NameEditor, ControlKind::TextBox).max = 7;
    for (int i = 0; i < 5; ++i) {
        f.Add(twotone::TimingCaptions[i], ControlKind::Label);
        f.Add(twotone::kTimings[i], ControlKind::ComboBox);
    }
    f.Add(twotone::SideTone, ControlKind::CheckBox);

    // Tab 1: the own call.
    f.Add(twotone::CallFormatCaption, ControlKind::Label);
    f.Add(twotone::CallFormat, ControlKind::ComboBox);
    f.Add(twotone::ResponseCaption, ControlKind::Label);
    f.Add(twotone::Response, ControlKind::ComboBox);
    for (int i = 0; i < 4; ++i) {
        f.Add(twotone::ToneCaptions[i], ControlKind::Label);
        f.Add(twotone::ToneBoxes[i], ControlKind::TextBox).max = 6;
    }

    // Tab 2: one tab per decode entry.
    ControlState& decodeTabs = f.Add(twotone::DecodeTabs, ControlKind::TabStrip);
    // Each decode entry k in 0..15 gets one inner tab, a frame and its own set of controls, all
    // reached later through the control arrays by k.
    for (int k = 0; k < kDecodeEntries; ++k) {
        decodeTabs.tabs.push_back(TabState{ElementName("Tab", k), "", "", "", true, true});
        f.Add(twotone::DecodeFrames[k], ControlKind::Frame);
        // This tag and the caption Form_Load gives these boxes use the same language string
        // number.
        f.Add(twotone::DecodeValidBoxes[k], ControlKind::CheckBox).tag = "7511";
        f.Add(twotone::DecodeTone1Captions[k], ControlKind::Label);
        f.Add(twotone::DecodeTone1Boxes[k], ControlKind::TextBox).max = 6;
        f.Add(twotone::DecodeTone2Captions[k], ControlKind::Label);
        f.Add(twotone::DecodeTone2Boxes[k], ControlKind::TextBox).max = 6;
        f.Add(twotone::DecodeResponseCaptions[k], ControlKind::Label);
        f.Add(twotone::DecodeResponses[k], ControlKind::ComboBox);
        f.Add(twotone::DecodeNameCaptions[k], ControlKind::Label);
        f.Add(twotone::DecodeNames[k], ControlKind::TextBox).max = 6;
    }
    f.Add(kOKButton, ControlKind::Button);
    f.Add(kCancelButton, ControlKind::Button);

    // The tone boxes and the list's editors select their whole text whenever
    // they take the focus; the decode names do not.
    for (const char* box : {twotone::ToneEditor, twotone::NameEditor}) f[box].selectOnEntry = SelectOnEntry::OnFocus;
    for (int i = 0; i < 4; ++i) f[twotone::ToneBoxes[i]].selectOnEntry = SelectOnEntry::OnFocus;
    // The chained assignment sets both decode tone boxes, and the decode name boxes keep the
    // default.
    for (int k = 0; k < kDecodeEntries; ++k)
        f[twotone::DecodeTone1Boxes[k]].selectOnEntry = f[twotone::DecodeTone2Boxes[k]].selectOnEntry =
            SelectOnEntry::OnFocus;
}

void Frm2Tone::Form_Load() {
    // IsLoaded stays false until the end, so grid clicks and cell entries do nothing while the
    // grid and data are filled; zero for row and column means no cell is open.
    IsLoaded = false;
    CurTone2Row = CurTone2Col = 0;
    ControlState& tabs = C(twotone::Tabs);
    // The own-call tab stays visible but cannot be selected.
    tabs.tabs[1].enabled = false;  // the own call cannot be chosen
    C(twotone::ToneEditor).visible = C(twotone::NameEditor).visible = false;

    State().caption = GetLanguageOptionString(d_, "60051");
    tabs.tabs[0].caption = GetLanguageOptionString(d_, "60043");
    tabs.tabs[1].caption = GetLanguageOptionString(d_, "60044");
    // Chinese takes entry 2 and every other language takes entry 1; entry 0 is never chosen.
    tabs.tabs[2].caption = kDecodeTabCaption[d_.LanguageIndex == LangChinese ? 2 : 1];
    C(twotone::TimingCaptions[0]).text = GetLanguageOptionString(d_, "60045");
    C(twotone::TimingCaptions[1]).text = GetLanguageOptionString(d_, "60046");
    C(twotone::TimingCaptions[2]).text = GetLanguageOptionString(d_, "60047");
    C(twotone::TimingCaptions[3]).text = GetLanguageOptionString(d_, "60048");
    C(twotone::TimingCaptions[4]).text = GetLanguageOptionString(d_, "60307");
    C(twotone::SideTone).text = GetLanguageOptionString(d_, "60312");
    C(twotone::CallFormatCaption).text = GetLanguageOptionString(d_, "60049");
    const std::string response = GetLanguageOptionString(d_, "60050");
    C(twotone::ResponseCaption).text = response;
    const std::string tone1 = GetLanguageOptionString(d_, "60054");
    const std::string tone2 = GetLanguageOptionString(d_, "60055");
    const std::string name = GetLanguageOptionString(d_, "60304");
    // Header row 0 holds the column captions; the tone and name strings are reused below for the
    // decode captions.
    MSHFlexGrid1.SetText(0, 0, GetLanguageOptionString(d_, "60053"));
    MSHFlexGrid1.SetText(0, 1, tone1);
    MSHFlexGrid1.SetText(0, 2, tone2);
    MSHFlexGrid1.SetText(0, 3, name);
    const std::string toneCaption = GetLanguageOptionString(d_, "60056");
    // Each own-call tone box gets a letter before the shared caption: box 0 gets A, up to box 3
    // with D.
    for (int i = 0; i < 4; ++i) C(twotone::ToneCaptions[i]).text = std::string(1, char('A' + i)) + toneCaption;
    ControlState& responses = C(twotone::Response);
    // These three items must be in place before FillTwoToneLists, which copies them into every
    // decode response list.
    responses.items = {GetLanguageOptionString(d_, "60057"), GetLanguageOptionString(d_, "60058"),
                       GetLanguageOptionString(d_, "60059")};
    C(kOKButton).text = GetLanguageOptionString(d_, "60024");
    C(kCancelButton).text = GetLanguageOptionString(d_, "60025");
    const std::string valid = GetLanguageString(d_, 7511);
    const std::string decode = GetLanguageString(d_, 8146);
    ControlState& decodeTabs = C(twotone::DecodeTabs);
    for (int k = 0; k < kDecodeEntries; ++k) {
        C(twotone::DecodeValidBoxes[k]).text = valid;
        C(twotone::DecodeTone1Captions[k]).text = tone1;
        C(twotone::DecodeTone2Captions[k]).text = tone2;
        C(twotone::DecodeResponseCaptions[k]).text = response;
        C(twotone::DecodeNameCaptions[k]).text = name;
        // Entries are shown counting from 1, so entry 0 reads as the decode text plus " 1", on
        // both the tab and its frame.
        const std::string caption = decode + " " + std::to_string(k + 1);
        decodeTabs.tabs[static_cast<std::size_t>(k)].caption = caption;
        C(twotone::DecodeFrames[k]).text = caption;
    }
    // The dialog opens on the decode tab, at its first entry.
    tabs.index = 2;
    decodeTabs.index = 0;

    FillTwoToneLists();
    InitEncodeGrid();
    // SetDataEdit is copied from WorkData only after the lists exist, so ShowTwoToneData can
    // select items in them; OK copies it back.
    d_.SetDataEdit = d_.WorkData.SetData;
    ShowTwoToneData();
    IsLoaded = true;
}

void Frm2Tone::FillTwoToneLists() {
    std::vector<std::string> durations, reset, interval, formats;
    // 96 duration items, 0.5 to 10.0 in steps of 0.1. Item i stands for stored value i+5, so a
    // stored 12 is item 7, "1.2".
    for (int j = 5; j <= 100; ++j) durations.push_back(FormatNumber(j / 10.0, "#0.0"));
    // 251 reset items, 0.0 to 25.0; the item index equals the stored value.
    for (int j = 0; j <= 250; ++j) reset.push_back(FormatNumber(j / 10.0, "0.0"));
    // 21 interval items, 0 to 2000 in steps of 100; the index is the stored value, so 10 shows
    // "1000".
    for (int k = 0; k <= 20; ++k) interval.push_back(std::to_string(k * 100));
    for (const char* list : {twotone::FirstToneTime, twotone::SecondToneTime, twotone::LongToneTime})
        C(list).items = durations;
    C(twotone::Interval).items = std::move(interval);
    C(twotone::ResetTime).items = std::move(reset);
    C(twotone::CallFormat).items.assign(kCallFormatTexts.begin(), kCallFormatTexts.end());
    for (int k = 0; k < kDecodeEntries; ++k) C(twotone::DecodeResponses[k]).items = C(twotone::Response).items;
}

void Frm2Tone::InitEncodeGrid() {
    TextGrid& g = MSHFlexGrid1;
    g.SetRowHeight(0, 500);
    g.SetColWidth(0, 500);
    // The three data columns share the grid width after 500 for the row-number column and 300
    // more; for example a width of 5300 gives (5300-800)/3 = 1500 each.
    const int width = static_cast<int>(std::nearbyint((kGridWidth - 500 - 300) / 3.0));
    for (int c = 1; c <= 3; ++c) g.SetColWidth(c, width);
    // The row numbers shown run 0..31, matching the Encodes index of each row.
    for (int r = 1; r <= kEncodeRows; ++r) g.SetText(r, 0, std::to_string(r - 1));
    for (int c = 0; c < g.Cols(); ++c) g.SetForeColor(0, c, Rgb(0, 0, 155));
    // Data rows start at FixedRows, so only the row-number column turns blue, while the header row
    // keeps its darker blue.
    for (int r = g.FixedRows(); r < g.Rows(); ++r) g.SetForeColor(r, 0, Rgb(0, 0, 255));
}

void Frm2Tone::ShowEncodeRow(int row) {
    const Tone2EncodeRec& e = d_.SetDataEdit.Tone2Data.Encodes[static_cast<std::size_t>(row - 1)];
    // A row counts as used only when Empty is 0 and its first tone divisor is nonzero; otherwise
    // all three cells are blank. The second tone shows only when the row is used and its own
    // divisor pair is nonzero.
    const bool used = e.Empty == 0 && (e.Divisor1H != 0 || e.Divisor1L != 0);
    const bool second = e.Divisor2H != 0 || e.Divisor2L != 0;
    MSHFlexGrid1.SetText(row, 1, used ? FormatTone(EncodeTone(e, 1)) : "");
    MSHFlexGrid1.SetText(row, 2, used && second ? FormatTone(EncodeTone(e, 2)) : "");
    MSHFlexGrid1.SetText(row, 3, used ? Latin1ToUtf8(e.Name.Trim()) : "");
}

void Frm2Tone::ShowTwoToneData() {
    // t is not const, because SideTone is repaired in place below.
    Tone2DataRec& t = d_.SetDataEdit.Tone2Data;
    for (int k = 0; k < kDecodeEntries; ++k) {
        const Tone2DecodeRec& e = t.Decodes[static_cast<std::size_t>(k)];
        C(twotone::DecodeTone1Boxes[k]).text = FormatTone(e.Tone1);
        C(twotone::DecodeTone2Boxes[k]).text = FormatTone(e.Tone2);
        ControlState& list = C(twotone::DecodeResponses[k]);
        // A Response outside 0..2 shows as item 0.
        SetListIndex(list, e.Response >= 0 && e.Response < 3 ? e.Response : 0);
        C(twotone::DecodeNames[k]).text = Latin1ToUtf8(e.Name.Trim());
        ControlState& valid = C(twotone::DecodeValidBoxes[k]);
        valid.value = FlagToCheckValue(e.Valid);
        // Only a value of 1 enables the entry's tone, response and name controls.
        EnableDecodeEntry(k, valid.value);
    }
    for (int r = 1; r <= kEncodeRows; ++r) ShowEncodeRow(r);

    // The item of the index, else the fall-back's (by position, so equal
    // texts of a language file cannot select another entry).
    auto select = [&](const char* name, int index, int fallback) {
        ControlState& list = C(name);
        // An index outside the list's items falls back to the given item.
        SetListIndex(list, index >= 0 && index < static_cast<int>(list.items.size()) ? index : fallback);
    };
    select(twotone::CallFormat, t.CallFormat, 0);
    select(twotone::Response, t.Response, 0);
    // Durations are stored as index+5, so a stored 5 selects "0.5". The long tone falls back to
    // item 5 ("1.0") and the interval to item 10 ("1000").
    select(twotone::FirstToneTime, t.Duration1 - 5, 0);
    select(twotone::SecondToneTime, t.Duration2 - 5, 0);
    select(twotone::LongToneTime, t.Duration3 - 5, 5);
    select(twotone::Interval, t.Interval, 10);
    select(twotone::ResetTime, t.ResetTime, 0);

    // A SideTone above 1 is reset to 0 in the edit data itself, so OK stores that 0.
    if (t.SideTone > 1) t.SideTone = 0;
    C(twotone::SideTone).value = t.SideTone;
    EnableToneBoxes(t.CallFormat);
    // ShownToneTenths works in tenths, so dividing by 10 gives the shown value: 12345 shows as
    // FormatTone(1234.5).
    for (int i = 0; i < 4; ++i) C(twotone::ToneBoxes[i]).text = FormatTone(ShownToneTenths(t, i) / 10.0);
}

void Frm2Tone::EnableToneBoxes(int format) {
    const std::array<bool, 4> on = CallFormatBoxes(format);
    for (int i = 0; i < 4; ++i) C(twotone::ToneBoxes[i]).enabled = on[static_cast<std::size_t>(i)];
}

void Frm2Tone::SaveTwoToneSettings() {
    Tone2DataRec& t = d_.SetDataEdit.Tone2Data;
    // A negative index (no item chosen) is stored as item 0.
    auto index = [&](const char* name) { return std::max(C(name).index, 0); };
    t.Response = static_cast<Byte>(index(twotone::Response));
    t.Interval = static_cast<Byte>(index(twotone::Interval));
    // Adding 5 undoes the offset used when loading, so item 7 is stored as 12.
    t.Duration3 = static_cast<Byte>(index(twotone::LongToneTime) + 5);
    t.Duration1 = static_cast<Byte>(index(twotone::FirstToneTime) + 5);
    t.Duration2 = static_cast<Byte>(index(twotone::SecondToneTime) + 5);
    t.ResetTime = static_cast<Byte>(index(twotone::ResetTime));
    t.SideTone = static_cast<Byte>(C(twotone::SideTone).value == 1 ? 1 : 0);
    std::array<double, 4> hz{};
    for (int i = 0; i < 4; ++i) {
        std::string& text = C(twotone::ToneBoxes[i]).text;
        // The clamped text goes back into the box before parsing; text that does not parse counts
        // as 2000.0.
        text = ClampToneText(text);
        hz[static_cast<std::size_t>(i)] = ParseNumber(text).value_or(2000.0);
    }
    SaveOwnCall(t, index(twotone::CallFormat), hz);
}

void Frm2Tone::SaveEncodeCell(int row, int col) {
    // Returns at once when no cell is open (either current coordinate below 1) or when the row
    // lies outside 1..32.
    if (CurTone2Row < 1 || CurTone2Col < 1) return;
    if (row < 1 || row > kEncodeRows) return;
    Tone2EncodeRec& e = d_.SetDataEdit.Tone2Data.Encodes[static_cast<std::size_t>(row - 1)];
    if (col == 3) {
        // The name is stored in Latin-1, and the grid is refreshed from that stored form so the
        // grid and the data agree.
        const std::string s = TrimNullStr(Utf8ToLatin1(C(twotone::NameEditor).text));
        MSHFlexGrid1.SetText(row, 3, Latin1ToUtf8(s));
        e.Name.Set(s);
    } else if (col == 1 || col == 2) {
        const std::optional<double> f = ClampEncodeTone(C(twotone::ToneEditor).text);
        // An empty or rejected tone blanks its cell and clears the tone. Blanking column 1 also
        // blanks the second tone and the name, just as ShowEncodeRow shows a row without a first
        // tone.
        if (!f) {
            MSHFlexGrid1.SetText(row, col, "");
            if (col == 1) {
                MSHFlexGrid1.SetText(row, 2, "");
                MSHFlexGrid1.SetText(row, 3, "");
            }
            ClearEncodeTone(e, col);
        } else {
            MSHFlexGrid1.SetText(row, col, FormatTone(*f));
            SetEncodeTone(e, col, *f);
        }
    }
}

void Frm2Tone::SaveDecodeEntries() {
    for (int k = 0; k < kDecodeEntries; ++k) {
        StoreDecodeEntry(d_.SetDataEdit.Tone2Data.Decodes[static_cast<std::size_t>(k)],
                         C(twotone::DecodeValidBoxes[k]).value, C(twotone::DecodeTone1Boxes[k]).text,
                         C(twotone::DecodeTone2Boxes[k]).text, std::max(C(twotone::DecodeResponses[k]).index, 0),
                         Utf8ToLatin1(C(twotone::DecodeNames[k]).text));
    }
}

void Frm2Tone::EnableDecodeEntry(int index, int value) {
    const bool on = value == 1;
    for (const ControlArray& boxes : {twotone::DecodeTone1Boxes, twotone::DecodeTone2Boxes,
                                      twotone::DecodeResponses, twotone::DecodeNames})
        C(boxes[index]).enabled = on;
}

void Frm2Tone::MSHFlexGrid1_EnterCell() {
    // Ignored until Form_Load finishes.
    if (!IsLoaded) return;
    const int row = MSHFlexGrid1.row, col = MSHFlexGrid1.col;
    if ((col == 2 || col == 3) && MSHFlexGrid1.Text(row, 1).empty()) {
        // A second tone or name needs a first tone, unless this move comes
        // from the row's first-tone editor holding one.
        const bool fromFirstTone = CurTone2Row == row && CurTone2Col == 1 &&
                                   ParseNumber(TrimNullStr(C(twotone::ToneEditor).text)).has_value();
        if (!fromFirstTone) {
            // GoToCell re-enters this method at column 1, which passes the check above, so the
            // redirect takes only one step.
            GoToCell(row, 1);
            return;
        }
    }
    // The previous cell is stored before the current coordinates change, so the old editor text
    // goes to the old cell.
    SaveEncodeCell(CurTone2Row, CurTone2Col);
    CurTone2Row = static_cast<Integer>(row);
    CurTone2Col = static_cast<Integer>(col);
    C(twotone::ToneEditor).visible = C(twotone::NameEditor).visible = false;
    if (col == 1 || col == 2) {
        // The help id is the base plus the column, so the two tone columns get adjacent ids.
        Text1HelpContextID = kToneHelpContext + col;
        C(twotone::ToneEditor).text = MSHFlexGrid1.Text(row, col);
        C(twotone::ToneEditor).visible = true;
        State().focus = twotone::ToneEditor;
    } else if (col == 3) {
        C(twotone::NameEditor).text = MSHFlexGrid1.Text(row, col);
        C(twotone::NameEditor).visible = true;
        State().focus = twotone::NameEditor;
    }
}

// Moves the grid's current cell and runs the entry logic as if the user had moved, so the open
// cell is stored first.
void Frm2Tone::GoToCell(int row, int col) {
    MSHFlexGrid1.row = row;
    MSHFlexGrid1.col = col;
    MSHFlexGrid1_EnterCell();
}

void Frm2Tone::MSHFlexGrid1_Click() {
    if (IsLoaded) MSHFlexGrid1_EnterCell();
}

void Frm2Tone::MSHFlexGrid1_Scroll() {
    // This stores the grid's current cell, not the remembered one, and hides both editors; the
    // current coordinates stay set.
    SaveEncodeCell(MSHFlexGrid1.row, MSHFlexGrid1.col);
    C(twotone::ToneEditor).visible = C(twotone::NameEditor).visible = false;
}

void Frm2Tone::CancelEncodeCell() {
    C(twotone::ToneEditor).visible = C(twotone::NameEditor).visible = false;
    // The next EnterCell or OK then stores nothing, and the cell keeps its earlier text.
    CurTone2Row = CurTone2Col = 0;  // no cell open: nothing left to store
    State().focus = twotone::EncodeGrid;
}

void Frm2Tone::Text1_KeyPress(int& keyAscii) {
    // Keys other than Enter go through the tone filter; Enter itself is swallowed and moves the
    // cell.
    if (keyAscii != kKeyReturn) {
        keyAscii = ToneKey(keyAscii);
        return;
    }
    keyAscii = 0;
    const int row = MSHFlexGrid1.row, col = MSHFlexGrid1.col;
    // An empty first tone jumps to column 1 of the next row, and the entry logic then stores the
    // empty value, which clears that row.
    if (col == 1 && C(twotone::ToneEditor).text.empty()) {
        GoToCell(NextRow(row), col);
        return;
    }
    // A first tone is stored before the move so the grid shows it, and the move to column 2 then
    // passes the first-tone check. Column 2 goes on to 3, and column 3 wraps to column 1 of the
    // next row, with row 32 going to row 1.
    if (col == 1) SaveEncodeCell(CurTone2Row, CurTone2Col);
    if (col < 3) GoToCell(row, col + 1);
    else GoToCell(NextRow(row), 1);
}

void Frm2Tone::Text3_KeyPress(int& keyAscii) {
    if (keyAscii != kKeyReturn) {
        keyAscii = EncodeNameKey(keyAscii);
        return;
    }
    keyAscii = 0;
    // Enter in the name editor goes to column 1 of the next row; the entry logic stores the name.
    GoToCell(NextRow(MSHFlexGrid1.row), 1);
}

void Frm2Tone::Check2_Click(int index) { EnableDecodeEntry(index, C(twotone::DecodeValidBoxes[index]).value); }

// Re-enables the own-call tone boxes from the format now selected.
void Frm2Tone::CallFormat_Click() { EnableToneBoxes(C(twotone::CallFormat).index); }

void Frm2Tone::Text2_KeyPress(int, int& keyAscii) { keyAscii = ToneKey(keyAscii); }

void Frm2Tone::Text2_LostFocus(int index) {
    std::string& text = C(twotone::ToneBoxes[index]).text;
    // The own-call tone text is rewritten by LeaveToneText when the box loses focus.
    text = LeaveToneText(text);
}

void Frm2Tone::Text4_KeyPress(int, int& keyAscii) { keyAscii = ToneKey(keyAscii); }

void Frm2Tone::Text4_LostFocus(int index) {
    std::string& text = C(twotone::DecodeTone1Boxes[index]).text;
    // The decode first-tone text is rewritten by LeaveDecodeToneText when the box loses focus.
    text = LeaveDecodeToneText(text);
}

void Frm2Tone::Text5_KeyPress(int, int& keyAscii) { keyAscii = ToneKey(keyAscii); }

void Frm2Tone::Text5_LostFocus(int index) {
    std::string& text = C(twotone::DecodeTone2Boxes[index]).text;
    // The decode second-tone text is rewritten the same way.
    text = LeaveDecodeToneText(text);
}

// The help id is the base plus the selected tab index.
void Frm2Tone::SSTab1_Click() { SSTab1HelpContextID = kTabHelpContext + C(twotone::Tabs).index; }

void Frm2Tone::CommandOK_Click() {
    // The decode entries, the own-call settings and then the open encode cell all go into
    // SetDataEdit before it is copied whole into WorkData.SetData; the signal references are then
    // checked against the updated data.
    SaveDecodeEntries();
    SaveTwoToneSettings();
    SaveEncodeCell(CurTone2Row, CurTone2Col);
    d_.WorkData.SetData = d_.SetDataEdit;
    CheckAllSignalRefs(d_);
    Unload();
}

// Cancel copies nothing back, so edits stay only in SetDataEdit, which the next Form_Load
// overwrites.
void Frm2Tone::CommandCancel_Click() { Unload(); }

void Frm2Tone::Click(const std::string& control) {
    // IndexOf gives k of at least 0 only for a valid box, which routes the click with its entry
    // index.
    if (const int k = twotone::DecodeValidBoxes.IndexOf(control); k >= 0) Check2_Click(k);
    else if (control == twotone::CallFormat) CallFormat_Click();
    else if (control == twotone::EncodeGrid) MSHFlexGrid1_Click();
    else if (control == twotone::Tabs) SSTab1_Click();
    else if (control == kOKButton) CommandOK_Click();
    else if (control == kCancelButton) CommandCancel_Click();
}

void Frm2Tone::KeyPress(const std::string& control, int& keyAscii) {
    const bool editor = control == twotone::ToneEditor || control == twotone::NameEditor;
    // Escape in either editor is swallowed and closes the cell before any key filter sees it.
    if (editor && keyAscii == kKeyEscape) {
        keyAscii = 0;
        CancelEncodeCell();
        return;
    }
    if (control == twotone::ToneEditor) Text1_KeyPress(keyAscii);
    else if (control == twotone::NameEditor) Text3_KeyPress(keyAscii);
    else if (const int i = twotone::ToneBoxes.IndexOf(control); i >= 0) Text2_KeyPress(i, keyAscii);
    else if (const int k1 = twotone::DecodeTone1Boxes.IndexOf(control); k1 >= 0) Text4_KeyPress(k1, keyAscii);
    else if (const int k2 = twotone::DecodeTone2Boxes.IndexOf(control); k2 >= 0) Text5_KeyPress(k2, keyAscii);
    // Enter moves on from the tone boxes only; in a list it does nothing.
    else if (keyAscii == kKeyReturn && IsList(*this, control)) keyAscii = 0;
}

// Records which control has the focus, and LostFocus below reads that record.
void Frm2Tone::GotFocus(const std::string& control) { State().focus = control; }

void Frm2Tone::EnterCell(const std::string& control) {
    if (control == twotone::EncodeGrid) MSHFlexGrid1_EnterCell();
}

TextGrid* Frm2Tone::Grid(const std::string& control) {
    // Only the encode grid is exposed; any other name gives nullptr.
    return control == twotone::EncodeGrid ? &MSHFlexGrid1 : nullptr;
}

bool Frm2Tone::LostFocus(const std::string& control, const std::string& next) {
    // The recorded focus moves to `next` only if this control held it.
    if (State().focus == control) State().focus = next;
    if (const int i = twotone::ToneBoxes.IndexOf(control); i >= 0) Text2_LostFocus(i);
    else if (const int k1 = twotone::DecodeTone1Boxes.IndexOf(control); k1 >= 0) Text4_LostFocus(k1);
    else if (const int k2 = twotone::DecodeTone2Boxes.IndexOf(control); k2 >= 0) Text5_LostFocus(k2);
    // Always lets the focus leave.
    return true;
}

}  // namespace rp
