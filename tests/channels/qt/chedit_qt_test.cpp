// The channel dialog on real widgets (offscreen): the opener, the binding of
// the form's state, the input guard, Enter and the bank ticks.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "channels/cheditfixture.h"
#include "channels/qt/channelsdialogs.h"
#include "channels/qt/channeldialogfixture.h"
#include "shellchecktest.h"
#include "screenshots.h"

namespace rp {
namespace {

// Joins the channel data fixture, which supplies `d`, `main`, `notes`, Rec() and Messages(), with
// the widget fixture.
class ChEditDialog : public test::ChEditTest, public test::ChannelDialogFixture {
protected:
    void TearDown() override { DeleteDialog(); }

    // Opens the dialog as the main window does; shown and active.
    void Show(int kind, int n) {
        // The list kind and the channel number are set before the form is built over `d`, so the
        // new form opens on them.
        d.ShowListType = static_cast<Integer>(kind);
        d.EditChannelNo = static_cast<Integer>(n);
        OpenShown(std::make_unique<FrmCHEdit>(d, main));
    }
    FrmCHEdit& Form() { return qobject_cast<FormDialog*>(dlg.data())->FormAs<FrmCHEdit>(); }
    std::string Focused() {
        QWidget* w = QApplication::focusWidget();
        // Returns an empty name when no widget has the focus, so a comparison fails instead of
        // crashing.
        return w ? w->objectName().toStdString() : "";
    }
    // One key to whatever has the focus, then the queued follow-ups.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClick(w, key, mods);
        // qWait(0) lets queued follow-ups to the key run, such as a focus move a box posts;
        // processEvents then handles what those posted.
        QTest::qWait(0);
        QApplication::processEvents();
    }
    // Sends an input-method commit straight to the widget. It reaches the text without any key
    // event, so it tests the filter's second path.
    void Commit(QWidget* w, const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(w, &e);
    }
};

// The control-name check: a dialog over default data.
FormDialog* MakeForCheck() {
    static AppData d;
    static MainWindowCalls main;
    // The lambda runs only once, setting AppFolder on the first call; EditChannelNo is set again
    // to 1 on every call.
    static bool init = [] {
        d.AppFolder = RP_SOURCE_DIR;
        return true;
    }();
    (void)init;
    d.EditChannelNo = 1;
    return BuildFormDialog(std::make_unique<FrmCHEdit>(d, main), nullptr, BuildFrmCHEdit);
}

const test::ShellCase kShells[] = {{"FrmCHEdit", MakeForCheck}};
RP_SHELL_CONTROL_CHECK(ChannelShells, kShells);

}  // namespace

