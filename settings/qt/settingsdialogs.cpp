/*
 * Maps each settings form's name to the function that lays out its dialog, so the opener can build
 * a form's window from that name alone.
 */
#include "settings/qt/settingsdialogs.h"

#include "settings/frmalert.h"
#include "settings/frmcommubook.h"
#include "settings/frmemg.h"
#include "settings/frminit.h"
#include "settings/frmmodel.h"
#include "settings/frmoption.h"
#include "settings/frmscan.h"

namespace rp {

// Seven entries, one per form, each keyed by the form class's kName; a form opened under any other
// name finds no builder here.
void RegisterSettingsDialogs(DialogOpeners& openers) {
    openers.Register(FrmOption::kName, BuildFrmOption);
    openers.Register(FrmAlert::kName, BuildFrmAlert);
    openers.Register(FrmScan::kName, BuildFrmScan);
    openers.Register(FrmEMG::kName, BuildFrmEMG);
    openers.Register(FrmModel::kName, BuildFrmModel);
    openers.Register(FrmInit::kName, BuildFrmInit);
    openers.Register(FrmCommuBook::kName, BuildFrmCommuBook);
}

}  // namespace rp
