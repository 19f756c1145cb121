// The key filter of every text box of every window, one table: the keys all
// boxes treat alike (the clipboard keys, non-ASCII codes, the control codes
// and DEL, 127) and, for each box, the printable keys it keeps, those it
// raises to capitals and those it swallows. Enter is each window's own and
// is left to its tests, as Escape in a grid's cell editor (it closes the
// editor) is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/appfixture.h"
#include "channels/cheditkeys.h"
#include "channels/frmchbatch.h"
#include "channels/frmchbatchcontrols.h"
#include "channels/frmchedit.h"
#include "channels/frmcheditcontrols.h"
#include "fivetone/frmcallbuilder.h"
#include "fivetone/frmcallbuildercontrols.h"
#include "fivetone/frm5tone.h"
#include "fivetone/frm5tonecontrols.h"
#include "fivetone/frm5tonedefts.h"
#include "fivetone/frm5tonedeftscontrols.h"
#include "mainwindow/frmmaincontrols.h"
#include "radio/frmtestdata.h"
#include "radio/frmtestdatacontrols.h"
#include "settings/frmcommubook.h"
#include "settings/frmcommubookcontrols.h"
#include "settings/frmoption.h"
#include "settings/frmoptioncontrols.h"
#include "signalling/frmdtmfcallbuilder.h"
#include "signalling/frmdtmfcallbuildercontrols.h"
#include "signalling/frm2tone.h"
#include "signalling/frm2tonecontrols.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmdtmfcontrols.h"
#include "signalling/frmmsk.h"
#include "signalling/frmmskcontrols.h"

