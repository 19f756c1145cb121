// The main window's wiring on real widgets (offscreen).
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/language.h"
#include "mainwindow/frmlanguagecontrols.h"
#include "mainwindow/frmlanguage.h"
#include "mainwindow/mainfixture.h"
#include "mainwindow/qt/frmmainshell.h"
#include "mainwindow/qt/mainwindowdialogs.h"
#include "shellchecktest.h"
#include "widgets/screenfit.h"
#include "widgets/shellcheck.h"
#include "widgets/twips.h"
#include "screenshots.h"

namespace rp {
namespace {

// Each test program has a settings store of its own: ctest runs the tests
// of one program in parallel processes.
void ClearPlacement() {
    // The folder is static, so it lives for the whole process and every test in this program
    // writes into the same private store.
    static QTemporaryDir dir;
    // The lambda runs only on the first call. It points native user-scope settings at that folder
    // before any QSettings object reads them, and later calls reuse that path.
    static const bool isolated = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        return true;
    }();
    (void)isolated;
    // Removes the whole "Settings" group, which holds the saved placement keys such as MainLeft
    // and MainTop, so each test starts with no saved bounds.
    QSettings s("KEVRA_8R", "KEVRA_8R");
    s.remove("Settings");
}

// Each test gets a freshly started program, the real main window built over its data, and the
// dialog openers. Stub openers append dialog names to `asked` instead of showing anything.
class MainWindowTest : public ::testing::Test {
protected:
    // Program state whose data `d` the window is built on; its Ui.View seam is pointed at the
    // window so program calls reach it.
    test::StartedProgram p;
    DialogOpeners openers;
    // Names of the stubbed dialogs, in the order their openers ran; tests compare the whole
    // sequence.
    std::vector<std::string> asked;
    // Reset explicitly in TearDown, so the window goes before the settings are cleared and before
    // the openers and program data it was built on.
    std::unique_ptr<MainWindow> w;

