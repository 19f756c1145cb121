// The special-call builder over a loaded five-tone dialog: what it offers
// when it opens and what each mode writes on OK.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fivetone/frm5tone.h"
#include "fivetone/frm5tonecontrols.h"
#include "fivetone/frmcallbuilder.h"
#include "fivetone/frmcallbuildercontrols.h"
#include "fivetonefixture.h"
#include "formhostfake.h"

using namespace rp;
using namespace rp::callbuilder;

// Fixture: a five-tone dialog loaded over FiveToneTest's data with own ID 12345, whose fake host
// hands each builder the dialog opens to `builder`.
class SpecialCallBuilder : public test::FiveToneTest {
protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        // The own ID is set before the dialog loads, so the builder's first called ID starts as
        // 12345 and the PTT codes built below end in 12345.
        d.WorkData.Tone5Data().OwnID.Set("12345");
        dialog = std::make_unique<Frm5Tone>(d);
        // The host keeps the form it opened; onOpen moves it into `builder`, so the test owns it
        // and reaches its controls after Open returns. The static_cast relies on every form opened
        // through this host here being a FrmCallBuilder.
        host.onOpen = [this](Form&) { builder.reset(static_cast<FrmCallBuilder*>(host.child.release())); };
        dialog->SetHost(&host);
        // After loading, the grid's current row is 100, which is why a builder opened at once
        // starts on entry 99.
        dialog->Form_Load();
    }
    // Opens the builder through the dialog's button for `mode`.
    FrmCallBuilder& Open(int mode) {
        // The mode picks the button: 0 builds into a grid entry, and 1 and 2 build into the first
        // and second PTT code boxes (PttIdBoxes: Open(1) writes PttCodes[0], Open(2) writes
        // PttCodes[1]).
        const char* const buttons[] = {fivetone::SpecialCallButton, fivetone::BeginSpecialCallButton,
                                       fivetone::EndSpecialCallButton};
        dialog->Click(buttons[mode]);
        // EXPECT rather than ASSERT, because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(builder);
        return *builder;
    }
    // Sets the index first and then clicks, as a user's pick would, so the form's click handler
    // sees the new index.
    static void Pick(Form& f, const std::string& list, int index) {
        f.C(list).index = index;
        f.Click(list);
    }
    // The dialog's edited copy, which the builder's OK writes into; d.WorkData changes only at the
    // dialog's own OK (see the end of OwnIdCallIntoAnEntry).
    Tone5DataRec& Edit() { return d.SetDataEdit.Tone5Data; }

    test::FakeHost host{true};  // the builder loaded, as its window shows it
    std::unique_ptr<Frm5Tone> dialog;
    std::unique_ptr<FrmCallBuilder> builder;
};

TEST_F(SpecialCallBuilder, OpensOnTheDataMessageWithTheStoredSeparator) {
    FrmCallBuilder& b = Open(0);
    EXPECT_EQ(b.State().caption, Opt("60062"));
    EXPECT_EQ(b.C(Entry).items.size(), 100u);
    EXPECT_EQ(b.C(Entry).SelectedItem(), "99");  // the grid's current row after opening is 100
    // The first kind is a localized text, followed by ANI and PTTID; kind 0 shows only the
    // data-message frame.
    EXPECT_EQ(b.C(CallType).items, (std::vector<std::string>{Opt("60073"), "ANI", "PTTID"}));
    EXPECT_EQ(b.C(CallType).index, 0);
    EXPECT_TRUE(b.C(DataMessageFrame).visible);
    EXPECT_FALSE(b.C(OwnIdCallFrame).visible);
    EXPECT_EQ(b.C(Separator).SelectedItem(), "D");  // Separator 13 by default
    EXPECT_EQ(b.C(CalledIds[0]).text, "12345");
    // In entry mode the message box takes 16 characters; the PTT modes take 8.
    EXPECT_EQ(b.C(Message).max, 16);
    EXPECT_EQ(b.C(EntryLabel).text, Opt("60063"));
    EXPECT_TRUE(b.C(Entry).visible);

    // This separator pick is not stored: the kind change that follows shows the stored one again.
    Pick(b, Separator, 2);
    Pick(b, CallType, 1);
    EXPECT_EQ(b.C(Separator).SelectedItem(), "D");  // a kind change shows the stored separator again
    EXPECT_TRUE(b.C(OwnIdCallFrame).visible);
    EXPECT_EQ(b.C(OwnIdCallFrame).text, "ANI");
    // The PTT-ID kind hides both frames, so it takes neither a called ID nor a message.
    Pick(b, CallType, 2);
    EXPECT_FALSE(b.C(DataMessageFrame).visible);
    EXPECT_FALSE(b.C(OwnIdCallFrame).visible);
}

