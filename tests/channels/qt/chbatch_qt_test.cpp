// The batch channel editor on real widgets (offscreen): the opener, the
// initial enabling, the choice boxes and their file, the clamps and the
// input guard, Enter, the option groups and Apply.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "channels/chbatchfixture.h"
#include "channels/qt/channelsdialogs.h"
#include "channels/qt/channeldialogfixture.h"
#include "shellchecktest.h"
#include "screenshots.h"

namespace rp {
namespace {

// Joins the batch data fixture, which supplies `d`, `view`, `random` and FileBytes(), with the
// widget fixture.
class ChBatchDialog : public test::ChBatchTest, public test::ChannelDialogFixture {
protected:
    // Keys to the widgets, not to the plain form.
    using test::ChannelDialogFixture::Type;

    void TearDown() override { DeleteDialog(); }

    // Opens the dialog as the main window does; shown and active.
    void Show() {
        OpenShown(std::make_unique<FrmCHBatch>(d));
        // An ASSERT inside OpenShown returns only from OpenShown. This check stops Show before
        // Form() could dereference a missing dialog.
        if (HasFatalFailure()) return;
        // Set after opening, so every random value the form draws afterwards comes from the
        // fixture's source.
        Form().SetRandomSource(&random);
    }
    FrmCHBatch& Form() { return qobject_cast<FormDialog*>(dlg.data())->FormAs<FrmCHBatch>(); }
    // A click on a button, or on the box of a tick or option (its hit area
    // is the box and caption, not the whole widget).
    void ClickOn(const std::string& name) {
        QWidget* w = W_(name);
        // A tick or option is clicked 6 pixels in from its left edge at mid-height, onto its box.
        // Any other widget gets QTest's default point, its centre.
        const bool box = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, box ? QPoint(6, w->height() / 2) : QPoint());
        QApplication::processEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClick(w, key, mods);
        QApplication::processEvents();
    }
    // Replaces a box's text by typing, as the user would.
    void Retype(const std::string& box, const std::string& text) {
        FocusOn(box);
        // Selecting all and pressing Backspace empties the box through a key, so the box's key
        // handling sees the empty text before the new text is typed. BoxesClampWhatIsTyped shows
        // that emptying the RangeTo box leaves "0".
        Edit(box)->selectAll();
        Key(Qt::Key_Backspace);
        Type(text);
    }
};

// The control-name check: a dialog over default data.
FormDialog* MakeForCheck() {
    // The folder and data are static so they outlive the dialog, and the user config dir is placed
    // inside the same temporary folder.
    static test::TempFolder folder;
    static AppData d;
    d.AppFolder = folder.path();
    d.UserConfigDir = folder / "user";
    return BuildFormDialog(std::make_unique<FrmCHBatch>(d), nullptr, BuildFrmCHBatch);
}

const test::ShellCase kShells[] = {{"FrmCHBatch", MakeForCheck}};
RP_SHELL_CONTROL_CHECK(BatchShells, kShells);

}  // namespace

TEST_F(ChBatchDialog, OpensWithTheRulesRunOnTheWidgets) {
    Show();
    // These start disabled because the options that enable them are off by default; the next list
    // is usable at once.
    for (const char* name : {chbatch::RangeFrom, chbatch::RangeTo, chbatch::TxOffset, chbatch::ShiftPlus,
                             chbatch::TxStart, chbatch::TxStep, chbatch::TxDown, chbatch::StartId, chbatch::IdStep,
                             chbatch::IdUp, chbatch::RandomEncode, chbatch::EncodeTones, chbatch::EncodeStep,
                             chbatch::EncodeUp, chbatch::DtmfCode, chbatch::TwoToneCode, chbatch::FiveToneCode,
                             chbatch::MskGroup})
        EXPECT_FALSE(W_(name)->isEnabled()) << name;
    for (const char* name : {chbatch::RxStart, chbatch::RxStep, chbatch::DecodeTones, chbatch::DecodeStep,
                             chbatch::NameText, chbatch::Signalling})
        EXPECT_TRUE(W_(name)->isEnabled()) << name;
    EXPECT_EQ(W_<QComboBox>(chbatch::DecodeTones)->count(), 1077);
    EXPECT_EQ(W_<QComboBox>(chbatch::SqlLevel)->currentText(), "3");
    EXPECT_TRUE(W_<QRadioButton>(chbatch::AllChannels)->isChecked());
    EXPECT_TRUE(W_<QCheckBox>(chbatch::EncodeAsDecode)->isChecked());
    // The value panel shows first, and the function panel stays hidden until PanelSwitch is
    // clicked.
    EXPECT_FALSE(W_(chbatch::ValuePanel)->isHidden());
    EXPECT_TRUE(W_(chbatch::FunctionPanel)->isHidden());
    for (const std::string& name : std::vector<std::string>{chbatch::Scrambler, chbatch::MskGroup, chbatch::Compander,
                                                            chbatch::OwnId, chbatch::FunctionChoices[15]})
        EXPECT_TRUE(W_(name)->isHidden()) << name;
    // No push button is autoDefault, so focusing a button does not make Enter press it.
    for (QPushButton* b : dlg->findChildren<QPushButton*>()) EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();

    const QString shots = test::ScreenshotFolder() + "/";
    EXPECT_TRUE(dlg->grab().save(shots + "FrmCHBatch.png"));
    // Switches to the function panel so the second screenshot shows it.
    W_<QPushButton>(chbatch::PanelSwitch)->click();
    QApplication::processEvents();
    EXPECT_TRUE(dlg->grab().save(shots + "FrmCHBatch-functions.png"));
}

