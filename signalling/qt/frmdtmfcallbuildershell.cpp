// The DTMF special-call builder: layout only.
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "signalling/frmdtmfcallbuilder.h"
#include "signalling/frmdtmfcallbuildercontrols.h"
#include "signalling/qt/signallingdialogs.h"
#include "widgets/shellparts.h"
#include "widgets/twips.h"

namespace rp {

// Lays out the builder. A top row holds the call-type caption and list, with the list at least
// 1400 twips wide and taking spare width. Below it the frame holds the called-ID caption and box,
// then OK and Cancel sit on the right. The binder is set up last, with Enter moving the focus as
// Tab does.
void BuildFrmDTMFCallBuilder(FormDialog& shell) {
    auto* dlg = &shell;
    auto* kind = new QHBoxLayout;
    kind->addWidget(SideLabel(dlg, dtmfcallbuilder::CallTypeCaption));
    auto* combo = Named<QComboBox>(dlg, dtmfcallbuilder::CallType);
    combo->setMinimumWidth(TwipsToPixelsX(dlg, 1400));
    kind->addWidget(combo, 1);
    auto* frame = Named<QGroupBox>(dlg, dtmfcallbuilder::TargetFrame);
    auto* target = new QHBoxLayout(frame);
    target->addWidget(SideLabel(frame, dtmfcallbuilder::TargetCaption));
    target->addWidget(Named<QLineEdit>(frame, dtmfcallbuilder::Target), 1);
    auto* top = new QVBoxLayout(dlg);
    top->addLayout(kind);
    top->addWidget(frame);
    top->addLayout(RightRow({Named<QPushButton>(dlg, kOKButton),
                             Named<QPushButton>(dlg, kCancelButton)}));
    FormBinder& b = dlg->Bind();
    b.SetEnterAsTab(true);
    b.StandBackFor({kCancelButton});
}

}  // namespace rp
