// The binder's wiring on real widgets: picks, keys, focus rules, Enter,
// closing, timers; the dialog openers; the control-name check.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

#include "shellchecktest.h"
#include "forms/formlanguage.h"
#include "widgets/binder.h"
#include "widgets/dialoghost.h"
#include "widgets/gridmodel.h"
#include "widgets/shellcheck.h"

namespace rp {
namespace {

// A small dialog form that records its events.
class ProbeForm : public Form {
public:
    // Each control is declared by the name its widget carries in LayOutProbe. Timer1 gets no
    // widget there, yet the control-name check below finds no fault with the probe as laid out.
    ProbeForm() : Form("FrmProbe") {
        State().Add("Label1", ControlKind::Label);
        State().Add("Text1", ControlKind::TextBox);
        State().Add("Text2", ControlKind::TextBox);
        // Three items, so the combo box shows a count of 3, and picking index 0 makes the
        // control's text "a".
        State().Add("Combo1", ControlKind::ComboBox).items = {"a", "b", "c"};
        State().Add("List1", ControlKind::ListBox);
        State().Add("Check1", ControlKind::CheckBox);
        State().Add("CommandOK", ControlKind::Button);
        State().Add("CommandCancel", ControlKind::Button);
        State().Add("Timer1", ControlKind::Timer);
    }
    // Events are logged as exact strings such as "Click CommandOK", "Change Text1 ab" or
    // "LostFocus Text1>Text2". The tests match these strings whole through Logged or std::count.
    std::vector<std::string> log;
    // While set, LostFocus refuses to let the focus leave Text1.
    bool refuseText1 = false;
    // QueryUnload returns this value, so a false here keeps the dialog open when it is closed.
    bool mayClose = true;
    // Called only for keys in Text1. The handler may rewrite the key code it is given, and setting
    // it to 0 drops the key.
    std::function<void(int&)> onKey;

    void Click(const std::string& c) override {
        log.push_back("Click " + c);
        // Unloading on OK is what hides the dialog, both in CloseBoxAsksQueryUnloadAndUnloadCloses
        // and in the openers' close callback.
        if (c == "CommandOK") Unload();
    }
    // The logged text is the control's text at the moment of the event. Typing "ab" therefore logs
    // "Change Text1 a" and then "Change Text1 ab".
    void Change(const std::string& c) override { log.push_back("Change " + c + " " + C(c).text); }
    void KeyPress(const std::string& c, int& k) override {
        if (c == "Text1" && onKey) onKey(k);
    }
    void GotFocus(const std::string& c) override { log.push_back("GotFocus " + c); }
    bool LostFocus(const std::string& c, const std::string& next) override {
        log.push_back("LostFocus " + c + ">" + next);
        // Returning false keeps the focus on `c`. `next` names the control the focus was headed
        // for.
        return !(c == "Text1" && refuseText1);
    }
    void Timer(const std::string& c) override {
        log.push_back("Timer " + c);
        // The timer disables its own control, so it fires once and TimerRunsWhileEnabled can count
        // exactly one tick.
        C(c).enabled = false;
    }
    bool QueryUnload() override {
        log.push_back("QueryUnload");
        return mayClose;
    }
    // A linear search over the whole log, so one match anywhere is enough, whatever comes before
    // or after it.
    bool Logged(const std::string& s) const { return std::find(log.begin(), log.end(), s) != log.end(); }
};

// The probe's shell.
void LayOutProbe(FormDialog& shell) {
    FormDialog* dlg = &shell;
    auto* lay = new QVBoxLayout(dlg);
    // Each widget is named after its control. addWidget reparents it to the dialog, which then
    // owns it.
    auto add = [&](QWidget* w, const char* name) {
        w->setObjectName(name);
        lay->addWidget(w);
    };
    add(new QLabel, "Label1");
    add(new QLineEdit, "Text1");
    add(new QLineEdit, "Text2");
    add(new QComboBox, "Combo1");
    add(new QListWidget, "List1");
    add(new QCheckBox, "Check1");
    add(new QPushButton, "CommandOK");
    add(new QPushButton, "CommandCancel");
    // Bind is called only after every named widget has been added to the dialog.
    dlg->Bind();
}

// The dialog takes ownership of the ProbeForm. With no parent, the caller owns the dialog.
FormDialog* MakeProbe(QWidget* parent = nullptr) {
    auto* dlg = new FormDialog(std::make_unique<ProbeForm>(), parent);
    LayOutProbe(*dlg);
    return dlg;
}

class BinderTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order. `f` and `b` refer into `dlg`, so they must
    // stay declared after it.
    std::unique_ptr<FormDialog> dlg{MakeProbe()};
    ProbeForm& f = dlg->FormAs<ProbeForm>();
    FormBinder& b = *dlg->binder();