TEST_F(ChBatchDialog, AChoiceBoxHidesAndShowsItsRowAndRewritesTheFile) {
    Show();
    ClickOn(chbatch::PanelSwitch);
    EXPECT_TRUE(W_(chbatch::ValuePanel)->isHidden());
    ASSERT_FALSE(W_(chbatch::FunctionPanel)->isHidden());
    // Choice 20 starts ticked. Unticking it hides the SqlLevel box and row label 15, and writes 0
    // into byte 20 of the choice file; ticking it again writes 1.
    ClickOn(chbatch::FunctionChoices[20]);
    EXPECT_FALSE(W_<QCheckBox>(chbatch::FunctionChoices[20])->isChecked());
    EXPECT_TRUE(W_(chbatch::SqlLevel)->isHidden());
    EXPECT_TRUE(W_(chbatch::RowLabels[15])->isHidden());
    EXPECT_EQ(FileBytes()[20], '\0');
    ClickOn(chbatch::FunctionChoices[20]);
    EXPECT_FALSE(W_(chbatch::SqlLevel)->isHidden());
    EXPECT_EQ(FileBytes()[20], '\1');
    ClickOn(chbatch::PanelSwitch);
    // Back on the value panel, SqlLevel is really visible and not merely not hidden.
    EXPECT_TRUE(W_(chbatch::SqlLevel)->isVisible());
}

TEST_F(ChBatchDialog, SelectAllSkipsTheCompander) {
    Show();
    ClickOn(chbatch::PanelSwitch);
    // SelectNone clears all 21 ticks and writes 21 zero bytes to the file.
    ClickOn(chbatch::SelectNone);
    for (int i = 0; i <= 20; ++i) EXPECT_FALSE(W_<QCheckBox>(chbatch::FunctionChoices[i])->isChecked()) << i;
    EXPECT_EQ(FileBytes(), std::string(21, '\0'));
    ClickOn(chbatch::SelectAll);
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(W_<QCheckBox>(chbatch::FunctionChoices[i])->isChecked(), i != 15) << i;
    EXPECT_EQ(d.BatchFunFlag[15], 0);
    EXPECT_TRUE(W_(chbatch::Compander)->isHidden());
}

TEST_F(ChBatchDialog, BoxesClampWhatIsTyped) {
    Show();
    ClickOn(chbatch::ChannelRange);  // the range boxes take keys once enabled
    ASSERT_TRUE(Edit(chbatch::RangeFrom)->isEnabled());
    // A value above the range clamps at once: "250" reads "199".
    Retype(chbatch::RangeFrom, "250");
    EXPECT_EQ(Edit(chbatch::RangeFrom)->text(), "199");
    FocusOn(chbatch::RangeTo);
    Edit(chbatch::RangeTo)->selectAll();
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Edit(chbatch::RangeTo)->text(), "0");
    // The step box clamps in the same way: "1500" reads "1000".
    Retype(chbatch::RxStep, "1500");
    EXPECT_EQ(Edit(chbatch::RxStep)->text(), "1000");
    // The name box takes letters and digits only, by any way.
    Retype(chbatch::NameText, "A-1 b");
    EXPECT_EQ(Edit(chbatch::NameText)->text(), "A1b");
    // An input-method commit bypasses key events, and the box refuses its non-ASCII letter as
    // well.
    QInputMethodEvent e;
    e.setCommitString(QString::fromUtf8("é"));
    QApplication::sendEvent(Edit(chbatch::NameText), &e);
    EXPECT_EQ(Edit(chbatch::NameText)->text(), "A1b");
    // With no context menu, there is no Paste entry to get round the filter.
    EXPECT_EQ(Edit(chbatch::NameText)->contextMenuPolicy(), Qt::NoContextMenu);
}

