/*
 * Registers each five-tone dialog's layout function under its form's kName, so each dialog can be
 * opened by that name.
 */
#include "fivetone/qt/fivetonedialogs.h"

#include "fivetone/frmcallbuilder.h"
#include "fivetone/frm5tone.h"
#include "fivetone/frm5tonedefts.h"

namespace rp {

void RegisterFiveToneDialogs(DialogOpeners& openers) {
    openers.Register(Frm5Tone::kName, BuildFrm5Tone);
    openers.Register(FrmCallBuilder::kName, BuildFrmCallBuilder);
    openers.Register(Frm5ToneDefTS::kName, BuildFrm5ToneDefTS);
}

}  // namespace rp