    void Show() {
        dlg->show();
        // The dialog is made the active window and the wait confirms it. Without that, focus and
        // key events would not reach its widgets.
        QApplication::setActiveWindow(dlg.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }
    template <class T>
    T* W(const char* name) {
        return b.As<T>(name);
    }
    void Focus(const char* name) {
        W<QWidget>(name)->setFocus(Qt::TabFocusReason);
        // Processing events delivers the focus change, so the binder's GotFocus and LostFocus
        // handling has run before the test checks the log.
        QApplication::processEvents();
    }
    // Another window takes the activation, then the dialog has it again.
    void LeaveAndComeBack() {
        // `other` is destroyed when this method returns. It only has to hold the activation long
        // enough for the dialog to lose it.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::processEvents();
        QApplication::setActiveWindow(dlg.get());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dlg.get(); }));
    }
};

TEST_F(BinderTest, MirrorsStateAndOnlyUserPicksAreClicks) {
    EXPECT_EQ(W<QComboBox>("Combo1")->count(), 3);
    f.C("Label1").text = "Hello";
    f.C("List1").items = {"x", "y"};
    f.C("List1").index = 1;
    f.C("Combo1").index = 2;
    f.C("Check1").value = 1;
    f.C("Text2").visible = false;
    // Sync pushes the form's state out to the widgets. The empty log afterwards shows that none of
    // these pushes is reported as an event.
    b.Sync();
    EXPECT_EQ(W<QLabel>("Label1")->text(), "Hello");
    EXPECT_EQ(W<QListWidget>("List1")->currentRow(), 1);
    EXPECT_EQ(W<QComboBox>("Combo1")->currentIndex(), 2);
    EXPECT_TRUE(W<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(W<QWidget>("Text2")->isHidden());
    EXPECT_TRUE(f.log.empty()) << "code's changes raise no events";

    // Emitting activated does what a user's pick in the combo box would, and this is what counts
    // as a Click.
    emit W<QComboBox>("Combo1")->activated(0);
    EXPECT_EQ(f.C("Combo1").index, 0);
    EXPECT_EQ(f.C("Combo1").text, "a");
    EXPECT_TRUE(f.Logged("Click Combo1"));

    // Check1 was set to 1 above, so this click unchecks it and the control's value becomes 0.
    W<QCheckBox>("Check1")->click();
    EXPECT_EQ(f.C("Check1").value, 0);
    EXPECT_TRUE(f.Logged("Click Check1"));
    // OK is not an auto-default button, so Enter in a line edit cannot press it.
    EXPECT_FALSE(W<QPushButton>("CommandOK")->autoDefault());
}

TEST_F(BinderTest, AListsChoiceIsItsSelectedItemAndEveryPickIsAClick) {
    auto* list = W<QListWidget>("List1");
    f.C("List1").items = {"x", "y", "z"};
    b.Sync();
    Show();
    auto clicks = [&] { return std::count(f.log.begin(), f.log.end(), "Click List1"); };
    // The focus makes no item current and chooses nothing; Down then picks
    // the first item.
    Focus("List1");
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(f.C("List1").index, -1);
    EXPECT_EQ(clicks(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(f.C("List1").index, 0);
    EXPECT_EQ(clicks(), 1);
    // Clicks the centre of the row's item rectangle inside the viewport, where item clicks are
    // taken.
    const auto clickRow = [&](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    clickRow(1);
    EXPECT_EQ(f.C("List1").index, 1);
    EXPECT_EQ(f.C("List1").text, "y");
    EXPECT_EQ(clicks(), 2);
    // Clicking the item that is already chosen still counts, taking the count from 2 to 3.
    clickRow(1);  // the chosen item again
    EXPECT_EQ(clicks(), 3);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(f.C("List1").index, 2);
    EXPECT_EQ(clicks(), 4);
    // The form clears the choice: nothing stays selected or current.
    SetListIndex(f.C("List1"), -1);
    b.Sync();
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(clicks(), 4);
}

TEST_F(BinderTest, UserEditIsChangeAndAFormRevertIsShown) {
    Show();
    Focus("Text1");
    QTest::keyClicks(W<QLineEdit>("Text1"), "ab");
    EXPECT_EQ(f.C("Text1").text, "ab");
    EXPECT_TRUE(f.Logged("Change Text1 ab"));
    // A check box the form keeps unchecked: the widget follows the form.
    f.C("Check1").value = 0;
    b.Sync();
    // The user checks the box, and the form then sets 0 again. After Sync the widget shows the
    // form's value, not the user's click.
    W<QCheckBox>("Check1")->click();
    f.C("Check1").value = 0;
    b.Sync();
    EXPECT_FALSE(W<QCheckBox>("Check1")->isChecked());
}

TEST_F(BinderTest, TextLimitHoldsForTypingOnly) {
    // `max` limits only what is typed. The form's own "abcdef" is shown whole even though it is
    // longer than 3.
    f.C("Text1").max = 3;
    f.C("Text1").text = "abcdef";  // set by the form: shown whole
    b.Sync();
    auto* edit = W<QLineEdit>("Text1");
    EXPECT_EQ(edit->text(), "abcdef");
    Show();
    Focus("Text1");
    edit->end(false);
    // At 6 characters the text is already past the limit of 3, so "G" is refused. Backspaces still
    // work, leaving "abcd".
    QTest::keyClick(edit, Qt::Key_G);
    EXPECT_EQ(f.C("Text1").text, "abcdef");  // no typing beyond the text
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.C("Text1").text, "abcd");
    f.C("Text1").text = "";
    b.Sync();
    // Starting from empty, only the first three keys fit, so "12345" becomes "123".
    QTest::keyClicks(edit, "12345");
    EXPECT_EQ(edit->text(), "123");
}

TEST_F(BinderTest, KeyPressSwallowsOrReplacesTheKey) {
    Show();
    Focus("Text1");
    // Digits pass unchanged, 'x' becomes 'y', and code 8 passes; every other key is set to 0 and
    // dropped. Tracing "1a2x" gives 1, 2 and y, so the text is "12y".
    f.onKey = [](int& k) {
        if (k >= '0' && k <= '9') return;
        if (k == 'x') { k = 'y'; return; }
        if (k != 8) k = 0;
    };
    QTest::keyClicks(W<QLineEdit>("Text1"), "1a2x");
    EXPECT_EQ(W<QLineEdit>("Text1")->text(), "12y");
    EXPECT_EQ(f.C("Text1").text, "12y");
}

TEST_F(BinderTest, EnterMovesLikeTabWhereAskedAndNeverPressesOK) {
    Show();
    Focus("Text1");
    QTest::keyClick(W<QLineEdit>("Text1"), Qt::Key_Return);
    EXPECT_TRUE(W<QLineEdit>("Text1")->hasFocus()) << "without Enter-as-Tab nothing moves";
    EXPECT_FALSE(f.Logged("Click CommandOK"));
    b.SetEnterAsTab(true);
    QTest::keyClick(W<QLineEdit>("Text1"), Qt::Key_Return);
    EXPECT_TRUE(W<QLineEdit>("Text2")->hasFocus());
    EXPECT_TRUE(f.Logged("LostFocus Text1>Text2"));
    EXPECT_EQ(f.State().focus, "Text2");
    EXPECT_FALSE(f.Logged("Click CommandOK"));
}

TEST_F(BinderTest, RefusedDepartureComesBackOnceAndDropsTheClick) {
    Show();
    Focus("Text1");
    f.refuseText1 = true;
    auto* ok = W<QPushButton>("CommandOK");
    // With StrongFocus the mouse press takes the focus to OK, which is what raises LostFocus on
    // Text1.
    ok->setFocusPolicy(Qt::StrongFocus);
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.Logged("LostFocus Text1>CommandOK"));
    EXPECT_FALSE(f.Logged("Click CommandOK"));
    EXPECT_TRUE(W<QLineEdit>("Text1")->hasFocus());
    // The refused departure returns the focus to Text1 once, with no second LostFocus. The dropped
    // click means OK is never logged.
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "LostFocus Text1>CommandOK"), 1);
    // Once the control lets go, the next click acts.
    f.refuseText1 = false;
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.Logged("Click CommandOK"));
}

