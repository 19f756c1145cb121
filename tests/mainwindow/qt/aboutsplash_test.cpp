// The about box, the splash window and the file chooser on real widgets
// (offscreen).
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/language.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/mainfixture.h"
#include "mainwindow/qt/mainwindowdialogs.h"
#include "mainwindow/qt/frmsplashshell.h"
#include "platform/qtfilechooser.h"
#include "platform/qttranslations.h"
#include "shellchecktest.h"
#include "widgets/shellcheck.h"
#include "screenshots.h"

namespace rp {
namespace {

// Pending events are processed first so layout and painting finish before the capture. A failed
// save records a failure and the test goes on.
void Screenshot(QWidget* w, const QString& name) {
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*w, name));
}

// The function-local static builds one program on first call and keeps it for the whole run, so
// the FrmAbout made by the shell case below can keep using its d.
test::StartedProgram& ShellProgram() {
    static test::StartedProgram p;
    return p;
}

// Each entry pairs a form name with a builder that makes that dialog with no owner. The table is
// handed to RP_SHELL_CONTROL_CHECK under the name AboutShell.
const test::ShellCase kShells[] = {
    {"frmAbout", [] {
         return BuildFormDialog(std::make_unique<FrmAbout>(ShellProgram().d), nullptr, BuildFrmAbout);
     }},
};
RP_SHELL_CONTROL_CHECK(AboutShell, kShells);

// Each test gets a fresh program, opener registry and owner window. closed records that the close
// callback given to the opener has run.
class AboutBoxTest : public ::testing::Test {
protected:
    test::StartedProgram p;
    DialogOpeners openers;
    QWidget owner;
    bool closed = false;

    // Registers the main window's openers, shows an 800x600 owner and opens the about box over it.
    // It then waits until the box is the active window, so later key clicks reach it. The checks
    // here are EXPECTs and do not stop the test.
    QDialog* Open() {
        RegisterMainWindowDialogs(openers);
        owner.resize(800, 600);
        owner.show();
        QDialog* dlg = openers.Open(std::make_unique<FrmAbout>(p.d), &owner, [this] { closed = true; });
        EXPECT_NE(dlg, nullptr);
        QApplication::setActiveWindow(dlg);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
        return dlg;
    }
};

TEST_F(AboutBoxTest, ShowsItsTextsWithoutSystemInfo) {
    QDialog* dlg = Open();
    // Either form of modality is accepted.
    EXPECT_TRUE(dlg->isModal() || dlg->windowModality() != Qt::NonModal);
    EXPECT_EQ(dlg->windowTitle().toStdString(), "About");
    EXPECT_EQ(dlg->findChild<QLabel*>(about::Title)->text().toStdString(), "KEVRA_8R");
    const ProgramVersion v = BuildVersion();
    // The label is built from BuildVersion's three parts: major 1, minor 2, revision 3 gives
    // "Version 1.2.3".
    EXPECT_EQ(dlg->findChild<QLabel*>(about::Version)->text().toStdString(),
              "Version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision));
    EXPECT_FALSE(dlg->findChild<QLabel*>(about::Icon)->pixmap().isNull());
    // Centred on its owner.
    EXPECT_LE((dlg->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 4);
    Screenshot(dlg, "frmAbout");
    EXPECT_FALSE(dlg->findChild<QPushButton*>(about::SysInfo)->isVisible());  // no such tool here
    QTest::mouseClick(dlg->findChild<QPushButton*>(about::OK), Qt::LeftButton);
    // Events are drained so the close work started by the click has run before closed is read.
    QApplication::processEvents();
    EXPECT_TRUE(closed);
}

TEST_F(AboutBoxTest, EscapeAndEnterClose) {
    // For each key, closed is reset and a fresh dialog is opened, so a pass on Escape cannot carry
    // over to Return.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        closed = false;
        QDialog* dlg = Open();
        // The key goes to the focus widget when there is one, else to the dialog itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dlg, key);
        QApplication::processEvents();
        EXPECT_TRUE(closed) << key;
        // Closing by key left nothing in p.notes.shown.
        EXPECT_TRUE(p.notes.shown.empty());
    }
}

TEST_F(AboutBoxTest, ChineseTexts) {
    // Index 2 is set before Open, so the dialog is built in the language whose texts are checked
    // below.
    SetLanguageIndex(p.d, 2);
    QDialog* dlg = Open();
    EXPECT_EQ(dlg->windowTitle().toStdString(), "关于");
    EXPECT_EQ(dlg->findChild<QPushButton*>(about::OK)->text().toStdString(), "确定");
    EXPECT_FALSE(dlg->findChild<QPushButton*>(about::SysInfo)->isVisible());
    Screenshot(dlg, "frmAbout-chinese");
    // Escape closes the dialog before the fixture is torn down.
    QTest::keyClick(dlg, Qt::Key_Escape);
}

// ---- the splash window ----

class SplashTest : public ::testing::Test {
protected:
    test::StartedProgram p;
    // Counts calls of the callback handed to SplashWindow, so a test can tell whether it ran
    // exactly once.
    int mainShown = 0;

    void CopyPicture(const char* name) {
        // Copies a picture from the build's bin folder into the program's temporary folder.
        // copy_file throws if the source is missing or the target already exists.
        std::filesystem::copy_file(std::string(RP_BINARY_DIR) + "/bin/" + name, p.tmp / name);
    }
};

TEST_F(SplashTest, ChineseLanguageShowsTheChinesePicture) {
    CopyPicture("StartC.jpg");
    SetLanguageIndex(p.d, 2);
    // Created with new and not deleted here. The QPointer tests below show the window is destroyed
    // once it has finished.
    auto* s = new SplashWindow(p.d, [this] { ++mainShown; });
    s->show();
    EXPECT_TRUE(s->HasPicture());
    // The window takes the picture's own size, so the expected size comes from loading the same
    // copied file.
    EXPECT_EQ(s->size(), QPixmap(QString::fromStdString(p.tmp / "StartC.jpg")).size());
    EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window must be centred on the primary screen to within 2 pixels.
    EXPECT_LE((s->geometry().center() - screen.center()).manhattanLength(), 2);
    Screenshot(s, "frmSplash-chinese");
    s->close();
}

TEST_F(SplashTest, MissingPictureStillShowsTheSplash) {
    CopyPicture("StartC.jpg");  // only the Chinese one: English finds none
    // The QPointer becomes null when the window is destroyed, which is how the wait below sees the
    // timer close it.
    QPointer<SplashWindow> s = new SplashWindow(p.d, [this] { ++mainShown; });
    s->show();
    QApplication::processEvents();
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->HasPicture());
    Screenshot(s, "frmSplash-nopicture");
    // The timer still closes it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.isNull(); }, 4000));
    // The callback ran once, through the timer alone.
    EXPECT_EQ(mainShown, 1);
}

