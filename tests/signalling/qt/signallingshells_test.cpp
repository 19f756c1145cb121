// The DTMF, two-tone and MSK dialogs on real widgets (offscreen): the
// wiring of their rules, the control names and screenshots.
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "shellchecktest.h"
#include "signalling/frm2tonecontrols.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmdtmfcontrols.h"
#include "signalling/frmdtmfcallbuilder.h"
#include "signalling/frmdtmfcallbuildercontrols.h"
#include "signalling/frmmsk.h"
#include "signalling/frmmskcontrols.h"
#include "signalling/qt/signallingdialogs.h"
#include "signalling/signallingfixture.h"
#include "signalling/frm2tone.h"
#include "widgets/gridmodel.h"
#include "widgets/tabrows.h"
#include "widgets/textfit.h"
#include "screenshots.h"

namespace rp {
namespace {

// Shows the signalling dialogs through their real openers. closed records the close callback that
// each opener is given.
class SignallingShell : public test::SignallingTest {
protected:
    DialogOpeners openers;
    bool closed = false;

    void SetUp() override {
        test::SignallingTest::SetUp();
        // Registered again in each test's SetUp, so no test sees openers from another.
        RegisterSignallingDialogs(openers);
    }
    // A dialog a test leaves open goes, as when the program ends.
    void TearDown() override {
        openers.CloseAll();
        // No event loop runs between tests, so deleteLater'd dialogs are destroyed here, before
        // the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The form of dialog `name`, as the main window makes it.
    std::unique_ptr<Form> MakeForm(const std::string& name) {
        if (name == "FrmDTMF") return std::make_unique<FrmDTMF>(d);
        if (name == "Frm2Tone") return std::make_unique<Frm2Tone>(d);
        if (name == "FrmMSK") return std::make_unique<FrmMSK>(d);
        // An unknown name gives a plain Form of that name.
        return std::make_unique<Form>(name);
    }
    // Opens a dialog as the main window does and makes it the active window.
    FormDialog* Open(const char* name) {
        FormDialog* fd = openers.Open(MakeForm(name), nullptr, [this] { closed = true; });
        // An opener can refuse and return nullptr, as MSK does for another model. Then there is no
        // window to activate.
        if (!fd) return nullptr;
        Activate(fd);
        return fd;
    }
    static void Activate(QWidget* w) {
        w->show();
        // Both calls are made, and then the test waits until the window system reports the window
        // active, since key clicks go to the focus widget of the active window.
        QApplication::setActiveWindow(w);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    template <class W>
    static W* Get(QWidget* dlg, const std::string& name) {
        // A missing child fails the test with its name, but still returns nullptr to the caller.
        auto* w = dlg->findChild<W*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A click on a check box's box (its middle may lie past its text).
    static void Tick(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    static void Screenshot(QWidget* w, const QString& name) {
        EXPECT_TRUE(test::SaveScreenshot(*w, name));
    }
    // Types into a box after giving it the focus by a click.
    static void TypeInto(QLineEdit* box, const QString& keys) {
        // The click gives the focus as a user would, so the box's arrival handling runs.
        // Select-all and Delete empty the box through keys, so the box's own key handling sees
        // every character typed after them.
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
    }
};

// ---- DTMF ----------------------------------------------------------------------

TEST_F(SignallingShell, DtmfOwnIDDepartureAndSeparatorPick) {
    d.DTMFData().OwnID.Set("456");
    d.DTMFData().MemCodes[0].Code.Set("123E456");
    // Length 7 shows the whole "123E456", with E shown as the default separator "*".
    d.DTMFData().MemCodes[0].CodeLen = 7;
    FormDialog* dlg = Open("FrmDTMF");
    ASSERT_NE(dlg, nullptr);
    auto* own = Get<QLineEdit>(dlg, dtmf::OwnId);
    auto* m1 = Get<QLineEdit>(dlg, dtmf::CodeBoxes[0]);
    EXPECT_EQ(m1->text(), "123*456");

    // The own ID box takes digits only, so "a" is dropped.
    TypeInto(own, "1a2");
    EXPECT_EQ(own->text(), "12");
    QTest::keyClick(own, Qt::Key_Return);  // Enter moves on, as Tab does
    EXPECT_FALSE(own->hasFocus());
    // Leaving the box pads "12" to "120" and rewrites M1's tail from 456 to 120.
    EXPECT_EQ(own->text(), "120");
    EXPECT_EQ(m1->text(), "123*120");

    auto* sep = Get<QComboBox>(dlg, dtmf::Separator);
    sep->setFocus();
    // End picks the list's last item.
    QTest::keyClick(sep, Qt::Key_End);  // the user picks "#"
    EXPECT_EQ(sep->currentText(), "#");
    EXPECT_EQ(m1->text(), "123#120");

    // In a code box, lower case is raised and "x" and "E" are refused, so "12ab*#xE" shows
    // "12AB*#".
    TypeInto(Get<QLineEdit>(dlg, dtmf::CodeBoxes[1]), "12ab*#xE");
    EXPECT_EQ(Get<QLineEdit>(dlg, dtmf::CodeBoxes[1])->text(), "12AB*#");
    QTest::mouseClick(Get<QPushButton>(dlg, kOKButton), Qt::LeftButton);
    EXPECT_TRUE(closed);
    EXPECT_EQ(d.DTMFData().OwnID.Raw(), "120");
    EXPECT_EQ(d.DTMFData().Separator, 15);
    // On storing, "#" becomes F and "*" becomes E: "123#120" is stored as "123F120", and "12AB*#"
    // as "12ABEF".
    EXPECT_EQ(d.DTMFData().MemCodes[0].Code.Trim(), "123F120");
    EXPECT_EQ(d.DTMFData().MemCodes[1].Code.Trim(), "12ABEF");
}

TEST_F(SignallingShell, DtmfEnterNeverPressesOKAndEscCancels) {
    // Stored values that the dialog shows repaired. Escape must not write the repaired forms back
    // into the record.
    d.DTMFData().GroupCode = 255;
    d.DTMFData().PauseTime = 3;
    const auto before = test::Bytes(d.DTMFData());
    FormDialog* dlg = Open("FrmDTMF");
    ASSERT_NE(dlg, nullptr);
    // No button is auto-default, so Return in a box can never press OK.
    for (const char* name : {kOKButton, kCancelButton, dtmf::SpecialButton})
        EXPECT_FALSE(Get<QPushButton>(dlg, name)->autoDefault()) << name;
    auto* box = Get<QLineEdit>(dlg, dtmf::CodeBoxes[3]);
    TypeInto(box, "99");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(box->hasFocus());
    // Escape goes to whatever holds the focus after Return moved it, and cancels the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(closed);
    EXPECT_EQ(test::Bytes(d.DTMFData()), before);
}

TEST_F(SignallingShell, DtmfEqualKillAndStunKeepTheDialogOpen) {
    FormDialog* dlg = Open("FrmDTMF");
    ASSERT_NE(dlg, nullptr);
    TypeInto(Get<QLineEdit>(dlg, dtmf::CodeBoxes[18]), "123");
    TypeInto(Get<QLineEdit>(dlg, dtmf::CodeBoxes[19]), "123");
    QTest::mouseClick(Get<QPushButton>(dlg, kOKButton), Qt::LeftButton);
    // Lets pending events, the focus move among them, be delivered before the checks.
    QApplication::processEvents();
    ASSERT_EQ(notes.shown.size(), 1u);
    EXPECT_EQ(notes.shown[0].text, "The kill code and the stun code must not be the same.");
    EXPECT_FALSE(closed);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(Get<QLineEdit>(dlg, dtmf::CodeBoxes[18])->hasFocus());
    // The picture shows the dialog still open after the refusal.
    Screenshot(dlg, "FrmDTMF");
}

TEST_F(SignallingShell, DtmfSpecialBuilderWritesTheLastFocusedBox) {
    FormDialog* dlg = Open("FrmDTMF");
    ASSERT_NE(dlg, nullptr);
    // This click makes box 6 the last code box focused. Typing the own ID and clicking Special
    // move the focus elsewhere, but box 6 still receives the code.
    QTest::mouseClick(Get<QLineEdit>(dlg, dtmf::CodeBoxes[6]), Qt::LeftButton);
    TypeInto(Get<QLineEdit>(dlg, dtmf::OwnId), "4");
    QTest::mouseClick(Get<QPushButton>(dlg, dtmf::SpecialButton), Qt::LeftButton);
    // The builder is a child of the DTMF dialog and is found by its object name.
    auto* builder = dlg->findChild<FormDialog*>("FrmDTMFCallBuilder");
    ASSERT_NE(builder, nullptr);
    Activate(builder);
    EXPECT_EQ(builder->windowTitle(), "DTMF Special Call");
    Screenshot(builder, "FrmDTMFCallBuilder");
    TypeInto(Get<QLineEdit>(builder, dtmfcallbuilder::Target), "12");
    // QPointer turns null if the builder is deleted, so the check accepts a builder that is either
    // gone or hidden.
    QPointer<FormDialog> gone(builder);
    QTest::mouseClick(Get<QPushButton>(builder, kOKButton), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(gone.isNull() || !gone->isVisible());
    EXPECT_EQ(Get<QLineEdit>(dlg, dtmf::OwnId)->text(), "400");
    // Called ID "12" is padded to "120". The own ID was padded to "400" before the builder read
    // it.
    EXPECT_EQ(Get<QLineEdit>(dlg, dtmf::CodeBoxes[6])->text(), "120*400");
    EXPECT_FALSE(closed);

    // The stun box: Special opens nothing.
    Activate(dlg);  // the window manager gives the focus back
    QTest::mouseClick(Get<QLineEdit>(dlg, dtmf::CodeBoxes[19]), Qt::LeftButton);
    QTest::mouseClick(Get<QPushButton>(dlg, dtmf::SpecialButton), Qt::LeftButton);
    QApplication::processEvents();
    // Any builder child still around from the first round must be hidden; the stun box opens none.
    for (auto* b : dlg->findChildren<FormDialog*>("FrmDTMFCallBuilder")) EXPECT_FALSE(b->isVisible());
}

TEST_F(SignallingShell, TextBoxesSelectTheirTextOnArriving) {
    d.DTMFData().MemCodes[2].Code.Set("5555");
    d.DTMFData().MemCodes[2].CodeLen = 4;
    FormDialog* dlg = Open("FrmDTMF");
    ASSERT_NE(dlg, nullptr);
    auto* box = Get<QLineEdit>(dlg, dtmf::CodeBoxes[2]);
    // Arriving by a mouse click selects the whole text, so typing replaces it.
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "5555");
}

// ---- two-tone ------------------------------------------------------------------

class TwoToneShell : public SignallingShell {
protected:
    // Set by OpenOnEncodeTab or by the test itself.
    FormDialog* dlg = nullptr;
    TextGridView* grid = nullptr;

    void OpenOnEncodeTab() {
        dlg = Open("Frm2Tone");
        ASSERT_NE(dlg, nullptr);
        auto* tabs = Get<QTabWidget>(dlg, twotone::Tabs);
        // The dialog opens on tab 2 (Decode), so the encode tab is chosen by a real click on its
        // tab.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        ASSERT_EQ(tabs->currentIndex(), 0);
        grid = Get<TextGridView>(dlg, twotone::EncodeGrid);
    }
    void ClickCell(int row, int col) {
        // The cell is scrolled into view first, so its rectangle lies inside the viewport that
        // receives the click.
        grid->scrollTo(grid->GridModel()->IndexOf(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(row, col).center());
        QApplication::processEvents();
    }
    // The form behind the dialog, for its current-cell fields and grid text.
    Frm2Tone& form() { return dlg->FormAs<Frm2Tone>(); }
};

// The tabs of the rows that their style is asked to draw chosen, by their
// index in the strip.
std::vector<int> DrawnChosen(const TabRows& rows) {
    // Proxy style that records, for each tab shape drawn as selected, the widget and the centre of
    // the shape's rectangle. tabAt can then turn that point back into a tab index.
    class Recorder : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;
        // Mutable because drawControl is const.
        mutable std::vector<std::pair<const QWidget*, QPoint>> chosen;
        void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const override {
            if (element == CE_TabBarTabShape && (option->state & State_Selected))
                chosen.emplace_back(widget, option->rect.center());
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    };
    // Lives on the stack and is lent to each bar in turn. Each bar is given its style back before
    // the function returns and the Recorder is destroyed.
    Recorder style("Fusion");
    std::vector<int> tabs;
    const std::vector<QTabBar*>& bars = rows.Rows();
    for (std::size_t r = 0; r < bars.size(); ++r) {
        bars[r]->setStyle(&style);
        style.chosen.clear();
        // grab() paints the bar offscreen, which drives drawControl for each of its tabs.
        bars[r]->grab();
        for (const auto& [widget, at] : style.chosen)
            if (widget == bars[r]) tabs.push_back(static_cast<int>(r) * 8 + bars[r]->tabAt(at));
        bars[r]->setStyle(nullptr);
    }
    return tabs;
}

TEST_F(TwoToneShell, OpensOnTheDecodeTabWithTheOwnCallTabOff) {
    dlg = Open("Frm2Tone");
    ASSERT_NE(dlg, nullptr);
    auto* tabs = Get<QTabWidget>(dlg, twotone::Tabs);
    EXPECT_EQ(tabs->currentIndex(), 2);
    // The second tab (the own call tab) is disabled.
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_EQ(tabs->tabText(2), "Decode");
    auto* strip = Get<QTabBar>(dlg, twotone::DecodeTabs);
    EXPECT_EQ(strip->count(), 16);
    EXPECT_EQ(strip->tabText(15), "Decode 16");
    // Eight tabs to a row; a pick in a row picks the strip's tab and its page.
    auto* rows = dlg->findChild<TabRows*>();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->Rows().size(), 2u);
    QTabBar* second = rows->Rows()[1];
    EXPECT_EQ(second->count(), 8);
    EXPECT_EQ(second->tabText(7), "Decode 16");
    // One tab drawn chosen between the rows: the strip's current one.
    EXPECT_EQ(DrawnChosen(*rows), std::vector<int>{0});
    // Tab 2 of the second row is strip tab 8 + 2 = 10.
    QTest::mouseClick(second, Qt::LeftButton, {}, second->tabRect(2).center());
    EXPECT_EQ(strip->currentIndex(), 10);
    EXPECT_EQ(form().C(twotone::DecodeTabs).index, 10);
    EXPECT_TRUE(Get<QWidget>(dlg, twotone::DecodeFrames[10])->isVisible());
    EXPECT_FALSE(Get<QWidget>(dlg, twotone::DecodeFrames[0])->isVisible());
    EXPECT_EQ(DrawnChosen(*rows), std::vector<int>{10});
    QTest::mouseClick(rows->Rows()[0], Qt::LeftButton, {}, rows->Rows()[0]->tabRect(0).center());
    EXPECT_EQ(strip->currentIndex(), 0);
    EXPECT_EQ(DrawnChosen(*rows), std::vector<int>{0});
    Screenshot(dlg, "Frm2Tone_decode");
    // Unticking a decode entry disables its boxes.
    auto* valid = Get<QCheckBox>(dlg, twotone::DecodeValidBoxes[0]);
    // Entry 0 starts unticked here: the first click enables its boxes, and the second disables
    // them together with its response list.
    Tick(valid);
    EXPECT_TRUE(Get<QLineEdit>(dlg, twotone::DecodeTone1Boxes[0])->isEnabled());
    Tick(valid);
    EXPECT_FALSE(Get<QLineEdit>(dlg, twotone::DecodeTone1Boxes[0])->isEnabled());
    EXPECT_FALSE(Get<QComboBox>(dlg, twotone::DecodeResponses[0])->isEnabled());
}

// The keys reach every decode tab: Tab comes to each row (the row that lies
// on top first), Space picks the tab the focus is on in a row that does not
// hold the chosen one, and the arrows step through the strip across the
// rows, the focus going with the chosen tab.
TEST_F(TwoToneShell, KeysReachEveryDecodeTab) {
    dlg = Open("Frm2Tone");
    ASSERT_NE(dlg, nullptr);
    auto* strip = Get<QTabBar>(dlg, twotone::DecodeTabs);
    const std::vector<QTabBar*>& rows = dlg->findChild<TabRows*>()->Rows();
    auto key = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    };
    // The focus starts on the main tab bar. One Tab then lands on the top row, rows[1].
    Get<QTabWidget>(dlg, twotone::Tabs)->tabBar()->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), rows[1]);  // Decode 9 to 16, above the row of Decode 1
    EXPECT_EQ(strip->currentIndex(), 0);
    // Space in the row that does not hold the chosen tab picks its focused tab, the first in that
    // row: strip index 8.
    key(Qt::Key_Space);
    EXPECT_EQ(strip->currentIndex(), 8);
    EXPECT_EQ(form().C(twotone::DecodeTabs).index, 8);
    // Each Right arrow moves the chosen tab one step along the strip: 8 goes to 11, and the page
    // and the drawn tab follow.
    for (int i = 0; i < 3; ++i) key(Qt::Key_Right);
    EXPECT_EQ(strip->currentIndex(), 11);
    EXPECT_TRUE(Get<QWidget>(dlg, twotone::DecodeFrames[11])->isVisible());
    EXPECT_EQ(DrawnChosen(*dlg->findChild<TabRows*>()), std::vector<int>{11});
    for (int i = 0; i < 6; ++i) key(Qt::Key_Right);
    EXPECT_EQ(strip->currentIndex(), 15);  // the last stays the last
    for (int i = 0; i < 8; ++i) key(Qt::Key_Left);
    // Eight Left arrows from 15 reach 7, in the lower row. The focus moves to that row along with
    // the chosen tab.
    EXPECT_EQ(strip->currentIndex(), 7);
    EXPECT_EQ(QApplication::focusWidget(), rows[0]);
    // Tab goes from the row on top to the one by the pages, then into the page.
    key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), rows[1]);
    key(Qt::Key_Tab);
    // Two Tabs go from the top row to the lower row, then to the first control on page 7.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Get<QWidget>(dlg, twotone::DecodeValidBoxes[7]));
}

TEST_F(TwoToneShell, GridEditorsRefusalEnterAndOK) {
    OpenOnEncodeTab();
    auto* text1 = Get<QLineEdit>(dlg, twotone::ToneEditor);
    // The name cell of a row without a first tone: the first-tone cell opens.
    ClickCell(5, 3);
    // Column 3 is the name cell. The row has no first tone, so the editor opens on column 1
    // instead.
    EXPECT_EQ(form().CurTone2Row, 5);
    EXPECT_EQ(form().CurTone2Col, 1);
    ASSERT_TRUE(text1->isVisible());
    EXPECT_TRUE(text1->hasFocus());
    // The editor lies exactly over its cell.
    EXPECT_EQ(text1->geometry(), grid->CellRect(5, 1));
    EXPECT_FALSE(Get<QLineEdit>(dlg, twotone::NameEditor)->isVisible());

    // The "x" is refused, leaving "1000".
    QTest::keyClicks(text1, "1x000");
    EXPECT_EQ(text1->text(), "1000");
    // Return commits the cell and moves the same editor to column 2 of the same row, keeping the
    // focus.
    QTest::keyClick(text1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(form().CurTone2Col, 2);
    EXPECT_EQ(text1->geometry(), grid->CellRect(5, 2));
    EXPECT_TRUE(text1->hasFocus());
    // Grid row 5 is encode entry 4; grid row 0 holds the headings.
    const Tone2EncodeRec& e = d.SetDataEdit.Tone2Data.Encodes[4];
    // Each value is split as H*256+L: 39*256+16 = 10000, ten times the typed 1000, which the grid
    // then shows as "1000.0". The divisor bytes give 1*256+150 = 406.
    EXPECT_EQ((std::array<int, 4>{e.Tone1H, e.Tone1L, e.Divisor1H, e.Divisor1L}),
              (std::array<int, 4>{39, 16, 1, 150}));
    EXPECT_EQ(grid->GridModel()->data(grid->GridModel()->IndexOf(5, 1), Qt::DisplayRole).toString(), "1000.0");
    Screenshot(dlg, "Frm2Tone_encode");

    // A scroll by the user commits the open cell and hides the editor.
    QTest::keyClicks(text1, "2000");
    // A scroll action, as from the user, commits "2000" into the second tone: 20000, by the same
    // split as the first.
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QApplication::processEvents();
    EXPECT_FALSE(text1->isVisible());
    EXPECT_EQ(e.Tone2H * 256 + e.Tone2L, 20000);

    QTest::mouseClick(Get<QPushButton>(dlg, kOKButton), Qt::LeftButton);
    EXPECT_TRUE(closed);
    // OK copies the edit copy into the live data.
    EXPECT_EQ(d.Tone2Data().Encodes[4].Tone1H, 39);
}

// The number column's heading is the grid's cell (0,0), drawn in the corner.
TEST_F(TwoToneShell, CornerShowsTheNumberColumnsHeading) {
    struct Case {
        int language;
        const char* heading;
    };
    // The heading is checked in both languages, each on a newly opened dialog.
    for (const Case& c : {Case{LangEnglish, "No."}, Case{LangChinese, "序号"}}) {
        SetLanguageIndex(d, c.language);
        OpenOnEncodeTab();
        TextGrid& g = form().MSHFlexGrid1;
        EXPECT_EQ(g.Text(0, 0), c.heading);
        // The corner cell's rectangle in the header; an empty rectangle would make the image
        // checks meaningless.
        const QRect corner = grid->HeaderCellRect(0, 0);
        ASSERT_FALSE(corner.isEmpty());
        // Repaints the grid and returns the pixels of the corner alone.
        auto shown = [&] {
            grid->Refresh();
            QApplication::processEvents();
            return grid->grab(corner).toImage();
        };
        const QImage withHeading = shown();
        // Blanking cell (0,0) must change the corner's pixels, and putting the text back must
        // restore them exactly. This shows the corner draws that cell.
        g.SetText(0, 0, "");
        const QImage blank = shown();
        g.SetText(0, 0, c.heading);
        EXPECT_NE(withHeading, blank);
        EXPECT_EQ(shown(), withHeading);
        // No text in the grid may be reported as cut; any that are get printed.
        EXPECT_TRUE(CutTexts(grid).empty()) << ::testing::PrintToString(CutTexts(grid));
        Screenshot(dlg, QString("Frm2Tone_encode_") + (c.language == LangEnglish ? "en" : "zh"));
        // The dialog is closed so that the next language opens a new one. processEvents lets the
        // close finish first.
        dlg->done(QDialog::Rejected);
        QApplication::processEvents();
    }
}

TEST_F(TwoToneShell, GridEditorFollowsItsCellWhenColumnsOrTheViewResize) {
    OpenOnEncodeTab();
    auto* text1 = Get<QLineEdit>(dlg, twotone::ToneEditor);
    ClickCell(2, 1);
    ASSERT_TRUE(text1->isVisible());
    // Widening column 0 moves cell (2,1) to the right. The editor must follow at once, with no
    // event processing.
    grid->setColumnWidth(0, grid->columnWidth(0) + 40);
    EXPECT_EQ(text1->geometry(), grid->CellRect(2, 1));
    // A resize of the dialog reaches the grid through events, so they are processed before the
    // check.
    dlg->resize(dlg->width() + 80, dlg->height());
    QApplication::processEvents();
    EXPECT_EQ(text1->geometry(), grid->CellRect(2, 1));
}

TEST_F(TwoToneShell, EnterInAnEmptyFirstToneEditorOfTheLastRowGoesToRowOne) {
    OpenOnEncodeTab();
    auto* text1 = Get<QLineEdit>(dlg, twotone::ToneEditor);
    // A click on the grid's current cell (no cell change) opens its editor.
    ClickCell(1, 1);
    EXPECT_TRUE(text1->isVisible());
    EXPECT_EQ(form().CurTone2Row, 1);
    // Row 32 is the last row. Its first tone is empty, so the editor opens empty.
    ClickCell(32, 1);
    ASSERT_TRUE(text1->hasFocus());
    // Return in an empty first-tone editor of the last row wraps to row 1, column 1, where the
    // editor shows that cell's tone, "321.7".
    QTest::keyClick(text1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(form().CurTone2Row, 1);
    EXPECT_EQ(form().CurTone2Col, 1);
    EXPECT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->geometry(), grid->CellRect(1, 1));
    EXPECT_EQ(text1->text(), "321.7");
    // Escape closes the editor, then the dialog, and leaves the live data alone.
    const auto before = test::Bytes(d.WorkData.SetData);
    // The first Escape only closes the cell editor; the dialog stays open.
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_FALSE(closed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(closed);
    EXPECT_EQ(test::Bytes(d.WorkData.SetData), before);
}

// ---- MSK -----------------------------------------------------------------------

TEST_F(SignallingShell, MskGroupSwitchFrequencyAndOK) {
    FormDialog* dlg = Open("FrmMSK");
    ASSERT_NE(dlg, nullptr);
    Screenshot(dlg, "FrmMSK");
    // Ticking the group's valid box enables its name box.
    Tick(Get<QCheckBox>(dlg, msk::GroupValid));
    auto* name = Get<QLineEdit>(dlg, msk::GroupName);
    ASSERT_TRUE(name->isEnabled());
    TypeInto(name, "FIRST");
    auto* group = Get<QComboBox>(dlg, msk::GroupList);
    group->setFocus();
    QTest::keyClick(group, Qt::Key_End);  // group 31
    EXPECT_EQ(Get<QGroupBox>(dlg, msk::GroupFrame)->title(), "Group 31");
    // The list shows the new group's empty name. "FIRST" was already put into group 0 of the edit
    // copy when the group changed.
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(d.MSKDataEdit.Groups[0].Name.Trim(), "FIRST");

    QTest::mouseClick(Get<QTabWidget>(dlg, msk::Tabs)->tabBar(), Qt::LeftButton, {},
                      Get<QTabWidget>(dlg, msk::Tabs)->tabBar()->tabRect(1).center());
    auto* freq = Get<QLineEdit>(dlg, msk::Frequency);
    TypeInto(freq, "100");
    // Leaving the box with Tab replaces a frequency of 100 with 136.
    QTest::keyClick(freq, Qt::Key_Tab);
    EXPECT_EQ(freq->text(), "136");
    QTest::mouseClick(Get<QPushButton>(dlg, kOKButton), Qt::LeftButton);
    EXPECT_TRUE(closed);
    // OK stores the frequency and group 0's ticked state into the live data.
    EXPECT_EQ(d.WorkData.MSKData.Head.Frequency, 136);
    EXPECT_EQ(d.WorkData.MSKData.Groups[0].Valid, 1);
}

TEST_F(SignallingShell, MskTextsLongerThanTheirBoxesAreShownAndKept) {
    // Values longer than their boxes: both must show in full and must not be cut on OK.
    d.WorkData.MSKData.Groups[0].Name.Set("SEVEN77");
    d.WorkData.MSKData.Head.Frequency = 1000;
    FormDialog* dlg = Open("FrmMSK");
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Get<QLineEdit>(dlg, msk::GroupName)->text(), "SEVEN77");
    EXPECT_EQ(Get<QLineEdit>(dlg, msk::Frequency)->text(), "1000");
    QTest::mouseClick(Get<QPushButton>(dlg, kOKButton), Qt::LeftButton);
    EXPECT_TRUE(closed);
    // Compared as raw bytes: "SEVEN77" followed by one NUL, eight bytes in all, so nothing was cut
    // or padded differently.
    EXPECT_EQ(d.WorkData.MSKData.Groups[0].Name.Raw(), std::string_view("SEVEN77\0", 8));
}

TEST_F(SignallingShell, MskOnlyForItsModel) {
    d.CurModel = "KEVRA8R";
    // For this model the opener returns no dialog, but still calls the close callback.
    EXPECT_EQ(Open("FrmMSK"), nullptr);
    EXPECT_TRUE(closed);
}

// ---- control names -------------------------------------------------------------

// One program state for the factories, set up like the tests' own.
AppData& EnvData() {
    // One shared AppData for all factories, set up on the first call.
    static AppData d;
    // The lambda runs once, on the first call; ready only exists to trigger it.
    static const bool ready = [] {
        test::SetUpSignallingData(d);
        return true;
    }();
    (void)ready;
    return d;
}
const test::ShellCase kShells[] = {
    {"FrmDTMF", [] { return BuildFormDialog(std::make_unique<FrmDTMF>(EnvData()), nullptr, BuildFrmDTMF); }},
    {"FrmDTMFCallBuilder",
     [] {
         // The builder needs an owner FrmDTMF that outlives it. One static owner serves every call
         // of this factory.
         static FrmDTMF owner(EnvData());
         auto special = std::make_unique<FrmDTMFCallBuilder>(EnvData(), owner);
         return BuildFormDialog(std::move(special), nullptr, BuildFrmDTMFCallBuilder);
     }},
    {"Frm2Tone", [] { return BuildFormDialog(std::make_unique<Frm2Tone>(EnvData()), nullptr, BuildFrm2Tone); }},
    {"FrmMSK", [] { return BuildFormDialog(std::make_unique<FrmMSK>(EnvData()), nullptr, BuildFrmMSK); }},
};
// Turns every entry of kShells into the shell control checks, under the suite name
// SignallingShells.
RP_SHELL_CONTROL_CHECK(SignallingShells, kShells);

}  // namespace
}  // namespace rp
