/*
 * Carries out the main window's file commands on the shared AppData. Each command first returns
 * while a transfer runs, asks the save question where data could be lost, then calls NewDataFile,
 * OpenDataFile or SaveDataFile. Attach must run before the menu, toolbar or close path can reach
 * any command. Save hands untitled data to Save As, and both check the targets before the
 * overwrite question. The path last chosen and the home folder decide where the choosers start.
 */
#include "mainwindow/filecommands.h"

#include <cstdlib>
#include <filesystem>

#include "core/datafiles.h"
#include "core/language.h"
#include "core/listutils.h"
#include "mainwindow/frmabout.h"

namespace rp {

namespace {

// ForceFactoryFres while Set > Init runs New, reset on every way out.
class ForceFactoryScope {
public:
    // Sets the flag for the scope's lifetime, so New skips the clearing question and the flag is
    // cleared again on every return path.
    explicit ForceFactoryScope(AppData& d) : d_(d) { d_.ForceFactoryFres = true; }
    ~ForceFactoryScope() { d_.ForceFactoryFres = false; }
    ForceFactoryScope(const ForceFactoryScope&) = delete;
    ForceFactoryScope& operator=(const ForceFactoryScope&) = delete;

private:
    AppData& d_;
};

// Folder part of a '/'-separated path: '' without a slash, '/' for a file at the root. Example:
// '/a/b.dat' gives '/a', and '/b.dat' gives '/'.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

FileCommands::FileCommands(AppData& d, FrmMain& main) : d_(d), main_(main) {}

// The lambdas capture this, so this object must outlive the main window's use of them.
void FileCommands::Attach() {
    main_.commands[mainform::FileNew] = [this] { mnuFileNew_Click(); };
    main_.commands[mainform::FileOpen] = [this] { mnuFileOpen_Click(); };
    main_.commands[mainform::FileSave] = [this] { mnuFileSave_Click(); };
    main_.commands[mainform::FileSaveAs] = [this] { mnuFileSaveAs_Click(); };
    main_.commands[mainform::FileExit] = [this] { mnuFileExit_Click(); };
    main_.commands[mainform::SetInit] = [this] { MnuSetInit_Click(); };
    main_.commands[mainform::HelpAbout] = [this] { MnuHelpAbout_Click(); };
    main_.fileSave = [this] { return mnuFileSave_Click(); };
    main_.closeSteps.AskSave = [this] { return QueryCloseSave(); };
}

// ---- names ----

std::string FileCommands::WithDataExtension(const std::string& path) {
    // Only the file-name part is checked, so a dot in a folder name does not count: 'dir.x/data'
    // becomes 'dir.x/data.dat'.
    if (GetFileNameFromPath(path).find('.') != std::string::npos) return path;
    return path + ".dat";
}

std::string FileCommands::SaveAsStartPath(const std::string& dataFilePath, const std::string& lastChosen,
                                          const std::string& home) {
    // Example: with lastChosen '/home/u/a.dat' and the bare name 'new.dat', the result is
    // '/home/u/new.dat'. A lastChosen at the root gives '/new.dat'. With no folder and no home,
    // 'new.dat' stays alone.
    if (dataFilePath.find('/') != std::string::npos) return dataFilePath;
    std::string folder = FolderOf(lastChosen);
    if (folder.empty()) folder = home;
    if (folder.empty()) return dataFilePath;
    return (folder == "/" ? "" : folder) + "/" + dataFilePath;
}

std::string FileCommands::Home() const {
    if (!homeFolder.empty()) return homeFolder;
    // An unset $HOME gives '', which then goes to the chooser as the start path.
    const char* h = std::getenv("HOME");
    return h ? h : "";
}

// ---- the commands ----

void FileCommands::mnuFileNew_Click() {
    if (Busy()) return;
    // The question may save first; a declined or failed save stops New. Under Set > Init the
    // clearing question is skipped.
    if (!GoesOn(AskSaveQuestion(d_, SaveQuestionText(d_), [this] { return Save(); }))) return;
    if (!d_.ForceFactoryFres &&
        d_.Ui.Notify->Show(LangText(d_, d_.Msg.MsgAllDataCleared), MsgIcon::Warning, MsgButtons::OkCancel,
                           kAppTitle) != MsgAnswer::Ok)
        return;
    NewDataFile(d_);
}

void FileCommands::MnuSetInit_Click() {
    if (Busy()) return;
    ForceFactoryScope force(d_);
    mnuFileNew_Click();
}

void FileCommands::mnuFileOpen_Click() {
    if (Busy()) return;
    if (!GoesOn(AskSaveQuestion(d_, LangText(d_, d_.Msg.MsgFileModified), [this] { return Save(); }))) return;
    OpenFileByDialog();
}

// Cancelling the chooser returns false and keeps lastChosenPath. A chosen path is remembered even
// when the file is then refused.
bool FileCommands::OpenFileByDialog() {
    FileChooserRequest r;
    r.filter = main_.FileFilter();
    r.startPath = lastChosenPath.empty() ? Home() : lastChosenPath;
    const auto chosen = d_.Ui.Files->ChooseOpen(r);
    if (!chosen) return false;
    lastChosenPath = *chosen;
    // A refused file changes nothing, DataFilePath included.
    return OpenDataFile(d_, *chosen);
}

SaveOutcome FileCommands::mnuFileSave_Click() {
    if (Busy()) return SaveOutcome::Cancelled;
    return Save();
}

SaveOutcome FileCommands::Save() {
    // Untitled data always go through Save As and its chooser.
    if (d_.IsUntitled) return mnuFileSaveAs_Click();
    // What stands where the files go is checked first: a save that cannot
    // be made is told, never asked about.
    if (!CheckDataSetTargets(d_, d_.DataFilePath)) return SaveOutcome::Failed;
    if (!AskOverwrite(d_, d_.DataFilePath)) return SaveOutcome::Cancelled;
    return SaveCurrentFile() ? SaveOutcome::Saved : SaveOutcome::Failed;
}

SaveOutcome FileCommands::mnuFileSaveAs_Click() {
    if (Busy()) return SaveOutcome::Cancelled;
    FileChooserRequest r;
    r.filter = main_.FileFilter();
    r.startPath = SaveAsStartPath(d_.DataFilePath, lastChosenPath, Home());
    const auto chosen = d_.Ui.Files->ChooseSave(r);
    if (!chosen) return SaveOutcome::Cancelled;
    const std::string path = WithDataExtension(*chosen);
    // Remembered before the checks, so a failed or cancelled save still sets where the next
    // chooser starts.
    lastChosenPath = path;
    if (!CheckDataSetTargets(d_, path)) return SaveOutcome::Failed;
    std::error_code ec;
    // The overwrite question comes only when the path exists. An error from exists counts as not
    // existing.
    if (std::filesystem::exists(path, ec) && !AskOverwrite(d_, path)) return SaveOutcome::Cancelled;
    if (!SaveCurrentFile(path)) return SaveOutcome::Failed;
    // The caption is refreshed because the path now shows as the data file.
    main_.State().caption = main_.CaptionText();
    return SaveOutcome::Saved;
}

bool FileCommands::SaveCurrentFile() { return SaveDataFile(d_); }

bool FileCommands::SaveCurrentFile(const std::string& path) { return SaveDataFile(d_, path); }

void FileCommands::mnuFileExit_Click() {
    if (Busy()) return;
    if (main_.hooks.CloseWindow) main_.hooks.CloseWindow();
}

void FileCommands::MnuHelpAbout_Click() {
    if (Busy()) return;
    main_.Open(std::make_unique<FrmAbout>(d_));
}

// Asks the same question as New, with the save as its yes-action; GoesOn turns the answer into
// whether closing goes on.
bool FileCommands::QueryCloseSave() {
    return GoesOn(AskSaveQuestion(d_, SaveQuestionText(d_), [this] { return Save(); }));
}

}  // namespace rp