TEST_F(SplashTest, ClickBeforeTheTimerShowsTheMainWindowOnce) {
    CopyPicture("StartE.jpg");
    QPointer<SplashWindow> s = new SplashWindow(p.d, [this] { ++mainShown; });
    s->show();
    EXPECT_TRUE(s->HasPicture());
    Screenshot(s, "frmSplash");
    // A click on the logo label runs the callback at once, without waiting for kSplashMs.
    QTest::mouseClick(s->findChild<QLabel*>(splash::Logo), Qt::LeftButton);
    EXPECT_EQ(mainShown, 1);
    QTest::qWait(kSplashMs + 300);  // past the time the timer would have fired
    EXPECT_EQ(mainShown, 1);
    // The click also destroyed the window.
    EXPECT_TRUE(s.isNull());
}

// ---- the file chooser ----

// Answers the next file chooser by typing `name` and pressing its accept
// button, or cancels it; reports whether a chooser came and what it showed.
struct ChooserScript {
    // An empty name, the default, makes the script cancel.
    explicit ChooserScript(QString n = {}) : name(std::move(n)) {}
    QString name;  // empty: cancel
    bool came = false;
    QString filterShown, nameShown, folderShown;
    // Arm must be called before the blocking ChooseSave or ChooseOpen, so that its 50 ms timer
    // fires inside the dialog's own event loop. If no QFileDialog is the active modal widget by
    // then, nothing is recorded and came stays false.
    void Arm() {
        QTimer::singleShot(50, [this] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            came = true;
            filterShown = dlg->selectedNameFilter();
            folderShown = dlg->directory().absolutePath();
            // The name is read before any typing, so it holds the chooser's starting file name.
            if (auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit")) nameShown = edit->text();
            if (name.isEmpty()) {
                dlg->reject();
                return;
            }
            auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
            if (!edit) return;
            edit->setText(name);
            // Return in the name edit accepts the dialog, as the accept button would.
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
};

TEST(QtFileChooserTest, SaveAddsNoSuffixAndAsksNothingOverAnExistingFile) {
    test::TempFolder tmp;
    test::WriteFile(tmp / "radio.dat", "x");
    QtFileChooser chooser;
    ChooserScript script{"radio"};
    script.Arm();
    // From the start path tmp/new.dat the dialog shows the folder tmp and the name new.dat, as
    // checked below. Typing "radio" comes back as tmp/radio, with no .dat added.
    const auto chosen = chooser.ChooseSave({"Data File (*.dat)", tmp / "new.dat", ""});
    EXPECT_TRUE(script.came);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, tmp / "radio");
    EXPECT_EQ(script.filterShown.toStdString(), "Data File (*.dat)");
    EXPECT_EQ(script.nameShown.toStdString(), "new.dat");
    // The folder is compared to the canonical path, so a temporary folder reached through a link
    // still matches.
    EXPECT_EQ(script.folderShown.toStdString(), std::filesystem::canonical(tmp.path()).string());

    ChooserScript over{"radio.dat"};  // an existing file: no overwrite box of its own
    over.Arm();
    // The script answers only one dialog, so this call returns only if no second question follows
    // the choice of an existing file.
    EXPECT_EQ(chooser.ChooseSave({"Data File (*.dat)", tmp / "new.dat", ""}), std::optional<std::string>(tmp / "radio.dat"));

    ChooserScript cancel;
    cancel.Arm();
    // Cancelling gives nullopt; a bare folder is also accepted as the starting path.
    EXPECT_EQ(chooser.ChooseSave({"Data File (*.dat)", tmp.path(), ""}), std::nullopt);
    EXPECT_TRUE(cancel.came);
}

// Both choosers open wide enough to show their Size, Type and Date columns
// whole, each within the view, the file's date not cut, in both languages.
TEST(QtFileChooserTest, OpensShowingTheSizeTypeAndDateColumns) {
    test::TempFolder tmp;
    test::WriteFile(tmp / "radio.dat", "x");
    QtFileChooser chooser;
    QtTranslations qtTexts;
    // Four runs: open and save, each in English and in Chinese. QtTranslations is told of each
    // language before its chooser opens.
    for (auto [language, save] : {std::pair{LangEnglish, false}, {LangEnglish, true}, {LangChinese, false},
                                  {LangChinese, true}}) {
        SCOPED_TRACE(std::string(save ? "save" : "open") + " in language " + std::to_string(language));
        qtTexts.LanguageChanged(language);
        const QString shot = QString(save ? "SaveFileChooser" : "OpenFileChooser") + (language == LangChinese ? "_zh" : "");
        bool came = false;
        std::vector<std::string> cut;
        // The check runs inside the modal dialog. Its references to came and cut stay valid
        // because the chooser call below blocks until the reject.
        QTimer::singleShot(50, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            came = true;
            auto* view = dlg->findChild<QTreeView*>("treeView");
            auto* model = dlg->findChild<QFileSystemModel*>();
            if (!view || !model) {
                cut.push_back("no detail view");
                dlg->reject();
                return;
            }
            // The folder is read in the background.
            if (!QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) > 0; }, 3000))
                cut.push_back("the folder was not read");
            QApplication::processEvents();
            const QHeaderView* header = view->header();
            const int room = view->viewport()->width();
            // Column 0 is skipped. Every other column must end inside the viewport and be no
            // narrower than its size hint. A failure adds a line such as "Size ends at 620 of 600"
            // to cut.
            for (int column = 1; column < header->count(); ++column) {
                const std::string name = header->model()->headerData(column, Qt::Horizontal).toString().toStdString();
                const int end = header->sectionViewportPosition(column) + header->sectionSize(column);
                if (end > room) cut.push_back(name + " ends at " + std::to_string(end) + " of " + std::to_string(room));
                // The call goes through QAbstractItemView because QTreeView declares its own
                // sizeHintForColumn as protected.
                const int need = static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column);
                if (header->sectionSize(column) < need)
                    cut.push_back(name + " is " + std::to_string(header->sectionSize(column)) + " for " +
                                  std::to_string(need));
            }
            Screenshot(dlg, shot);
            dlg->reject();
        });
        const FileChooserRequest request{"Data File (*.dat)", tmp / "radio.dat", ""};
        // Every run ends in a reject, so both calls return nullopt.
        EXPECT_EQ(save ? chooser.ChooseSave(request) : chooser.ChooseOpen(request), std::nullopt);
        EXPECT_TRUE(came);
        EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    }
}

