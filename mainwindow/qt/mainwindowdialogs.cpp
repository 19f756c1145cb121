/*
 * Registers the language dialog and the about box with the program's dialog openers, each under
 * its form's name with the function that builds its shell.
 */
#include "mainwindow/qt/mainwindowdialogs.h"

#include "mainwindow/frmabout.h"
#include "mainwindow/frmlanguage.h"

namespace rp {

void RegisterMainWindowDialogs(DialogOpeners& openers) {
    openers.Register(FrmLanguage::kName, BuildFrmLanguage);
    openers.Register(FrmAbout::kName, BuildFrmAbout);
}

}  // namespace rp