// The entry is the grid row minus one (row 8 gives "7"), except that row 0 gives "0" rather than
// -1. A stored separator of 0 selects list index 0.
TEST_F(SpecialCallBuilder, OpensOnTheEntryOfTheCurrentRow) {
    dialog->Grid().row = 8;
    EXPECT_EQ(Open(0).C(Entry).SelectedItem(), "7");
    dialog->Grid().row = 0;
    EXPECT_EQ(Open(0).C(Entry).SelectedItem(), "0");
    Edit().Separator = 0;
    EXPECT_EQ(Open(0).C(Separator).index, 0);
}

TEST_F(SpecialCallBuilder, DataMessageIntoAnEntry) {
    // The two cases show the repeat rule: with ID 12345, the leading 1 follows the prefix's 1 and
    // is written E. The message AB appears as 4142, its characters' hex codes, for 12 digits in
    // all.
    struct Case { const char* id; const char* code; } cases[] = {{"23456", "E123456E4142"},
                                                                  {"12345", "E1E2345E4142"}};
    for (const auto& c : cases) {
        FrmCallBuilder& b = Open(0);
        Pick(b, Entry, 7);
        b.C(CalledIds[0]).text = c.id;
        b.C(Message).text = "AB";
        b.Click(kOKButton);
        // The builder asks to close only after a valid OK.
        EXPECT_TRUE(b.unloadRequested) << c.id;
        const Tone5CodeRec& e = Edit().Codes[7];
        EXPECT_EQ(e.Code.Trim(), c.code);
        EXPECT_EQ(e.CodeLen, 12);
        EXPECT_EQ(e.Empty, 0);
        // Entry 7 sits on grid row 8: column 1 shows the kind, and column 2 shows the ID, a
        // localized word and the message.
        EXPECT_EQ(dialog->Grid().Text(8, 1), Opt("60073"));
        EXPECT_EQ(dialog->Grid().Text(8, 2), std::string(c.id) + " " + Opt("60084") + "AB");
    }
}

TEST_F(SpecialCallBuilder, OwnIdCallIntoAnEntry) {
    // Separator index 2 adds B and stores 11, while index 0 adds nothing and stores 0. SelfID in
    // the code is the placeholder that the dialog's save replaces.
    struct Case { int sep; const char *code, *cell; int stored; } cases[] = {
        {2, "12345BSelfID", "12345B", 11}, {0, "12345SelfID", "12345", 0}};
    for (const auto& c : cases) {
        FrmCallBuilder& b = Open(0);
        Pick(b, Entry, 3);
        Pick(b, CallType, 1);
        Pick(b, Separator, c.sep);
        b.Click(kOKButton);
        EXPECT_EQ(Edit().Codes[3].Code.Trim(), c.code);
        EXPECT_EQ(Edit().Separator, c.stored);
        EXPECT_EQ(dialog->Grid().Text(4, 1), "ANI");
        EXPECT_EQ(dialog->Grid().Text(4, 2), c.cell);
    }
    // The save at OK brings the placeholder to the own ID.
    dialog->Click(kOKButton);
    // ASSERT, because WorkData is only written once the dialog's OK has closed it.
    ASSERT_TRUE(dialog->unloadRequested);
    EXPECT_EQ(d.WorkData.Tone5Data().Codes[3].Code.Trim(), "1234512345");
}

// The PTT-ID kind writes E6 and the placeholder into entry 0 (grid row 1), leaving the
// special-call cell blank.
TEST_F(SpecialCallBuilder, PttIdCallIntoAnEntry) {
    FrmCallBuilder& b = Open(0);
    Pick(b, Entry, 0);
    Pick(b, CallType, 2);
    b.Click(kOKButton);
    EXPECT_EQ(Edit().Codes[0].Code.Trim(), "E6SelfID");
    EXPECT_EQ(dialog->Grid().Text(1, 1), "PTTID");
    EXPECT_EQ(dialog->Grid().Text(1, 2), "");
}