// Widened as they show, both choosers still open centred over the window
// they serve, as an unwidened dialog does.
TEST(QtFileChooserTest, OpensCentredOverItsWindow) {
    test::TempFolder tmp;
    QtFileChooser chooser;
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        QWidget owner;  // the chooser's parent, as the active window
        // The owner is placed off the screen's centre, so a chooser that is only centred on the
        // screen would fail the check.
        owner.setGeometry(100, 150, 600, 400);  // off the screen's centre
        owner.show();
        QApplication::setActiveWindow(&owner);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
        QRect shown;
        QTimer::singleShot(50, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            shown = dlg->frameGeometry();
            dlg->reject();
        });
        const FileChooserRequest request{"Data File (*.dat)", tmp.path(), ""};
        EXPECT_EQ(save ? chooser.ChooseSave(request) : chooser.ChooseOpen(request), std::nullopt);
        // This stops the test if the timer found no dialog, since shown would then still be empty.
        ASSERT_FALSE(shown.isNull());
        EXPECT_LE((shown.center() - owner.frameGeometry().center()).manhattanLength(), 4)
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    }
}

TEST(QtFileChooserTest, OpenChoosesAnExistingFile) {
    test::TempFolder tmp;
    test::WriteFile(tmp / "radio.dat", "x");
    QtFileChooser chooser;
    ChooserScript script{"radio.dat"};
    script.Arm();
    // The starting name radio.dat is shown in the name edit, and typing the same name returns its
    // full path.
    EXPECT_EQ(chooser.ChooseOpen({"Data File (*.dat)", tmp / "radio.dat", ""}),
              std::optional<std::string>(tmp / "radio.dat"));
    EXPECT_EQ(script.nameShown.toStdString(), "radio.dat");
}

}  // namespace
}  // namespace rp
