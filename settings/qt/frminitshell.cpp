// The factory-frequencies dialog: the check box, OK and Cancel below.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/frminit.h"
#include "settings/frminitcontrols.h"
#include "settings/qt/settingsdialogs.h"
#include "settings/qt/shellparts.h"

namespace rp {

void BuildFrmInit(FormDialog& shell) {
    auto* dlg = &shell;
    auto* top = new QVBoxLayout(dlg);
    // The single check box carries the name init::KeepFactory; this builder never sets its
    // caption.
    auto* check = new QCheckBox(dlg);
    check->setObjectName(init::KeepFactory);
    top->addWidget(check);
    top->addLayout(RightRow({NamedButton(dlg, kOKButton), NamedButton(dlg, kCancelButton)}));
    // SetFixedSize makes the dialog take the layout's size, so it cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);
    dlg->Bind();
}

}  // namespace rp
