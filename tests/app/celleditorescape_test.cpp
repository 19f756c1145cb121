// Escape in a grid's floating cell editor, in every grid that has them and
// for every kind of editor (text box, list, check list): the editor closes,
// its cell keeps its value, the focus is back on the grid and the window
// stays open; the next click on the main window's grid leaves the data as it
// was, and a dialog's OK stores what it stores when the grid was left alone.
// The channel grid's lists write each pick as it is made: Escape after a
// pick puts the channel and its banks back, while the same pick followed by
// a click elsewhere or Enter stores it.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "app/appfixture.h"
#include "core/channelstore.h"
#include "core/language.h"
#include "fivetone/frm5tonecontrols.h"
#include "mainwindow/frmmaincontrols.h"
#include "screenshots.h"
#include "settings/frmcommubookcontrols.h"
#include "signalling/frm2tonecontrols.h"
#include "signalling/twotonerules.h"

namespace rp {
namespace {

// How a list's item is picked before Escape, with the keys a user presses.
enum class Pick {
    None,
    Down,   // a closed list steps to its next item
    Popup,  // Down opens the list, Down moves to the next item, Enter picks it
    Tick,   // Down moves to the next bank, Space ticks it
};

struct EscapeCase {
    const char* name;
    const char* menu;    // the menu entry that opens the dialog or shows the grid; null: the channel grid
    bool dialog;         // the grid is a dialog's (OK commits), else the main window's (the next click does)
    const char* grid;    // the grid's control
    int row, col;        // the cell whose editor opens
    const char* editor;  // the editor that opens over it
    const char* typed;   // typed into a text editor; null: a list
    Pick pick = Pick::None;      // a list: how an item is picked before Escape
    const char* tabs = nullptr;  // the dialog's tabs, whose first page shows the grid
    int language = LangEnglish;
    const char* shot = nullptr;  // the window's screenshot after Escape
    // Enter on the tone type list first: it stores the type the channel has
    // and brings up its value list, where the pick is made.
    bool enterFirst = false;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

using namespace mainform;

constexpr int kChannel = 5;     // CTCSS both ways
constexpr int kDcsChannel = 6;  // DCS both ways

const EscapeCase kCases[] = {
    {"channel grid, RX text", nullptr, false, Grids.base, kChannel, ColRx, RxBox, "433.5", Pick::None, nullptr,
     LangEnglish, "MainWindow_escape_in_rx_editor"},
    {"channel grid, name text", nullptr, false, Grids.base, kChannel, ColName, NameBox, "NEW"},
    {"channel grid, power list", nullptr, false, Grids.base, kChannel, ColPower, PowerList, nullptr},
    {"channel grid, bank check list", nullptr, false, Grids.base, kChannel, ColBank, BankChecks, nullptr},
    {"broadcast grid, frequency text", ShowRadioList, false, Grids.base, 5, 1, RadioBox, "101.7"},
    {"air-band grid, frequency text", ShowAirBandList, false, Grids.base, 5, 1, AirBandBox, "120.5"},
    {"two-tone grid, tone text", EditTwoTone, true, twotone::EncodeGrid, 3, 1, twotone::ToneEditor, "2000", Pick::None,
     twotone::Tabs},
    {"two-tone grid, name text, in Chinese", EditTwoTone, true, twotone::EncodeGrid, 3, 3, twotone::NameEditor,
     "XYZ", Pick::None, twotone::Tabs, LangChinese, "Frm2Tone_escape_in_name_editor_zh"},
    {"five-tone grid, code text", EditFiveTone, true, fivetone::CodeGrid, 3, 2, fivetone::CodeEditor, "456"},
    {"five-tone grid, standard list", EditFiveTone, true, fivetone::CodeGrid, 3, 3, fivetone::StandardEditor,
     nullptr, Pick::Down},
    {"five-tone grid, tone-time list", EditFiveTone, true, fivetone::CodeGrid, 3, 4, fivetone::ToneTimeEditor,
     nullptr, Pick::Down},
    {"five-tone grid, name text", EditFiveTone, true, fivetone::CodeGrid, 3, 5, fivetone::NameEditor, "NEW"},
    {"book grid, call ID text", EditCommBook, true, commubook::Grid, 1, 1, commubook::Editor, "987"},
    {"book grid, name text", EditCommBook, true, commubook::Grid, 1, 2, commubook::Editor, "NEW"},
};

// Every list of the channel grid, with a pick of another item before Escape.
EscapeCase ChannelList(const char* label, int channel, int column, const char* list, Pick how,
                       bool enterFirst = false, int language = LangEnglish, const char* shot = nullptr) {
    return {label, nullptr, false, Grids.base, channel, column, list, nullptr, how, nullptr, language, shot,
            enterFirst};
}
const EscapeCase kPickedCases[] = {
    ChannelList("step list, a pick", kChannel, ColStep, StepList, Pick::Down),
    ChannelList("bandwidth list, a pick", kChannel, ColWN, BandwidthList, Pick::Down),
    ChannelList("power list, a pick", kChannel, ColPower, PowerList, Pick::Down, false, LangEnglish,
                "MainWindow_escape_after_a_power_pick"),
    ChannelList("power list, a pick, in Chinese", kChannel, ColPower, PowerList, Pick::Down, false, LangChinese,
                "MainWindow_escape_after_a_power_pick_zh"),
    ChannelList("optional signalling list, a pick", kChannel, ColOptSig, OptSigList, Pick::Down),
    // A type pick brings up the new type's value list; Escape there.
    ChannelList("decode type list, a pick", kChannel, ColDecode, DecodeTypeList, Pick::Popup),
    ChannelList("encode type list, a pick", kChannel, ColEncode, EncodeTypeList, Pick::Popup),
    ChannelList("decode CTCSS list, a pick", kChannel, ColDecode, DecodeTypeList, Pick::Popup, true),
    ChannelList("encode CTCSS list, a pick", kChannel, ColEncode, EncodeTypeList, Pick::Popup, true),
    ChannelList("decode DCS list, a pick", kDcsChannel, ColDecode, DecodeTypeList, Pick::Popup, true),
    ChannelList("encode DCS list, a pick", kDcsChannel, ColEncode, EncodeTypeList, Pick::Popup, true),
    ChannelList("bank check list, a tick", kChannel, ColBank, BankChecks, Pick::Tick, false, LangEnglish,
                "MainWindow_escape_after_a_bank_tick"),
};

class CellEditorTest : public test::MainWindowWithDialogs {
protected:
    void SetUp() override {
        MainWindowWithDialogs::SetUp();
        // A value in every cell the cases open.
        ASSERT_TRUE(AddFreDataByFre(d, kChannel, "440"));
        ASSERT_TRUE(AddFreDataByFre(d, kDcsChannel, "441"));
        FreDataRec& ctcss = d.FreData[static_cast<std::size_t>(FindFreDataIndex(d, kChannel))];
        ctcss.Name.Set("OLD");
        ctcss.DeCTCType = ctcss.EnCTCType = 1;
        FreDataRec& dcs = d.FreData[static_cast<std::size_t>(FindFreDataIndex(d, kDcsChannel))];
        dcs.DeCTCType = dcs.EnCTCType = 2;
        dcs.DeDCS = dcs.EnDCS = 5;
        w->ReShowGrid();
        Tone2EncodeRec& two = d.WorkData.SetData.Tone2Data.Encodes[2];
        SetEncodeTone(two, 1, 1000.0);
        SetEncodeTone(two, 2, 1500.0);
        two.Name.Set("TWO");
        Tone5DataRec& five = d.WorkData.SetData.Tone5Data;
        five.OwnID.Set("12345");
        Tone5CodeRec& code = five.Codes[2];
        code.Empty = 0;
        code.Code.Set("123");
        code.CodeLen = 3;
        code.Standard = 6;
        code.ToneTime = 50;
        code.Name.Set("FIVE");
        BookDataRec& book = d.WorkData.BookData[0];
        book.No = 1;
        book.CallID.Set(std::string("123\0", 4));
        book.Name.Set(std::string("ABC\0", 4));
    }

