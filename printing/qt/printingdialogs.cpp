/*
 * Registers the print-item dialog's builder, passing each opened dialog the given hooks.
 */
#include "printing/qt/printingdialogs.h"

#include "printing/frmprintlist.h"

namespace rp {

void RegisterPrintingDialogs(DialogOpeners& openers, PrintingDialogHooks hooks) {
    openers.Register(FrmPrintList::kName, [hooks](FormDialog& dlg) { BuildFrmPrintList(dlg, hooks); });
}

}  // namespace rp
