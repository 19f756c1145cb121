// The bank dialog on real widgets (offscreen): a list's choice is its
// selected item, a pick in the bank list rebuilds the others, and no key
// presses OK.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "channels/cheditfixture.h"
#include "channels/frmbank.h"
#include "channels/frmbankcontrols.h"
#include "channels/qt/channelsdialogs.h"
#include "channels/qt/channeldialogfixture.h"
#include "shellchecktest.h"
#include "screenshots.h"

namespace rp {
namespace {

// Joins the data fixture that supplies `d` with the widget fixture that opens the dialog, so every
// test below runs on the store that SetUp prepares.
class BankDialog : public test::ChEditTest, public test::ChannelDialogFixture {
protected:
    void SetUp() override {
        test::ChEditTest::SetUp();
        // Channels 1, 2, 3 in store; bank 1 holds 1 and 2.
        d.FreDataCount() = 0;
        for (int n : {1, 2, 3}) d.FreData[static_cast<std::size_t>(d.FreDataCount()++)].No = static_cast<Integer>(n);
        // Clearing every slot first leaves bank 1's two entries as the only ones. Banks 2 and 3
        // start empty, which the tests rely on when they pick those rows and find nothing in the
        // bank.
        d.WorkData.BankCH.v.fill(0);
        // The index order is (slot, bank), as the checks of TempBankCH(1, 3) further down bear
        // out: slot 1 of bank 1 holds channel 1 and slot 2 holds channel 2.
        d.WorkData.BankCH(1, 1) = 1;
        d.WorkData.BankCH(2, 1) = 2;
    }
    // Deleting here means no dialog built over this test's `d` lives on into the next test.
    void TearDown() override { DeleteDialog(); }
    // The form is built over the shared `d`. The dialog's moves therefore show up in d.TempBankCH,
    // and only after OK in d.WorkData.BankCH.
    void Show() { OpenShown(std::make_unique<FrmBank>(d)); }
    // Reaches the form behind the dialog to read state that has no widget, such as ChosenBank().
    // It assumes the opener built a FormDialog.
    FrmBank& Form() { return qobject_cast<FormDialog*>(dlg.data())->FormAs<FrmBank>(); }
    QListWidget* List(const char* name) { return dlg->findChild<QListWidget*>(name); }
    QPushButton* Button(const char* name) { return dlg->findChild<QPushButton*>(name); }
    // Collects the item texts in row order, so comparing the result checks the order as well as
    // the content.
    static QStringList Items(QListWidget* l) {
        QStringList s;
        for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
        return s;
    }
    void ClickItem(const char* list, int row) {
        QListWidget* l = List(list);
        // Clicks at the centre of the row's rectangle on the viewport, since the viewport is what
        // takes a list's mouse input.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
        // Lets the handlers the click set off, such as the rebuild of the other lists, run before
        // the test looks at them.
        QApplication::processEvents();
    }
    void Press(const char* button) {
        QTest::mouseClick(Button(button), Qt::LeftButton);
        QApplication::processEvents();
    }
    void Key(QWidget* w, Qt::Key key) {
        // Uses focus by tab, as a user would give it; the tests check that this alone makes no row
        // current.
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(w, key);
        QApplication::processEvents();
    }
};

FormDialog* MakeForCheck() {
    // The data is static so it outlives the dialog that is returned. The dialog is built over
    // default data with no parent.
    static AppData d;
    d.AppFolder = RP_SOURCE_DIR;
    return BuildFormDialog(std::make_unique<FrmBank>(d), nullptr, BuildFrmBank);
}
const test::ShellCase kShells[] = {{"FrmBank", MakeForCheck}};
RP_SHELL_CONTROL_CHECK(BankShell, kShells);

TEST_F(BankDialog, FocusAloneChoosesNothingAndEveryClickRebuilds) {
    Show();
    EXPECT_EQ(dlg->windowTitle(), "Bank Channel");
    EXPECT_EQ(dlg->findChild<QLabel*>(bank::BanksLabel)->text(), "BanK:");
    // None of these buttons is autoDefault, so focusing one does not turn it into Enter's target.
    // Only OK stays the default button.
    for (const char* name : {bank::MoveIn, bank::MoveOut, kOKButton, kCancelButton})
        EXPECT_FALSE(Button(name)->autoDefault()) << name;
    // The focus neither chooses a bank nor shows one as the current row.
    List(bank::Banks)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // An invalid current index means the focus made no row current, and the two channel lists stay
    // empty because no bank was chosen.
    EXPECT_FALSE(List(bank::Banks)->currentIndex().isValid());
    EXPECT_EQ(List(bank::InBank)->count(), 0);
    EXPECT_EQ(List(bank::Others)->count(), 0);

    // Row 0 is bank 1. In this data each label runs one below the stored number: channels 1 and 2
    // show as "Channel 0" and "Channel 1", and channel 3 shows as "Channel 2".
    ClickItem(bank::Banks, 0);
    EXPECT_EQ(Items(List(bank::InBank)), (QStringList{"Channel 0", "Channel 1"}));
    EXPECT_EQ(Items(List(bank::Others)), (QStringList{"Channel 2"}));
    // Channel 1 out, then in again: it takes its slot back but shows last...
    ClickItem(bank::InBank, 0);
    Press(bank::MoveOut);
    EXPECT_TRUE(List(bank::InBank)->selectedItems().isEmpty());
    // Row 1 of the others is the channel just moved out. It was added after "Channel 2" rather
    // than sorted in.
    ClickItem(bank::Others, 1);
    Press(bank::MoveIn);
    // Channel 1 is back in bank 1, yet it shows last because the move appends to the list instead
    // of rebuilding it.
    EXPECT_EQ(Items(List(bank::InBank)), (QStringList{"Channel 1", "Channel 0"}));
    EXPECT_TRUE(List(bank::Others)->selectedItems().isEmpty());
    // ...until the same bank is clicked again.
    ClickItem(bank::Banks, 0);
    EXPECT_EQ(Items(List(bank::InBank)), (QStringList{"Channel 0", "Channel 1"}));
    EXPECT_TRUE(test::SaveScreenshot(*dlg, "FrmBank"));

    // A key in the bank list chooses as well.
    Key(List(bank::Banks), Qt::Key_Down);
    EXPECT_EQ(Form().ChosenBank(), 2);
    EXPECT_EQ(List(bank::InBank)->count(), 0);
    EXPECT_EQ(Items(List(bank::Others)), (QStringList{"Channel 0", "Channel 1", "Channel 2"}));
}

// The dialog opens with no bank chosen: the first Down in the bank list
// picks Bank 1, the next Bank 2.
TEST_F(BankDialog, TheFirstDownPicksTheFirstBank) {
    Show();
    QListWidget* banks = List(bank::Banks);
    banks->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // With no current row, the first Down lands on row 0. Each step therefore gives currentRow()
    // == chosen - 1.
    for (int chosen : {1, 2}) {
        QTest::keyClick(banks, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(Form().ChosenBank(), chosen);
        EXPECT_EQ(banks->currentRow(), chosen - 1);
    }
    EXPECT_EQ(Items(List(bank::Others)), (QStringList{"Channel 0", "Channel 1", "Channel 2"}));
}

TEST_F(BankDialog, AMoveNeedsASelectedItemAndLeavesNoneSelected) {
    Show();
    // Row 2 is bank 3, which starts empty.
    ClickItem(bank::Banks, 2);
    ClickItem(bank::Others, 0);
    Press(bank::MoveIn);
    // The first MoveIn left nothing selected, so this second press moves nothing.
    Press(bank::MoveIn);
    EXPECT_EQ(Items(List(bank::InBank)), (QStringList{"Channel 0"}));
    EXPECT_EQ(Items(List(bank::Others)), (QStringList{"Channel 1", "Channel 2"}));
    // The focus in the other channels makes no item current: still nothing
    // moves.
    List(bank::Others)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(List(bank::Others)->currentIndex().isValid());
    Press(bank::MoveIn);
    EXPECT_EQ(List(bank::InBank)->count(), 1);
    // The working copy shows the move: slot 1 of bank 3 holds channel 1, and slot 2 stays empty.
    EXPECT_EQ(d.TempBankCH(1, 3), 1);
    EXPECT_EQ(d.TempBankCH(2, 3), 0);
}

TEST_F(BankDialog, EnterPressesAFocusedButtonElseOk) {
    Show();
    EXPECT_TRUE(Button(kOKButton)->isDefault());
    ClickItem(bank::Banks, 1);
    ClickItem(bank::Others, 2);
    // Enter on the focused MoveIn button presses that button and not the default OK. The dialog
    // stays open, and WorkData slot 1 of bank 2 is still 0.
    Key(Button(bank::MoveIn), Qt::Key_Return);
    EXPECT_FALSE(closed);
    EXPECT_EQ(d.WorkData.BankCH(1, 2), 0);
    // With the focus on a list, Enter goes to the default OK. This closes the dialog and copies
    // the move, channel 3 into slot 1 of bank 2, into WorkData.
    Key(List(bank::InBank), Qt::Key_Return);
    EXPECT_TRUE(closed);
    EXPECT_EQ(d.WorkData.BankCH(1, 2), 3);
}

TEST_F(BankDialog, CancelAndEscapeDropTheMoves) {
    // Runs once for Cancel and once for Escape. Each pass opens a fresh dialog, and OpenShown
    // resets `closed`.
    for (bool escape : {false, true}) {
        Show();
        ClickItem(bank::Banks, 1);
        ClickItem(bank::Others, 0);
        Press(bank::MoveIn);
        if (escape)
            QTest::keyClick(List(bank::Banks), Qt::Key_Escape);
        else
            Press(kCancelButton);
        QApplication::processEvents();
        EXPECT_TRUE(closed);
        // Neither way of closing copies the working slots into WorkData.
        EXPECT_EQ(d.WorkData.BankCH(1, 2), 0);
    }
}

}  // namespace
}  // namespace rp