    // The grid's view: the dialog's, or the main window's one shown.
    TextGridView* View(const EscapeCase& c, QWidget* dlg) {
        if (dlg) return dlg->findChild<TextGridView*>(c.grid);
        for (int i = 0; i < kGridCount; ++i)
            if (w->grid(i)->isVisible()) return w->grid(i);
        return nullptr;
    }
    static QString Cell(TextGridView* v, int row, int col) {
        return v->GridModel()->data(v->GridModel()->IndexOf(row, col), Qt::DisplayRole).toString();
    }
    static void Click(TextGridView* v, int row, int col, bool twice = false) {
        v->scrollTo(v->GridModel()->IndexOf(row, col));
        const QPoint pt = v->CellRect(row, col).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, pt);
        if (twice) QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, pt);
        QApplication::processEvents();
    }
    // Opens the case's dialog, or shows its grid in the main window; the
    // dialog, null for the main window.
    FormDialog* OpenGrid(const EscapeCase& c) {
        if (c.menu) w->findChild<QAction*>(c.menu)->trigger();
        if (!c.dialog) return nullptr;
        FormDialog* dlg = Dialog();
        EXPECT_NE(dlg, nullptr);
        if (dlg) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
        }
        return dlg;
    }
    static void ClickOk(FormDialog* dlg) {
        QTest::mouseClick(dlg->findChild<QWidget*>(kOKButton), Qt::LeftButton);
        QApplication::processEvents();
    }
    static void Key(int key) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
        QApplication::processEvents();
    }
    // The case's edit in its open editor, with the keys a user presses.
    static void Edit(const EscapeCase& c, QWidget* editor) {
        if (c.typed) QTest::keyClicks(editor, c.typed);
        if (c.enterFirst) Key(Qt::Key_Return);
        switch (c.pick) {
        case Pick::None: break;
        case Pick::Down: Key(Qt::Key_Down); break;
        case Pick::Popup:
            for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) Key(key);
            break;
        case Pick::Tick:
            for (int key : {Qt::Key_Down, Qt::Key_Space}) Key(key);
            break;
        }
    }
};