namespace rp {
namespace {

using KeyFunction = std::function<int(int)>;

// A typed key through a form's KeyPress on `box`: the code that reaches the
// box, or the character the form put into the box itself (the rows of
// one-character boxes take a character that way and move on).
KeyFunction Box(Form& form, std::string box) {
    return [&form, box](int key) {
        form.C(box).text.clear();
        int k = key;
        form.KeyPress(box, k);
        const std::string& typed = form.C(box).text;
        return k == 0 && typed.size() == 1 ? static_cast<unsigned char>(typed[0]) : k;
    };
}

struct BoxKeys {
    std::string name;
    KeyFunction filter;
    std::string_view keeps;        // printable keys kept as typed
    std::string_view raises = {};  // lower-case letters that arrive as capitals
    bool clipboardPasses = false;  // Ctrl+C, Ctrl+V and Ctrl+X reach the box
    bool cellEditor = false;       // a grid's floating editor
};

class EveryKeyFilter : public test::MainWindowWithDialogs {};

TEST_F(EveryKeyFilter, TreatsEachKeyAsItsTableSays) {
    const std::string_view digits = "0123456789", frequency = "0123456789.", hex = "0123456789ABCDEF";
    const std::string_view lower = "abcdefghijklmnopqrstuvwxyz";
    std::string ascii, radioText;  // every printable character; all but "\\" and "~"
    for (char c = ' '; c <= '~'; ++c) {
        ascii += c;
        if (c != '\\' && c != '~') radioText += c;
    }

    FrmCommuBook callIdBook(d), nameBook(d);
    for (auto [book, col] : {std::pair{&callIdBook, 1}, {&nameBook, 2}}) {
        book->Form_Load();
        book->MSFlexGrid1().row = 1;
        book->MSFlexGrid1().col = col;
        book->MSFlexGrid1_EnterCell();
    }
    FrmOption option(d);
    FrmTestData testData(d);
    FrmCHBatch batch(d);
    Frm5Tone five(d);
    FrmCallBuilder builder(d, five);
    Frm5ToneDefTS userTones(d);
    FrmDTMF dtmf(d);
    FrmDTMFCallBuilder dtmfBuilder(d, dtmf);
    Frm2Tone two(d);
    FrmMSK msk(d);
    FrmMain& main = w->form();
    auto chEdit = [](std::string box) { return [box](int key) { return ChEditFilterKey(box, key).key; }; };
    FrmCHEdit channel(d, *w);

    const BoxKeys boxes[] = {
        {"main: RX editor", Box(main, mainform::RxBox), frequency, {}, false, true},
        {"main: name editor", Box(main, mainform::NameBox), radioText, {}, false, true},
        {"channel: RX", chEdit(chedit::RxFreq), frequency},
        {"channel: TX", chEdit(chedit::TxFreq), ascii},
        {"channel: name character", Box(channel, chedit::EntryBoxes[chedit::kNameBoxFirst]), radioText},
        {"channel: PTT-ID code", chEdit(chedit::PttIdCode), digits},
        {"channel: own CTCSS", chEdit(chedit::OwnCtcss), frequency},
        {"batch: range", Box(batch, chbatch::RangeBoxes[0]), digits},
        {"batch: RX start", Box(batch, chbatch::ValueBoxes[0]), frequency},
        {"batch: name", Box(batch, chbatch::ValueBoxes[7]), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
        {"batch: number", Box(batch, chbatch::ValueBoxes[5]), digits},
        {"batch: own CTCSS", Box(batch, chbatch::OwnCtcss), frequency},
        {"book: call ID", Box(callIdBook, commubook::Editor), digits, {}, false, true},
        {"book: name", Box(nameBook, commubook::Editor), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ", lower, false, true},
        {"option: power-on character", Box(option, option::PowerOnBoxes[0]), radioText},
        {"option: password", Box(option, option::Password), digits},
        {"test data: byte", Box(testData, testdata::Boxes[2]), hex, "abcdef"},
        {"five-tone: own ID", Box(five, fivetone::OwnId), digits},
        {"five-tone: code", Box(five, fivetone::CodeEditor), hex, "abcdef", false, true},
        {"five-tone: name", Box(five, fivetone::NameEditor), radioText, {}, false, true},
        {"five-tone: PTT-ID code", Box(five, fivetone::PttCodes[1]), hex, "abcdef"},
        {"five-tone: information code", Box(five, fivetone::InfoCodeBox), hex, "abcdef"},
        {"five-tone: information name", Box(five, fivetone::InfoName), ascii, {}, true},
        {"five-tone builder: called ID", Box(builder, callbuilder::CalledIds[0]), "0123456789A", "a"},
        {"five-tone builder: message", Box(builder, callbuilder::Message), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", lower},
        {"user tones: tone", Box(userTones, fivetonedefts::ToneBoxes[0]), frequency},
        {"DTMF: code", Box(dtmf, dtmf::CodeBoxes[0]), "0123456789*#ABCD", "abcd"},
        {"DTMF: own ID", Box(dtmf, dtmf::OwnId), digits},
        {"DTMF builder: called ID", Box(dtmfBuilder, dtmfcallbuilder::Target), digits},
        {"two-tone: encode tone", Box(two, twotone::ToneEditor), frequency, {}, false, true},
        {"two-tone: encode name", Box(two, twotone::NameEditor), radioText, {}, false, true},
        {"two-tone: own tone", Box(two, twotone::ToneBoxes[0]), frequency},
        {"two-tone: decode tone", Box(two, twotone::DecodeTone2Boxes[15]), frequency},
        {"MSK: ID", Box(msk, msk::OwnId), "0123456789A", "a"},
        {"MSK: information code", Box(msk, msk::InfoCode), ascii},
        {"MSK: frequency", Box(msk, msk::Frequency), digits},
    };

    // The keys every box treats alike: -1 is a key that swallows itself.
    struct SharedKey {
        const char* name;
        int key;
        bool passes;
    };
    const SharedKey shared[] = {
        {"Ctrl+C", kKeyCtrlC, false}, {"Ctrl+V", kKeyCtrlV, false}, {"Ctrl+X", kKeyCtrlX, false},
        {"negative", -3, false},      {"128", 128, false},          {"e acute", 0xE9, false},
        {"CJK", 0x4E2D, false},       {"Ctrl+A", 1, true},          {"Backspace", 8, true},
        {"Escape", 27, true},         {"DEL", 127, true},
    };
    for (const BoxKeys& b : boxes) {
        for (const SharedKey& k : shared) {
            const bool clipboard = k.key == kKeyCtrlC || k.key == kKeyCtrlV || k.key == kKeyCtrlX;
            if (k.key == kKeyEscape && b.cellEditor) continue;
            const bool passes = k.passes || (clipboard && b.clipboardPasses);
            EXPECT_EQ(b.filter(k.key), passes ? k.key : 0) << b.name << ": " << k.name;
        }
        std::string wrong;
        for (int c = 32; c < 127; ++c) {
            const char ch = static_cast<char>(c);
            const int want = b.raises.find(ch) != std::string_view::npos ? c - 'a' + 'A'
                             : b.keeps.find(ch) != std::string_view::npos ? c
                                                                          : 0;
            if (b.filter(c) != want) wrong += ch;
        }
        EXPECT_EQ(wrong, "") << b.name << ": the printable keys it treats otherwise";
    }
}

}  // namespace
}  // namespace rp
