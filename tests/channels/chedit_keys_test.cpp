// The channel dialog's input: key filters, Enter as Tab, select-all, the
// own-CTCSS check on leaving its box, the bank ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/cheditkeys.h"
#include "cheditfixture.h"
#include "formhostfake.h"

using namespace rp;

namespace {

class ChEditKeys : public test::ChEditTest {
protected:
    // The fixture's Focus runs first, so a box that selects its text when the focus comes has its
    // old text replaced by the first key. Each key then goes through TypeKey, which applies the
    // filter and any move of the focus. The cast to unsigned char keeps byte values above 127
    // positive.
    void Type(const std::string& box, const std::string& keys) {
        Focus(box);
        for (char c : keys) TypeKey(static_cast<unsigned char>(c));
    }
};

}  // namespace

// ChEditFilterKey gives the key to pass on, where 0 means the key is swallowed, and whether the
// focus should move on at once. Enter (13) is always swallowed with tabNow set. The RX box takes
// only digits, the point and backspace (8), and refuses copy, paste and cut. The TX box takes
// printable characters but not paste. The PTT-ID code box takes digits only.
TEST(ChEditKeyFilter, ATableOfKeysPerBox) {
    // Control-letter codes are the letter's place in the alphabet: C is 3, V is 22, X is 24.
    constexpr int kKeyCtrlC = 3, kKeyCtrlV = 22, kKeyCtrlX = 24;
    struct Case {
        std::string box;
        int key;
        int passed;
        bool tabNow;
    };
    using namespace chedit;
    const Case cases[] = {
        {RxFreq, '7', '7', false},          {RxFreq, '.', '.', false},
        {RxFreq, 'a', 0, false},            {RxFreq, ' ', 0, false},
        {RxFreq, 8, 8, false},              {RxFreq, kKeyCtrlV, 0, false},
        {RxFreq, kKeyCtrlC, 0, false},      {RxFreq, kKeyCtrlX, 0, false},
        {RxFreq, 13, 0, true},              {RxFreq, 233, 0, false},
        {RxFreq, 0x4E2D, 0, false},         {OffsetFreq, '-', 0, false},
        {TxFreq, 'x', 'x', false},          {TxFreq, '~', '~', false},
        {TxFreq, kKeyCtrlV, 0, false},      {PttIdCode, '5', '5', false},
        {PttIdCode, '.', 0, false},         {PttIdCode, 'a', 0, false},
        {PttIdCode, 13, 0, true},           {OwnCtcss, '.', '.', false},
        {OwnCtcss, 'e', 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + " key " + std::to_string(c.key));
        const ChEditKey k = ChEditFilterKey(c.box, c.key);
        EXPECT_EQ(k.key, c.passed);
        EXPECT_EQ(k.tabNow, c.tabNow);
    }
}

// The name box's set is 93 characters: it leaves out backslash and tilde but keeps the blank. The
// Step box has no character set at all.
TEST(ChEditKeyFilter, TheValidatorsCharacters) {
    EXPECT_EQ(ChEditAllowedChars(chedit::RxFreq), "0123456789.");
    EXPECT_EQ(ChEditAllowedChars(chedit::OwnCtcss), "0123456789.");
    EXPECT_EQ(ChEditAllowedChars(chedit::PttIdCode), "0123456789");
    EXPECT_EQ(ChEditAllowedChars(chedit::TxFreq).size(), 95u);
    const std::string name = ChEditAllowedChars(chedit::EntryBoxes[3]);
    EXPECT_EQ(name.size(), 93u);
    EXPECT_EQ(name.find('\\'), std::string::npos);
    EXPECT_EQ(name.find('~'), std::string::npos);
    EXPECT_NE(name.find(' '), std::string::npos);
    EXPECT_EQ(ChEditAllowedChars(chedit::Step), "");
}

// The filter drops the 'a', so only the digits and the point reach the box.
TEST_F(ChEditKeys, TypingIntoTheRxBoxKeepsDigitsAndPoint) {
    Open(ListMemory, 1);
    Type(chedit::RxFreq, "145.5a");
    EXPECT_EQ(C(chedit::RxFreq).text, "145.5");
}

