// In-place editing of the grids without widgets: which editor each cell
// opens, what a commit writes, the editors' keys, the tone combos and the
// bank list, the channel clipboard keys, the broadcast and air-band editors,
// and the commit before every command.
#include <gtest/gtest.h>

#include <ostream>

#include "core/banks.h"
#include "core/channelstore.h"
#include "core/datafiles.h"
#include "core/language.h"
#include "formhostfake.h"
#include "mainfixture.h"
#include "mainwindow/frmmain.h"

namespace rp {
namespace {

using namespace mainform;
using test::StartedProgram;

// Fixture that starts the program with its default data, builds the main form on that data and
// routes dialogs to a fake host that records their names. Each test then drives the form only
// through these helpers, as the shell would.
class GridEditTest : public ::testing::Test {
protected:
    // Declared first because d and f are initialised from it in declaration order. Moving it below
    // them would bind them to an object not yet constructed.
    StartedProgram p;
    AppData& d = p.d;
    FrmMain f{d};
    test::FakeHost host;
    // Names of the dialogs the form asked the host to open, in order. The channel column's
    // double-click is checked through this list.
    std::vector<std::string>& opened = host.opened;

    // The host is set before Form_Load so that anything the load opens goes to the fake. Notes are
    // cleared after it, so tests that expect no message see only their own.
    void SetUp() override {
        f.SetHost(&host);
        f.Form_Load();
        p.notes.shown.clear();
    }
    // Returns the grid by reference. The helpers below write row and col straight into it before
    // firing the form's handlers.
    TextGrid& G(int i = 0) { return f.GridAt(i); }
    // The user moves to a cell (the shell stores it, then EnterCell).
    void Enter(int row, int col, int grid = 0) {
        G(grid).row = row;
        G(grid).col = col;
        f.EnterCell(Grids[grid]);
    }
    // Always acts on grid 0. It moves to the cell first because DblClick works on the stored
    // current cell.
    void DoubleClick(int row, int col) {
        Enter(row, col);
        f.DblClick(Grids[0]);
    }
    // Only sets the editor's text. Nothing is written until Enter, a cell move, SaveOldData, a
    // clipboard key or a command commits it.
    void Type(const std::string& editor, const std::string& text) { f.C(editor).text = text; }
    // KeyPress may change the key it is given, and this returns that changed value. In these
    // tests, 0 means the editor swallowed the key, either as a commit or as a refused character.
    int Key(const std::string& control, int key) {
        f.KeyPress(control, key);
        return key;
    }
    // Sets both the index and the matching item text before Click, as a real pick would. items.at
    // throws if the index is past the list, which makes a bad table entry fail loudly.
    void Pick(const std::string& combo, int index) {
        ControlState& c = f.C(combo);
        c.index = index;
        c.text = c.items.at(static_cast<std::size_t>(index));
        f.Click(combo);
    }
    // Moves grid 0 to the row and sends the letter with the modifier mask. The default is Ctrl
    // alone, which is the only mask the form acts on.
    void Ctrl(char key, int row, int shift = kCtrlMask) {
        G().row = row;
        f.KeyDown(Grids[0], key, shift);
    }
    // Returns null when channel n has no record. The tests use this as the check for whether a
    // channel exists.
    const FreDataRec* Rec(int n) {
        const int i = FindFreDataIndex(d, n);
        return i < 0 ? nullptr : &d.FreData[static_cast<std::size_t>(i)];
    }
    // A memory channel n at `rx` MHz.
    void Make(int n, const char* rx = "440") { ASSERT_TRUE(AddFreDataByFre(d, n, rx)); f.ReShowGrid(0, n, 0); }
    // Switches grid 0 to one of the List* kinds.
    void ShowList(int kind) { f.ShowGridType(0, kind); }
    // Lists the editor controls that are currently visible, in a fixed order. Comparing against a
    // one-element vector proves that exactly one editor is up.
    std::vector<std::string> Visible() {
        std::vector<std::string> v;
        for (const char* n : {RxBox, TxBox, NameBox, StepList, BandwidthList, PowerList, DecodeTypeList,
                              EncodeTypeList, DecodeCtcssList, EncodeCtcssList, DecodeDcsList, EncodeDcsList,
                              OptSigList, BankChecks, RadioBox, AirBandBox})
            if (f.C(n).visible) v.push_back(n);
        return v;
    }
};

// ---- which editor a cell opens ----

struct OpenCase {
    // Used both as the generated test name and by PrintTo.
    std::string name;
    int list;
    int row, col;
    std::string editor;  // "" none
};
// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpensEditor : public GridEditTest, public ::testing::WithParamInterface<OpenCase> {};

// Whether or not an editor opens, EditRow and EditChannelNo are still set to the clicked row. When
// an editor opens, it must also have the focus.
TEST_P(OpensEditor, ByColumnAndList) {
    const OpenCase& c = GetParam();
    ShowList(c.list);
    DoubleClick(c.row, c.col);
    const auto v = Visible();
    if (c.editor.empty()) {
        EXPECT_TRUE(v.empty()) << ::testing::PrintToString(v);
    } else {
        EXPECT_EQ(v, std::vector<std::string>{c.editor});
        EXPECT_EQ(f.State().focus, c.editor);
    }
    EXPECT_EQ(d.EditRow, c.row);
    EXPECT_EQ(d.EditChannelNo, c.row);
}

// On an ordinary memory row, columns 1 to 10 each open their own editor and column 12 opens
// nothing. An empty row (40) opens RX whatever the column. Rows 201 and 206 get no bank editor. In
// the preset lists, the frequency, name, step, bandwidth and power cells open nothing, while the
// tone and signalling cells do.
const OpenCase kOpenCases[] = {
    {"Rx", ListMemory, 1, 1, RxBox},
    {"Tx", ListMemory, 1, 2, TxBox},
    {"Name", ListMemory, 1, 3, NameBox},
    {"Step", ListMemory, 1, 4, StepList},
    {"Bandwidth", ListMemory, 1, 5, BandwidthList},
    {"Bank", ListMemory, 1, 6, BankChecks},
    {"Power", ListMemory, 1, 7, PowerList},
    {"Decode", ListMemory, 1, 8, DecodeTypeList},
    {"Encode", ListMemory, 1, 9, EncodeTypeList},
    {"Signalling", ListMemory, 1, 10, OptSigList},
    {"LastColumn", ListMemory, 1, 12, ""},
    {"RxOfAnEmptyRow", ListMemory, 40, 1, RxBox},
    {"StepOfAnEmptyRowOpensRx", ListMemory, 40, 4, RxBox},
    {"TonesOfAnEmptyRowOpenRx", ListMemory, 40, 9, RxBox},
    {"NoBankOnPL1", ListMemory, 201, 6, ""},
    {"NoBankOnVFO2", ListMemory, 206, 6, ""},
    {"NameOnVFO1", ListMemory, 205, 3, NameBox},
    {"GmrsRx", ListGMRS, 3, 1, ""},
    {"GmrsTx", ListGMRS, 3, 2, ""},
    {"GmrsName", ListGMRS, 3, 3, ""},
    {"GmrsStep", ListGMRS, 3, 4, ""},
    {"GmrsBandwidth", ListGMRS, 3, 5, ""},
    {"GmrsPower", ListGMRS, 3, 7, ""},
    {"GmrsDecode", ListGMRS, 3, 8, DecodeTypeList},
    {"MursEncode", ListMURS, 2, 9, EncodeTypeList},
    {"MursSignalling", ListMURS, 5, 10, OptSigList},
    {"WeatherRx", ListWeather, 1, 1, ""},
    {"WeatherDecode", ListWeather, 7, 8, DecodeTypeList},
};
// The lambda turns each case name into the test's name, so the names must be unique, valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cells, OpensEditor, ::testing::ValuesIn(kOpenCases),
                         [](const auto& i) { return i.param.name; });

// Column 11 opens no inline editor; it asks the host for the FrmCHEdit dialog, and it does so in
// the weather list too. Edit > Channel acts as a double-click on the current cell. Row 0 opens
// nothing.
TEST_F(GridEditTest, ChannelDialogColumnAndEditChannel) {
    DoubleClick(7, 11);
    EXPECT_EQ(opened, std::vector<std::string>{"FrmCHEdit"});
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(d.EditChannelNo, 7);
    ShowList(ListWeather);
    DoubleClick(3, 11);
    EXPECT_EQ(opened.size(), 2u);
    // Edit > Channel: the double-click on the current cell.
    ShowList(ListMemory);
    Enter(2, 3);
    f.Click(EditChannel);
    EXPECT_EQ(Visible(), std::vector<std::string>{NameBox});
    // Row or column 0 opens nothing.
    f.C(NameBox).visible = false;
    G().row = 0;
    f.DblClick(Grids[0]);
    EXPECT_TRUE(Visible().empty());
}

TEST_F(GridEditTest, EditorsShowTheStoredValue) {
    Make(5);
    FreDataRec& r = d.FreData[static_cast<std::size_t>(FindFreDataIndex(d, 5))];
    r.WN = 1;
    r.Step = 3;
    r.Power = 2;
    r.OptSig = 2;
    r.EnCTCType = 2;
    r.EnDCS = 19;
    r.EnDCSInvert = 1;
    r.DeCTCType = 1;
    r.DeCTCSS = 12;
    SetChannelBank(d, 5, 4, true);
    f.ReShowGrid(0, 5, 0);
    // A snapshot used at the end to prove that opening and closing editors without typing leaves
    // the record untouched.
    const FreDataRec before = r;

    struct Case { int col; const char* editor; const char* shown; };
    // For step and power, the editor must show the same text as the grid cell, so the expected
    // text is taken from the grid.
    const Case cases[] = {
        {1, RxBox, "440.00000"}, {5, BandwidthList, "12.5KHz"}, {4, StepList, G().Text(5, 4).c_str()},
        {7, PowerList, G().Text(5, 7).c_str()}, {10, OptSigList, "2Tone"}, {8, DecodeTypeList, "CTCSS"},
        {9, EncodeTypeList, "DCS"},
    };
    for (const Case& c : cases) {
        DoubleClick(5, c.col);
        EXPECT_EQ(f.C(c.editor).text, c.shown) << c.editor;
        // Closes the editor before the next one opens. Nothing was typed, so nothing is written.
        f.SaveOldData();
    }
    DoubleClick(5, 6);
    // Bank items are zero-based: item i is bank i+1. Item 0 is ticked because a new channel joins
    // bank 1, and item 3 is ticked because of SetChannelBank(..., 4, ...).
    EXPECT_EQ(f.C(BankChecks).selected, (std::vector<bool>{true, false, false, true, false, false, false, false, false}));
    // The value combo comes up on Enter in the type combo, on the stored code.
    DoubleClick(5, 9);
    // Enter in the type combo is swallowed and brings up the value combo on the stored code. Here
    // stored code 19 with its invert flag set shows as D023I.
    EXPECT_EQ(Key(EncodeTypeList, 13), 0);
    EXPECT_EQ(Visible(), std::vector<std::string>{EncodeDcsList});
    EXPECT_EQ(f.C(EncodeDcsList).text, "D023I");
    EXPECT_EQ(f.State().focus, EncodeDcsList);
    EXPECT_EQ(*Rec(5), before) << "opening an editor writes nothing";
    EXPECT_TRUE(p.notes.shown.empty());
}

// When a stored value has no item in its combo, the combo index stays -1. Enter then just returns
// focus to the grid without writing anything.
TEST_F(GridEditTest, NoItemForTheStoredValueMeansNoSelectionAndNoWrite) {
    FreDataRec& r = d.FreData[static_cast<std::size_t>(FindFreDataIndex(d, 1))];
    r.Step = 9;
    r.OptSig = 4;  // MSK: no item on this model
    r.WN = 3;
    r.DeCTCType = 5;
    f.ReShowGrid(0, 1, 0);
    const FreDataRec before = r;
    for (auto [col, editor] : {std::pair{4, StepList}, {10, OptSigList}, {5, BandwidthList}, {8, DecodeTypeList}}) {
        DoubleClick(1, col);
        EXPECT_EQ(f.C(editor).index, -1) << editor;
        EXPECT_EQ(Key(editor, 13), 0);
        EXPECT_EQ(f.State().focus, Grids[0]) << editor;
    }
    EXPECT_EQ(*Rec(1), before);
}

// ---- what the editors write ----

TEST_F(GridEditTest, TypedRxCreatesAChannelWithNewChannelValues) {
    // Row 10 has no record, so committing RX creates one. The raw value holds nine digits in 10 Hz
    // units: 145.5 MHz becomes 014550000. The new channel joins bank 1 and the grid shows five
    // decimals.
    DoubleClick(10, 1);
    Type(RxBox, "145.5");
    EXPECT_EQ(Key(RxBox, 13), 0);
    ASSERT_NE(Rec(10), nullptr);
    const FreDataRec& r = *Rec(10);
    EXPECT_EQ(r.RxFre.Raw(), "014550000");
    EXPECT_EQ(r.EnCTCSS, 0);
    EXPECT_EQ(r.DeCTCSS, 0);
    EXPECT_EQ(r.SqlLevel, 3);
    EXPECT_EQ(r.ScanSkip, 0);
    EXPECT_EQ(GetChannelBankText(d, 10), "1");
    EXPECT_EQ(G().Text(10, 1), "145.50000");
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(f.State().focus, Grids[0]);
    // Channel 190 joins no bank.
    DoubleClick(190, 1);
    Type(RxBox, "146");
    // SaveOldData commits the open editor just as Enter does.
    f.SaveOldData();
    ASSERT_NE(Rec(190), nullptr);
    EXPECT_EQ(GetChannelBankText(d, 190), "");
    EXPECT_TRUE(p.notes.shown.empty());
}

struct RxCase {
    std::string name;
    int row;
    const char* typed;
    bool exists;         // the channel exists afterwards
    const char* message;  // "" none
};
void PrintTo(const RxCase& c, std::ostream* os) { *os << c.name; }

class RxCommit : public GridEditTest, public ::testing::WithParamInterface<RxCase> {};

// Only an empty text deletes a channel, and only on a deletable row. Non-numeric text is refused
// with a message and leaves an existing channel untouched. In every case the editor closes and the
// RX cell is empty exactly when the channel is gone.
TEST_P(RxCommit, DeletesOnlyOnEmpty) {
    const RxCase& c = GetParam();
    Make(5);
    const int optionRef = 4;  // MemChannelA names channel 5
    d.OptionData().MemChannelA = optionRef;
    DoubleClick(c.row, 1);
    Type(RxBox, c.typed);
    f.SaveOldData();
    EXPECT_EQ(Rec(c.row) != nullptr, c.exists);
    // "*": the band warning of the language file.
    const std::string message = std::string(c.message) == "*" ? GetLanguageString(d, 2001) : c.message;
    EXPECT_EQ(p.notes.Texts(), message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
    EXPECT_FALSE(f.C(RxBox).visible);
    EXPECT_EQ(G().Text(c.row, 1).empty(), !c.exists);
    // The option reference follows a deleted channel.
    if (c.row == 5 && !c.exists) {
        EXPECT_NE(d.OptionData().MemChannelA, optionRef);
    }
}

// Rows 201 (PL1) and 206 (VFO2) keep their record even when emptied. 900 MHz is out of band and is
// pulled to the band edge with a warning. On an empty row, 479.999996 is accepted silently while
// 480.000004 warns, so the check uses the typed value, not its rounding to 10 Hz.
const RxCase kRxCases[] = {
    {"EmptyDeletes", 5, "", false, ""},
    {"PointAloneIsNotANumber", 5, ".", true, "Not IsNumeric"},
    {"DoublePointIsNotANumber", 5, "145..5", true, "Not IsNumeric"},
    {"NotANumberOnAnEmptyRow", 30, "..", false, "Not IsNumeric"},
    {"EmptyOnAnEmptyRow", 30, "", false, ""},
    {"EmptyOnPL1", 201, "", true, ""},
    {"EmptyOnVFO2", 206, "", true, ""},
    {"OutOfBandGoesToTheEdge", 5, "900", true, "*"},
    // A new channel: its value, not its rounded units, decides the band.
    {"Within10HzInsideTheEdgeOnAnEmptyRow", 30, "479.999996", true, ""},
    {"Within10HzBeyondTheEdgeOnAnEmptyRow", 30, "480.000004", true, "*"},
};
INSTANTIATE_TEST_SUITE_P(Texts, RxCommit, ::testing::ValuesIn(kRxCases),
                         [](const auto& i) { return i.param.name; });

// A frequency typed into the RX or TX editor of channel 5 (RX 145 MHz, band
// table "UHF(400 - 480 MHz) VHF(136 - 174 MHz)"): what is stored, what the
// grid shows and which message comes. A refused text changes nothing.
struct TypedFreCase {
    std::string name;
    int column;              // ColRx or ColTx
    const char* typed;
    const char* shown;       // the cell's text afterwards
    const char* rxFre;       // stored RX
    int dir;                 // stored direction
    const char* offsetFre;   // stored offset
    const char* message;     // "" none, "*" the band warning
};
void PrintTo(const TypedFreCase& c, std::ostream* os) { *os << c.name; }

class TypedFrequency : public GridEditTest, public ::testing::WithParamInterface<TypedFreCase> {};

// Channel 5 starts at 145 MHz with no offset. A TX edit never changes RxFre; it only sets the
// offset direction and the size of the offset.
TEST_P(TypedFrequency, StoredShownAndWarned) {
    const TypedFreCase& c = GetParam();
    Make(5, "145");
    p.notes.shown.clear();
    DoubleClick(5, c.column);
    Type(c.column == ColRx ? RxBox : TxBox, c.typed);
    f.SaveOldData();
    const FreDataRec& r = *Rec(5);
    EXPECT_EQ(r.RxFre.Raw(), c.rxFre);
    EXPECT_EQ(r.OffsetDir, c.dir);
    EXPECT_EQ(r.OffsetFre.Raw(), c.offsetFre);
    EXPECT_EQ(G().Text(5, c.column), c.shown);
    const std::string message = std::string(c.message) == "*" ? GetLanguageString(d, 2001) : c.message;
    EXPECT_EQ(p.notes.Texts(), message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
}

// In these cases, a value on the 6.25 kHz grid is kept and any other is taken down to the 2.5 kHz
// step below it, e.g. 400.00875 becomes 400.00750. An out-of-band value goes to the nearest edge:
// 287 is 113 MHz from both 174 and 400 and goes to 400, the edge of the band listed first. For TX,
// 145.6 stores OffsetPlus with 000060000, i.e. 0.06 MHz.
const TypedFreCase kTypedFreCases[] = {
    {"RxPlain", ColRx, "145.5", "145.50000", "014550000", OffsetNone, "000000000", ""},
    {"RxFiveDecimals", ColRx, "462.56251", "462.56250", "046256250", OffsetNone, "000000000", ""},
    {"RxDownOntoTheGrid", ColRx, "462.5630", "462.56250", "046256250", OffsetNone, "000000000", ""},
    {"RxVhfGrid", ColRx, "145.013", "145.01250", "014501250", OffsetNone, "000000000", ""},
    {"RxOnThe6k25Grid", ColRx, "400.00625", "400.00625", "040000625", OffsetNone, "000000000", ""},
    {"RxOffThe6k25Grid", ColRx, "400.00875", "400.00750", "040000750", OffsetNone, "000000000", ""},
    {"RxLeadingZero", ColRx, "0145.5", "145.50000", "014550000", OffsetNone, "000000000", ""},
    {"RxTrailingPoint", ColRx, "146.", "146.00000", "014600000", OffsetNone, "000000000", ""},
    {"RxBandEdges", ColRx, "174", "174.00000", "017400000", OffsetNone, "000000000", ""},
    {"RxJustAboveTheBand", ColRx, "480.00001", "480.00000", "048000000", OffsetNone, "000000000", "*"},
    {"RxJustBelowTheBand", ColRx, "399.99999", "400.00000", "040000000", OffsetNone, "000000000", "*"},
    {"RxNearestEdge", ColRx, "300", "400.00000", "040000000", OffsetNone, "000000000", "*"},
    {"RxEqualDistanceEarlierEdge", ColRx, "287", "400.00000", "040000000", OffsetNone, "000000000", "*"},
    {"RxLeadingPoint", ColRx, ".5", "136.00000", "013600000", OffsetNone, "000000000", "*"},
    {"RxSixDecimals", ColRx, "99.999999", "136.00000", "013600000", OffsetNone, "000000000", "*"},
    {"RxZero", ColRx, "000000000", "136.00000", "013600000", OffsetNone, "000000000", "*"},
    {"RxNineDigits", ColRx, "999999999", "480.00000", "048000000", OffsetNone, "000000000", "*"},
    {"RxWithin10HzBelowTheEdge", ColRx, "479.999996", "480.00000", "048000000", OffsetNone, "000000000", ""},
    {"RxWithin10HzAboveTheEdge", ColRx, "480.000004", "480.00000", "048000000", OffsetNone, "000000000", "*"},
    {"RxOnThe6k25GridBelowTheEdge", ColRx, "479.99375", "479.99375", "047999375", OffsetNone, "000000000", ""},
    {"RxOffThe6k25GridBelowTheEdge", ColRx, "479.99875", "479.99750", "047999750", OffsetNone, "000000000", ""},
    {"RxTwoPoints", ColRx, "1.2.3", "145.00000", "014500000", OffsetNone, "000000000", "Not IsNumeric"},
    {"TxPlus", ColTx, "145.6", "145.60000", "014500000", OffsetPlus, "000060000", ""},
    {"TxMinus", ColTx, "144.4", "144.40000", "014500000", OffsetMinus, "000060000", ""},
    {"TxSimplex", ColTx, "145", "145.00000", "014500000", OffsetNone, "000000000", ""},
    {"TxLeadingZero", ColTx, "0145.60", "145.60000", "014500000", OffsetPlus, "000060000", ""},
    {"TxDownOntoTheGrid", ColTx, "145.00624", "145.00500", "014500000", OffsetPlus, "000000500", ""},
    {"TxOtherBand", ColTx, "440", "440.00000", "014500000", OffsetPlus, "029500000", ""},
    {"TxAboveEveryBand", ColTx, "900", "480.00000", "014500000", OffsetPlus, "033500000", "*"},
    {"TxBelowEveryBand", ColTx, "100", "136.00000", "014500000", OffsetMinus, "000900000", "*"},
    {"TxBetweenTheBands", ColTx, "300", "400.00000", "014500000", OffsetPlus, "025500000", "*"},
    {"TxLeadingPoint", ColTx, ".5", "136.00000", "014500000", OffsetMinus, "000900000", "*"},
    {"TxOnThe6k25Grid", ColTx, "145.00625", "145.00625", "014500000", OffsetPlus, "000000625", ""},
    {"TxWithin10HzBelowTheLowEdge", ColTx, "135.999996", "136.00000", "014500000", OffsetMinus, "000900000", "*"},
    {"TxPointAlone", ColTx, ".", "145.00000", "014500000", OffsetNone, "000000000", "Not IsNumeric"},
};
INSTANTIATE_TEST_SUITE_P(Texts, TypedFrequency, ::testing::ValuesIn(kTypedFreCases),
                         [](const auto& i) { return i.param.name; });

// Once channel 2 is deleted, channel 1 is the last memory channel. Emptying it is refused with a
// message, and its row stays drawn.
TEST_F(GridEditTest, TheLastMemoryChannelStays) {
    DoubleClick(2, 1);
    Type(RxBox, "");
    f.SaveOldData();
    ASSERT_EQ(Rec(2), nullptr);
    DoubleClick(1, 1);
    Type(RxBox, "");
    f.SaveOldData();
    EXPECT_NE(Rec(1), nullptr);
    EXPECT_EQ(p.notes.Texts(), std::vector<std::string>{"Must retain the one channels!"});
    EXPECT_FALSE(G().Text(1, 1).empty());
}

// An empty TX means simplex and gives no message; the TX cell then shows the RX text. The name is
// stored padded to six characters. Combo picks write at once and the combo stays open.
TEST_F(GridEditTest, TxNameAndCombosWrite) {
    Make(5, "145");
    DoubleClick(5, 2);
    Type(TxBox, "145.6");
    Key(TxBox, 13);
    EXPECT_EQ(Rec(5)->OffsetDir, OffsetPlus);
    EXPECT_EQ(Rec(5)->OffsetFre.Raw(), "000060000");
    EXPECT_EQ(G().Text(5, 2), "145.60000");
    // An empty TX is simplex, silently.
    DoubleClick(5, 2);
    Type(TxBox, "");
    f.SaveOldData();
    EXPECT_EQ(Rec(5)->OffsetDir, OffsetNone);
    EXPECT_EQ(Rec(5)->OffsetFre.Raw(), "000000000");
    EXPECT_EQ(G().Text(5, 2), G().Text(5, 1));
    EXPECT_TRUE(p.notes.shown.empty());

    DoubleClick(5, 3);
    Type(NameBox, "HOME");
    f.SaveOldData();
    EXPECT_EQ(Rec(5)->Name.Raw(), "HOME  ");

    struct Pk { int col; const char* combo; int index; } picks[] = {
        {4, StepList, 2}, {5, BandwidthList, 1}, {7, PowerList, 1}, {10, OptSigList, 3}};
    for (const Pk& k : picks) {
        DoubleClick(5, k.col);
        Pick(k.combo, k.index);
        EXPECT_TRUE(f.C(k.combo).visible) << "a pick writes and the combo stays";
    }
    EXPECT_EQ(Rec(5)->Step, 2);
    EXPECT_EQ(Rec(5)->WN, 1);
    EXPECT_EQ(Rec(5)->Power, 1);
    EXPECT_EQ(Rec(5)->OptSig, 3);
    // The signalling cell shows the text of the picked item, here index 3.
    EXPECT_EQ(G().Text(5, 10), "5tone 0");
}

// In the type combo, item 2 opens the DCS value combo and item 1 the CTCSS one. In the DCS combo,
// item 512+19 stores code 19 with the invert flag set, so items from 512 on are the inverted
// codes. Item 0 ("None") opens no value combo.
TEST_F(GridEditTest, ToneTypePickBringsUpTheValueCombo) {
    Make(5);
    DoubleClick(5, 8);
    Pick(DecodeTypeList, 2);
    EXPECT_EQ(Rec(5)->DeCTCType, 2);
    EXPECT_EQ(Visible(), std::vector<std::string>{DecodeDcsList});
    EXPECT_EQ(f.State().focus, DecodeDcsList);
    Pick(DecodeDcsList, 512 + 19);
    EXPECT_EQ(Rec(5)->DeDCS, 19);
    EXPECT_EQ(Rec(5)->DeDCSInvert, 1);
    EXPECT_EQ(G().Text(5, 8), "D023I");
    EXPECT_EQ(Key(DecodeDcsList, 13), 0);
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(f.State().focus, Grids[0]);

    DoubleClick(5, 9);
    Pick(EncodeTypeList, 1);
    EXPECT_EQ(Visible(), std::vector<std::string>{EncodeCtcssList});
    Pick(EncodeCtcssList, 8);
    EXPECT_EQ(Rec(5)->EnCTCType, 1);
    EXPECT_EQ(Rec(5)->EnCTCSS, 8);
    // "None" stays on the type combo.
    DoubleClick(5, 9);
    Pick(EncodeTypeList, 0);
    EXPECT_EQ(Visible(), std::vector<std::string>{EncodeTypeList});
    EXPECT_EQ(Rec(5)->EnCTCType, 0);
    // Arrow keys open the list of the tone type and DCS combos but not of the step combo, and
    // Enter opens no list.
    EXPECT_TRUE(FrmMain::OpensListOnKey(EncodeTypeList, kKeyDown));
    EXPECT_TRUE(FrmMain::OpensListOnKey(DecodeDcsList, kKeyLeft));
    EXPECT_FALSE(FrmMain::OpensListOnKey(StepList, kKeyDown));
    EXPECT_FALSE(FrmMain::OpensListOnKey(DecodeCtcssList, 13));
}

// Tone edits in the GMRS list go to the preset array, not to FreData. Row 3 maps to
// GMRSFreData[2], so row n is index n-1.
TEST_F(GridEditTest, PresetToneEditsGoIntoThePresetRecord) {
    ShowList(ListGMRS);
    DoubleClick(3, 9);
    Pick(EncodeTypeList, 1);
    Pick(EncodeCtcssList, 4);
    EXPECT_EQ(d.WorkData.GMRSFreData[2].EnCTCType, 1);
    EXPECT_EQ(d.WorkData.GMRSFreData[2].EnCTCSS, 4);
    EXPECT_TRUE(p.notes.shown.empty());
}

// Bank 9 is filled with 32 channels (100 to 131). Ticking it for channel 5 is undone silently and
// gives channel 5 no slot in that bank. Each tick sets the item's state, then fires ItemCheck and
// Click in that order.
TEST_F(GridEditTest, BankTicksAndAFullBankRefused) {
    Make(5);
    for (int n = 100; n < 132; ++n) AddChannelToBank(d, n, 9);  // bank 9 full
    DoubleClick(5, 6);
    auto tick = [&](int item, bool on) {
        f.C(BankChecks).selected[static_cast<std::size_t>(item)] = on;
        f.ItemCheck(BankChecks, item);
        f.Click(BankChecks);
    };
    tick(2, true);
    // Bank 3 (item 2) was added to bank 1, so the cell lists both bank numbers, giving "13".
    EXPECT_EQ(G().Text(5, 6), "13");
    tick(8, true);
    EXPECT_FALSE(f.C(BankChecks).selected[8]);
    EXPECT_EQ(GetChannelBankSlot(d, 5, 9), 0);
    tick(0, false);
    EXPECT_EQ(G().Text(5, 6), "3");
    EXPECT_TRUE(p.notes.shown.empty());
    EXPECT_EQ(Key(BankChecks, 13), 0);
    EXPECT_TRUE(Visible().empty());
}

// Each case is a key pressed into an editor and the value KeyPress returns. RX and TX pass digits
// and the point and return 0 for letters. The name box takes letters and space but not backslash
// or tilde. TX passes backspace (8). Every editor here has a maximum length, character filter and
// no context menu.
TEST_F(GridEditTest, EditorKeyTables) {
    struct Case { const char* editor; int key; int after; };
    const Case cases[] = {
        {RxBox, '7', '7'},     {RxBox, '.', '.'},  {RxBox, 'a', 0},      {RxBox, 22, 0},
        {TxBox, 3, 0},         {TxBox, 8, 8},      {TxBox, 200, 0},      {NameBox, 'a', 'a'},
        {NameBox, '\\', 0},    {NameBox, '~', 0},  {NameBox, 24, 0},     {NameBox, ' ', ' '},
        {RadioBox, '1', '1'},  {RadioBox, 'x', 0}, {AirBandBox, 22, 0},  {AirBandBox, 0x4E2D, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Key(c.editor, c.key), c.after) << c.editor << " " << c.key;
    for (auto [name, max] : {std::pair{RxBox, 9}, {TxBox, 9}, {NameBox, 6}, {RadioBox, 6}, {AirBandBox, 8}}) {
        EXPECT_EQ(f.C(name).max, max) << name;
        EXPECT_TRUE(f.C(name).noContextMenu) << name;
        EXPECT_FALSE(f.C(name).inputChars.empty()) << name;
    }
    EXPECT_TRUE(f.C(VfoBox).noContextMenu);
}

// Entering the editor's own cell again commits the name and closes the editor. On an empty row, a
// double-click on column 5 moves both the grid column and EditColumn to 1, because only RX can be
// edited there.
TEST_F(GridEditTest, CursorMovesCommitAndTheRxEditorStaysOnItsCell) {
    Make(5);
    DoubleClick(5, 3);
    Type(NameBox, "AB");
    Enter(5, 3);  // entering the editor's cell again: the name commits (not the RX rule)
    EXPECT_FALSE(f.C(NameBox).visible);
    EXPECT_EQ(Rec(5)->Name.Trim(), "AB");
    DoubleClick(40, 5);  // an empty row: the RX editor opens over column 1
    EXPECT_EQ(G().col, 1);
    EXPECT_EQ(d.EditColumn, 1);
    Enter(40, 1);
    EXPECT_TRUE(f.C(RxBox).visible);
    Type(RxBox, "440.5");
    Enter(41, 1);
    EXPECT_FALSE(f.C(RxBox).visible);
    EXPECT_NE(Rec(40), nullptr);
    // Nothing happens before the form is loaded or while the grids rebuild.
    DoubleClick(5, 3);
    // While IsGridInit is set, EnterCell does nothing, so the open name editor survives the move
    // to row 6.
    f.IsGridInit = true;
    Enter(6, 3);
    EXPECT_TRUE(f.C(NameBox).visible);
    f.IsGridInit = false;
}

// ---- the clipboard keys ----

TEST_F(GridEditTest, CopyPasteAndCut) {
    Make(5);
    SetChannelBank(d, 5, 3, true);
    FreDataRec& five = d.FreData[static_cast<std::size_t>(FindFreDataIndex(d, 5))];
    five.Name.Set("FIVE");
    const FreDataRec copy = five;
    Ctrl('C', 5);
    Ctrl('V', 12);
    ASSERT_NE(Rec(12), nullptr);
    EXPECT_EQ(Rec(12)->Name.Trim(), "FIVE");
    EXPECT_EQ(GetChannelBankText(d, 12), "");
    EXPECT_EQ(*Rec(5), copy);
    EXPECT_EQ(G().Text(12, 3), "FIVE");

    Ctrl('X', 5);
    EXPECT_EQ(Rec(5), nullptr);
    EXPECT_EQ(G().Text(5, 1), "");
    Ctrl('V', 5);
    ASSERT_NE(Rec(5), nullptr);
    EXPECT_EQ(GetChannelBankText(d, 5), "");

    Ctrl('C', 30);  // an empty row
    Make(7);
    Ctrl('V', 7);
    EXPECT_EQ(Rec(7), nullptr);
    EXPECT_TRUE(p.notes.shown.empty());

    // Only Ctrl alone.
    Ctrl('X', 5, kCtrlMask | kShiftMask);
    Ctrl('C', 12, kCtrlMask | kAltMask);
    EXPECT_NE(Rec(5), nullptr);
}

// Cutting the last channel is refused with a message, but a later paste onto row 33 still creates
// a channel from the clipboard. Cutting VFO row 205 keeps its record and fills the clipboard with
// No 205. Pasting an unused clipboard onto VFO row 206 leaves that record in place.
TEST_F(GridEditTest, CutOfTheOnlyChannelAndTheVfoRows) {
    Ctrl('X', 2);
    ASSERT_EQ(Rec(2), nullptr);
    Ctrl('X', 1);
    EXPECT_NE(Rec(1), nullptr);
    EXPECT_EQ(p.notes.Texts(), std::vector<std::string>{"Must retain the one channels!"});
    Ctrl('V', 33);
    EXPECT_NE(Rec(33), nullptr);
    Ctrl('X', 205);
    EXPECT_NE(Rec(205), nullptr);
    EXPECT_EQ(d.ClipFreData.No, 205);
    d.ClipFreData.Used = 0;
    Ctrl('V', 206);
    EXPECT_NE(Rec(206), nullptr);
}

// Filling ClipFreData by hand is not enough, because paste needs the ClipFilled flag that a copy
// sets and NewDataFile clears. In a preset list, all three clipboard keys do nothing and WorkData
// is unchanged.
TEST_F(GridEditTest, PasteBeforeAnyCopyAndInPresetListsDoesNothing) {
    d.ClipFreData = d.FreData[0];
    d.ClipFreData.Used = 1;
    Ctrl('V', 20);
    EXPECT_EQ(Rec(20), nullptr);
    Ctrl('C', 1);
    NewDataFile(d);
    EXPECT_FALSE(d.ClipFilled[0]);
    Ctrl('V', 20);
    EXPECT_EQ(Rec(20), nullptr);

    ShowList(ListGMRS);
    const AppData before = d;
    Ctrl('C', 1);
    Ctrl('X', 1);
    Ctrl('V', 2);
    EXPECT_FALSE(d.ClipFilled[0]);
    EXPECT_EQ(d.WorkData, before.WorkData);
}

// The clipboard key first commits the open name editor, so the cut record already holds the typed
// name.
TEST_F(GridEditTest, ClipboardKeyCommitsTheOpenEditorFirst) {
    Make(5);
    DoubleClick(5, 3);
    Type(NameBox, "TYPED");
    Ctrl('X', 5);
    EXPECT_EQ(d.ClipFreData.Name.Trim(), "TYPED");
    EXPECT_FALSE(f.C(NameBox).visible);
}

// ---- broadcast and air band ----

TEST_F(GridEditTest, BroadcastEditorOpensOnEnteringACellAndEnterGoesDown) {
    f.ShowGridType(2, -1);
    Enter(5, 1, 2);
    EXPECT_EQ(Visible(), std::vector<std::string>{RadioBox});
    EXPECT_EQ(f.State().focus, RadioBox);
    EXPECT_EQ(f.RadioEditRow, 5);
    Type(RadioBox, "101.7");
    EXPECT_EQ(Key(RadioBox, 13), 0);
    const RadioFreRec& e4 = d.WorkData.RadioFreData[4];
    EXPECT_EQ(e4.Used, 1);
    EXPECT_EQ(e4.No, 5);
    EXPECT_EQ(e4.Fre.Raw(), "01017000");
    EXPECT_EQ(G(2).Text(5, 1), "101.7000");
    EXPECT_EQ(f.RadioEditRow, 6);
    EXPECT_EQ(G(2).row, 6);
    // Entering the editor's cell again neither commits nor moves it.
    Type(RadioBox, "99");
    Enter(6, 1, 2);
    EXPECT_FALSE(d.WorkData.RadioFreData[5].Used);
    // A station at 101.7 shows cut to six characters.
    Enter(5, 1, 2);
    EXPECT_EQ(f.C(RadioBox).text, "101.70");
    // Enter on the VFO row goes to row 1.
    Enter(101, 1, 2);
    Key(RadioBox, 13);
    EXPECT_EQ(f.RadioEditRow, 1);
    EXPECT_TRUE(p.notes.shown.empty());
}

// Emptying row 1 is refused without a message while it is the only used memory entry. Emptying VFO
// row 101 is refused with a message. When the current station's entry is emptied, RadioMemChannel
// goes to the first used entry: after row 4 was filled, emptying row 1 moves it from 0 to 3.
TEST_F(GridEditTest, BroadcastRefusals) {
    f.ShowGridType(2, -1);
    // The default data: entries 0 and 100 used; emptying row 1 is refused silently.
    Enter(1, 1, 2);
    Type(RadioBox, "");
    Enter(2, 1, 2);
    EXPECT_EQ(d.WorkData.RadioFreData[0].Used, 1);
    EXPECT_TRUE(p.notes.shown.empty());
    // The VFO row.
    Enter(101, 1, 2);
    Type(RadioBox, "");
    Enter(100, 1, 2);
    EXPECT_EQ(p.notes.Texts(), std::vector<std::string>{"VFO can't be null!"});
    EXPECT_EQ(d.WorkData.RadioFreData[100].Used, 1);
    // Emptying the current station moves it to the first used one.
    Enter(4, 1, 2);
    Type(RadioBox, "100");
    Enter(3, 1, 2);
    d.OptionData().RadioMemChannel = 0;
    Enter(1, 1, 2);
    Type(RadioBox, "");
    Enter(2, 1, 2);
    EXPECT_EQ(d.WorkData.RadioFreData[0].Used, 0);
    EXPECT_EQ(d.OptionData().RadioMemChannel, 3);
    // A value outside the list is re-pointed at the next commit.
    d.OptionData().RadioMemChannel = 400;
    Type(RadioBox, "102");
    Enter(3, 1, 2);
    EXPECT_EQ(d.OptionData().RadioMemChannel, 1);
}

// Grid 3 maps row n to AMFreData[n-1]. 150 is clamped to 136.0000 and 117 to 118.0000, each with a
// message. Each Enter in the loop commits the empty text of the row before it, and the final Enter
// commits row 101.
TEST_F(GridEditTest, AirBandClampsAndEmpties) {
    f.ShowGridType(3, -1);
    Enter(3, 1, 3);
    EXPECT_EQ(f.C(AirBandBox).max, 8);
    Type(AirBandBox, "150");
    Enter(4, 1, 3);
    EXPECT_EQ(d.WorkData.AMFreData[2].Raw(), "136.0000");
    Type(AirBandBox, "117");
    Enter(5, 1, 3);
    EXPECT_EQ(d.WorkData.AMFreData[3].Raw(), "118.0000");
    EXPECT_EQ(p.notes.shown.size(), 2u);
    EXPECT_EQ(G(3).Text(4, 1), "118.0000");
    // Emptying every entry, the VFO row included, leaves AMMemChannel 0.
    for (int row = 1; row <= 101; ++row) {
        Enter(row, 1, 3);
        Type(AirBandBox, "");
    }
    Enter(5, 1, 3);
    for (const auto& e : d.WorkData.AMFreData) EXPECT_EQ(e.Trim(), "");
    EXPECT_EQ(d.WorkData.AMMemChannel, 0);
    // A value outside the list names an empty entry: re-pointed at the next commit.
    d.WorkData.AMMemChannel = 200;
    Type(AirBandBox, "120");
    Enter(6, 1, 3);
    EXPECT_EQ(d.WorkData.AMFreData[4].Raw(), "120.0000");
    EXPECT_EQ(d.WorkData.AMMemChannel, 4);
}

// ReShowGrid redraws only the given row of the given grid from the data, and an open editor on
// that row shows the new text, cut to six characters. A channel row with no record is blanked, and
// a preset row is redrawn from its preset array.
TEST_F(GridEditTest, ReShowGridRedrawsOneRowOfEachList) {
    d.WorkData.RadioFreData[6].Fre.Set("01025000");
    d.WorkData.AMFreData[6].Set("121.5000");
    f.ReShowGrid(2, 7, 1);
    f.ReShowGrid(3, 7, 1);
    EXPECT_EQ(G(2).Text(7, 1), "102.5000");
    EXPECT_EQ(G(3).Text(7, 1), "121.5000");
    // An open editor shows the redrawn text, cut to its length.
    f.ShowGridType(2, -1);
    Enter(7, 1, 2);
    d.WorkData.RadioFreData[6].Fre.Set("01031000");
    f.ReShowGrid(2, 7, 1);
    EXPECT_EQ(f.C(RadioBox).text, "103.10");
    // A channel row without a record is blanked; a preset row is redrawn.
    G(0).SetText(30, 1, "stale");
    f.ReShowGrid(0, 30, 0);
    EXPECT_EQ(G(0).Text(30, 1), "");
    f.ShowGridType(0, ListMURS);
    d.WorkData.MURSFreData[1].Name.Set("MU2");
    f.ReShowGrid(0, 2, 0);
    EXPECT_EQ(G(0).Text(2, 3), "MU2");
}

// ---- commit before command ----

TEST_F(GridEditTest, EveryCommandCommitsTheOpenEditor) {
    Make(5);
    const std::vector<std::string> commands = {EditDtmf, ShowRadioList, ViewToolBar, EditChannel};
    for (const auto& c : commands) {
        f.ShowGridType(0, -1);
        DoubleClick(5, 3);
        Type(NameBox, c.substr(3, 6));
        f.Click(c);
        EXPECT_EQ(Rec(5)->Name.Trim(), c.substr(3, 6)) << c;
        if (c != EditChannel) {
            EXPECT_TRUE(Visible().empty()) << c;
        }
    }
    f.ShowGridType(0, -1);
    DoubleClick(5, 3);
    Type(NameBox, "TREE");
    f.tvTreeView_NodeClick("N5");
    EXPECT_EQ(Rec(5)->Name.Trim(), "TREE");
    DoubleClick(5, 3);
    Type(NameBox, "CLOSE");
    EXPECT_TRUE(f.QueryClose());
    EXPECT_EQ(Rec(5)->Name.Trim(), "CLOSE");
    // A refused commit does not stop the command and drops the value.
    f.ShowGridType(2, -1);
    Enter(101, 1, 2);
    Type(RadioBox, "");
    f.Click(ViewStatusBar);
    EXPECT_EQ(p.notes.Texts(), std::vector<std::string>{"VFO can't be null!"});
    EXPECT_FALSE(f.C(RadioBox).visible);
    EXPECT_FALSE(f.C(ViewStatusBar).checked);
}

// FileNew commits the editor before the data is replaced. After the new data is loaded, moving
// between cells must not write the old typed text into the new records, either in the channel grid
// or in the broadcast grid.
TEST_F(GridEditTest, AfterNewDataACellMoveWritesNoStaleValue) {
    DoubleClick(1, 3);
    Type(NameBox, "OLD");
    f.RunCommand(FileNew);  // the commit runs first
    NewDataFile(d);
    f.ShowListByData(d.ShowListType);
    const FreDataRec fresh = *Rec(1);
    Enter(2, 3);
    Enter(1, 1);
    EXPECT_EQ(*Rec(1), fresh);
    f.ShowGridType(2, -1);
    Enter(5, 1, 2);
    Type(RadioBox, "99");
    f.RunCommand(FileNew);
    NewDataFile(d);
    f.ShowGridType(2, -1);
    Enter(6, 1, 2);
    EXPECT_EQ(d.WorkData.RadioFreData[4].Used, 0);
}

}  // namespace
}  // namespace rp
