/*
 * Registers each channels dialog's shell builder with the openers under its form's kName, so
 * opening that name lays out and binds the dialog.
 */
#include "channels/qt/channelsdialogs.h"

#include "channels/frmbank.h"
#include "channels/frmchbatch.h"
#include "channels/frmchedit.h"

namespace rp {

void RegisterChannelsDialogs(DialogOpeners& openers) {
    openers.Register(FrmCHEdit::kName, BuildFrmCHEdit);
    openers.Register(FrmBank::kName, BuildFrmBank);
    openers.Register(FrmCHBatch::kName, BuildFrmCHBatch);
}

}  // namespace rp
