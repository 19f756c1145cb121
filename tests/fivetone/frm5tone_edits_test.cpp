// The five-tone dialog without a window: the own-ID box and the PTT-ID
// boxes, and the code grid's editors.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/fixedtext.h"
#include "fivetone/frmcallbuilder.h"
#include "fivetone/frm5tone.h"
#include "fivetone/frm5tonecontrols.h"
#include "fivetone/frm5tonedefts.h"
#include "fivetone/frm5tonedeftscontrols.h"
#include "frm5tonefixture.h"

using namespace rp;
using namespace rp::fivetone;
using rp::test::FiveToneDialog;
using rp::test::SetCode;

// ---- own ID ---------------------------------------------------------------------

TEST_F(FiveToneDialog, OwnIdChangeRewritesTheCodesThatCarryIt) {
    // The own ID is set before Load so the dialog sees 12345 as the tail to replace; Codes[3] is
    // that ID alone and, as checked below, is not rewritten.
    Live().OwnID.Set("12345");
    SetCode(Live().Codes[0], "E612345");
    SetCode(Live().Codes[1], "E212345");
    SetCode(Live().Codes[2], "54321A12345");
    SetCode(Live().Codes[3], "12345");
    SetCode(Live().Codes[4], "12E4512345");
    SetCode(Live().Codes[5], "E1E2345E41");  // data message, tail "45E41"
    SetCode(Live().BeginCode, "E612345");
    SetCode(Live().EndCode, "5432112345");
    auto f = Load();
    // LeaveOwnId types the text and leaves the box, returning false when the departure is refused;
    // OldSelfID keeps the ID the codes were loaded with.
    ASSERT_TRUE(LeaveOwnId(*f, "67890"));
    EXPECT_EQ(f->OldSelfID, "12345");
    EXPECT_EQ(Edit().Codes[0].Code.Trim(), "E667890");
    EXPECT_EQ(Edit().Codes[1].Code.Trim(), "E267890");
    EXPECT_EQ(Edit().Codes[2].Code.Trim(), "54321A67890");
    EXPECT_EQ(Edit().Codes[3].Code.Trim(), "12345");
    EXPECT_EQ(Edit().Codes[4].Code.Trim(), "1224567890");  // called ID expanded until the save
    // Entry 4 is shown as ANI, and its code cell drops the new own-ID tail: 1224567890 less 67890
    // gives 12245.
    EXPECT_EQ(f->Grid().Text(5, 1), "ANI");
    EXPECT_EQ(f->Grid().Text(5, 2), "12245");
    // The PTT-ID boxes show the begin and end codes rewritten too: E612345 becomes E667890, and
    // 5432112345 becomes 5432167890.
    EXPECT_EQ(f->C(PttCodes[0]).text, "E667890");
    EXPECT_EQ(f->C(PttCodes[1]).text, "5432167890");
    EXPECT_EQ(Edit().OwnID.Trim(), "67890");
    // OK stores the repeat form again: in 1224567890 the second 2 repeats the one before it and
    // becomes E, giving 12E4567890, ten characters long.
    f->Click(kOKButton);
    EXPECT_EQ(Live().Codes[4].Code.Trim(), "12E4567890");
    EXPECT_EQ(Live().Codes[4].CodeLen, 10);
}

TEST_F(FiveToneDialog, DataMessageWithAnOwnIdTailIsLeftAlone) {
    Live().OwnID.Set("45541");  // "45E41" in repeat form: the message's last five characters
    SetCode(Live().Codes[0], "E1E2345E41");
    auto f = Load();
    // The data message is recognised both before and after the change, so its type cell keeps the
    // same label.
    EXPECT_EQ(f->Grid().Text(1, 1), Opt("60073"));
    ASSERT_TRUE(LeaveOwnId(*f, "67890"));
    // The message ends in the old ID in repeat form, yet a data message is not treated as carrying
    // the own ID, so its code stays as stored.
    EXPECT_EQ(Edit().Codes[0].Code.Trim(), "E1E2345E41");
    EXPECT_EQ(f->Grid().Text(1, 1), Opt("60073"));
    EXPECT_EQ(f->Grid().Text(1, 2), "12345        " + Opt("60084") + "A");
}

