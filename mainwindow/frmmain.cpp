/*
 * Builds and refreshes the main window's state: menus, toolbar, tree and four text grids
 * (channels, VFO, radio and AM lists), and routes clicks to named commands. Menu entries, tool
 * buttons and command tree nodes all pass through RunCommand. RunCommand commits any open cell
 * editor first, and it refuses everything but the bar toggles while a transfer locks commands. The
 * channel grid shows either the memory list or one preset list (GMRS, MURS, weather).
 * InitShowListContent sets that grid up, and ShowChannelRow fills it row by row from AppData.
 * Form_Load fills everything once; Form_ReLoad refreshes the texts, tree and lists after a
 * language change.
 */
#include "mainwindow/frmmain.h"

#include <algorithm>

#include "core/banks.h"
#include "core/channelfreq.h"
#include "core/channelstore.h"
#include "core/conversions.h"
#include "core/language.h"
#include "forms/formlanguage.h"
#include "forms/tonetables.h"

namespace rp {

using namespace mainform;

namespace {

// Toolbar buttons (key, tool-tip key) and the command each runs.
struct ToolButton {
    const char* key;
    const char* toolTip;
    const char* command;
};
// Tool-tip values are language text keys; the port button has none.
const ToolButton kToolButtons[] = {
    {ToolNew, "1001", FileNew},      {ToolOpen, "1002", FileOpen}, {ToolSave, "1003", FileSave},
    {ToolRead, "1041", ProgramRead}, {ToolPort, "", SetPort},      {ToolWrite, "1042", ProgramWrite},
    {ToolAbout, "1052", HelpAbout},
};

// The menu bar's row of a menu or entry; null for any other name.
const MenuItem* MenuRowOf(std::string_view name) {
    // Separators are skipped, so their names never match.
    for (const MenuItem& m : kMenuBar)
        if (m.row != MenuRow::Separator && name == m.name) return &m;
    return nullptr;
}

// Entries that stay usable while a transfer runs.
bool RunsDuringTransfer(const std::string& name) { return name == ViewToolBar || name == ViewStatusBar; }

// Tree nodes that run a menu entry, as the menu does.
const std::map<std::string, std::string>& EntryOfNode() {
    // These nodes are disabled while commands are locked; the list nodes in ListOfNode stay
    // usable.
    static const std::map<std::string, std::string> m = {
        {"N4", EditOptions},      {"N5", EditDtmf},   {"N6", EditTwoTone},     {"N7", EditFiveTone},
        {"N8", EditCommBook},     {"N17", EditMsk},   {"N9", ReadInformation}, {"N10", EditScan},
        {"N11", EditAlert},       {"N14", EditTestData}, {"N15", EditBanks},
    };
    return m;
}

// Tree nodes that show a list: the grid (0..3) and, for the channel grid,
// the list kind (-1 keeps the list shown).
const std::map<std::string, std::pair<int, int>>& ListOfNode() {
    // Example: N102 shows grid 0 switched to the GMRS list, while N3 shows grid 2 and leaves the
    // list kind alone.
    static const std::map<std::string, std::pair<int, int>> m = {
        {"N1", {0, -1}},  {"N101", {0, ListMemory}}, {"N102", {0, ListGMRS}}, {"N103", {0, ListMURS}},
        {"N104", {0, ListWeather}}, {"N2", {1, -1}}, {"N3", {2, -1}}, {"N16", {3, -1}},
    };
    return m;
}

// Tree nodes that run a command or open a dialog (the others show a grid).
bool IsCommandNode(const std::string& key) { return EntryOfNode().count(key) != 0; }

// Shows "Not IsNumeric" at most once while it is installed (one refresh).
class OnceNotifier : public Notifier {
public:
    // Installs itself as d.Ui.Notify and puts the previous notifier back on destruction. A refresh
    // that meets many non-numeric values therefore shows the box once; later ones answer Ok
    // without showing. Other texts pass straight through.
    explicit OnceNotifier(AppData& d) : d_(d), inner_(d.Ui.Notify) { d.Ui.Notify = this; }
    ~OnceNotifier() override { d_.Ui.Notify = inner_; }
    OnceNotifier(const OnceNotifier&) = delete;
    OnceNotifier& operator=(const OnceNotifier&) = delete;
    MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                   const std::string& title) override {
        if (text == kNotNumericText) {
            if (shown_) return MsgAnswer::Ok;
            shown_ = true;
        }
        return inner_->Show(text, icon, buttons, title);
    }

private:
    AppData& d_;
    Notifier* inner_;
    bool shown_ = false;
};

// Rows, columns and records of the lists.
constexpr int kChannelRows = kFreDataMax + 1;  // 207
// The channel grid is a header row plus kFreDataMax channel rows. The station grids are a header
// row, 100 entries and the VFO row 101.
constexpr int kChannelCols = 13;
constexpr int kVfoRows = 130, kVfoCols = 3;
constexpr int kStationRows = 102, kStationCols = 2;

const std::int32_t kHeaderFore = Rgb(0, 0, 155);
const std::int32_t kLabelFore = Rgb(0, 0, 255);
const std::int32_t kEvenRowBack = Rgb(250, 250, 240);

// Preset channels in a preset list. 0 means the memory list, which uses kChannelRows.
int PresetCount(int listKind) {
    switch (listKind) {
    case ListGMRS: return 23;
    case ListMURS: return 5;
    case ListWeather: return 7;
    default: return 0;
    }
}

// An index outside the table shows as an empty cell.
std::string EntryOrEmpty(const std::vector<std::string>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return {};
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

// The language texts a row needs, read once per refresh.
struct FrmMain::RowTexts {
    std::string high, middle, low, none;
    std::vector<std::string> ctcss;
    // Read once, so a full refresh does not look up the same texts again for every row.
    explicit RowTexts(AppData& d)
        : high(GetLanguageString(d, mainkey::PowerHigh)),
          middle(GetLanguageString(d, mainkey::PowerMiddle)),
          low(GetLanguageString(d, mainkey::PowerLow)),
          none(GetLanguageString(d, mainkey::None)),
          ctcss(CtcssTexts(d)) {}
};

// Sets up every control from the menu table and the control list; each menu caption starts as its
// number key until ApplyFormLanguage relabels it. Only the channel grid starts visible, and the
// four timers start disabled.
FrmMain::FrmMain(AppData& data) : Form(kName), d(data) {
    FormState& s = State();
    // Menus: the caption is the key until the first relabelling moves it
    // into the tag.
    for (const MenuItem& m : kMenuBar) {
        if (m.row == MenuRow::Separator) continue;
        ControlState& c = s.Add(m.name, ControlKind::Menu);
        c.text = std::to_string(m.key);
        c.shortcut = m.shortcut;
    }
    s[EditScan].visible = false;
    AddControls(s, kControls);
    for (const auto& b : kToolButtons) {
        TabState t;
        t.name = b.key;
        t.toolTip = b.toolTip;
        s[ToolBar].tabs.push_back(t);
    }
    for (int i = 1; i < kGridCount; ++i) s[Grids[i]].visible = false;
    s[BankChecks].multiSelect = true;
    for (const char* t : {WaitTimer, CommandTimer, ReadyTimer, EndTimer}) s[t].enabled = false;
    grids_[0] = TextGrid(kChannelRows, kChannelCols);
    grids_[1] = TextGrid(kVfoRows, kVfoCols);
    grids_[2] = TextGrid(kStationRows, kStationCols);
    grids_[3] = TextGrid(kStationRows, kStationCols);
    InitCellEditors();
}

int FrmMain::GridIndex(const std::string& control) {
    const int i = Grids.IndexOf(control);
    // A name that is not a grid gives -1.
    return i < kGridCount ? i : -1;
}

bool FrmMain::IsMenuEntry(const std::string& name) { return MenuRowOf(name) != nullptr; }

TextGrid* FrmMain::Grid(const std::string& control) {
    const int i = GridIndex(control);
    return i >= 0 ? &grids_[static_cast<std::size_t>(i)] : nullptr;
}

int FrmMain::VisibleGrid() const {
    for (int i = 0; i < kGridCount; ++i)
        if (C(Grids[i]).visible) return i;
    // Falls back to the channel grid when none is visible.
    return 0;
}

// ---- load, reload, model, tree ----

void FrmMain::Form_Load() {
    // FormLoaded stays false until the model, tree and lists are all filled.
    FormLoaded = false;
    IsEditorFilling = false;
    C(EditTestData).visible = d.FactoryTestMode;
    C(HelpContents).visible = d.HelpEnabled;
    C(FilePrint).visible = d.PrintEnabled;
    ApplyFormLanguage(d, State());
    C(ViewToolBar).checked = true;
    C(ViewStatusBar).checked = true;
    C(CommandTimer).enabled = false;
    C(WaitTimer).enabled = false;
    if (hooks.LoadPosition) hooks.LoadPosition();
    // Header row 500 high, label column 600 wide; the channel grid's own
    // widths (the default width of column 1, copied to others, is ours).
    for (auto& g : grids_) {
        g.SetRowHeight(0, 500);
        g.SetColWidth(0, 600);
    }
    TextGrid& ch = grids_[0];
    ch.SetColWidth(1, 1300);
    ch.SetColWidth(5, 1500);
    ch.SetColWidth(6, 1500);
    ch.SetColWidth(7, 1200);
    ch.SetColWidth(8, 1400);
    ch.SetColWidth(9, 1400);
    HookTextMenu(C(VfoBox));
    HookTextMenu(C(RadioBox));
    // Runs before the lists are shown, because it sets FMLowFre and builds the tree.
    LoadShowByModel();
    ShowListByData(d.ShowListType);
    FormLoaded = true;
}

void FrmMain::Form_ReLoad() {
    ApplyFormLanguage(d, State());
    LoadShowTree();
    ShowListByData(d.ShowListType);
}

void FrmMain::FillOptSigList() {
    ControlState& c = C(OptSigList);
    // MSK is offered only for the wide model, as a fifth entry; no entry starts selected.
    c.items = {GetLanguageString(d, mainkey::None), "DTMF", "2Tone", "5Tone"};
    if (d.CurModel == kWideModel) c.items.push_back("MSK");
    SetListIndex(c, -1);
}

void FrmMain::LoadShowByModel() {
    FillOptSigList();
    // FMLowFre is 76.0 for other models and 64.0 for the wide model.
    if (d.CurModel != kWideModel) {
        C(ShowAirBandList).visible = false;
        C(EditMsk).visible = false;
        d.FMLowFre = 76.0;
    } else {
        C(EditTwoTone).visible = true;
        C(ShowAirBandList).visible = true;
        C(EditMsk).visible = true;
        d.FMLowFre = 64.0;
    }
    LoadShowTree();
}

void FrmMain::LoadShowTree() {
    // Rebuilds the tree from scratch, so a language or model change shows at once. The two
    // wide-model nodes and the test-data node appear only when their conditions hold. Clearing the
    // selection and bumping treeRevision marks the tree as new.
    fileFilter_ = LangText(d, d.Msg.DataFileText) + " (*.dat)";
    auto text = [&](int key) { return GetLanguageString(d, key); };
    const bool wide = d.CurModel == kWideModel;
    tree_.clear();
    tree_.push_back({"N0", d.CurModelShowName, "", true});
    tree_.push_back({"N1", "CH", "N0", true});
    tree_.push_back({"N101", "Normal", "N1", false});
    tree_.push_back({"N102", "GMRS", "N1", false});
    tree_.push_back({"N103", "MURS", "N1", false});
    tree_.push_back({"N104", "NOAA", "N1", false});
    tree_.push_back({"N3", "Radio", "N0", false});
    if (wide) {
        tree_.push_back({"N16", text(3400), "N0", false});
        tree_.push_back({"N17", text(7500), "N0", false});
    }
    tree_.push_back({"N4", text(5021), "N0", false});
    tree_.push_back({"N15", text(3500), "N0", false});
    tree_.push_back({"N5", text(5023), "N0", false});
    tree_.push_back({"N6", text(5024), "N0", false});
    tree_.push_back({"N7", text(5025), "N0", false});
    tree_.push_back({"N11", text(2600), "N0", false});
    tree_.push_back({"N8", text(5804), "N0", false});
    tree_.push_back({"N9", text(5028), "N0", false});
    if (d.FactoryTestMode) tree_.push_back({"N14", text(8000), "N0", false});
    EnableTreeNodes();
    treeSelection.clear();
    ++treeRevision;
}

void FrmMain::tvTreeView_NodeClick(const std::string& key) {
    // While commands are locked, command nodes are refused, but list nodes still switch grids.
    if (commandsLocked_ && IsCommandNode(key)) return;
    if (auto g = ListOfNode().find(key); g != ListOfNode().end()) {
        ShowGridType(g->second.first, g->second.second);
    } else if (auto e = EntryOfNode().find(key); e != EntryOfNode().end()) {
        RunCommand(e->second);
    }
}

bool FrmMain::IsListNode(const std::string& key) { return ListOfNode().count(key) != 0; }

int FrmMain::MenuTextKey(const std::string& name) {
    const MenuItem* m = MenuRowOf(name);
    return m ? m->key : 0;
}

// Commits any open editor before the switch. Grid 0 is reloaded only when a different list kind is
// asked for; -1 or the current kind just shows it. A grid outside 0..3 changes nothing.
void FrmMain::ShowGridType(int grid, int listKind) {
    CommitCellEditors();
    if (grid == 0) {
        for (int i = 0; i < kGridCount; ++i) C(Grids[i]).visible = i == 0;
        if (listKind >= 0 && listKind != d.ShowListType) {
            ShowListByFreData(listKind);
            d.ShowListType = static_cast<Integer>(listKind);
        }
    } else if (grid >= 1 && grid <= 3) {
        for (int i = 0; i < kGridCount; ++i) C(Grids[i]).visible = i == grid;
    }
}

// ---- commands ----

void FrmMain::CommitCellEditors() {
    SaveOldData();
    SaveOldGridData(2);
    SaveOldGridData(3);
    C(VfoBox).visible = false;
    C(RadioBox).visible = false;
    C(AirBandBox).visible = false;
    RadioEditRow = RadioEditCol = AMEditRow = AMEditCol = 0;
}

void FrmMain::RunCommand(const std::string& name) {
    if (commandsLocked_ && !RunsDuringTransfer(name)) return;
    CommitCellEditors();
    Act(name);
}

void FrmMain::LockCommands(bool locked) {
    // A repeat call with the same value does nothing. Locking commits the editors first, so no
    // edit stays open during a transfer. Every entry except the bar toggles, every tool button and
    // the command nodes follow the lock.
    if (locked == commandsLocked_) return;
    commandsLocked_ = locked;
    if (locked) CommitCellEditors();
    for (const MenuItem& m : kMenuBar)
        if (m.row == MenuRow::Entry && !RunsDuringTransfer(m.name)) C(m.name).enabled = !locked;
    for (TabState& t : C(ToolBar).tabs) t.enabled = !locked;
    EnableTreeNodes();
    ++treeRevision;
}

void FrmMain::EnableTreeNodes() {
    for (TreeNode& n : tree_) n.enabled = !(commandsLocked_ && IsCommandNode(n.key));
}

// Flips the menu check, shows or hides the bar to match, then asks for a new layout.
void FrmMain::ToggleBar(const std::string& menu, const std::string& bar) {
    ControlState& m = C(menu);
    m.checked = !m.checked;
    C(bar).visible = m.checked;
    if (hooks.Layout) hooks.Layout();
}

void FrmMain::Click(const std::string& control) {
    if (IsMenuEntry(control)) {
        RunCommand(control);
    } else {
        EditorClick(control);
    }
}

void FrmMain::ButtonClick(const std::string& control, const std::string& button) {
    if (control == ToolBar) tbToolBar_ButtonClick(button);
}

void FrmMain::tbToolBar_ButtonClick(const std::string& key) {
    for (const auto& b : kToolButtons) {
        if (key == b.key) {
            RunCommand(b.command);
            return;
        }
    }
}

// Cancelled when no save handler was attached.
SaveOutcome FrmMain::mnuFileSave_Click() { return fileSave ? fileSave() : SaveOutcome::Cancelled; }

bool FrmMain::QueryClose() {
    // Editors are committed and any information read is stopped before the save question. Without
    // a question, the window closes.
    CommitCellEditors();
    if (closeSteps.StopInformationRead) closeSteps.StopInformationRead();
    return !closeSteps.AskSave || closeSteps.AskSave();
}

void FrmMain::Unloading() {
    UnhookTextMenu(C(VfoBox));
    UnhookTextMenu(C(RadioBox));
    if (hooks.CloseOtherWindows) hooks.CloseOtherWindows();
    if (hooks.SavePosition) hooks.SavePosition();
}

// ---- the lists ----

std::string FrmMain::CaptionText() {
    return std::string(kAppTitle) + "[" + d.CurModelShowName + ":" + d.CurBandText + "][" +
           GetLanguageString(d, mainkey::FileCaption) + ":" + d.DataFilePath + "]";
}

void FrmMain::ShowListByData(int listKind) {
    // Mask 255 selects every grid, so all four are reset and the channel, radio and AM lists are
    // refilled.
    InitShowListContent(listKind, 255);
    ReShowListByData(listKind);
    ReShowRadioListByData();
    ReShowAMListByData();
}

void FrmMain::ShowListByFreData(int listKind) {
    // Mask 1 reaches only the channel grid and leaves the others as they are.
    InitShowListContent(listKind, 1);
    ReShowListByData(listKind);
}

void FrmMain::SetChannelColumnsByGroup(int listKind) {
    TextGrid& g = grids_[0];
    const int w1 = g.ColWidth(1);
    // Weather hides every column except RX, name and column 12, widens name to column 1's width
    // and heads column 12 'EMERGENCY TONE'. The other kinds restore the standard widths, and GMRS
    // and MURS hide the bank column.
    if (listKind == ListWeather) {
        for (int c : {2, 4, 5, 6, 7, 8, 9, 10, 11}) g.SetColWidth(c, 0);
        g.SetColWidth(3, w1);
        g.SetText(0, 12, "EMERGENCY TONE");
    } else {
        for (int c : {2, 3, 4, 10, 11}) g.SetColWidth(c, w1);
        g.SetColWidth(5, 1500);
        g.SetColWidth(6, (listKind == ListGMRS || listKind == ListMURS) ? 0 : 1500);
        g.SetColWidth(7, 1200);
        g.SetColWidth(8, 1400);
        g.SetColWidth(9, 1400);
        g.SetText(0, 12, "");
    }
}

void FrmMain::InitShowListContent(int listKind, int gridMask) {
    IsGridInit = true;
    // Bit i of gridMask selects grid i.
    auto chosen = [&](int i) { return (gridMask >> i) & 1; };
    for (int i = 1; i <= 3; ++i)
        if (chosen(i)) grids_[static_cast<std::size_t>(i)].Clear();
    TextGrid& ch = grids_[0];
    const int presets = PresetCount(listKind);
    if (chosen(0)) {
        // A preset list sizes the channel grid to its presets plus the header; the memory list
        // uses kChannelRows.
        ch.Resize(presets > 0 ? presets + 1 : kChannelRows, kChannelCols);
        if (presets > 0) ch.SetColWidth(6, 0);
        SetChannelColumnsByGroup(listKind);
    }
    // Colours go to every grid whatever the mask: the header row and the label column are blue,
    // and every even data row from 2 on is shaded.
    for (auto& g : grids_) {
        for (int c = 0; c < g.Cols(); ++c) g.SetForeColor(0, c, kHeaderFore);
        for (int r = g.FixedRows(); r < g.Rows(); ++r) g.SetForeColor(r, 0, kLabelFore);
        for (int r = 2; r < g.Rows(); r += 2)
            for (int c = 1; c < g.Cols(); ++c) g.SetBackColor(r, c, kEvenRowBack);
    }
    LoadShowList();
    if (chosen(0)) {
        // Each row label comes from GetChannelTextByNo, with offset 0 for preset rows and -1 for
        // memory rows.
        const int offset = presets > 0 ? 0 : -1;
        for (int r = 1; r < ch.Rows(); ++r) {
            ch.SetText(r, 0, GetChannelTextByNo(r, offset));
            ch.SetText(r, 11, ">>");
            ch.SetText(r, 12, listKind == ListWeather ? "1050 Hz" : "");
        }
    }
    for (int i = 2; i <= 3; ++i) {
        if (!chosen(i)) continue;
        TextGrid& g = grids_[static_cast<std::size_t>(i)];
        // Station labels run 0..99 on rows 1..100, and row 101 is the VFO entry.
        for (int r = 1; r <= 100; ++r) g.SetText(r, 0, std::to_string(r - 1));
        g.SetText(101, 0, "VFO");
    }
    IsGridInit = false;
}

void FrmMain::LoadShowList() {
    auto text = [&](int key) { return GetLanguageString(d, key); };
    TextGrid& ch = grids_[0];
    // Headers and choice lists are refilled from the current language. Each list starts with no
    // selection, and every bank starts unchecked.
    ch.SetText(0, 0, text(mainkey::ChannelLabel));
    ch.SetText(0, 1, text(mainkey::Rx));
    ch.SetText(0, 2, text(mainkey::Tx));
    ch.SetText(0, 3, text(mainkey::Name));
    ch.SetText(0, 4, text(mainkey::Step));
    ch.SetText(0, 5, text(mainkey::Bandwidth));
    ch.SetText(0, 6, "Bank");
    ch.SetText(0, 7, text(mainkey::Power));
    ch.SetText(0, 8, text(mainkey::Tone) + "\r\n" + text(mainkey::Decode));
    ch.SetText(0, 9, text(mainkey::Tone) + "\r\n" + text(mainkey::Encode));
    ch.SetText(0, 10, text(mainkey::OptSig));
    ch.SetText(0, 11, text(mainkey::Edit));
    for (int i = 2; i <= 3; ++i) {
        TextGrid& g = grids_[static_cast<std::size_t>(i)];
        g.SetText(0, 0, "ID");
        g.SetText(0, 1, text(mainkey::Rx));
    }
    auto fill = [&](const char* name, std::vector<std::string> items) {
        ControlState& c = C(name);
        c.items = std::move(items);
        SetListIndex(c, -1);
    };
    fill(StepList, StepTexts());
    fill(BandwidthList, {"25KHz", "12.5KHz"});
    fill(PowerList, {text(mainkey::PowerHigh), text(mainkey::PowerMiddle), text(mainkey::PowerLow)});
    fill(DecodeTypeList, {text(mainkey::None), "CTCSS", "DCS"});
    fill(EncodeTypeList, {text(mainkey::None), "CTCSS", "DCS"});
    // The custom tone's entry follows the language.
    fill(DecodeCtcssList, CtcssTexts(d));
    fill(EncodeCtcssList, CtcssTexts(d));
    fill(DecodeDcsList, DcsComboTexts());
    fill(EncodeDcsList, DcsComboTexts());
    FillOptSigList();
    std::vector<std::string> banks;
    for (int b = 1; b <= kBankCount; ++b) banks.push_back("Bank " + std::to_string(b));
    ControlState& lb = C(BankChecks);
    lb.items = banks;
    lb.selected.assign(banks.size(), false);
    C(VfoBox).visible = false;
    C(RadioBox).visible = false;
}

void FrmMain::ShowChannelRow(FreDataRec& rec, int listKind, const RowTexts& t) {
    // Writes row rec.No and corrects out-of-range fields of rec in place. WN above 1 becomes 1;
    // Power above 2, Reserved66 above 1, a CTCSS index above 52 and a DCS index above 511 become
    // 0. Memory callers pass a copy, but preset records are changed themselves. A negative
    // listKind uses the shown kind.
    if (listKind < 0) listKind = d.ShowListType;
    TextGrid& g = grids_[0];
    const int row = rec.No;
    // RX and TX.
    const StoredFre rx = ReadStoredFre(d, rec.RxFre.Trim());
    const StoredFre off = ReadStoredOffset(d, rec.OffsetFre.Trim());
    // Without a direction TX shows RX as it is.
    const bool shifted = rec.OffsetDir == OffsetMinus || rec.OffsetDir == OffsetPlus;
    const std::string tx = shifted ? TxDisplayText(rx, off, rec.OffsetDir) : rx.text;
    g.SetText(row, 1, rx.text);
    g.SetText(row, 2, tx);
    g.SetText(row, 3, Latin1ToUtf8(rec.Name.Trim()));
    g.SetText(row, 4, EntryOrEmpty(StepTexts(), rec.Step));
    if (rec.WN > 1) rec.WN = 1;
    g.SetText(row, 5, rec.WN == 0 ? "25K" : rec.WN == 1 ? "12.5K" : "");
    if (rec.Reserved66 > 1) rec.Reserved66 = 0;
    // Bank names appear only in the memory list.
    g.SetText(row, 6, listKind == ListMemory ? GetChannelBankText(d, rec.No) : "");
    if (rec.Power > 2) rec.Power = 0;
    g.SetText(row, 7, rec.Power == 0 ? t.high : rec.Power == 1 ? t.middle : rec.Power == 2 ? t.low : "");
    // Type 1 shows the CTCSS text and type 2 'D' plus the DCS text, whose last character becomes
    // 'I' when invert is above 0. Any other type shows None.
    auto tone = [&](Integer type, Integer& ctcss, Integer& dcs, Integer invert) -> std::string {
        if (type == 1) {
            if (ctcss > 52) ctcss = 0;
            return EntryOrEmpty(t.ctcss, ctcss);
        }
        if (type == 2) {
            if (dcs > 511) dcs = 0;
            std::string s = EntryOrEmpty(DcsTexts(), dcs);
            if (s.empty()) return s;
            s = "D" + s;
            if (invert > 0) s.back() = 'I';
            return s;
        }
        return t.none;
    };
    g.SetText(row, 8, tone(rec.DeCTCType, rec.DeCTCSS, rec.DeDCS, rec.DeDCSInvert));
    g.SetText(row, 9, tone(rec.EnCTCType, rec.EnCTCSS, rec.EnDCS, rec.EnDCSInvert));
    std::string sig = t.none;
    switch (rec.OptSig) {
    // DTMF codes are shown one-based: code 0 shows as 'DTMF M1'.
    case 1: sig = "DTMF M" + std::to_string(rec.DTMFCode + 1); break;
    case 2: sig = "2tone " + std::to_string(rec.Tone2Code); break;
    case 3: sig = "5tone " + std::to_string(rec.Tone5Code); break;
    default: break;
    }
    g.SetText(row, 10, sig);
}

void FrmMain::ReShowListByData(int listKind) {
    // Limits the non-numeric box to at most one during this refresh.
    OnceNotifier once(d);
    State().caption = CaptionText();
    const RowTexts t(d);
    auto presets = [&](auto& list) {
        for (auto& rec : list) ShowChannelRow(rec, listKind, t);
    };
    // A preset list shows every record and returns. The memory list shows at most kFreDataMax
    // records, each from a copy so the stored data stay unchanged.
    switch (listKind) {
    case ListGMRS: presets(d.WorkData.GMRSFreData); return;
    case ListMURS: presets(d.WorkData.MURSFreData); return;
    case ListWeather: presets(d.WorkData.WXFreData); return;
    default: break;
    }
    const int count = std::clamp<int>(d.FreDataCount(), 0, kFreDataMax);
    for (int k = 0; k < count; ++k) {
        FreDataRec copy = d.FreData[static_cast<std::size_t>(k)];
        ShowChannelRow(copy, listKind, t);
    }
    TextGrid& g = grids_[0];
    // Blanks the data columns of rows whose channel no longer exists but still show an RX text,
    // leaving the last two columns.
    for (int r = 1; r < g.Rows(); ++r) {
        if (!IsFreDataExist(d, r) && !TrimNullStr(g.Text(r, 1)).empty())
            for (int c = 1; c <= g.Cols() - 3; ++c) g.SetText(r, c, "");
    }
}

void FrmMain::ReShowRadioListByData() {
    OnceNotifier once(d);
    TextGrid& g = grids_[2];
    // Entries 0..100 fill rows 1..101; an unused radio entry shows blank.
    for (int e = 0; e <= 100; ++e) {
        const RadioFreRec& r = d.WorkData.RadioFreData[static_cast<std::size_t>(e)];
        g.SetText(e + 1, 1, r.Used == 1 ? RadioDataToFreText(d, r.Fre.Trim()) : "");
    }
}

void FrmMain::ReShowAMListByData() {
    OnceNotifier once(d);
    TextGrid& g = grids_[3];
    for (int e = 0; e <= 100; ++e) {
        const std::string s = d.WorkData.AMFreData[static_cast<std::size_t>(e)].Trim();
        // A blank AM entry shows an empty cell.
        g.SetText(e + 1, 1, s.empty() ? "" : RadioDataToFreStr(d, s));
    }
}

void FrmMain::ReShowGrid() { ReShowListByData(d.ShowListType); }

void FrmMain::ReShowGrid(int type, int row, int col) {
    (void)col;
    // Redraws a single row: types 2 and 3 redraw a station row, type 0 a channel row, and any
    // other type does nothing.
    if (type == 2 || type == 3) {
        ReShowStationRow(type, row);
        return;
    }
    if (type != 0) return;
    OnceNotifier once(d);
    const RowTexts t(d);
    const int kind = d.ShowListType;
    auto one = [&](auto& list) {
        // Preset rows index their list from 1; rows outside it are skipped.
        if (row >= 1 && row <= static_cast<int>(list.size())) ShowChannelRow(list[static_cast<std::size_t>(row - 1)], kind, t);
    };
    switch (kind) {
    case ListGMRS: one(d.WorkData.GMRSFreData); return;
    case ListMURS: one(d.WorkData.MURSFreData); return;
    case ListWeather: one(d.WorkData.WXFreData); return;
    default: break;
    }
    const int i = FindFreDataIndex(d, row);
    // A memory row without a channel has its data columns cleared.
    if (i >= 0) {
        FreDataRec copy = d.FreData[static_cast<std::size_t>(i)];
        ShowChannelRow(copy, kind, t);
    } else {
        TextGrid& g = grids_[0];
        for (int c = 1; c <= g.Cols() - 3; ++c) g.SetText(row, c, "");
    }
}

}  // namespace rp