// The name is set first so the boxes hold old text; each box selects that text on focus, so every
// letter replaces the old one. Each letter then moves the focus on, and after the sixth box the
// focus goes to Step.
TEST_F(ChEditKeys, SixLettersFillTheSixNameBoxes) {
    Rec(1).Name.Set("PMR1");
    Open(ListMemory, 1);
    Type(chedit::EntryBoxes[2], "ABCDEF");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(C(chedit::EntryBoxes[i + 2]).text, std::string(1, 'A' + i));
    EXPECT_EQ(f->State().focus, chedit::Step);
    // Refused characters leave the focus; a blank is taken.
    Type(chedit::EntryBoxes[4], "\\~");
    EXPECT_EQ(f->State().focus, chedit::EntryBoxes[4]);
    EXPECT_EQ(C(chedit::EntryBoxes[4]).text, "C");
    // The refused keys returned 0 before TypeKey cleared the selection, so the box's text is still
    // selected. The blank therefore replaces "C" instead of being appended, and the focus moves to
    // the next name box.
    TypeKey(' ');
    EXPECT_EQ(C(chedit::EntryBoxes[4]).text, " ");
    EXPECT_EQ(f->State().focus, chedit::EntryBoxes[5]);
}

TEST_F(ChEditKeys, TextBoxesSelectAllOnFocus) {
    Open(ListMemory, 1);
    // Every text box selects its text when the user brings the focus; the
    // name boxes on every focus-in, the dialog's move on after a character
    // too.
    for (const std::string& name : f->State().Names()) {
        const ControlState& c = C(name);
        // The expected mode comes from the box kind: name boxes select on every focus, other text
        // boxes select on arrival, and all other controls never select.
        const SelectOnEntry want = IsChEditNameBox(name)                 ? SelectOnEntry::OnFocus
                                   : c.kind == ControlKind::TextBox ? SelectOnEntry::OnArrival
                                                                    : SelectOnEntry::Never;
        EXPECT_EQ(c.selectOnEntry, want) << name;
    }
}

// Leaving the own-tone box normalises it even when the focus goes to Cancel. Out-of-range or empty
// text becomes 151.1, and 100 is shown with one decimal as 100.0. No message appears.
TEST_F(ChEditKeys, LeavingTheOwnToneBoxChecksIt) {
    Open(ListMemory, 1);
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"300", "151.1"}, {"88.5", "88.5"}, {"100", "100.0"}, {"", "151.1"}, {"62.5", "62.5"}};
    for (const Case& c : cases) {
        C(chedit::OwnCtcss).text = c.typed;
        EXPECT_TRUE(f->LostFocus(chedit::OwnCtcss, kCancelButton));
        EXPECT_EQ(C(chedit::OwnCtcss).text, c.shown) << c.typed;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ChEditKeys, EnterMovesAlongTheTabOrderAndNeverPressesOk) {
    // The record's signalling and tone types are set before the dialog opens; the expected order
    // below is the one for this record.
    Rec(1).OptSig = 1;
    Rec(1).DeCTCType = 2;
    Rec(1).EnCTCType = 1;
    Open(ListMemory, 1);
    const std::vector<std::string> expected = {
        chedit::RxFreq, chedit::TxFreq, chedit::EntryBoxes[2], chedit::EntryBoxes[3], chedit::EntryBoxes[4],
        chedit::EntryBoxes[5], chedit::EntryBoxes[6], chedit::EntryBoxes[7], chedit::Step, chedit::Bandwidth,
        chedit::Power, chedit::DecodeType, chedit::DecodeDcs, chedit::DecodeInverted, chedit::EncodeType,
        chedit::EncodeCtcss, chedit::Signalling, chedit::DtmfCode, chedit::SqlModes, chedit::DtmfPttId,
        chedit::FiveTonePttId, chedit::TxInhibit, chedit::ScanSkip, chedit::Reverse, chedit::TalkAround,
        chedit::OwnCtcss, kOKButton, kCancelButton, chedit::BusyLock, chedit::Banks,
        chedit::SqlLevel, chedit::RxFreq,
    };
    // The walk starts at RxFreq and ends back at RxFreq, so Enter wraps round the tab order. It
    // passes over OK and Cancel without pressing them.
    std::string at = expected.front();
    f->State().focus = at;
    for (std::size_t i = 1; i < expected.size(); ++i) {
        // The key is passed by reference; the handler sets it to 0 when it consumes Enter.
        int key = kKeyReturn;
        f->KeyPress(at, key);
        EXPECT_EQ(key, 0) << at;
        ASSERT_EQ(f->State().focus, expected[i]) << "Enter in " << at;
        at = f->State().focus;
    }
    EXPECT_FALSE(f->unloadRequested);
    EXPECT_EQ(f->LastOutcome().action, ChEditAction::Closed);  // OK never ran
}