TEST_F(BinderTest, StandsBackForCancelAndIgnoresOtherWindows) {
    Show();
    // For controls named here, the binder raises no LostFocus when the focus moves to them, so
    // Cancel works even from a box that would refuse to let go.
    b.StandBackFor({"CommandCancel"});
    Focus("Text1");
    f.log.clear();
    W<QWidget>("CommandCancel")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(f.Logged("LostFocus Text1>CommandCancel"));
    Focus("Text1");
    f.log.clear();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    // rfind with position 0 checks whether the entry starts with "LostFocus". Losing the
    // activation to another window must log no departure.
    for (const auto& s : f.log) EXPECT_NE(s.rfind("LostFocus", 0), 0u) << s;
}

// The focus a window shows with is an arrival (a return from another
// window is not), and a box that asks for it is selected at once: a key
// typed right away replaces the text. A click selects after its press.
TEST_F(BinderTest, FirstFocusIsAnArrivalAndSelectsAtOnce) {
    // Both boxes get OnArrival through one chained assignment.
    f.C("Text1").selectOnEntry = f.C("Text2").selectOnEntry = SelectOnEntry::OnArrival;
    f.C("Text1").text = "440.00000";
    f.C("Text2").text = "abc";
    b.Sync();
    // The focus is set before the window is shown, so it is the focus the window first shows with.
    W<QWidget>("Text1")->setFocus();
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dlg.get(); }));
    ASSERT_TRUE(W<QLineEdit>("Text1")->hasFocus());
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "GotFocus Text1"), 1);
    EXPECT_EQ(W<QLineEdit>("Text1")->selectedText(), "440.00000");
    // The whole text is selected, so typing "438" replaces "440.00000" rather than adding to it.
    QTest::keyClicks(QApplication::focusWidget(), "438");
    EXPECT_EQ(W<QLineEdit>("Text1")->text(), "438");

    LeaveAndComeBack();
    // Coming back from another window raises no second GotFocus.
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "GotFocus Text1"), 1);

    auto* text2 = W<QLineEdit>("Text2");
    QTest::mouseClick(text2, Qt::LeftButton, {}, text2->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(f.Logged("GotFocus Text2"));
    EXPECT_EQ(text2->selectedText(), "abc");
}

