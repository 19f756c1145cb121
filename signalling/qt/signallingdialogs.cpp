/*
 * Maps each signalling dialog's form name to the function that lays out and binds that dialog, so
 * the openers can build it by name.
 */
#include "signalling/qt/signallingdialogs.h"

#include "signalling/frmdtmfcallbuilder.h"
#include "signalling/frm2tone.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmmsk.h"

namespace rp {

void RegisterSignallingDialogs(DialogOpeners& openers) {
    openers.Register(FrmDTMF::kName, BuildFrmDTMF);
    openers.Register(FrmDTMFCallBuilder::kName, BuildFrmDTMFCallBuilder);
    openers.Register(Frm2Tone::kName, BuildFrm2Tone);
    openers.Register(FrmMSK::kName, BuildFrmMSK);
}

}  // namespace rp