TEST_F(ChEditDialog, ANewChannelOpensWithOnlyTheRxBoxUsable) {
    // Channel 25 is not in the store, so the dialog opens on a new channel.
    Show(ListMemory, 25);
    for (const std::string& name : std::vector<std::string>{chedit::TxFreq, chedit::EntryBoxes[2], chedit::Step,
                                                            chedit::Signalling, chedit::TxInhibit, chedit::Reverse,
                                                            chedit::OwnCtcss, chedit::Banks})
        EXPECT_FALSE(W_(name)->isEnabled()) << name;
    EXPECT_TRUE(Edit(chedit::RxFreq)->isEnabled());
    auto* bank = W_<QListWidget>(chedit::Banks);
    // The bank list has 9 rows. For a new channel only row 1 starts ticked, which matches the bank
    // text "2" stored by OkStoresANewChannelAndCloses.
    ASSERT_EQ(bank->count(), 9);
    EXPECT_EQ(bank->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(bank->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(W_<QComboBox>(chedit::DecodeDcs)->count(), 512);
    EXPECT_EQ(W_<QComboBox>(chedit::SqlLevel)->currentText(), "3");
    EXPECT_EQ(Edit(chedit::OwnCtcss)->text(), "151.1");
    EXPECT_FALSE(W_<QPushButton>(kOKButton)->autoDefault());
}

TEST_F(ChEditDialog, StoredValuesReachTheWidgets) {
    FreDataRec& r = Rec(1);
    // These stored values pin how each field is shown. DeCTCType 2 shows the DCS box and hides the
    // CTCSS box.
    r.DeCTCType = 2;
    r.DeDCS = 19;
    r.Power = 3;
    r.Reverse = 1;
    r.TalkAround = 1;
    r.ExtraDisplay = 4;
    Show(ListMemory, 1);
    auto* dcs = W_<QComboBox>(chedit::DecodeDcs);
    EXPECT_FALSE(dcs->isHidden());
    EXPECT_EQ(dcs->currentText(), "023");
    EXPECT_TRUE(W_<QComboBox>(chedit::DecodeCtcss)->isHidden());
    EXPECT_EQ(W_<QComboBox>(chedit::Power)->currentIndex(), 0);
    EXPECT_FALSE(W_<QCheckBox>(chedit::Reverse)->isChecked());
    EXPECT_TRUE(W_<QCheckBox>(chedit::TalkAround)->isChecked());
    EXPECT_EQ(W_<QComboBox>(chedit::ExtraDisplay)->currentText(), "Extra Display 4");
    EXPECT_TRUE(W_(chedit::ExtraDisplay)->isHidden());
}

TEST_F(ChEditDialog, APresetLocksItsFieldsAndLabels) {
    Show(ListWeather, 1);
    for (const char* name : {chedit::RxFreq, chedit::RxLabel, chedit::TxFreq, chedit::TxLabel, chedit::Bandwidth,
                             chedit::BandwidthLabel, chedit::TxInhibit, chedit::Reverse, chedit::EncodeType,
                             chedit::EncodeTypeLabel, chedit::ScanSkip})
        EXPECT_FALSE(W_(name)->isEnabled()) << name;
    for (const char* name : {chedit::DecodeType, chedit::DecodeTypeLabel, chedit::Signalling, chedit::OwnCtcss,
                             chedit::OwnCtcssLabel, chedit::BusyLock})
        EXPECT_TRUE(W_(name)->isEnabled()) << name;
    EXPECT_TRUE(W_(chedit::Banks)->isHidden());
}

TEST_F(ChEditDialog, ADecodeTypeChangedToDcsShowsTheFirstCode) {
    Rec(1).DeCTCType = 1;
    Show(ListMemory, 1);
    FocusOn(chedit::DecodeType);
    // With DeCTCType 1, one Down moves the decode type to index 2. The DCS box then shows its
    // first code, not inverted, with the invert tick usable.
    Key(Qt::Key_Down);  // CTCSS -> DCS
    EXPECT_EQ(W_<QComboBox>(chedit::DecodeType)->currentIndex(), 2);
    EXPECT_TRUE(W_(chedit::DecodeCtcss)->isHidden());
    EXPECT_FALSE(W_(chedit::DecodeDcs)->isHidden());
    EXPECT_EQ(W_<QComboBox>(chedit::DecodeDcs)->currentText(), "000");
    EXPECT_FALSE(W_<QCheckBox>(chedit::DecodeInverted)->isChecked());
    EXPECT_TRUE(W_(chedit::DecodeInverted)->isEnabled());
}

TEST_F(ChEditDialog, OkStoresANewChannelAndCloses) {
    Show(ListMemory, 25);
    FocusOn(chedit::RxFreq);
    // Typing a receive frequency enables the transmit box before OK is clicked.
    Type("440.125");
    EXPECT_TRUE(Edit(chedit::TxFreq)->isEnabled());
    QTest::mouseClick(W_<QPushButton>(kOKButton), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(closed);
    ASSERT_TRUE(IsFreDataExist(d, 25));
    // The frequency is stored as its raw digit string, and the bank is ticked by default.
    EXPECT_EQ(Rec(25).RxFre.Raw(), "044012500");
    EXPECT_EQ(GetChannelBankText(d, 25), "2");
    // The main window receives a single redraw, {0, 25, 0}.
    EXPECT_EQ(main.redraws, (std::vector<std::vector<int>>{{0, 25, 0}}));
}

TEST_F(ChEditDialog, RefusalsKeepTheDialogOpenWithTheFocusInTheBox) {
    struct Case {
        int n;
        const char* rx;
        const char* tx;
        const char* message;
        const char* focus;
    };
    // Each case makes OK refuse: empty VFO or channel frequencies, or a bad number in either box.
    // Each names the message it expects and the box that must end up with the focus.
    const Case cases[] = {
        {ChVFO2, "", "", "VFO can't be null!", chedit::RxFreq},
        {ChPL1, "", "", "Channel can't be null!", chedit::RxFreq},
        {1, "145..5", "", "Not IsNumeric", chedit::RxFreq},
        {2, "145.5", "abc", "Not IsNumeric", chedit::TxFreq},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        notes.shown.clear();
        // Keeps a copy of the store so the test can check that a refusal changes nothing.
        const auto fre = d.FreData;
        Show(ListMemory, c.n);
        FocusOn(chedit::TxFreq);
        Edit(chedit::TxFreq)->selectAll();
        Type(c.tx);
        FocusOn(chedit::RxFreq);
        Edit(chedit::RxFreq)->selectAll();
        Key(Qt::Key_Delete);
        Type(c.rx);
        // Sets the form's state directly. The widget showing "12000" after the click shows that
        // the form's state still reaches the widgets once the refusal leaves the dialog open.
        Form().C(chedit::PttIdCode).text = "12";
        QTest::mouseClick(W_<QPushButton>(kOKButton), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
        EXPECT_FALSE(closed);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(Focused(), c.focus);
        EXPECT_EQ(Edit(chedit::PttIdCode)->text(), "12000");
        EXPECT_EQ(d.FreData, fre);
        // Deletes this dialog so the next case opens a fresh one.
        delete dlg.data();
    }
}

TEST_F(ChEditDialog, KeyFiltersOnTheBoxes) {
    Show(ListMemory, 1);
    QTest::qWait(0);
    // On opening, the focus sits in the receive box with its whole text selected, so typing
    // replaces it.
    EXPECT_EQ(Focused(), chedit::RxFreq);
    EXPECT_EQ(Edit(chedit::RxFreq)->selectedText(), "440.00000");  // selected on entry
    Type("145.5a,-");
    // The receive box keeps only digits and the dot, so "a", "," and "-" are dropped.
    EXPECT_EQ(Edit(chedit::RxFreq)->text(), "145.5");
    FocusOn(chedit::TxFreq);
    Type("x~");
    // The transmit box filters no keys.
    EXPECT_EQ(Edit(chedit::TxFreq)->text(), "x~");
    // Six letters into the first name box fill the six boxes and leave them.
    FocusOn(chedit::EntryBoxes[2]);
    // Each accepted letter moves the focus to the next name box. After the sixth box the focus
    // goes on to Step.
    Type("ABCDEF");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Edit(chedit::EntryBoxes[i + 2])->text().toStdString(), std::string(1, 'A' + i));
    EXPECT_EQ(Focused(), chedit::Step);
    FocusOn(chedit::EntryBoxes[4]);
    // The backslash and the tilde are refused, so the box keeps "C" and the focus stays.
    Type("\\~");
    EXPECT_EQ(Edit(chedit::EntryBoxes[4])->text(), "C");
    EXPECT_EQ(Focused(), chedit::EntryBoxes[4]);
    // A space is accepted and moves the focus on, like a letter.
    Type(" ");
    EXPECT_EQ(Edit(chedit::EntryBoxes[4])->text(), " ");
    EXPECT_EQ(Focused(), chedit::EntryBoxes[5]);
    // The own tone is checked on leaving its box.
    FocusOn(chedit::OwnCtcss);
    Type("300");
    Key(Qt::Key_Tab);
    // Leaving the box with 300 restores the previous tone, and a valid 100 is rewritten as
    // "100.0"; neither shows a message.
    EXPECT_EQ(Edit(chedit::OwnCtcss)->text(), "151.1");
    FocusOn(chedit::OwnCtcss);
    Type("100");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Edit(chedit::OwnCtcss)->text(), "100.0");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ChEditDialog, NoPasteDropOrInputMethodGetsPastTheFilters) {
    Show(ListMemory, 1);
    // The clipboard holds text that every box below would refuse as typed.
    QApplication::clipboard()->setText("12a\\~");
    for (const std::string& name : std::vector<std::string>{chedit::RxFreq, chedit::EntryBoxes[2], chedit::TxFreq,
                                                            chedit::OwnCtcss, chedit::PttIdCode, chedit::OffsetFreq}) {
        SCOPED_TRACE(name);
        QLineEdit* e = Edit(name);
        const QString before = e->text();
        e->setFocus();
        e->selectAll();
        // Ctrl+V and Shift+Insert must both leave the text unchanged, and Shift+Delete, a cut,
        // must too.
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(e->text(), before);
        QTest::keyClick(e, Qt::Key_Delete, Qt::ShiftModifier);  // cut
        EXPECT_EQ(e->text(), before);
        EXPECT_FALSE(e->acceptDrops());
        EXPECT_EQ(e->contextMenuPolicy(), Qt::NoContextMenu);
    }
    QLineEdit* rx = Edit(chedit::RxFreq);
    rx->setFocus();
    rx->selectAll();
    Commit(rx, "abc");
    // The refused commit leaves the selected text in place.
    EXPECT_EQ(rx->text(), "440.00000");
    rx->clear();
    // An accepted commit goes in.
    Commit(rx, "145.5");
    EXPECT_EQ(rx->text(), "145.5");
    QLineEdit* name = Edit(chedit::EntryBoxes[3]);
    name->setFocus();
    name->clear();
    Commit(name, QString::fromUtf8("é"));
    EXPECT_EQ(name->text(), "");
    QLineEdit* code = Edit(chedit::PttIdCode);
    code->clear();
    Commit(code, "1.");
    // The PTT ID code box refuses the dot, so the whole commit is dropped.
    EXPECT_EQ(code->text(), "");
}

TEST_F(ChEditDialog, EnterMovesAlongTheTabOrderAndNeverPressesOk) {
    // These values make the DCS decode, CTCSS encode and signalling widgets usable, so they join
    // the order below.
    Rec(1).OptSig = 1;
    Rec(1).DeCTCType = 2;
    Rec(1).EnCTCType = 1;
    Show(ListMemory, 1);
    const std::vector<std::string> expected = {
        chedit::RxFreq, chedit::TxFreq, chedit::EntryBoxes[2], chedit::EntryBoxes[3], chedit::EntryBoxes[4],
        chedit::EntryBoxes[5], chedit::EntryBoxes[6], chedit::EntryBoxes[7], chedit::Step, chedit::Bandwidth,
        chedit::Power, chedit::DecodeType, chedit::DecodeDcs, chedit::DecodeInverted, chedit::EncodeType,
        chedit::EncodeCtcss, chedit::Signalling, chedit::DtmfCode, chedit::SqlModes, chedit::DtmfPttId,
        chedit::FiveTonePttId, chedit::TxInhibit, chedit::ScanSkip, chedit::Reverse, chedit::TalkAround,
        chedit::OwnCtcss, kOKButton, kCancelButton, chedit::BusyLock, chedit::Banks,
        chedit::SqlLevel, chedit::RxFreq,
    };
    FocusOn(chedit::RxFreq);
    const auto fre = d.FreData;
    // Each Return must land on the next expected widget, ending back on RxFreq. The ASSERT stops
    // at the first wrong step.
    for (std::size_t i = 1; i < expected.size(); ++i) {
        Key(Qt::Key_Return);
        ASSERT_EQ(Focused(), expected[i]) << "Enter after " << expected[i - 1];
    }
    EXPECT_FALSE(closed);
    // Passing OK and Cancel with Enter pressed neither of them: nothing is stored and no message
    // is shown.
    EXPECT_EQ(d.FreData, fre);
    EXPECT_TRUE(Messages().empty());
    // Tab takes the same way.
    FocusOn(chedit::EncodeType);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), chedit::EncodeCtcss);
}