class EscapeInACellEditor : public CellEditorTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeInACellEditor, ClosesItAndTheCellKeepsItsValue) {
    const EscapeCase& c = GetParam();
    if (c.language != LangEnglish) {
        SetLanguageIndex(d, c.language);
        w->Form_ReLoad();
    }
    const RadioDataRec work = d.WorkData;
    const auto channels = d.FreData;
    RadioDataRec untouched = work;  // what OK stores when the grid is left alone
    if (c.dialog) {
        FormDialog* first = OpenGrid(c);
        ASSERT_NE(first, nullptr);
        ClickOk(first);
        ASSERT_EQ(Dialog(), nullptr);
        untouched = d.WorkData;
        d.WorkData = work;
    }
    QPointer<FormDialog> dlg = OpenGrid(c);
    ASSERT_EQ(dlg != nullptr, c.dialog);
    if (c.tabs) {
        QTabBar* bar = dlg->findChild<QTabWidget*>(c.tabs)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    }
    QPointer<TextGridView> view = View(c, dlg);
    ASSERT_NE(view, nullptr);
    const QString before = Cell(view, c.row, c.col);
    // The channel grid opens its editors on a double click, the others on entering a cell.
    Click(view, c.row, c.col, !c.menu);
    QPointer<QWidget> editor = (dlg ? static_cast<QWidget*>(dlg) : w.get())->findChild<QWidget*>(c.editor);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), editor);
    Edit(c, editor);

    Key(Qt::Key_Escape);
    if (c.dialog) {
        ASSERT_TRUE(dlg && Dialog() == dlg) << "the dialog stays open";
    } else {
        EXPECT_EQ(w->form().OpenChannelEditor(), "");
        EXPECT_EQ(d.WorkData, untouched) << "the banks as before";
        EXPECT_EQ(d.FreData, channels) << "the channel as before";
    }
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(Cell(view, c.row, c.col), before);
    if (c.shot) {
        EXPECT_TRUE(test::SaveScreenshot(dlg ? static_cast<QWidget&>(*dlg) : *w, c.shot));
    }
    if (dlg) {
        ClickOk(dlg);
    } else {
        Click(view, c.row + 1, c.col);
    }
    EXPECT_EQ(d.WorkData, untouched);
    EXPECT_EQ(d.FreData, channels);
    EXPECT_TRUE(p.notes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryGridAndEditorKind, EscapeInACellEditor, ::testing::ValuesIn(kCases));
INSTANTIATE_TEST_SUITE_P(EveryChannelListAfterAPick, EscapeInACellEditor, ::testing::ValuesIn(kPickedCases));

// The same pick, then a click on another row or Enter: stored, as the row shows.
enum class Leave { ClickElsewhere, Enter };

class PickInAChannelList : public CellEditorTest,
                           public ::testing::WithParamInterface<std::tuple<EscapeCase, Leave>> {};

TEST_P(PickInAChannelList, ThenAClickElsewhereOrEnterStoresIt) {
    const auto& [c, leave] = GetParam();
    const BankTable banks = d.WorkData.BankCH;
    const auto channels = d.FreData;
    TextGridView* view = w->grid(0);
    const QString before = Cell(view, c.row, c.col);
    Click(view, c.row, c.col, true);
    QWidget* editor = w->findChild<QWidget*>(c.editor);
    ASSERT_TRUE(editor && editor->isVisible());
    Edit(c, editor);

    if (leave == Leave::Enter) {
        Key(Qt::Key_Return);
    } else {
        Click(view, c.row + 1, c.col);
    }
    EXPECT_EQ(w->form().OpenChannelEditor(), "");
    EXPECT_TRUE(d.FreData != channels || d.WorkData.BankCH != banks) << "the pick is stored";
    EXPECT_NE(Cell(view, c.row, c.col), before);
    // Nothing left to put back: Escape in the grid changes nothing.
    const auto stored = d.FreData;
    const BankTable storedBanks = d.WorkData.BankCH;
    Key(Qt::Key_Escape);
    EXPECT_EQ(d.FreData, stored);
    EXPECT_EQ(d.WorkData.BankCH, storedBanks);
    EXPECT_TRUE(p.notes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryChannelList, PickInAChannelList,
                         ::testing::Combine(::testing::ValuesIn(kPickedCases),
                                            ::testing::Values(Leave::ClickElsewhere, Leave::Enter)));

}  // namespace
}  // namespace rp