// A box declared OnArrival selects whenever the focus comes to it (the
// user's Tab, the form's own move, the return after a refused departure)
// but on a return from another window; one declared OnFocus on that return
// too.
TEST_F(BinderTest, ABoxSelectsAsItsControlDeclares) {
    f.C("Text1").text = "abc";
    f.C("Text2").text = "xyz";
    f.C("Text1").selectOnEntry = SelectOnEntry::OnArrival;
    b.Sync();
    Show();
    auto* text1 = W<QLineEdit>("Text1");
    auto* text2 = W<QLineEdit>("Text2");
    // Each change to State().focus made inside Run moves the widget focus once Run returns.
    b.Run([&] { f.State().focus = "Combo1"; });
    // The selection is cleared before each move, so the next check sees only what that move
    // selects.
    text1->deselect();
    b.Run([&] { f.State().focus = "Text1"; });
    ASSERT_TRUE(text1->hasFocus());
    EXPECT_EQ(text1->selectedText(), "abc") << "a move of the form's own";
    text1->deselect();
    LeaveAndComeBack();
    EXPECT_EQ(text1->selectedText(), "") << "OnArrival: not the return from another window";
    f.refuseText1 = true;
    // Text1 refuses to let go, so the focus returns to it, and OnArrival selects it again.
    QTest::mouseClick(text2, Qt::LeftButton, {}, text2->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(text1->hasFocus());
    EXPECT_EQ(text1->selectedText(), "abc") << "back after a refused departure";
    f.refuseText1 = false;
    f.log.clear();
    QTest::mouseClick(text2, Qt::LeftButton, {}, text2->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(f.Logged("GotFocus Text2"));
    // Text2's selectOnEntry is not set up to here; the message calls it Never.
    EXPECT_EQ(text2->selectedText(), "") << "declared Never";

    f.C("Text2").selectOnEntry = SelectOnEntry::OnFocus;
    b.Run([&] { f.State().focus = "Text1"; });
    b.Run([&] { f.State().focus = "Text2"; });
    // Text2 is moved away and back through the form, so this selection comes from the form's own
    // move.
    EXPECT_EQ(text2->selectedText(), "xyz") << "OnFocus: the form's own move too";
    text2->deselect();
    LeaveAndComeBack();
    EXPECT_EQ(text2->selectedText(), "xyz") << "OnFocus: the return from another window too";
    Focus("Text1");
    QTest::mouseClick(text2, Qt::LeftButton, {}, text2->rect().center());
    QApplication::processEvents();
    // The mouse press is what brings the focus here, and the whole text is still selected after
    // the click.
    EXPECT_EQ(text2->selectedText(), "xyz") << "OnFocus: after the click's press";
}

TEST_F(BinderTest, FormMovesTheFocus) {
    Show();
    Focus("Text1");
    b.Run([&] { f.State().focus = "Combo1"; });
    EXPECT_TRUE(W<QComboBox>("Combo1")->hasFocus());
    // A move made by the form raises no LostFocus on the control it leaves.
    EXPECT_FALSE(f.Logged("LostFocus Text1>Combo1"));
}

TEST_F(BinderTest, CloseBoxAsksQueryUnloadAndUnloadCloses) {
    Show();
    f.mayClose = false;
    // The close asks QueryUnload first. While mayClose is false, the dialog stays visible.
    dlg->close();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(f.Logged("QueryUnload"));
    f.mayClose = true;
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());

    Show();
    W<QPushButton>("CommandOK")->click();
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(BinderTest, EscapeIsCancel) {
    Show();
    Focus("Text2");
    // Escape is logged as a click on CommandCancel.
    QTest::keyClick(W<QWidget>("Text2"), Qt::Key_Escape);
    EXPECT_TRUE(f.Logged("Click CommandCancel"));
}

TEST_F(BinderTest, TimerRunsWhileEnabled) {
    f.C("Timer1").max = 10;
    f.C("Timer1").enabled = true;
    b.Sync();
    // The wait is up to 2000 ms for the first tick. The timer's own handler disables it, so
    // exactly one tick is logged.
    QTRY_VERIFY_WITH_TIMEOUT(f.Logged("Timer Timer1"), 2000);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Timer Timer1"), 1);
}

TEST(DialogOpeners, OpensAfreshAndCallsBackOnClose) {
    DialogOpeners openers;
    int made = 0, closed = 0;
    openers.Register("FrmProbe", [&](FormDialog& dlg) {
        ++made;
        LayOutProbe(dlg);
    });
    // No opener is registered for "FrmNone", so Open returns null.
    EXPECT_EQ(openers.Open(std::make_unique<Form>("FrmNone"), nullptr), nullptr);
    QDialog* dlg = openers.Open(std::make_unique<ProbeForm>(), nullptr, [&] { ++closed; });
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(openers.OpenDialogs().size(), 1u);
    // OK unloads the form, which closes the dialog and runs its close callback once.
    dlg->findChild<QPushButton*>("CommandOK")->click();
    EXPECT_EQ(closed, 1);
    QDialog* again = openers.Open(std::make_unique<ProbeForm>(), nullptr, [&] { ++closed; });
    // The registered opener runs for each Open, so a dialog opened again is built afresh.
    EXPECT_EQ(made, 2);
    openers.CloseAll();
    // CloseAll closes the second dialog and runs its callback, and no open dialogs are left
    // afterwards.
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(openers.OpenDialogs().empty());
    (void)again;
}

// ---- the text-grid model ----

TEST(TextGridModel, HeadersColoursAndResets) {
    // Row 0 and column 0 of the grid become the headers. The model of a 4×3 grid therefore has 3
    // rows and 2 columns, and "RX" at grid (0,1) is horizontal header 0.
    TextGrid g(4, 3);
    g.SetText(0, 1, "RX");
    // The header shows "\r\n" as "\n" (see the expectation below).
    g.SetText(0, 2, "Tone\r\nDecode");
    g.SetText(2, 0, "1");
    g.SetText(2, 1, "440.00000");
    g.SetForeColor(0, 1, Rgb(0, 0, 155));
    g.SetBackColor(2, 1, Rgb(250, 250, 240));
    TextGridView view;
    view.Attach(&g);
    TextGridModel& m = *view.GridModel();
    // With Fatal mode, the tester aborts on any model consistency failure during the test.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "RX");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Tone\nDecode");
    EXPECT_EQ(m.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "1");
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 155));
    // IndexOf takes grid coordinates, so grid (2,1) is the model cell showing "440.00000". A
    // header cell such as grid (0,1) has no valid index.
    const QModelIndex cell = m.IndexOf(2, 1);
    EXPECT_EQ(m.data(cell, Qt::DisplayRole).toString(), "440.00000");
    EXPECT_EQ(m.data(cell, Qt::BackgroundRole).value<QColor>(), QColor(250, 250, 240));
    EXPECT_FALSE(m.IndexOf(0, 1).isValid());

    // The current cell survives a redraw and a reset that keeps it.
    g.row = 3;
    g.col = 2;
    view.Refresh();
    EXPECT_EQ(view.currentIndex(), m.IndexOf(3, 2));
    g.SetText(3, 2, "x");
    view.Refresh();
    EXPECT_EQ(view.currentIndex(), m.IndexOf(3, 2));
    // Growing to 6 grid rows gives 5 model rows, and the current cell (3,2) stays where it was.
    g.Resize(6, 3);
    view.Refresh();
    EXPECT_EQ(m.rowCount(), 5);
    EXPECT_EQ(view.currentIndex(), m.IndexOf(3, 2));
    // After shrinking to 2 rows, the grid's current cell becomes (1,1), and the view follows it.
    g.Resize(2, 3);
    view.Refresh();
    EXPECT_EQ(g.row, 1);
    EXPECT_EQ(g.col, 1);
    EXPECT_EQ(view.currentIndex(), m.IndexOf(1, 1));
}