// Leaving the own-ID box: a text as the data filled it (empty included) is
// left alone; a changed one is checked and, with five digits, taken: the
// controls saved, the codes rewritten, everything shown again.
TEST_F(FiveToneDialog, OwnIdDeparture) {
    // Each case is one departure: the text stored before loading, the text typed, what the
    // departure did, and the ID the working copy holds afterwards.
    struct Case {
        const char *name, *stored, *typed;
        bool taken, refused;  // the departure steps ran; the message and the focus back
        const char* ownId;    // in the working copy afterwards
    } cases[] = {
        {"empty left untouched", "", "", false, false, ""},
        {"ID left untouched", "12345", "12345", false, false, "12345"},
        {"two digits typed into the empty box", "", "12", false, true, ""},
        {"ID shortened", "12345", "1234", false, true, "12345"},
        {"ID emptied", "12345", "", false, true, "12345"},
        {"ID typed into the empty box", "", "12345", true, false, "12345"},
        {"ID changed", "12345", "67890", true, false, "67890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notes.shown.clear();
        // An empty stored ID goes through SetEmpty; a case that types nothing into it counts as
        // unchanged and is left alone.
        if (*c.stored) Live().OwnID.Set(c.stored);
        else Live().OwnID.SetEmpty();
        // E2999 carries no five-digit ID, yet each taken case expects E2 followed by the new ID,
        // so whatever follows E2 is replaced.
        SetCode(Live().Codes[0], "E2999");
        auto f = Load();
        // The Response pick lives only in the controls; a taken departure saves the controls into
        // the working copy, so Response reads 2 there only when the ID was taken.
        f->C(Response).index = 2;  // an edit that only a save stores
        f->Click(Response);
        // The third argument is where the focus goes next; a refusal shows the 900C message and
        // puts the focus back on the own-ID box.
        EXPECT_EQ(LeaveOwnId(*f, c.typed, UserTonesButton), !c.refused);
        EXPECT_EQ(notes.Texts(), c.refused ? std::vector<std::string>{Msg("900C")} : std::vector<std::string>{});
        EXPECT_EQ(f->State().focus, c.refused ? OwnId : UserTonesButton);
        EXPECT_EQ(Edit().OwnID.Trim(), c.ownId);
        EXPECT_EQ(Edit().Response, c.taken ? 2 : 0);
        EXPECT_EQ(Edit().Codes[0].Code.Trim(), c.taken ? std::string("E2") + c.ownId : "E2999");
        EXPECT_EQ(f->Grid().Text(1, 2), c.taken ? std::string("E2") + c.ownId : "E2999");
    }
}

// With the default data the own ID is empty and the box has the focus: the
// rest of the dialog is usable, and only OK asks for the ID.
TEST_F(FiveToneDialog, AnEmptyOwnIdTrapsNothingButOk) {
    // The default own ID is empty, and leaving it empty for User Tones passes without a message,
    // so that button opens its dialog.
    auto f = Load();
    ASSERT_TRUE(LeaveOwnId(*f, "", UserTonesButton));
    f->Click(UserTonesButton);
    EXPECT_EQ(opener.opened, 1);
    EXPECT_TRUE(notes.shown.empty());
    // Typed, refused, then emptied again: left without a second message.
    EXPECT_FALSE(LeaveOwnId(*f, "12"));
    EXPECT_TRUE(LeaveOwnId(*f, ""));
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{Msg("900C")});
    // With the focus back in the empty box, OK asks for the ID once more, stays open and keeps the
    // focus there.
    f->GotFocus(OwnId);
    f->Click(kOKButton);
    EXPECT_EQ(notes.Texts(), (std::vector<std::string>{Msg("900C"), Msg("900C")}));
    EXPECT_FALSE(f->unloadRequested);
    EXPECT_EQ(f->State().focus, OwnId);
}

TEST_F(FiveToneDialog, ShortOwnIdIsRefusedAtTheBox) {
    Live().OwnID.Set("12345");
    auto f = Load();
    // Four digits in place of a stored ID are refused at the box, and the working copy still holds
    // the old ID.
    EXPECT_FALSE(LeaveOwnId(*f, "1234"));
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{Msg("900C")});
    EXPECT_EQ(f->State().focus, OwnId);
    EXPECT_EQ(Edit().OwnID.Trim(), "12345");
}