TEST_F(ChEditDialog, AFullBankRefusesTheTick) {
    // Bank 4 is full with channel 1 in slot 32, and bank 5 is full without it. List row i is bank
    // i + 1.
    for (int s = 1; s <= kBankSlots; ++s) {
        d.BankCH()(s, 4) = static_cast<Integer>(s == 32 ? 1 : 100 + s);
        d.BankCH()(s, 5) = static_cast<Integer>(100 + s);
    }
    Show(ListMemory, 1);
    auto* bank = W_<QListWidget>(chedit::Banks);
    // Ticking bank 5, full without channel 1, is undone.
    bank->item(4)->setCheckState(Qt::Checked);  // full, without channel 1
    QApplication::processEvents();
    EXPECT_EQ(bank->item(4)->checkState(), Qt::Unchecked);
    // Bank 4 already holds channel 1, so it can be unticked and ticked again.
    bank->item(3)->setCheckState(Qt::Unchecked);  // full, holding channel 1
    EXPECT_EQ(bank->item(3)->checkState(), Qt::Unchecked);
    bank->item(3)->setCheckState(Qt::Checked);
    EXPECT_EQ(bank->item(3)->checkState(), Qt::Checked);
    // The form's selection follows the accepted ticks and not the refused one.
    EXPECT_TRUE(Form().C(chedit::Banks).selected[3]);
    EXPECT_FALSE(Form().C(chedit::Banks).selected[4]);
}

TEST_F(ChEditDialog, EscapeAndCancelCloseWithoutStoring) {
    const auto fre = d.FreData;
    Show(ListMemory, 1);
    FocusOn(chedit::RxFreq);
    Type("146");
    // Escape closes the dialog without storing what was typed.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(closed);
    EXPECT_EQ(d.FreData, fre);
    Show(ListMemory, 1);
    QTest::mouseClick(W_<QPushButton>(kCancelButton), Qt::LeftButton);
    EXPECT_TRUE(closed);
    EXPECT_EQ(d.FreData, fre);
}

TEST_F(ChEditDialog, Screenshots) {
    Rec(1).DeCTCType = 1;
    Rec(1).OptSig = 1;
    Show(ListMemory, 1);
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dlg, "FrmCHEdit"));
    delete dlg.data();
    // Switches the language before the second dialog is built, so it shows the Chinese texts,
    // opened on a GMRS channel.
    SetLanguageIndex(d, LangChinese);
    Show(ListGMRS, 3);
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dlg, "FrmCHEdit_zh"));
}

}  // namespace rp
