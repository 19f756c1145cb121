#pragma once
// The forms of the dialogs the main window opens, made as their openers make
// them, and the dialogs a dialog opens over itself, for the tests that go
// through every dialog.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "channels/frmbank.h"
#include "channels/frmchbatch.h"
#include "channels/frmchedit.h"
#include "core/appdata.h"
#include "fivetone/frm5tone.h"
#include "fivetone/frm5tonecontrols.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/frmlanguage.h"
#include "mainwindow/qt/frmmainshell.h"
#include "printing/frmprintlist.h"
#include "radio/frmcomset.h"
#include "radio/frmpassword.h"
#include "radio/frmtestdata.h"
#include "settings/frmalert.h"
#include "settings/frmcommubook.h"
#include "settings/frmemg.h"
#include "settings/frminit.h"
#include "settings/frmmodel.h"
#include "settings/frmoption.h"
#include "settings/frmscan.h"
#include "signalling/frm2tone.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmdtmfcontrols.h"
#include "signalling/frmmsk.h"

namespace rp::test {

// The form of dialog `name` as the main window makes it; null for a dialog
// the main window does not open itself.
inline std::unique_ptr<Form> MakeDialogForm(const std::string& name, AppData& d, MainWindow& w,
                                            PortListProvider& ports) {
    const std::map<std::string, std::function<std::unique_ptr<Form>()>> forms = {
        {"Frm2Tone", [&] { return std::make_unique<Frm2Tone>(d); }},
        {"Frm5Tone", [&] { return std::make_unique<Frm5Tone>(d); }},
        {"FrmAlert", [&] { return std::make_unique<FrmAlert>(d); }},
        {"FrmBank", [&] { return std::make_unique<FrmBank>(d); }},
        {"FrmCHBatch", [&] { return std::make_unique<FrmCHBatch>(d); }},
        {"FrmCHEdit", [&] { return std::make_unique<FrmCHEdit>(d, w); }},
        {"FrmComSet", [&] { return std::make_unique<FrmComSet>(d, ports); }},
        {"FrmCommuBook", [&] { return std::make_unique<FrmCommuBook>(d); }},
        {"FrmDTMF", [&] { return std::make_unique<FrmDTMF>(d); }},
        {"FrmEMG", [&] { return std::make_unique<FrmEMG>(d); }},
        {"FrmInit", [&] { return std::make_unique<FrmInit>(d); }},
        {"FrmLanguage", [&] { return std::make_unique<FrmLanguage>(d, w); }},
        {"FrmMSK", [&] { return std::make_unique<FrmMSK>(d); }},
        {"FrmModel", [&] { return std::make_unique<FrmModel>(d); }},
        {"FrmOption", [&] { return std::make_unique<FrmOption>(d); }},
        {"FrmPassWord", [&] { return std::make_unique<FrmPassWord>(d); }},
        {"FrmPrintList", [&] { return std::make_unique<FrmPrintList>(d); }},
        {"FrmScan", [&] { return std::make_unique<FrmScan>(d); }},
        {"FrmTestData", [&] { return std::make_unique<FrmTestData>(d); }},
        {"frmAbout", [&] { return std::make_unique<FrmAbout>(d); }},
    };
    auto it = forms.find(name);
    return it == forms.end() ? nullptr : it->second();
}

// A dialog another dialog opens over itself, by the button that opens it.
struct OwnedDialog {
    const char* name;
    const char* owner;
    const char* button;
};
inline constexpr OwnedDialog kOwnedDialogs[] = {
    {"FrmCallBuilder", "Frm5Tone", fivetone::SpecialCallButton},
    {"Frm5ToneDefTS", "Frm5Tone", fivetone::UserTonesButton},
    {"FrmDTMFCallBuilder", "FrmDTMF", dtmf::SpecialButton},
};

}  // namespace rp::test
