#pragma once
// The settings dialogs' shells: each lays out and binds its form's dialog;
// the main window makes the forms and opens them.
#include "widgets/dialoghost.h"

namespace rp {

// Registers FrmOption, FrmAlert, FrmScan, FrmEMG, FrmModel, FrmInit and
// FrmCommuBook.
void RegisterSettingsDialogs(DialogOpeners& openers);

// The optional-functions dialog (Edit > Options and the tree node "N4").
void BuildFrmOption(FormDialog& dlg);
void BuildFrmAlert(FormDialog& dlg);
void BuildFrmScan(FormDialog& dlg);
void BuildFrmEMG(FormDialog& dlg);
void BuildFrmModel(FormDialog& dlg);
void BuildFrmInit(FormDialog& dlg);
void BuildFrmCommuBook(FormDialog& dlg);

}  // namespace rp