TEST(TextGridView, WidthsInTwipsAndNoSearch) {
    TextGrid g(3, 4);
    // Widths are in twips, at 1440 per inch. Grid column 1 at 1440 twips is one inch, so model
    // column 0 is `dpi` pixels wide.
    g.SetColWidth(0, 600);
    g.SetColWidth(1, 1440);
    // A width of 0 hides the column; grid column 2 is model column 1.
    g.SetColWidth(2, 0);
    g.SetRowHeight(0, 500);
    TextGridView view;
    view.Attach(&g);
    const int dpi = view.logicalDpiX();
    EXPECT_EQ(view.columnWidth(0), dpi);
    EXPECT_TRUE(view.isColumnHidden(1));
    // The row-header column of 600 twips is rounded to pixels. At 96 dpi, (57600 + 720) / 1440 =
    // 40.
    EXPECT_EQ(view.verticalHeader()->width(), (600 * dpi + 720) / 1440);
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    g.row = 2;
    g.col = 3;
    view.Refresh();
    // The view does no keyboard search, so typing "1" leaves the current cell where it was.
    view.keyboardSearch("1");
    EXPECT_EQ(view.currentIndex(), view.GridModel()->IndexOf(2, 3));
}

// ---- the control-name check ----

TEST(ShellCheck, NamesMissingAndWrongKinds) {
    std::unique_ptr<FormDialog> dlg(MakeProbe());
    EXPECT_TRUE(CheckShellControls(dlg->form(), dlg.get()).empty());
    // The new control has a widget of the wrong class, and Check1 is left with no widget, which
    // gives two faults.
    dlg->form().State().Add("Option1_0", ControlKind::OptionButton);
    dlg->findChild<QWidget*>("Check1")->setObjectName("Option1_0");
    const auto faults = CheckShellControls(dlg->form(), dlg.get());
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "Check1: no widget");
    // The fault for a wrong kind starts with the control's name and the widget's class name.
    EXPECT_EQ(faults[1].rfind("Option1_0: QCheckBox", 0), 0u);
}

// Each entry pairs a form name with a factory for its shell, for the control check the macro sets
// up.
const test::ShellCase kShells[] = {{"FrmProbe", [] { return MakeProbe(); }}};
RP_SHELL_CONTROL_CHECK(KitShells, kShells);

}  // namespace
}  // namespace rp
