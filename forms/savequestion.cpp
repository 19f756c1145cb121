/*
 * Asks the save and overwrite questions through the notifier in d.Ui and turns the answer into a
 * result. The general AskSaveQuestion runs the caller's save only on Yes; the main-window overload
 * passes File > Save as that save.
 */
#include "forms/savequestion.h"

#include "core/datafiles.h"
#include "core/language.h"
#include "core/listutils.h"
#include "forms/mainwindowcalls.h"

namespace rp {

SaveAnswer AskSaveQuestion(AppData& d, const std::string& question,
                           const std::function<SaveOutcome()>& save) {
    if (!IsDataChanged(d)) return SaveAnswer::Unchanged;
    // Any answer other than Yes or No falls to the default and stops the caller.
    switch (d.Ui.Notify->Show(question, MsgIcon::Warning, MsgButtons::YesNoCancel, kAppTitle)) {
    case MsgAnswer::Yes:
        // An empty save function counts as a failed save, so Yes without one also stops the
        // caller.
        return (save && save() == SaveOutcome::Saved) ? SaveAnswer::Saved : SaveAnswer::Cancelled;
    case MsgAnswer::No:
        return SaveAnswer::Declined;
    default:
        return SaveAnswer::Cancelled;
    }
}

SaveAnswer AskSaveQuestion(AppData& d, MainWindowCalls& main, const std::string& question) {
    return AskSaveQuestion(d, question, [&main] { return main.mnuFileSave_Click(); });
}

bool AskOverwrite(AppData& d, const std::string& path) {
    const std::string q = "\"" + GetFileNameFromPath(path) + "\"" + LangText(d, d.Msg.MsgFileOverwrite);
    return d.Ui.Notify->Show(q, MsgIcon::Question, MsgButtons::OkCancel, kAppTitle) == MsgAnswer::Ok;
}

std::string SaveQuestionText(AppData& d) { return GetLanguageMsgString(d, "9001"); }

}  // namespace rp
