// The keyboard reaches every control of every dialog: from the control that
// has the focus when the dialog (or one page of its tabs) shows, Tab visits
// every enabled, visible control that takes the focus, tab rows and buttons
// included, once, and comes back; Shift+Tab does the same the other way.
// Enter: the default button where Enter has no other job and a window has
// one, the next control where it moves on, else nothing; never the batch
// editor's Apply. Screenshots of the focus brought by keys.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/appfixture.h"
#include "app/dialogforms.h"
#include "channels/frmbankcontrols.h"
#include "channels/batchfun.h"
#include "channels/frmchbatchcontrols.h"
#include "channels/frmcheditcontrols.h"
#include "core/channelstore.h"
#include "core/datafiles.h"
#include "fivetone/frm5tonecontrols.h"
#include "settings/frmalertcontrols.h"
#include "settings/frmcommubookcontrols.h"
#include "settings/frmmodelcontrols.h"
#include "settings/frmoptioncontrols.h"
#include "signalling/frm2tonecontrols.h"
#include "signalling/frmdtmfcontrols.h"
#include "radio/qt/radiodialogs.h"
#include "radio/qt/frmprogressshell.h"
#include "screenshots.h"

namespace rp {
namespace {

// The widgets of `window` itself (not of a dialog over it) that Tab can give
// the focus to now; a widget that hands its focus to another counts as that
// one.
std::vector<QWidget*> TabStops(QWidget* window) {
    std::vector<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            stops.push_back(w);
    return stops;
}

std::string NameOf(const QWidget* w) {
    if (!w) return "(none)";
    std::string name = w->objectName().toStdString();
    if (name.empty() || name.rfind("qt_", 0) == 0)
        name = std::string(w->metaObject()->className()) + " in " + NameOf(w->parentWidget());
    return name;
}

// The controls the focus passes from the one that has it, Tab (or Shift+Tab)
// after Tab, until it comes back; `back` says whether it did within `limit`
// keys and stayed in the window.
struct Cycle {
    std::vector<QWidget*> visited;  // the start first
    bool back = false;
};

Cycle Walk(QWidget* window, bool forward, int limit) {
    Cycle c;
    QWidget* start = QApplication::focusWidget();
    c.visited.push_back(start);
    for (int i = 0; i < limit && start; ++i) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* now = QApplication::focusWidget();
        if (now == start) {
            c.back = true;
            break;
        }
        c.visited.push_back(now);
        if (!now || now->window() != window) break;
    }
    return c;
}

// What is wrong with a cycle: controls missed or visited twice, or no way
// back. Empty when the cycle is whole. A grid whose cell editor takes the
// focus as the grid gets it is visited in its editor.
std::string Faults(const Cycle& c, const std::vector<QWidget*>& stops) {
    std::string faults;
    if (!c.back) faults += " never back at " + NameOf(c.visited.front()) + " (ends at " + NameOf(c.visited.back()) + ");";
    for (QWidget* s : stops) {
        auto inside = [s](const QWidget* v) { return v == s || s->isAncestorOf(v); };
        if (std::none_of(c.visited.begin(), c.visited.end(), inside)) faults += " misses " + NameOf(s) + ";";
    }
    std::set<QWidget*> seen;
    for (QWidget* v : c.visited)
        if (!seen.insert(v).second) faults += " " + NameOf(v) + " twice;";
    return faults;
}

struct Row {
    const char* dialog;
    const char* panel = nullptr;        // a button that shows the dialog's other panel first
    void (*data)(AppData&) = nullptr;  // the data it opens on, when the default data will not do
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.dialog << (r.panel ? " (other panel)" : ""); }

// A decode entry in use: its boxes are enabled.
void DecodeEntryInUse(AppData& d) {
    Tone2DecodeRec& e = d.WorkData.Tone2Data().Decodes[0];
    e.Valid = 1;
    e.Tone1 = 1000.0;
    e.Tone2 = 1200.0;
}
void MskModel(AppData& d) { d.CurModel = "7425USD"; }

const Row kRows[] = {
    {"Frm2Tone", nullptr, DecodeEntryInUse},
    {"Frm5Tone"},
    {"FrmCallBuilder"},
    {"Frm5ToneDefTS"},
    {"FrmAlert"},
    {"FrmBank"},
    {"FrmCHBatch"},
    {"FrmCHBatch", chbatch::PanelSwitch},
    {"FrmCHEdit"},
    {"FrmComSet"},
    {"FrmCommuBook"},
    {"FrmDTMF"},
    {"FrmDTMFCallBuilder"},
    {"FrmEMG"},
    {"FrmInit"},
    {"FrmLanguage"},
    {"FrmMSK", nullptr, MskModel},
    {"FrmModel"},
    {"FrmOption"},
    {"FrmPassWord"},
    {"FrmPrintList"},
    {"FrmScan"},
    {"FrmTestData"},
    {"frmAbout"},
    {"LoadFrmLink"},
    {"FrmProgress"},
};

// Opens any dialog over the main window: those the main window opens, those
// a dialog opens over itself and the windows of a transfer.
class AnyDialog : public test::MainWindowWithDialogs {
protected:
    test::FakePorts ports;
    std::unique_ptr<QDialog> own;  // a window no opener makes