    void SetUp() override {
        ClearPlacement();
        // The window's real dialog openers are registered first; the loop then adds recording
        // openers for three dialog names.
        RegisterMainWindowDialogs(openers);
        // Records dialogs that are not plugged in here.
        for (const char* name : {"FrmPrintList", "FrmBank", "FrmDTMF"}) {
            openers.Register(name, [this, name](FormDialog& dlg) {
                asked.push_back(name);
                // Unloading the form at once leaves no dialog open, so OpenDialogs stays empty for
                // these names.
                dlg.form().Unload();  // shown nowhere
            });
        }
        // The window takes both the program data and the openers, so menu and tree commands reach
        // the openers registered above.
        w = std::make_unique<MainWindow>(p.d, openers);
        p.d.Ui.View = w.get();
        w->Load();
        w->show();
        // Lets the show and the first layout finish before any test measures or clicks.
        QApplication::processEvents();
    }
    void TearDown() override {
        w.reset();
        ClearPlacement();
    }
    void ActivateWindow() {
        // QTest key clicks are sent to QApplication::focusWidget(), which follows the active
        // window. The assert fails the test if activation never arrives.
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    QAction* Action(const char* name) { return w->findChild<QAction*>(name); }
    QWidget* Widget(const char* name) { return w->findChild<QWidget*>(name); }
    // Walks every tree item depth-first and matches the key stored in column 0 under Qt::UserRole.
    // Returns nullptr when no node carries the key.
    QTreeWidgetItem* Item(const std::string& key) {
        for (QTreeWidgetItemIterator it(w->tree()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString().toStdString() == key) return *it;
        return nullptr;
    }
    void Screenshot(const QString& name) {
        // A fixed size keeps the screenshots the same size from run to run.
        w->resize(1100, 650);
        QApplication::processEvents();
        EXPECT_TRUE(test::SaveScreenshot(*w, name));
    }
};

TEST_F(MainWindowTest, EveryControlHasItsWidget) {
    // CheckShellControls returns the mismatches between the form's controls and the window's
    // widgets. An empty list passes; otherwise the list is printed.
    EXPECT_TRUE(CheckShellControls(w->form(), w.get()).empty())
        << ::testing::PrintToString(CheckShellControls(w->form(), w.get()));
    // The tester checks the grid model's consistency for as long as it lives, which is this test's
    // body, and aborts on the first violation.
    QAbstractItemModelTester tester(w->grid(0)->GridModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The starting list fills grid 0 with 206 rows, while grid 1 stays hidden.
    EXPECT_EQ(w->grid(0)->GridModel()->rowCount(), 206);
    EXPECT_TRUE(w->grid(0)->isVisible());
    EXPECT_FALSE(w->grid(1)->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), w->form().CaptionText());
}

TEST_F(MainWindowTest, TreeClickShowsTheListAndKeepsNoSelection) {
    EXPECT_EQ(w->tree()->topLevelItemCount(), 1);
    // N0 and N1 start expanded, yet no node starts selected.
    EXPECT_TRUE(Item("N0")->isExpanded() && Item("N1")->isExpanded());
    EXPECT_TRUE(w->tree()->selectedItems().isEmpty());
    const QRect r = w->tree()->visualItemRect(Item("N102"));
    // Clicking N102 switches ShowListType to ListGMRS and refills grid 0, which then has 23 rows.
    QTest::mouseClick(w->tree()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(p.d.ShowListType, ListGMRS);
    EXPECT_EQ(w->grid(0)->GridModel()->rowCount(), 23);
}

// The tree by keyboard, in both languages: a move onto a list node shows
// its list, a move onto a dialog or command node does nothing, Enter and
// Space act as the click.
TEST_F(MainWindowTest, TreeByKeyboard) {
    for (int language : {LangEnglish, LangChinese}) {
        SCOPED_TRACE(language);
        // Reloading after each language change rebuilds the tree with translated labels but the
        // same keys and order, so one key sequence serves both languages.
        SetLanguageIndex(p.d, language);
        w->Form_ReLoad();
        asked.clear();
        ActivateWindow();
        w->tree()->setFocus();
        // setCurrentItem places the cursor on N1 directly, so no list is shown before the first
        // Down.
        w->tree()->setCurrentItem(Item("N1"));  // not a key: shows nothing
        auto key = [&](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        // Each Down moves one node. The sequence reaches memory, then GMRS (23 rows), then two
        // more moves reach weather.
        key(Qt::Key_Down);
        EXPECT_EQ(p.d.ShowListType, ListMemory);
        key(Qt::Key_Down);
        EXPECT_EQ(p.d.ShowListType, ListGMRS);
        EXPECT_EQ(w->grid(0)->GridModel()->rowCount(), 23);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        EXPECT_EQ(p.d.ShowListType, ListWeather);
        // Moving onto N3 hides grid 0 and shows grid 2.
        key(Qt::Key_Down);
        EXPECT_EQ(w->tree()->currentItem(), Item("N3"));
        EXPECT_TRUE(w->grid(2)->isVisible());
        // The options, bank channel and DTMF nodes: passed over, nothing opens.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        // ASSERT stops this language's pass if the cursor is not on N5, since the Enter and Space
        // checks below depend on it.
        ASSERT_EQ(w->tree()->currentItem(), Item("N5"));
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(w->grid(2)->isVisible());
        // Return and Space each run the N5 node once. Each reaches the stubbed FrmDTMF opener, so
        // `asked` grows by one per key.
        key(Qt::Key_Return);
        EXPECT_EQ(asked, std::vector<std::string>{"FrmDTMF"});
        key(Qt::Key_Space);
        EXPECT_EQ(asked, (std::vector<std::string>{"FrmDTMF", "FrmDTMF"}));
        // Back up onto the radio list and the channel lists.
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        // Three Ups from N5 return to N3, where grid 2 is still shown.
        EXPECT_TRUE(w->grid(2)->isVisible());
        key(Qt::Key_Up);
        // The next Up lands on the weather node, which brings grid 0 back with ShowListType still
        // ListWeather. One more Up reaches MURS.
        EXPECT_TRUE(w->grid(0)->isVisible());
        EXPECT_EQ(p.d.ShowListType, ListWeather);
        key(Qt::Key_Up);
        EXPECT_EQ(p.d.ShowListType, ListMURS);
        // The cursor moves opened nothing; only the two key presses reached an opener.
        EXPECT_EQ(asked.size(), 2u);
    }
}

// The menus by keyboard, in both languages: each menu level has distinct
// letters; Alt with a menu's letter and F10 open the menu, an entry's
// letter in an open menu runs it.
TEST_F(MainWindowTest, MenusByKeyboard) {
    // Expected captions for one language, plus the suffix used in its screenshot names.
    struct Lang {
        int index;
        const char* file;
        const char* settings;
        const char* language;
        const char* shot;
    };
    // The Chinese titles put the mnemonic in parentheses after the text, so the same Alt letters
    // serve both languages.
    const Lang langs[] = {{LangEnglish, "&File", "&Settings", "&Language", "en"},
                          {LangChinese, "文件(&F)", "设置(&S)", "语言(&L)", "zh"}};
    for (const Lang& l : langs) {
        SCOPED_TRACE(l.shot);
        SetLanguageIndex(p.d, l.index);
        w->Form_ReLoad();
        ActivateWindow();
        QApplication::processEvents();
        auto* file = w->findChild<QMenu*>(mainform::FileMenu);
        auto* set = w->findChild<QMenu*>(mainform::SetMenu);
        EXPECT_EQ(file->title(), QString::fromUtf8(l.file));
        EXPECT_EQ(set->title(), QString::fromUtf8(l.settings));
        EXPECT_EQ(Action(mainform::SetLanguage)->text(), QString::fromUtf8(l.language));
        // Checks one menu level: every entry that is not a separator needs a mnemonic, and no two
        // entries may share one. It runs on the bar, then on each top-level menu's entries.
        auto unique = [](const QList<QAction*>& actions, const QString& where) {
            QSet<QString> seen;
            for (QAction* a : actions) {
                if (a->isSeparator()) continue;
                const QString k = QKeySequence::mnemonic(a->text()).toString();
                EXPECT_FALSE(k.isEmpty()) << a->text().toStdString();
                EXPECT_FALSE(seen.contains(k)) << where.toStdString() << ": " << k.toStdString();
                seen.insert(k);
            }
        };
        unique(w->menuBar()->actions(), "menu bar");
        // m->menu() is dereferenced, so every entry on the menu bar must carry a menu.
        for (QAction* m : w->menuBar()->actions()) unique(m->menu()->actions(), m->menu()->objectName());

        // F10 opens the first menu on the bar, File.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        EXPECT_EQ(QApplication::activePopupWidget(), file);
        // The first Escape closes the popup. The second goes to any popup still open, or else to
        // the menu bar, and leaves menu-bar keyboard mode, after which no popup is active.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : w->menuBar(),
                        Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

        // Alt+S opens Settings in both languages, since both titles carry &S.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), set);
        // Enlarged, so the underlined letters can be checked by eye.
        const QString dir = test::ScreenshotFolder() + "/";
        auto save = [&](QWidget* widget, const QString& name) {
            const QPixmap pix = widget->grab();
            // Doubled with nearest-pixel scaling, so the underlines stay sharp rather than
            // blurred.
            EXPECT_TRUE(pix.scaled(pix.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(dir + name));
        };
        save(w->menuBar(), "menubar_" + QString(l.shot) + ".png");
        save(set, "menu_settings_" + QString(l.shot) + ".png");
        // Pressing L in the open Settings menu runs the language entry, which opens FrmLanguage
        // through its real opener. CloseAll clears it before the next language.
        QTest::keyClick(set, Qt::Key_L);
        ASSERT_EQ(openers.OpenDialogs().size(), 1u);
        EXPECT_EQ(openers.OpenDialogs().front()->objectName(), "FrmLanguage");
        openers.CloseAll();
        QApplication::processEvents();
    }
}

// Enter presses OK and Escape Cancel in the language dialog, in both
// languages; the keyboard picks the language.
TEST_F(MainWindowTest, LanguageDialogByKeyboard) {
    ActivateWindow();
    // Triggers the menu action and waits until the dialog is the active window, because key clicks
    // go to the focus widget. Returns nullptr if no dialog opened.
    auto open = [&] {
        Action(mainform::SetLanguage)->trigger();
        EXPECT_EQ(openers.OpenDialogs().size(), 1u);
        QDialog* dlg = openers.OpenDialogs().empty() ? nullptr : openers.OpenDialogs().front();
        if (dlg) {
            // The widgets' active window, which the focus follows.
            EXPECT_TRUE(QTest::qWaitFor([dlg] { return QApplication::activeWindow() == dlg; }));
        }
        return dlg;
    };
    QDialog* dlg = open();
    ASSERT_NE(dlg, nullptr);
    // The language combo box holds the focus as the dialog opens.
    EXPECT_EQ(QApplication::focusWidget(), dlg->findChild<QComboBox*>(language::List));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down changes the combo's choice, but Escape cancels, so LanguageIndex stays English.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(openers.OpenDialogs().empty());
    EXPECT_EQ(p.d.LanguageIndex, LangEnglish);

    dlg = open();
    ASSERT_NE(dlg, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down then Return picks the next language, Chinese, and confirms it. The menus are rebuilt in
    // Chinese at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(openers.OpenDialogs().empty());
    EXPECT_EQ(p.d.LanguageIndex, LangChinese);
    EXPECT_EQ(w->findChild<QMenu*>(mainform::FileMenu)->title(), QString::fromUtf8("文件(&F)"));

    dlg = open();
    ASSERT_NE(dlg, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // The keypad Enter also confirms: Up returns to English and the File title is back to "&File".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(openers.OpenDialogs().empty());
    EXPECT_EQ(p.d.LanguageIndex, LangEnglish);
    EXPECT_EQ(w->findChild<QMenu*>(mainform::FileMenu)->title(), "&File");
}

TEST_F(MainWindowTest, TheKeyboardStartsInTheChannelGrid) {
    ActivateWindow();
    TextGridView* g = w->grid(0);
    // On activation the focus lands on grid 0, which already has a current cell, so an arrow key
    // moves within it at once.
    EXPECT_EQ(QApplication::focusWidget(), g);
    ASSERT_TRUE(g->currentIndex().isValid());
    const int row = g->currentIndex().row();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(g->currentIndex().row(), row + 1);
    // Moving in the grid leaves the tree with no current item.
    EXPECT_EQ(w->tree()->currentItem(), nullptr);
}

TEST_F(MainWindowTest, ViewTogglesGiveTheRoomToThePanes) {
    QAction* tb = Action(mainform::ViewToolBar);
    QAction* sb = Action(mainform::ViewStatusBar);
    EXPECT_TRUE(tb->isChecked() && sb->isChecked());
    // The tree's rectangle in window coordinates, taken before the toggles and again after each
    // one.
    const QRect before(w->tree()->mapTo(w.get(), QPoint(0, 0)), w->tree()->size());
    tb->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(tb->isChecked());
    EXPECT_FALSE(Widget(mainform::ToolBar)->isVisible());
    const QRect noToolbar(w->tree()->mapTo(w.get(), QPoint(0, 0)), w->tree()->size());
    // With the tool bar hidden, the tree starts higher.
    EXPECT_LT(noToolbar.top(), before.top());
    sb->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->statusBar()->isVisible());
    const QRect noStatus(w->tree()->mapTo(w.get(), QPoint(0, 0)), w->tree()->size());
    // With the status bar hidden as well, the tree reaches lower.
    EXPECT_GT(noStatus.bottom(), noToolbar.bottom());
    // Triggering each action again turns both bars back on.
    tb->trigger();
    sb->trigger();
    EXPECT_TRUE(tb->isChecked() && Widget(mainform::ToolBar)->isVisible());
}

TEST_F(MainWindowTest, CommandsHideAnOpenEditor) {
    auto* text2 = w->findChild<QLineEdit*>(mainform::RadioBox);
    auto open = [&] {
        // The box is shown through the binder, the path the form uses to apply control state. The
        // assert makes each later check start from a visible editor.
        w->binder().Run([&] { w->form().C(mainform::RadioBox).visible = true; });
        ASSERT_FALSE(text2->isHidden());
    };
    open();
    // The channel edit command, the port command, a tree click and closing the window each hide
    // the editor.
    Action(mainform::EditChannel)->trigger();
    EXPECT_TRUE(text2->isHidden());
    open();
    Action(mainform::ToolPort)->trigger();
    EXPECT_TRUE(text2->isHidden());
    open();
    QTest::mouseClick(w->tree()->viewport(), Qt::LeftButton, {}, w->tree()->visualItemRect(Item("N3")).center());
    EXPECT_TRUE(text2->isHidden());
    EXPECT_TRUE(w->grid(2)->isVisible());
    // The hidden print entry still reaches its opener; an entry without one does nothing.
    Action(mainform::FilePrint)->trigger();
    Action(mainform::EditAlert)->trigger();
    // Only FrmPrintList was recorded, so triggering EditAlert reached none of the stub openers.
    EXPECT_EQ(asked, std::vector<std::string>{"FrmPrintList"});
    open();
    w->close();
    EXPECT_TRUE(text2->isHidden());
}

TEST_F(MainWindowTest, ClosePathMayKeepTheWindowOpen) {
    int asks = 0;
    // A save prompt that returns false vetoes the close. Both the window's close and File Exit
    // consult it, so it is called twice.
    w->form().closeSteps.AskSave = [&] { ++asks; return false; };
    w->close();
    EXPECT_TRUE(w->isVisible());
    Action(mainform::FileExit)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(asks, 2);
    // A vetoed close writes no placement.
    EXPECT_FALSE(QSettings("KEVRA_8R", "KEVRA_8R").contains("Settings/MainLeft"));
    w->form().closeSteps.AskSave = nullptr;
    // A dialog still open is closed before the program ends.
    Action(mainform::SetLanguage)->trigger();
    ASSERT_EQ(openers.OpenDialogs().size(), 1u);
    // QPointer becomes null if the dialog is deleted while the window closes, so the check below
    // accepts a dialog that is either deleted or merely hidden.
    QPointer<QDialog> dlg = openers.OpenDialogs().front();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->form().Closed());
    EXPECT_TRUE(!dlg || !dlg->isVisible());
    // A completed close saves the placement, including MainLeft.
    EXPECT_TRUE(QSettings("KEVRA_8R", "KEVRA_8R").contains("Settings/MainLeft"));
}

TEST_F(MainWindowTest, SplitterDragStopsAtItsLimits) {
    w->resize(900, 500);
    QApplication::processEvents();
    // Dragging to 0 stops at 30 twips. Dragging far right stops at half the window's frame width
    // in twips, within one twip of rounding.
    w->DragSplitterTo(0);
    EXPECT_EQ(w->SplitterPosition(), 30);
    w->DragSplitterTo(1e6);
    EXPECT_NEAR(w->SplitterPosition(), PixelsToTwipsX(w.get(), w->frameGeometry().width()) / 2, 1);
    // At the right-hand limit, grid 0 still ends inside the central widget.
    EXPECT_LE(w->grid(0)->geometry().right(), w->centralWidget()->width());
}

TEST_F(MainWindowTest, LanguageSwitchAndScreenshots) {
    Screenshot("frmMain_en");
    Action(mainform::SetLanguage)->trigger();
    ASSERT_EQ(openers.OpenDialogs().size(), 1u);
    QDialog* dlg = openers.OpenDialogs().front();
    auto* combo = dlg->findChild<QComboBox*>(language::List);
    // Row 1 is picked as a user would pick it; after OK, LanguageIndex is 2. Row 0 later gives 1,
    // so the stored index is the row plus one.
    emit combo->activated(1);
    QTest::mouseClick(dlg->findChild<QPushButton*>(kOKButton), Qt::LeftButton);
    EXPECT_EQ(p.d.LanguageIndex, 2);
    // Each widget is compared with the language table by text number, so the test does not depend
    // on the Chinese wording. The File title is text 1000 plus "(&F)".
    EXPECT_EQ(w->findChild<QMenu*>(mainform::FileMenu)->title().toStdString(), GetLanguageString(p.d, 1000) + "(&F)");
    EXPECT_EQ(Item("N4")->text(0).toStdString(), GetLanguageString(p.d, 5021));
    EXPECT_EQ(Action(mainform::ToolNew)->toolTip().toStdString(), GetLanguageString(p.d, 1001));
    EXPECT_EQ(w->findChild<QComboBox*>(mainform::DecodeCtcssList)->itemText(51).toStdString(),
              GetLanguageString(p.d, 4031));
    EXPECT_EQ(w->grid(0)->GridModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
              GetLanguageString(p.d, 1101));
    EXPECT_EQ(w->windowTitle().toStdString(), w->form().CaptionText());
    Screenshot("frmMain_zh");

    // The font of text 20 covers Simplified Chinese, and a Chinese label
    // renders differently from unassigned code points.
    const QString family = QString::fromStdString(GetLanguageString(p.d, 20));
    // writingSystems lists what the family supports. When it lacks Simplified Chinese, the family
    // name is printed with the failure.
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese)) << family.toStdString();
    // Draws the text in black on white, in the family at 14 points, and returns the image for a
    // pixel comparison.
    auto render = [&](const QString& text) {
        QImage img(200, 40, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        painter.setFont(QFont(family, 14));
        painter.setPen(Qt::black);
        painter.drawText(img.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
        return img;
    };
    const QString chinese = QString::fromStdString(GetLanguageString(p.d, 1000));
    QString unassigned;
    // Builds a string of the same length from consecutive code points starting at U+0378. The two
    // images differ only if the font draws the Chinese label differently from these.
    for (int i = 0; i < chinese.size(); ++i) unassigned += QChar(0x0378 + i);
    EXPECT_NE(render(chinese), render(unassigned));

    // Back to English; Cancel changes nothing.
    Action(mainform::SetLanguage)->trigger();
    dlg = openers.OpenDialogs().front();
    // OK with row 0 returns to English. Row 1 followed by Cancel then leaves LanguageIndex at 1
    // and closes the dialog.
    emit dlg->findChild<QComboBox*>(language::List)->activated(0);
    QTest::mouseClick(dlg->findChild<QPushButton*>(kOKButton), Qt::LeftButton);
    EXPECT_EQ(w->findChild<QMenu*>(mainform::FileMenu)->title(), "&File");
    Action(mainform::SetLanguage)->trigger();
    dlg = openers.OpenDialogs().front();
    emit dlg->findChild<QComboBox*>(language::List)->activated(1);
    QTest::mouseClick(dlg->findChild<QPushButton*>(kCancelButton), Qt::LeftButton);
    EXPECT_EQ(p.d.LanguageIndex, 1);
    EXPECT_TRUE(openers.OpenDialogs().empty());
}

// ---- window position ----

TEST(WindowPlacementTest, RoundTripDefaultsAndBadValues) {
    ClearPlacement();
    // ReadWindowPlacement returns these defaults when nothing is stored.
    const WindowPlacement def{0, 0, 15360, 11520};
    WindowPlacement p = ReadWindowPlacement(def);
    EXPECT_EQ(p.width, 15360);
    // A height of 6000.5 shows that fractional twips are stored and read back exactly.
    WriteWindowPlacement({120, 240, 9000, 6000.5});
    p = ReadWindowPlacement(def);
    EXPECT_EQ(p.left, 120);
    EXPECT_EQ(p.height, 6000.5);
    // A non-numeric MainTop reads back as the default's top, 0. The other keys are kept as
    // written, MainLeft as the text "120".
    QSettings("KEVRA_8R", "KEVRA_8R").setValue("Settings/MainTop", "abc");
    EXPECT_EQ(ReadWindowPlacement(def).top, 0);
    EXPECT_EQ(QSettings("KEVRA_8R", "KEVRA_8R").value("Settings/MainLeft").toString(), "120");
    ClearPlacement();
}

TEST(WindowPlacementTest, OffScreenComesBackAndMinimisedStoresNothing) {
    ClearPlacement();
    // Saved bounds far above and left of any screen.
    WriteWindowPlacement({-500000, -500000, 9000, 6000});
    test::StartedProgram p;
    DialogOpeners openers;
    {
        MainWindow w(p.d, openers);
        p.d.Ui.View = &w;
        w.Load();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Loading moves the window so it overlaps the primary screen's free area, yet keeps the
        // saved width of 9000 twips converted to pixels.
        EXPECT_TRUE(screen.intersects(QRect(w.pos(), w.size())));
        EXPECT_EQ(w.width(), TwipsToPixelsX(&w, 9000));
        w.show();
        // Written while the window is open. After the window is minimised and closed, left is
        // still 1, so that close stored nothing.
        WriteWindowPlacement({1, 2, 9000, 6000});
        w.showMinimized();
        w.close();
        // The view seam is restored before the stack window is destroyed at the closing brace.
        p.d.Ui.View = Seams().View;
    }
    EXPECT_EQ(ReadWindowPlacement({}).left, 1);
    ClearPlacement();
}

// The main window on its screen: read, shown, and closed (which saves its
// bounds) after `use`.
void OpenAndClose(const std::function<void(MainWindow&)>& use) {
    // Each call builds a fresh program and window, so successive calls act as separate program
    // starts sharing one settings store.
    test::StartedProgram p;
    DialogOpeners openers;
    MainWindow w(p.d, openers);
    p.d.Ui.View = &w;
    w.Load();
    w.show();
    QApplication::processEvents();
    use(w);
    w.close();
    // The seam is restored after close and before the window on the stack is destroyed.
    p.d.Ui.View = Seams().View;
}

// The screen's device pixels (the offscreen screen grabs at its own size).
QSize DevicePixels(QScreen* screen) { return screen->grabWindow(0).size(); }

// Bounds saved larger than the screen (at another scale) open within the
// screen's free area, and whole device pixels hold them; the next start
// finds the size saved as it was, unless the user resized the window.
TEST(WindowPlacementTest, SavedLargerThanTheScreenIsClampedAndKept) {
    ClearPlacement();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen->availableGeometry();
    const double dpr = screen->devicePixelRatio();
    const QSize device = DevicePixels(screen);
    WindowPlacement saved;
    // The first start only computes bounds in twips with the window's own conversions: 40 and 30
    // pixels into the free area, and twice its width and height.
    OpenAndClose([&](MainWindow& w) {
        saved = {PixelsToTwipsX(&w, avail.x() + 40), PixelsToTwipsY(&w, avail.y() + 30),
                 PixelsToTwipsX(&w, 2 * avail.width()), PixelsToTwipsY(&w, 2 * avail.height())};
    });
    // Written after that window has closed, so nothing else overwrites the oversized bounds before
    // the next start reads them.
    WriteWindowPlacement(saved);
    OpenAndClose([&](MainWindow& w) {
        const QRect frame = w.frameGeometry();
        EXPECT_TRUE(avail.contains(frame)) << frame.width() << "x" << frame.height();
        // It fills the free area; at a fractional scale a pixel is left for
        // the frame's rounded margins.
        const QSize usable = UsableArea(*screen).size();
        EXPECT_LE(frame.width(), usable.width());
        EXPECT_LE(frame.height(), usable.height());
        EXPECT_GE(frame.width(), usable.width() - 1);
        EXPECT_GE(frame.height(), usable.height() - 1);
        // Frame edges scaled by the device pixel ratio and rounded must stay within the grabbed
        // device size. For example, at ratio 1.5 an edge at 1279 gives 1918.5, which rounds to
        // 1919.
        EXPECT_LE(std::lround((frame.x() + frame.width()) * dpr), device.width());
        EXPECT_LE(std::lround((frame.y() + frame.height()) * dpr), device.height());
    });
    // The clamped size is not saved back: the oversized twips survive the close unchanged.
    EXPECT_EQ(ReadWindowPlacement({}).width, saved.width);
    EXPECT_EQ(ReadWindowPlacement({}).height, saved.height);
    // The user's own size is saved.
    double width = 0;
    OpenAndClose([&](MainWindow& w) {
        // Halving the window counts as the user's own resize, so its frame width in twips is what
        // close saves.
        w.resize(w.width() / 2, w.height() / 2);
        QApplication::processEvents();
        width = PixelsToTwipsX(&w, w.frameGeometry().width());
    });
    EXPECT_EQ(ReadWindowPlacement({}).width, width);
    ClearPlacement();
}

// What close saves: the size read at start while the window has the size it
// opened at, a pixel's rounding aside (a fractional scale), else its own;
// the position is always its own.
TEST(WindowPlacementTest, TheSizeReadIsSavedUnlessTheUserResized) {
    // The size read at start is larger than the screen; `now` is the window's current placement in
    // twips.
    const WindowPlacement read{600, 300, 30000, 18000};  // larger than the screen
    const WindowPlacement now{0, 0, 19170, 10560};
    // The pixel size the window had on opening, compared with its size at close.
    const QSize opened(1278, 704);
    struct Case {
        const char* name;
        QSize size;
        bool readKnown;
        double width, height;
    } cases[] = {
        {"Unchanged", opened, true, 30000, 18000},
        {"RoundedDownAPixel", {1277, 704}, true, 30000, 18000},
        {"RoundedUpAPixel", {1278, 705}, true, 30000, 18000},
        {"TwoPixelsIsTheUsers", {1276, 704}, true, now.width, now.height},
        {"Resized", {800, 600}, true, now.width, now.height},
        {"NothingRead", opened, false, now.width, now.height},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // std::optional(read) deduces an optional placement; nullopt stands for a start that read
        // nothing.
        const WindowPlacement p = PlacementToSave(now, c.size, c.readKnown ? std::optional(read) : std::nullopt, opened);
        EXPECT_EQ(p.left, now.left);
        EXPECT_EQ(p.top, now.top);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
    }
}

// A window saved as large as the screen's free area opens no larger than
// the screen, at a fractional scale too (whose pixel sizes are rounded).
TEST(WindowPlacementTest, AFullScreenSizeStaysWithinTheScreen) {
    ClearPlacement();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen->availableGeometry();
    const double dpr = screen->devicePixelRatio();
    const QSize device = DevicePixels(screen);
    OpenAndClose([&](MainWindow& w) {
        // The free area, converted to twips with this window's scale, is written while the first
        // window is open.
        WriteWindowPlacement({PixelsToTwipsX(&w, avail.x()), PixelsToTwipsY(&w, avail.y()),
                              PixelsToTwipsX(&w, avail.width()), PixelsToTwipsY(&w, avail.height())});
    });
    OpenAndClose([&](MainWindow& w) {
        const QRect frame = w.frameGeometry();
        EXPECT_LE(std::lround((frame.x() + frame.width()) * dpr), device.width()) << frame.width() << " at " << dpr;
        EXPECT_LE(std::lround((frame.y() + frame.height()) * dpr), device.height()) << frame.height() << " at " << dpr;
        // The width falls short of the usable width by at most one pixel.
        EXPECT_GE(frame.width(), UsableArea(*screen).width() - 1);  // by a pixel at most
    });
    ClearPlacement();
}

const test::ShellCase kShells[] = {
    {"FrmLanguage", [] {
         // The statics are built on the first call and kept until exit, so the program and the
         // call record outlive every dialog the lambda builds.
         static test::StartedProgram p;
         static MainWindowCalls main;
         return BuildFormDialog(std::make_unique<FrmLanguage>(p.d, main), nullptr, BuildFrmLanguage);
     }},
};
RP_SHELL_CONTROL_CHECK(MainWindowDialogs, kShells);

}  // namespace
}  // namespace rp
