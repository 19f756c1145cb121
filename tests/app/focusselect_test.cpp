// Keys typed into a text box that selects its whole text when it takes the
// focus replace that text, however the focus came: Enter that moves on as
// Tab (the dialog's own move or a Tab sent for it), Tab, Shift+Tab, a
// click, the return a refused OK makes. Each dialog is opened from the main
// window as the user opens it; what its OK stores is read from the data.
// Screenshots of the channel dialog after Enter and typing, in English and
// Chinese.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/appfixture.h"
#include "channels/frmchbatchcontrols.h"
#include "channels/frmcheditcontrols.h"
#include "core/channelstore.h"
#include "core/language.h"
#include "fivetone/frm5tonecontrols.h"
#include "mainwindow/frmmaincontrols.h"
#include "screenshots.h"
#include "settings/frmoptioncontrols.h"
#include "signalling/dtmfrules.h"
#include "signalling/frm2tonecontrols.h"
#include "signalling/frmdtmfcontrols.h"

namespace rp {
namespace {

enum class Opens { ChannelDialog, Options, BatchEditor, FiveTone, TwoToneDecodes, Dtmf };
// RefusedOk: the box holds a text OK refuses ("abc", no number) and OK
// gives the box the focus back.
enum class Move { Enter, Tab, ShiftTab, Click, RefusedOk };
// What OK stores from the box, read back from the data.
enum class Stored { Nothing, ChannelRx, ChannelTx, OwnCtcss, PowerOnText, InfoName, DecodeTone2, DtmfCode1 };

struct FocusCase {
    const char* name;
    Opens dialog;
    Move move;
    std::string from;    // the control the focus leaves (Enter, Tab, Shift+Tab)
    std::string to;      // the box that takes the focus
    const char* keys;    // typed there
    const char* shown;   // the box's text after the keys
    Stored field = Stored::Nothing;
    const char* stored = nullptr;  // what OK stores
    int language = LangEnglish;
    const char* shot = nullptr;    // the dialog's screenshot after the keys
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

constexpr int kChannel = 12;

const FocusCase kCases[] = {
    // The channel dialog moves the focus on after Enter itself.
    {"channel dialog, Enter in RX, a frequency over TX", Opens::ChannelDialog, Move::Enter, chedit::RxFreq,
     chedit::TxFreq, "433.5", "433.5", Stored::ChannelTx, "433.50000", LangEnglish, "FrmCHEdit_enter_then_tx"},
    {"channel dialog, Enter in RX, a frequency over TX, in Chinese", Opens::ChannelDialog, Move::Enter,
     chedit::RxFreq, chedit::TxFreq, "433.5", "433.5", Stored::ChannelTx, "433.50000", LangChinese,
     "FrmCHEdit_enter_then_tx_zh"},
    {"channel dialog, Enter in the last list comes round to RX", Opens::ChannelDialog, Move::Enter, chedit::SqlLevel,
     chedit::RxFreq, "145.5", "145.5", Stored::ChannelRx, "145.50000", LangEnglish, "FrmCHEdit_enter_then_rx"},
    {"channel dialog, Enter in the last list comes round to RX, in Chinese", Opens::ChannelDialog, Move::Enter,
     chedit::SqlLevel, chedit::RxFreq, "145.5", "145.5", Stored::ChannelRx, "145.50000", LangChinese,
     "FrmCHEdit_enter_then_rx_zh"},
    {"channel dialog, Enter on a tick, a tone over the own CTCSS", Opens::ChannelDialog, Move::Enter,
     chedit::TalkAround, chedit::OwnCtcss, "88.5", "88.5", Stored::OwnCtcss, "885"},
    {"channel dialog, Tab from RX", Opens::ChannelDialog, Move::Tab, chedit::RxFreq, chedit::TxFreq, "433.5",
     "433.5", Stored::ChannelTx, "433.50000"},
    {"channel dialog, Shift+Tab from TX", Opens::ChannelDialog, Move::ShiftTab, chedit::TxFreq, chedit::RxFreq,
     "145.5", "145.5", Stored::ChannelRx, "145.50000"},
    {"channel dialog, a click on TX", Opens::ChannelDialog, Move::Click, "", chedit::TxFreq, "433.5", "433.5",
     Stored::ChannelTx, "433.50000"},
    {"channel dialog, a refused OK back to TX", Opens::ChannelDialog, Move::RefusedOk, "", chedit::TxFreq, "433.5",
     "433.5", Stored::ChannelTx, "433.50000"},
    // The other dialogs: the dialog's own move, or a Tab the kit sends.
    {"option dialog, Enter in a power-on box, a letter over the next", Opens::Options, Move::Enter,
     option::PowerOnBoxes[0], option::PowerOnBoxes[1], "Z", "Z", Stored::PowerOnText, "KZVRA       "},
    {"batch editor, Enter in a value box, a value over the next", Opens::BatchEditor, Move::Enter,
     chbatch::ValueBoxes[0], chbatch::ValueBoxes[1], "7", "7"},
    {"five-tone dialog, Enter in the info code, a name over the next box", Opens::FiveTone, Move::Enter,
     fivetone::InfoCodeBox, fivetone::InfoName, "NEW", "NEW", Stored::InfoName, "NEW"},
    {"two-tone dialog, Enter in a decode tone, a tone over the second", Opens::TwoToneDecodes, Move::Enter,
     twotone::DecodeTone1Boxes[0], twotone::DecodeTone2Boxes[0], "2000", "2000", Stored::DecodeTone2, "2000"},
    {"DTMF dialog, Enter in a memory code, a code over the next", Opens::Dtmf, Move::Enter, dtmf::CodeBoxes[0],
     dtmf::CodeBoxes[1], "789", "789", Stored::DtmfCode1, "789"},
};

class TypingAfterTheFocusMoves : public test::MainWindowWithDialogs,
                                 public ::testing::WithParamInterface<FocusCase> {
protected:
    void SetUp() override {
        MainWindowWithDialogs::SetUp();
        // An old text in every box the cases type into.
        ASSERT_TRUE(AddFreDataByFre(d, kChannel, "440"));
        Channel().CustomCTCSS = 1511;
        w->ReShowGrid();
        d.OptionData().PowerOnText.Set("KEVRA");
        d.WorkData.SetData.Tone5Data.OwnID.Set("12345");
        Tone5InfoCodeRec& info = d.WorkData.SetData.Tone5Data.InfoCodes[0];
        info.Type = 1;
        info.Code.Set("123");
        info.CodeLen = 3;
        info.Name.Set("OLDNM");
        Tone2DecodeRec& decode = d.WorkData.SetData.Tone2Data.Decodes[0];
        decode.Valid = 1;
        decode.Tone1 = 1000.0;
        decode.Tone2 = 1500.0;
        decode.Name.Set("DEC");
        StoreDtmfCode("123", d.DTMFData().MemCodes[0]);
        StoreDtmfCode("456", d.DTMFData().MemCodes[1]);
    }

    FreDataRec& Channel() { return d.FreData[static_cast<std::size_t>(FindFreDataIndex(d, kChannel))]; }

    // Opens the case's dialog as the user does and shows the page of its boxes.
    FormDialog* Open(const FocusCase& c) {
        SetLanguageIndex(d, c.language);
        switch (c.dialog) {
        case Opens::ChannelDialog: OpenChannelDialog(kChannel); break;
        case Opens::Options: Trigger(mainform::EditOptions); break;
        case Opens::BatchEditor: Trigger(mainform::ChannelBatch); break;
        case Opens::FiveTone: Trigger(mainform::EditFiveTone); break;
        case Opens::TwoToneDecodes: Trigger(mainform::EditTwoTone); break;
        case Opens::Dtmf: Trigger(mainform::EditDtmf); break;
        }
        FormDialog* dlg = Dialog();
        if (!dlg) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
        if (c.dialog == Opens::TwoToneDecodes) {
            QTabBar* bar = dlg->findChild<QTabWidget*>(twotone::Tabs)->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        }
        if (c.dialog == Opens::BatchEditor) {
            // The RX and TX rows only, on the value panel.
            for (const std::string& button : {std::string(chbatch::PanelSwitch), std::string(chbatch::SelectNone),
                                              chbatch::FunctionChoices[0], chbatch::FunctionChoices[1],
                                              std::string(chbatch::PanelSwitch)})
                ClickOn(dlg, button);
        }
        return dlg;
    }
    void Trigger(const char* menu) { w->findChild<QAction*>(menu)->trigger(); }
    static void ClickOn(QWidget* dlg, const std::string& name) {
        auto* b = dlg->findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QApplication::processEvents();
    }
    static void KeyToFocused(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, mods);
        QApplication::processEvents();
    }