    void TearDown() override {
        own.reset();
        test::MainWindowWithDialogs::TearDown();
    }

    static void Activate(QWidget* w) {
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    QDialog* Open(const std::string& name) {
        if (name == "LoadFrmLink") own.reset(MakeLoadFrmLink(d, ports, w.get()));
        if (name == "FrmProgress") own = std::make_unique<ProgressDialog>(d, 1, w.get());
        if (own) return own.get();
        for (const test::OwnedDialog& o : test::kOwnedDialogs) {
            if (name != o.name) continue;
            QDialog* owner = Open(o.owner);
            if (!owner) return nullptr;
            Activate(owner);
            owner->findChild<QPushButton*>(o.button)->click();
            QApplication::processEvents();
            for (auto* f : owner->findChildren<FormDialog*>(o.name))
                if (f->isVisible()) return f;
            return nullptr;
        }
        return openers.Open(test::MakeDialogForm(name, d, *w, ports), w.get());
    }
};

class FocusChain : public AnyDialog, public ::testing::WithParamInterface<Row> {
protected:
    // Both cycles from the focus the window shows with now.
    void ExpectWholeCycles(QWidget* window, const std::string& where) {
        const std::vector<QWidget*> stops = TabStops(window);
        const int limit = 3 * static_cast<int>(stops.size()) + 3;
        for (bool forward : {true, false}) {
            const Cycle c = Walk(window, forward, limit);
            EXPECT_EQ(Faults(c, stops), "") << where << (forward ? ", Tab" : ", Shift+Tab");
        }
    }
};

TEST_P(FocusChain, TabAndShiftTabVisitEveryControlOnce) {
    const Row& row = GetParam();
    if (row.data) row.data(d);
    QDialog* dlg = Open(row.dialog);
    ASSERT_NE(dlg, nullptr) << row.dialog;
    Activate(dlg);
    if (row.panel) {
        dlg->findChild<QPushButton*>(row.panel)->click();
        QApplication::processEvents();
    }
    if (TabStops(dlg).empty()) return;  // nothing to reach (the progress of a transfer)
    ASSERT_NE(QApplication::focusWidget(), nullptr) << row.dialog << " shows without a focus";
    ExpectWholeCycles(dlg, row.dialog);
    // Each other page of its tabs, from the tab row.
    for (QTabWidget* tabs : dlg->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
            tabs->setCurrentIndex(i);
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ExpectWholeCycles(dlg, std::string(row.dialog) + " page " + std::to_string(i));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, FocusChain, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string name = info.param.dialog;
    return info.param.panel ? name + "_OtherPanel" : name;
});

// Enter presses the default button of the bank and book dialogs (OK, which
// only takes back what the user edited) in a control where Enter has no job
// of its own. The alarm, model and batch dialogs have none: their OK or
// Apply writes back what the dialog shows, which need not be what is stored
// (an alarm time of 0 shows as 1, a model the list does not hold as the
// first model, and Apply makes every channel of the range one frequency),
// so there Enter does nothing and the data stays as it was. In the dialogs
// where Enter moves the focus on, it still does, and no button is their
// default.
struct EnterRow {
    const char* dialog;
    std::string control;           // where Enter is pressed
    const char* presses;           // the button Enter presses; null: none
    bool movesOn = false;          // (none pressed) the focus moves on, else it stays
    void (*data)(AppData&) = nullptr;
};
void PrintTo(const EnterRow& r, std::ostream* os) { *os << r.dialog << " " << r.control; }

void AlarmTimeZero(AppData& d) { d.AlarmData().AlarmTime = 0; }

const EnterRow kEnterRows[] = {
    {"FrmAlert", alert::AlarmType, nullptr, false, AlarmTimeZero},
    {"FrmModel", model::Model, nullptr, false, MskModel},
    {"FrmBank", bank::Banks, kOKButton},
    {"FrmCommuBook", commubook::Grid, kOKButton},
    {"FrmCHBatch", chbatch::AllChannels, nullptr},
    {"FrmOption", option::DisplayMode, nullptr, true},
    {"FrmCHEdit", chedit::RxFreq, nullptr, true},
    {"FrmDTMF", dtmf::SendTime, nullptr, true},
    {"Frm2Tone", twotone::DecodeValidBoxes[0], nullptr, true},
    {"Frm5Tone", fivetone::OwnId, nullptr, true},
};

class EnterKey : public AnyDialog, public ::testing::WithParamInterface<EnterRow> {};

TEST_P(EnterKey, PressesTheDefaultButtonElseLeavesTheData) {
    const EnterRow& row = GetParam();
    if (row.data) row.data(d);
    const RadioDataRec work = d.WorkData;
    const std::array<FreDataRec, kFreDataMax> channels = d.FreData;
    const std::string model = d.CurModel;
    QPointer<QDialog> dlg = Open(row.dialog);
    ASSERT_NE(dlg, nullptr) << row.dialog;
    Activate(dlg);
    std::vector<QPushButton*> defaults;
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->isDefault()) defaults.push_back(b);
    auto* control = dlg->findChild<QWidget*>(QString::fromStdString(row.control));
    ASSERT_NE(control, nullptr) << row.control;
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(control->hasFocus()) << row.control;
    if (row.presses) {
        ASSERT_EQ(defaults.size(), 1u);
        EXPECT_EQ(defaults[0]->objectName(), row.presses);
        QSignalSpy pressed(defaults[0], &QPushButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(pressed.count(), 1);
        return;
    }
    EXPECT_TRUE(defaults.empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(dlg && dlg->isVisible());
    EXPECT_EQ(control->hasFocus(), !row.movesOn);
    EXPECT_EQ(QApplication::focusWidget()->window(), dlg.data());
    EXPECT_TRUE(d.WorkData == work);
    EXPECT_TRUE(d.FreData == channels);
    EXPECT_EQ(d.CurModel, model);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EnterKey, ::testing::ValuesIn(kEnterRows),
                         [](const auto& info) { return std::string(info.param.dialog); });

// The two-tone and five-tone dialogs in both languages with the focus
// brought by keys to Decode 12, to the end PTT-ID code and to OK, saved as
// screenshots.
struct Language {
    const char* name;
    int index;
};
void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

class KeyboardShots : public AnyDialog, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        AnyDialog::SetUp();
        if (HasFatalFailure()) return;
        SetLanguageIndex(d, GetParam().index);
        w->Form_ReLoad();
        for (std::size_t k : {0u, 11u}) {
            Tone2DecodeRec& e = d.WorkData.Tone2Data().Decodes[k];
            e.Valid = 1;
            e.Tone1 = 1000.0 + 100.0 * static_cast<double>(k);
            e.Tone2 = 1500.0;
        }
    }
    static void Key(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
    // Tab until the focus is on `control`; false when it never comes.
    static bool TabTo(const std::string& control) {
        for (int i = 0; i < 200; ++i) {
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName().toStdString() == control) return true;
            Key(Qt::Key_Tab);
        }
        return false;
    }
    void Shot(QDialog* dlg, const std::string& what) {
        QApplication::processEvents();
        EXPECT_TRUE(test::SaveScreenshot(*dlg, QString::fromStdString(what + "-" + GetParam().name))) << what;
    }
};

TEST_P(KeyboardShots, FocusOnDecode12OnThePttIdCodeAndOnOK) {
    QDialog* two = Open("Frm2Tone");
    ASSERT_NE(two, nullptr);
    Activate(two);
    auto* strip = two->findChild<QTabBar*>(twotone::DecodeTabs);
    Key(Qt::Key_Tab);    // the row of Decode 9 to 16
    Key(Qt::Key_Space);  // Decode 9
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
    ASSERT_EQ(strip->currentIndex(), 11);
    ASSERT_EQ(qobject_cast<QTabBar*>(QApplication::focusWidget())->tabText(3), strip->tabText(11));
    Shot(two, "Frm2Tone-focus-Decode12");
    ASSERT_TRUE(TabTo(kOKButton));
    Shot(two, "Frm2Tone-focus-OK");
    two->findChild<QPushButton*>(kCancelButton)->click();
    QApplication::processEvents();

    QDialog* five = Open("Frm5Tone");
    ASSERT_NE(five, nullptr);
    Activate(five);
    ASSERT_TRUE(TabTo(fivetone::PttCodes[1]));
    Shot(five, "Frm5Tone-focus-EndPttIdCode");
    ASSERT_TRUE(TabTo(kOKButton));
    Shot(five, "Frm5Tone-focus-OK");
}

// Enter in a freshly opened batch editor, from every control that can hold
// the focus on either of its panels (Apply included), with Return or the
// keypad's Enter, leaves every channel byte for byte as it was: Apply, which
// would make every channel of the whole range one frequency, runs from its
// button, its mnemonic or its shortcut only. Screenshots of the editor just
// after Enter and of the channels behind it.
TEST_P(KeyboardShots, EnterInTheBatchEditorLeavesTheChannels) {
    SetDefaultBatchFun(d);  // every row of values shown, as on a first start
    for (const auto& [n, rx] : {std::pair{3, "145.5"}, std::pair{9, "433.125"}, std::pair{17, "438.5125"}})
        ASSERT_TRUE(AddFreDataByFre(d, n, rx));
    d.FreData[1].Name.Set("HOME");
    w->ReShowListByData(d.ShowListType);
    auto channelBytes = [this] {
        return std::make_pair(d.FreDataCount(),
                              ChannelRecordBytes(std::span<const FreDataRec>(
                                  d.FreData.data(), static_cast<std::size_t>(d.FreDataCount()))));
    };
    const auto before = channelBytes();
    ASSERT_GE(before.first, 3);
    auto open = [this](bool otherPanel) -> QDialog* {
        QDialog* dlg = Open("FrmCHBatch");
        if (!dlg) return nullptr;
        Activate(dlg);
        if (otherPanel) {
            dlg->findChild<QPushButton*>(chbatch::PanelSwitch)->click();
            QApplication::processEvents();
        }
        return dlg;
    };
    auto close = [](QDialog* dlg) {
        dlg->findChild<QPushButton*>(kCloseButton)->click();
        QApplication::processEvents();
    };

    // Enter where the focus is as the editor opens.
    QDialog* first = open(false);
    ASSERT_NE(first, nullptr);
    Key(Qt::Key_Return);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(channelBytes() == before);
    Shot(first, "FrmCHBatch-after-Enter");
    EXPECT_TRUE(test::SaveScreenshot(*w, QString("MainWindow-after-Enter-in-FrmCHBatch-") + GetParam().name));
    close(first);

    for (bool otherPanel : {false, true}) {
        QDialog* probe = open(otherPanel);
        ASSERT_NE(probe, nullptr);
        const std::size_t count = TabStops(probe).size();
        ASSERT_GE(count, otherPanel ? 25u : 30u);  // the rows of values, or the choice of functions
        EXPECT_NE(std::find_if(TabStops(probe).begin(), TabStops(probe).end(),
                               [](QWidget* c) { return c->objectName() == chbatch::ApplyButton; }),
                  TabStops(probe).end());
        close(probe);
        for (std::size_t i = 0; i < count; ++i) {
            for (const auto& [key, mods] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
                                            std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
                QPointer<QDialog> dlg = open(otherPanel);
                ASSERT_NE(dlg, nullptr);
                const std::vector<QWidget*> stops = TabStops(dlg);
                ASSERT_EQ(stops.size(), count);
                const std::string name = NameOf(stops[i]);
                stops[i]->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                ASSERT_TRUE(stops[i]->hasFocus()) << name;
                QTest::keyClick(QApplication::focusWidget(), key, mods);
                QApplication::processEvents();
                EXPECT_TRUE(channelBytes() == before) << name << (otherPanel ? " (selection panel)" : "");
                if (name == kCloseButton) continue;  // Enter on Close closes the editor
                ASSERT_TRUE(dlg && dlg->isVisible()) << name;
                close(dlg);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardShots,
                         ::testing::Values(Language{"English", LangEnglish}, Language{"Chinese", LangChinese}),
                         [](const auto& info) { return std::string(info.param.name); });

// The table holds every dialog the program registers.
class FocusChainTable : public test::MainWindowWithDialogs {};

TEST_F(FocusChainTable, HoldsEveryDialog) {
    for (const std::string& name : openers.Names())
        EXPECT_TRUE(std::any_of(std::begin(kRows), std::end(kRows), [&](const Row& r) { return name == r.dialog; }))
            << name;
}

}  // namespace
}  // namespace rp