// Controls that are not shown still swallow Enter. PttIdDecode has no key handler, so the key
// comes back unchanged.
TEST_F(ChEditKeys, EnterOnTheHiddenControlsToo) {
    Open(ListMemory, 1);
    for (const char* name : {chedit::OffsetDir, chedit::PttIdOn, chedit::Compander, chedit::Scrambler,
                             chedit::ExtraDisplay, chedit::PttIdCode, chedit::OffsetFreq}) {
        int key = kKeyReturn;
        f->KeyPress(name, key);
        EXPECT_EQ(key, 0) << name;
    }
    int key = kKeyReturn;
    f->KeyPress(chedit::PttIdDecode, key);  // no key handler
    EXPECT_EQ(key, kKeyReturn);
}

TEST_F(ChEditKeys, AFullBankRefusesTheTick) {
    // Columns 4 and 5 are filled in every slot. Channel 1 appears only once, at slot 32 of column
    // 4; every other value is 100 plus the slot number.
    for (int s = 1; s <= kBankSlots; ++s) {
        d.BankCH()(s, 4) = static_cast<Integer>(s == 32 ? 1 : 100 + s);
        d.BankCH()(s, 5) = static_cast<Integer>(100 + s);
    }
    Open(ListMemory, 1);
    const auto& ticks = C(chedit::Banks).selected;
    EXPECT_TRUE(ticks[3]);
    TickBank(4, true);  // full, without channel 1
    EXPECT_FALSE(ticks[4]);
    TickBank(3, false);  // full, holding channel 1
    EXPECT_FALSE(ticks[3]);
    // Unticking the bank that held channel 1 freed its slot, so ticking it again fits.
    TickBank(3, true);
    EXPECT_TRUE(ticks[3]);
    TickBank(6, true);  // room
    EXPECT_TRUE(ticks[6]);
    f->Click(kOKButton);
    EXPECT_EQ(GetChannelBankText(d, 1), "147");
}

TEST_F(ChEditKeys, EveryTextBoxHasNoContextMenuWhileOpen) {
    Open(ListMemory, 1);
    for (const std::string& box :
         std::vector<std::string>{chedit::RxFreq, chedit::OffsetFreq, chedit::EntryBoxes[2], chedit::EntryBoxes[7],
                                  chedit::TxFreq, chedit::PttIdCode, chedit::OwnCtcss})
        EXPECT_TRUE(C(box).noContextMenu) << box;
    // Closing gives the boxes their context menus back.
    f->Closing();  // the window goes
    EXPECT_FALSE(C(chedit::RxFreq).noContextMenu);
}

TEST_F(ChEditKeys, EveryCloseGivesTheBoxesTheirContextMenusBack) {
    using test::CloseRoute;
    // A new dialog is opened on each pass, so every close route is tested on a freshly loaded
    // form.
    for (CloseRoute route :
         {CloseRoute::OK, CloseRoute::Cancel, CloseRoute::Escape, CloseRoute::CloseBox, CloseRoute::ProgramEnd}) {
        Open(ListMemory, 1);
        ASSERT_TRUE(test::CloseWindow(*f, route)) << static_cast<int>(route);
        EXPECT_FALSE(C(chedit::RxFreq).noContextMenu) << static_cast<int>(route);
        EXPECT_FALSE(C(chedit::OwnCtcss).noContextMenu) << static_cast<int>(route);
    }
}
