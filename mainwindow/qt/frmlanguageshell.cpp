/*
 * Builds the language dialog: a prompt label and a combo box, each spanning two columns, sit above
 * OK and Cancel side by side. Every widget is given an object name before Bind runs.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "mainwindow/frmlanguage.h"
#include "mainwindow/qt/mainwindowdialogs.h"

namespace rp {

void BuildFrmLanguage(FormDialog& shell) {
    auto* dlg = &shell;
    auto* lay = new QGridLayout(dlg);
    auto* label = new QLabel(dlg);
    label->setObjectName(language::Prompt);
    auto* combo = new QComboBox(dlg);
    combo->setObjectName(language::List);
    // This 180-pixel floor on the combo also sets the narrowest the dialog can become.
    combo->setMinimumWidth(180);
    auto* ok = new QPushButton(dlg);
    ok->setObjectName(kOKButton);
    auto* cancel = new QPushButton(dlg);
    cancel->setObjectName(kCancelButton);
    lay->addWidget(label, 0, 0, 1, 2);
    lay->addWidget(combo, 1, 0, 1, 2);
    lay->addWidget(ok, 2, 0);
    lay->addWidget(cancel, 2, 1);
    dlg->Bind().StandBackFor({kCancelButton});
    // Enter anywhere but on Cancel presses OK (Escape presses Cancel).
    ok->setDefault(true);
}

}  // namespace rp