TEST_F(SpecialCallBuilder, PttIdBoxes) {
    // A copy taken first, to show that the PTT modes write only the dialog's box and never the
    // edited data.
    const SetDataRec before = d.SetDataEdit;
    FrmCallBuilder& b = Open(1);
    EXPECT_FALSE(b.C(Entry).visible);
    EXPECT_EQ(b.C(EntryLabel).text, Opt("60302"));
    EXPECT_EQ(b.C(Message).max, 8);  // the ninth message character is not taken
    Pick(b, CallType, 2);
    b.Click(kOKButton);
    EXPECT_TRUE(b.unloadRequested);
    EXPECT_EQ(dialog->C(fivetone::PttCodes[0]).text, "E612345");
    EXPECT_TRUE(d.SetDataEdit == before);  // the grid and the code list stay
    EXPECT_EQ(dialog->Grid().Text(100, 1), "");

    FrmCallBuilder& e = Open(2);
    EXPECT_EQ(e.C(EntryLabel).text, Opt("60303"));
    // ID 11223 in the second box with separator 0: the repeated digits become E (1E2E3), and the
    // own ID 12345 follows.
    Pick(e, CallType, 1);
    Pick(e, Separator, 0);
    e.C(CalledIds[1]).text = "11223";
    e.Click(kOKButton);
    EXPECT_EQ(dialog->C(fivetone::PttCodes[1]).text, "1E2E312345");

    FrmCallBuilder& m = Open(1);
    // Eight characters fill the limit: E1, E2345 and E make 8 digits, and the message adds 16 hex
    // digits.
    m.C(Message).text = "ABCDEFGH";
    m.Click(kOKButton);
    EXPECT_EQ(dialog->C(fivetone::PttCodes[0]).text, "E1E2345E4142434445464748");  // 24 digits
}

// A four-digit ID is refused at OK: one note is shown, the builder stays open and the codes are
// untouched. The separator pick (index 1, stored as 10) is still kept.
TEST_F(SpecialCallBuilder, ShortCalledIdKeepsTheBuilderOpen) {
    const auto codes = Edit().Codes;
    FrmCallBuilder& b = Open(0);
    Pick(b, Separator, 1);
    b.C(CalledIds[0]).text = "1234";
    b.Click(kOKButton);
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{Msg("900C")});
    EXPECT_FALSE(b.unloadRequested);
    EXPECT_EQ(Edit().Separator, 10);
    EXPECT_TRUE(Edit().Codes == codes);
}

// Leaving a short ID for the message box shows the note once. Leaving for Cancel or OK shows
// nothing, and Cancel then closes with no note.
TEST_F(SpecialCallBuilder, CalledIdDepartures) {
    FrmCallBuilder& b = Open(0);
    b.C(CalledIds[0]).text = "12";
    EXPECT_TRUE(b.LostFocus(CalledIds[0], Message));  // the focus is not held
    EXPECT_EQ(notes.shown.size(), 1u);
    EXPECT_TRUE(b.LostFocus(CalledIds[0], kCancelButton));
    EXPECT_TRUE(b.LostFocus(CalledIds[0], kOKButton));  // OK checks it itself: one message
    EXPECT_EQ(notes.shown.size(), 1u);
    b.Click(kCancelButton);
    EXPECT_TRUE(b.unloadRequested);
    EXPECT_EQ(notes.shown.size(), 1u);
}

TEST_F(SpecialCallBuilder, GuardedBoxesTakeWhatTheirKeysKeep) {
    FrmCallBuilder& b = Open(0);
    // The fixture's shared guard check, with each box's length: 5 for each called ID and 16 for
    // the message.
    for (int i = 0; i < 2; ++i) test::ExpectGuardFollowsKeys(b, CalledIds[i], 5);
    test::ExpectGuardFollowsKeys(b, Message, 16);
}

TEST_F(SpecialCallBuilder, Keys) {
    FrmCallBuilder& b = Open(0);
    // Called IDs take digits and turn lowercase a into A, but refuse uppercase B and codes 22 and
    // 200. The message uppercases letters, refuses space and code 3, and keeps backspace (8).
    struct Case { std::string box; int key, out; } cases[] = {
        {CalledIds[0], '5', '5'}, {CalledIds[0], 'a', 'A'}, {CalledIds[0], 'B', 0}, {CalledIds[1], 22, 0},
        {CalledIds[1], 200, 0},   {Message, 'q', 'Q'},      {Message, 'Z', 'Z'},    {Message, ' ', 0},
        {Message, 3, 0},          {Message, 8, 8},
    };
    for (const auto& c : cases) {
        int k = c.key;
        b.KeyPress(c.box, k);
        EXPECT_EQ(k, c.out) << c.box << " " << c.key;
    }
    b.C(CalledIds[0]).text = "123";
    // Enter on a three-digit ID is swallowed (the key becomes 0) and shows the note, yet the focus
    // still moves on to the message.
    int enter = 13;
    b.KeyPress(CalledIds[0], enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(b.State().focus, Message);  // the ID message does not hold the focus
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{Msg("900C")});
    enter = 13;
    b.KeyPress(Message, enter);
    EXPECT_EQ(b.State().focus, Separator);  // the own-ID call's box is hidden
}
