// What each menu entry of the main window does. The toolbar's buttons and
// the tree's command nodes run menu entries, so this table is the one place
// that decides it for all three.
#include <map>

#include "channels/frmbank.h"
#include "channels/frmchbatch.h"
#include "fivetone/frm5tone.h"
#include "forms/savequestion.h"
#include "mainwindow/frmlanguage.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/frmmaincontrols.h"
#include "printing/frmprintlist.h"
#include "settings/frmalert.h"
#include "settings/frmcommubook.h"
#include "settings/frmmodel.h"
#include "settings/frmoption.h"
#include "settings/frmscan.h"
#include "signalling/frm2tone.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmmsk.h"

namespace rp {

using namespace mainform;

// An entry does one of three things:
// - `dialog`: makes its dialog's form afresh and opens it over the window;
// - `own`: one of the window's own procedures;
// - `plugged`: runs the command that the file commands
//   (mainwindow/filecommands.cpp: New, Open, Save, Save As, Exit, Set >
//   Init, the about box) or the radio commands (mainwindow/radiomenu.cpp:
//   read, write, the information read, the port, test-data and password
//   dialogs) put into FrmMain::commands; with none plugged in, its `own`
//   procedure if it has one.
// An entry without a row does nothing (Help > Contents: there are no help
// files).
struct MenuEntryAction {
    bool plugged = false;
    std::unique_ptr<Form> (*dialog)(FrmMain&) = nullptr;
    void (*own)(FrmMain&) = nullptr;
};

namespace {

using Action = MenuEntryAction;
using DialogMaker = std::unique_ptr<Form> (*)(FrmMain&);

// A dialog whose form takes only the data.
template <class F>
std::unique_ptr<Form> Plain(FrmMain& m) {
    return std::make_unique<F>(m.d);
}

// The model dialog asks the main window's save question, whose Yes runs
// its File > Save.
std::unique_ptr<Form> ModelDialog(FrmMain& w) {
    return std::make_unique<FrmModel>(
        w.d, [&w] { return GoesOn(AskSaveQuestion(w.d, *w.dialogCalls, SaveQuestionText(w.d))); });
}

std::unique_ptr<Form> LanguageDialog(FrmMain& w) { return std::make_unique<FrmLanguage>(w.d, *w.dialogCalls); }

constexpr Action Plugged(void (*own)(FrmMain&) = nullptr) { return {true, nullptr, own}; }
constexpr Action Dialog(DialogMaker make) { return {false, make, nullptr}; }
constexpr Action Own(void (*own)(FrmMain&)) { return {false, nullptr, own}; }

}  // namespace

const MenuEntryAction* FrmMain::ActionOf(const std::string& entry) {
    // The MSK dialog refuses to show for a model without MSK; the book's
    // file choosers are the program's (d.Ui.Files).
    static const std::map<std::string, Action> actions = {
        {FileNew, Plugged()},
        {FileOpen, Plugged()},
        {FileSave, Plugged()},
        {FileSaveAs, Plugged()},
        {FilePrint, Dialog(Plain<FrmPrintList>)},
        {FileExit, Plugged([](FrmMain& m) {
             if (m.hooks.CloseWindow) m.hooks.CloseWindow();
         })},
        {ModelInfo, Dialog(ModelDialog)},
        // The grid's double-click on its current cell.
        {EditChannel, Own([](FrmMain& m) {
             m.ShowGridType(0, -1);
             m.MSFlexGrid1_DblClick(0);
         })},
        {EditOptions, Dialog(Plain<FrmOption>)},
        {EditBanks, Own([](FrmMain& m) {
             m.Open(std::make_unique<FrmBank>(m.d), [&m] {
                 if (m.d.ShowListType == ListMemory) m.ReShowListByData(m.d.ShowListType);
             });
         })},
        {ShowRadioList, Own([](FrmMain& m) { m.ShowGridType(2, -1); })},
        {ShowAirBandList, Own([](FrmMain& m) { m.ShowGridType(3, -1); })},
        {EditMsk, Dialog(Plain<FrmMSK>)},
        {EditDtmf, Dialog(Plain<FrmDTMF>)},
        {EditTwoTone, Dialog(Plain<Frm2Tone>)},
        {EditFiveTone, Dialog(Plain<Frm5Tone>)},
        {EditScan, Dialog(Plain<FrmScan>)},
        {EditAlert, Dialog(Plain<FrmAlert>)},
        {EditCommBook, Dialog(Plain<FrmCommuBook>)},
        {ReadInformation, Plugged()},
        {EditTestData, Plugged()},
        {ChannelBatch, Dialog(Plain<FrmCHBatch>)},
        {SetPort, Plugged()},
        {SetLanguage, Dialog(LanguageDialog)},
        {SetInit, Plugged()},
        {ProgramRead, Plugged()},
        {ProgramWrite, Plugged()},
        {ProgramPassWord, Plugged()},
        {ViewToolBar, Own([](FrmMain& m) { m.ToggleBar(ViewToolBar, ToolBar); })},
        {ViewStatusBar, Own([](FrmMain& m) { m.ToggleBar(ViewStatusBar, StatusBar); })},
        {HelpAbout, Plugged()},
    };
    auto it = actions.find(entry);
    return it == actions.end() ? nullptr : &it->second;
}

void FrmMain::Act(const std::string& name) {
    const MenuEntryAction* a = ActionOf(name);
    if (!a) return;
    if (a->plugged) {
        if (auto it = commands.find(name); it != commands.end() && it->second) {
            it->second();
            return;
        }
    }
    if (a->dialog) Open(a->dialog(*this));
    else if (a->own) a->own(*this);
}

}  // namespace rp