TEST_F(FiveToneDialog, PttIdBoxes) {
    auto f = Load();
    // KeyPress only filters the key, so the test appends what comes back; lower-case letters come
    // back upper case.
    for (int k : {'a', '1', 'b'}) {
        f->KeyPress(PttCodes[0], k);
        f->C(PttCodes[0]).text += static_cast<char>(k);
    }
    EXPECT_EQ(f->C(PttCodes[0]).text, "A1B");
    // LostFocus stores the repeat form: the second 1 in 1123 follows a 1 and becomes E, giving
    // 1E23.
    f->C(PttCodes[0]).text = "1123";
    EXPECT_TRUE(f->LostFocus(PttCodes[0], PttStandards[0]));
    EXPECT_EQ(f->C(PttCodes[0]).text, "1E23");
    f->C(PttCodes[1]).text = "2234";
    // Enter is swallowed (set to 0), moves the focus to this box's standard picker and applies the
    // same repeat form, turning 2234 into 2E34.
    int enter = 13;
    f->KeyPress(PttCodes[1], enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(f->State().focus, PttStandards[1]);
    EXPECT_EQ(f->C(PttCodes[1]).text, "2E34");
}

TEST_F(FiveToneDialog, LongStoredPttCodeIsShownAndSavedWhole) {
    // A 30-digit stored begin code is shown whole and saved whole, with CodeLen following its 30
    // characters.
    const std::string code = "123412341234123412341234123412";  // 30 digits
    SetCode(Live().BeginCode, code);
    Live().OwnID.Set("12345");
    auto f = Load();
    EXPECT_EQ(f->C(PttCodes[0]).text, code);
    f->Click(kOKButton);
    EXPECT_EQ(Live().BeginCode.Code.Trim(), code);
    EXPECT_EQ(Live().BeginCode.CodeLen, 30);
}

TEST_F(FiveToneDialog, OwnIdKeys) {
    auto f = Load();
    // The own-ID box's KeyPress keeps only digits and backspace (8); letters, space, the control
    // codes 3, 22 and 24, and 233 all come back as 0.
    struct Case { int key, out; } cases[] = {{'7', '7'}, {'a', 0}, {'A', 0}, {' ', 0}, {3, 0},
                                             {22, 0},    {24, 0},  {8, 8},   {233, 0}};
    for (const auto& c : cases) {
        int k = c.key;
        f->KeyPress(OwnId, k);
        EXPECT_EQ(k, c.out) << c.key;
    }
    // Enter moves on as Tab does, through the box's departure.
    f->GotFocus(OwnId);
    // Enter with four digits runs the same departure as leaving the box: it is refused, one 900C
    // message appears, the focus stays in the box and the key is swallowed.
    f->C(OwnId).text = "1234";
    int enter = 13;
    f->KeyPress(OwnId, enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(f->State().focus, OwnId);
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{Msg("900C")});
    // With five digits, Enter leaves for the system standard picker and the ID is taken, with no
    // further message.
    f->C(OwnId).text = "12345";
    enter = 13;
    f->KeyPress(OwnId, enter);
    EXPECT_EQ(f->State().focus, SystemStandard);
    EXPECT_EQ(Edit().OwnID.Trim(), "12345");
    EXPECT_EQ(notes.shown.size(), 1u);
}

// ---- the code grid ------------------------------------------------------------

TEST_F(FiveToneDialog, TypedCodeIsStoredWithRepeatTones) {
    auto f = Load();
    // Enter opens the editor for a grid cell; row 1, column 2 is the code cell of entry 0.
    Enter(*f, 1, 2);
    ASSERT_TRUE(f->C(CodeEditor).visible);
    EXPECT_EQ(f->State().focus, CodeEditor);
    // Committing 111 gives 1E1: the second 1 repeats and becomes E, and the third follows an E, so
    // it stays; CodeLen counts the three stored characters, and Empty 0 marks a code as present.
    f->C(CodeEditor).text = "111";
    Key(*f, CodeEditor, 13);  // to the standard cell: the code is committed
    const Tone5CodeRec& e = Edit().Codes[0];
    EXPECT_EQ(e.Code.Trim(), "1E1");
    EXPECT_EQ(e.CodeLen, 3);
    EXPECT_EQ(e.Empty, 0);
    EXPECT_EQ(f->Grid().Text(1, 2), "1E1");
    // Enter in the code editor moves to column 3 and shows the standard editor in place of the
    // code editor.
    EXPECT_EQ(f->Grid().col, 3);
    EXPECT_TRUE(f->C(StandardEditor).visible);
    EXPECT_FALSE(f->C(CodeEditor).visible);

    // Emptying the code and entering another cell commits it as no code, with CodeLen 0 and Empty
    // 1.
    Enter(*f, 1, 2);
    f->C(CodeEditor).text = "";
    Enter(*f, 2, 2);
    EXPECT_EQ(Edit().Codes[0].CodeLen, 0);
    EXPECT_EQ(Edit().Codes[0].Empty, 1);
}

TEST_F(FiveToneDialog, EnterMovesThroughTheGrid) {
    SetCode(Live().Codes[5], "123");
    auto f = Load();
    // Row 100 is entry 99, the last; Enter on its empty code wraps to row 1 and stays in the code
    // column.
    Enter(*f, 100, 2);
    Key(*f, CodeEditor, 13);  // empty: next row, row 1 after row 100
    EXPECT_EQ(f->Grid().row, 1);
    EXPECT_EQ(f->Grid().col, 2);
    EXPECT_TRUE(f->C(CodeEditor).visible);

    Enter(*f, 6, 4);
    ASSERT_TRUE(f->C(ToneTimeEditor).visible);
    // The tone-time list runs from 30 to 100 in steps of one, so index 10 stores 40 ms.
    f->C(ToneTimeEditor).index = 10;
    Key(*f, ToneTimeEditor, 13);  // the code cell of the next entry
    EXPECT_EQ(Edit().Codes[5].ToneTime, 40);
    EXPECT_EQ(f->Grid().row, 7);
    EXPECT_EQ(f->Grid().col, 2);
    EXPECT_EQ(f->CurTone5Row, 7);
    EXPECT_TRUE(f->C(CodeEditor).visible);

    Enter(*f, 6, 3);
    Key(*f, StandardEditor, 13);  // the tone-time cell
    EXPECT_EQ(f->Grid().col, 4);
    EXPECT_TRUE(f->C(ToneTimeEditor).visible);

    // The name is stored trimmed; Enter then lands on column 1 of the next row, where no editor
    // opens, so all four editors are hidden.
    Enter(*f, 6, 5);
    f->C(NameEditor).text = "NAME  ";
    Key(*f, NameEditor, 13);  // column 1 of the next entry: no editor
    EXPECT_EQ(Edit().Codes[5].Name.Trim(), "NAME");
    EXPECT_EQ(f->Grid().Text(6, 5), "NAME");
    EXPECT_EQ(f->Grid().row, 7);
    EXPECT_EQ(f->Grid().col, 1);
    for (const char* e : {CodeEditor, StandardEditor, ToneTimeEditor, NameEditor}) EXPECT_FALSE(f->C(e).visible) << e;
}

TEST_F(FiveToneDialog, EnteringTheStandardCellIsNoPick) {
    SetCode(Live().Codes[6], "123", 6, 50);  // CCIR1, 50 ms
    auto f = Load();
    // Entering the standard cell selects the stored standard without counting as a pick, so
    // leaving the cell keeps the stored 50 ms rather than the standard's own time.
    Enter(*f, 7, 3);
    ASSERT_TRUE(f->C(StandardEditor).visible);
    EXPECT_EQ(f->C(StandardEditor).SelectedItem(), "CCIR1");
    Enter(*f, 7, 5);
    EXPECT_EQ(Edit().Codes[6].ToneTime, 50);
    EXPECT_EQ(Edit().Codes[6].Standard, 6);
    EXPECT_EQ(f->Grid().Text(7, 4), "50");

    Enter(*f, 7, 3);
    f->C(StandardEditor).index = 12;  // MODAT: 40 ms at once
    // A real pick (Click) writes the standard's time at once and redraws the tone table under its
    // name.
    f->Click(StandardEditor);
    EXPECT_EQ(Edit().Codes[6].ToneTime, 40);
    EXPECT_EQ(f->Grid().Text(7, 4), "40");
    EXPECT_EQ(f->C(ToneTable).text.substr(0, 7), "MODAT\r\n");
}

TEST_F(FiveToneDialog, StandardPickWithoutAnOpenCellChangesNothing) {
    auto f = Load();
    // With no grid cell open, a standard pick is ignored and the tone table stays as loaded.
    const std::string table = f->C(ToneTable).text;
    f->C(StandardEditor).index = 14;
    f->Click(StandardEditor);
    EXPECT_EQ(f->C(ToneTable).text, table);
}

TEST_F(FiveToneDialog, NoEditorOnTheFieldsOfAnEntryWithoutACode) {
    SetCode(Live().Codes[1], "E61234");  // PTT-ID call: its fields can be edited
    auto f = Load();
    // Entry 0 has no code, so its standard, tone-time and name cells open no editor and
    // CurTone5Row never becomes 1; entry 1 opens each of them.
    for (int c : {3, 4, 5}) {
        Enter(*f, 1, c);
        EXPECT_NE(f->CurTone5Row, 1) << c;
        Enter(*f, 2, c);
        EXPECT_EQ(f->CurTone5Row, 2) << c;
        EXPECT_EQ(f->CurTone5Col, c);
    }
    // A special call's code cell opens nothing and commits nothing.
    Enter(*f, 2, 2);
    // The special call's code cell leaves the cell state on column 5, with the name editor still
    // shown.
    EXPECT_EQ(f->CurTone5Col, 5);
    EXPECT_TRUE(f->C(NameEditor).visible);
}

TEST_F(FiveToneDialog, DoubleClickResetsASpecialCall) {
    SetCode(Live().Codes[1], "E61234");
    auto f = Load();
    f->Grid().row = 2;
    f->Grid().col = 2;
    // The answers list feeds the next question; Cancel here leaves the PTTID call in place.
    notes.answers = {MsgAnswer::Cancel};
    f->DblClick(CodeGrid);
    ASSERT_EQ(notes.shown.size(), 1u);
    EXPECT_EQ(notes.shown[0].text, "Reset Special Call of this channel,OK or Not?");
    EXPECT_EQ(notes.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(f->Grid().Text(2, 1), "PTTID");

    notes.answers = {MsgAnswer::Ok};
    // Ok resets the entry: the type and code are cleared and CodeLen is 0, but Empty stays 0,
    // unlike a code emptied through the editor, and the code editor opens on row 2.
    f->DblClick(CodeGrid);
    EXPECT_EQ(f->Grid().Text(2, 1), "");
    EXPECT_EQ(Edit().Codes[1].CodeLen, 0);
    EXPECT_EQ(Edit().Codes[1].Code.Trim(), "");
    EXPECT_EQ(Edit().Codes[1].Empty, 0);
    EXPECT_TRUE(f->C(CodeEditor).visible);
    EXPECT_EQ(f->CurTone5Row, 2);

    f->Grid().row = 3;  // not a special call: no question
    f->DblClick(CodeGrid);
    // The count of 2 is the two earlier questions; row 3 asked nothing.
    EXPECT_EQ(notes.shown.size(), 2u);
}

TEST_F(FiveToneDialog, ScrollCommitsAndHidesTheEditors) {
    auto f = Load();
    Enter(*f, 3, 2);
    f->C(CodeEditor).text = "12";
    // Scrolling commits the open editor's text and hides the editor, but the cell stays current,
    // so clicking the grid does not reopen it; only another cell does.
    f->MSHFlexGrid1_Scroll();
    EXPECT_EQ(Edit().Codes[2].Code.Trim(), "12");
    EXPECT_FALSE(f->C(CodeEditor).visible);
    f->Click(CodeGrid);  // the cell still open: nothing reopens
    EXPECT_FALSE(f->C(CodeEditor).visible);
    Enter(*f, 4, 2);
    EXPECT_TRUE(f->C(CodeEditor).visible);
}

TEST_F(FiveToneDialog, EditorKeys) {
    auto f = Load();
    // Each box has its own key filter: the code editor upper-cases a to f and refuses g; the name
    // editor refuses backslash, tilde, 3 and 300; the information code box upper-cases c and
    // refuses x; the information name keeps 3 but refuses 128.
    struct Case { const char* box; int key, out; } cases[] = {
        {CodeEditor, 'a', 'A'},  {CodeEditor, 'f', 'F'}, {CodeEditor, 'g', 0},  {CodeEditor, '9', '9'},
        {CodeEditor, 22, 0},     {CodeEditor, 200, 0},   {CodeEditor, 8, 8},    {NameEditor, '\\', 0},
        {NameEditor, '~', 0},    {NameEditor, 'a', 'a'}, {NameEditor, 3, 0},    {NameEditor, 300, 0},
        {InfoCodeBox, 'c', 'C'}, {InfoCodeBox, 'x', 0},  {InfoName, 'x', 'x'},  {InfoName, 3, 3},
        {InfoName, 128, 0},
    };
    for (const auto& c : cases) {
        int k = c.key;
        f->KeyPress(c.box, k);
        EXPECT_EQ(k, c.out) << c.box << " " << c.key;
    }
}

TEST_F(FiveToneDialog, GuardedBoxesTakeWhatTheirKeysKeep) {
    auto f = Load();
    // The lengths are the boxes' maximum lengths; the PTT boxes use kPttCodeTypedMax.
    const struct { std::string box; int length; } boxes[] = {
        {OwnId, 5},        {CodeEditor, 40},   {PttCodes[0], kPttCodeTypedMax}, {PttCodes[1], kPttCodeTypedMax},
        {InfoCodeBox, 12}, {NameEditor, 7},    {InfoName, 7},
    };
    // Each box is checked against every printable character from 32 to 126.
    for (const auto& b : boxes) test::ExpectGuardFollowsKeys(*f, b.box, b.length);
}

TEST_F(FiveToneDialog, ShowingTheGridRows) {
    Live().OwnID.Set("12345");
    SetCode(Live().Codes[0], "E112345X48454C4C4F");
    SetCode(Live().Codes[1], "E6123456");
    SetCode(Live().Codes[2], "12345A12345");
    SetCode(Live().Codes[3], "7");
    SetCode(Live().Codes[4], "123");
    // CodeLen, not the text, sets what is shown: 123 with CodeLen 5 is padded with E to 123EE,
    // CodeLen 2 cuts it to 12, and CodeLen 41 shows nothing.
    Live().Codes[4].CodeLen = 5;
    SetCode(Live().Codes[5], "123");
    Live().Codes[5].CodeLen = 2;
    SetCode(Live().Codes[6], "123");
    Live().Codes[6].CodeLen = 41;
    SetCode(Live().Codes[7], "8");
    Live().Codes[7].Name.Set("AB\xE9");
    auto f = Load();
    const TextGrid& g = f->Grid();
    EXPECT_EQ(g.Text(1, 1), Opt("60073"));
    EXPECT_EQ(g.Text(1, 2), "12345        " + Opt("60084") + "HELLO");
    // A PTT-ID call shows its type but an empty code cell; an ANI call shows its code without the
    // own-ID tail, 12345A; a plain code has no type.
    EXPECT_EQ(g.Text(2, 1), "PTTID");
    EXPECT_EQ(g.Text(2, 2), "");
    EXPECT_EQ(g.Text(3, 1), "ANI");
    EXPECT_EQ(g.Text(3, 2), "12345A");
    EXPECT_EQ(g.Text(4, 1), "");
    EXPECT_EQ(g.Text(4, 2), "7");
    EXPECT_EQ(g.Text(5, 2), "123EE");
    EXPECT_EQ(g.Text(6, 2), "12");
    EXPECT_EQ(g.Text(7, 2), "");
    // The name's byte above 127 reaches the grid as two bytes.
    EXPECT_EQ(g.Text(8, 5), "AB\xC3\xA9");
}

TEST_F(FiveToneDialog, SpecialCallButtonClosesOnlyTheCodeEditor) {
    SetCode(Live().Codes[0], "12");
    auto f = Load();
    Enter(*f, 1, 2);
    f->C(CodeEditor).text = "34";
    // The Special Call button commits and hides only the code editor, clears the current row and
    // opens the call builder with SpecialCallMode 0.
    f->Click(SpecialCallButton);
    EXPECT_EQ(Edit().Codes[0].Code.Trim(), "34");
    EXPECT_FALSE(f->C(CodeEditor).visible);
    EXPECT_EQ(f->CurTone5Row, 0);
    EXPECT_EQ(f->SpecialCallMode, 0);
    ASSERT_EQ(opener.opened, 1);
    EXPECT_EQ(opener.dialog->Name(), "FrmCallBuilder");

    // With the name editor open instead, the button leaves that editor open, and the current row
    // stays 1.
    Enter(*f, 1, 5);
    f->Click(SpecialCallButton);
    EXPECT_TRUE(f->C(NameEditor).visible);
    EXPECT_EQ(f->CurTone5Row, 1);
}