    std::string Read(Stored field) {
        const Tone5DataRec& five = d.WorkData.SetData.Tone5Data;
        const Tone2DataRec& two = d.WorkData.SetData.Tone2Data;
        switch (field) {
        case Stored::Nothing: return {};
        case Stored::ChannelRx: return w->form().GridAt(0).Text(kChannel, ColRx);
        case Stored::ChannelTx: return w->form().GridAt(0).Text(kChannel, ColTx);
        case Stored::OwnCtcss: return std::to_string(Channel().CustomCTCSS);
        case Stored::PowerOnText: return std::string(d.OptionData().PowerOnText.Raw());
        case Stored::InfoName: return five.InfoCodes[0].Name.Trim();
        case Stored::DecodeTone2: return std::to_string(static_cast<int>(two.Decodes[0].Tone2));
        case Stored::DtmfCode1: {
            const DTMFCodeRec& code = d.DTMFData().MemCodes[1];
            return DtmfCodeShown(code.Code.Raw(), code.CodeLen);
        }
        }
        return {};
    }
};

TEST_P(TypingAfterTheFocusMoves, ReplacesTheWholeTextOfTheBoxThatTookIt) {
    const FocusCase& c = GetParam();
    QPointer<FormDialog> dlg = Open(c);
    ASSERT_NE(dlg, nullptr);
    auto* to = dlg->findChild<QLineEdit*>(QString::fromStdString(c.to));
    ASSERT_NE(to, nullptr);
    ASSERT_TRUE(to->isVisible() && to->isEnabled());
    ASSERT_FALSE(to->text().isEmpty()) << "the box holds a text to replace";

    if (c.move == Move::Click || c.move == Move::RefusedOk) {
        QTest::mouseClick(to, Qt::LeftButton, {}, to->rect().center());
        QApplication::processEvents();
    }
    if (c.move == Move::RefusedOk) {
        QTest::keyClicks(to, "abc");
        QTest::mouseClick(dlg->findChild<QWidget*>(kOKButton), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(p.notes.shown.size(), 1u) << "OK refuses";
        p.notes.shown.clear();
        ASSERT_EQ(Dialog(), dlg);
    } else if (c.move != Move::Click) {
        QWidget* from = dlg->findChild<QWidget*>(QString::fromStdString(c.from));
        ASSERT_NE(from, nullptr);
        from->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(dlg->binder()->ControlOf(QApplication::focusWidget()), c.from);
        if (c.move == Move::Enter) KeyToFocused(Qt::Key_Return);
        if (c.move == Move::Tab) KeyToFocused(Qt::Key_Tab);
        if (c.move == Move::ShiftTab) KeyToFocused(Qt::Key_Tab, Qt::ShiftModifier);
    }
    ASSERT_EQ(QApplication::focusWidget(), to);
    EXPECT_EQ(to->selectedText().toStdString(), to->text().toStdString()) << "the whole text selected";
    for (const char* k = c.keys; *k; ++k) {
        QTest::keyClick(QApplication::focusWidget(), *k);
        QApplication::processEvents();
    }
    EXPECT_EQ(to->text().toStdString(), c.shown);
    EXPECT_EQ(dlg->form().State()[c.to].text, c.shown);
    if (c.shot) {
        EXPECT_TRUE(test::SaveScreenshot(*dlg, c.shot));
    }
    if (c.field == Stored::Nothing) return;
    QTest::mouseClick(dlg->findChild<QWidget*>(kOKButton), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.isNull() || !dlg->isVisible(); })) << "OK closes";
    EXPECT_EQ(Read(c.field), c.stored);
    EXPECT_TRUE(p.notes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryDialogWithEnterAsTab, TypingAfterTheFocusMoves, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace rp