// Enter never runs Apply, which rewrites every channel of the range: no
// button is the default, Enter moves on in the boxes and does nothing
// elsewhere, on Apply itself too (where Enter in the last box moves on to).
TEST_F(ChBatchDialog, EnterMovesOnInTheBoxesAndNeverApplies) {
    Show();
    // `view.calls` records each call to the main view; nothing may be recorded before Apply is
    // clicked.
    ASSERT_TRUE(view.calls.empty());
    const int count = d.FreDataCount();
    for (QPushButton* b : dlg->findChildren<QPushButton*>()) EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
    Retype(chbatch::RxStep, "7");
    Key(Qt::Key_Return);
    // Enter normalises the typed step to the shown value and moves the focus on to RxUp.
    EXPECT_EQ(Edit(chbatch::RxStep)->text(), "5");  // normalised, and the focus moved on
    EXPECT_EQ(QApplication::focusWidget()->objectName(), chbatch::RxUp);
    // In these boxes, Return and the keypad's Enter both move the focus away.
    for (const char* box : {chbatch::OwnCtcss, chbatch::RxStart}) {
        for (auto mods : {Qt::NoModifier, Qt::KeypadModifier}) {
            FocusOn(box);
            Key(mods == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter, mods);
            EXPECT_NE(QApplication::focusWidget()->objectName(), box);
        }
    }
    // On a combo box, a tick, an option or the Apply button, neither key moves the focus or
    // presses anything.
    for (const char* name : {chbatch::Step, chbatch::TxInhibit, chbatch::RxUp, chbatch::ApplyButton}) {
        for (auto mods : {Qt::NoModifier, Qt::KeypadModifier}) {
            FocusOn(name);
            Key(mods == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter, mods);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
        }
    }
    // No Enter reached Apply: the view was not called, the channel count is unchanged and the
    // dialog is still open.
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(d.FreDataCount(), count);
    EXPECT_FALSE(closed);
    // A click still applies.
    ClickOn(chbatch::ApplyButton);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ReShowListByData"}));
}

TEST_F(ChBatchDialog, EachOptionPairIsAGroupOfItsOwn) {
    Show();
    // Each pair is its own group, so checking TxDown leaves TxByStart checked, and DecodeDown
    // leaves RxUp and EncodeUp checked.
    ClickOn(chbatch::TxByStart);
    ClickOn(chbatch::TxDown);
    ClickOn(chbatch::DecodeDown);
    EXPECT_TRUE(W_<QRadioButton>(chbatch::TxDown)->isChecked());
    EXPECT_TRUE(W_<QRadioButton>(chbatch::TxByStart)->isChecked());
    EXPECT_TRUE(W_<QRadioButton>(chbatch::RxUp)->isChecked());
    EXPECT_TRUE(W_<QRadioButton>(chbatch::DecodeDown)->isChecked());
    EXPECT_TRUE(W_<QRadioButton>(chbatch::EncodeUp)->isChecked());
    // The built request reflects these choices, with 1 in its entry at index 5.
    EXPECT_EQ(Form().BuildRequest().option[5], 1);
    EXPECT_TRUE(Edit(chbatch::TxStart)->isEnabled());
}

TEST_F(ChBatchDialog, ApplyChangesTheStoreAndRedrawsOnlyTheMemoryList) {
    Show();
    ClickOn(chbatch::PanelSwitch);
    ClickOn(chbatch::SelectNone);
    // Only choice 0 stays ticked, so Apply changes only that function.
    ClickOn(chbatch::FunctionChoices[0]);
    ClickOn(chbatch::PanelSwitch);
    ClickOn(chbatch::ChannelRange);
    // The range is typed in reverse, 9 then 3; after Apply, channels 4 through 10 exist and 11
    // does not.
    Retype(chbatch::RangeFrom, "9");
    Retype(chbatch::RangeTo, "3");
    ClickOn(chbatch::ApplyButton);
    for (int n = 4; n <= 10; ++n) EXPECT_GE(FindFreDataIndex(d, n), 0) << n;
    EXPECT_LT(FindFreDataIndex(d, 11), 0);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ReShowListByData"}));
    // Exactly one redraw is requested, of list type 0, the memory list.
    EXPECT_EQ(view.listTypes, (std::vector<int>{0}));
    EXPECT_FALSE(closed);
    // Apply leaves the dialog open; only the Close button closes it.
    ClickOn(kCloseButton);
    EXPECT_TRUE(closed);
}

}  // namespace rp
