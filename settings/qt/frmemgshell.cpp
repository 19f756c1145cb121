// The embedded-information view: captioned boxes top to bottom, the dealer
// data in its frame, Close and Help below.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/frmemg.h"
#include "settings/frmemgcontrols.h"
#include "settings/qt/settingsdialogs.h"
#include "settings/qt/shellparts.h"
#include "widgets/twips.h"

namespace rp {

namespace {

// A line edit named for the form, at least 3600 twips wide, converted to pixels for its own
// parent, which is either the dialog or the dealer frame.
QLineEdit* Box(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMinimumWidth(TwipsToPixelsX(parent, 3600));
    return e;
}

}  // namespace

void BuildFrmEMG(FormDialog& shell) {
    auto* dlg = &shell;
    auto* rows = new QGridLayout;
    SetCaptionGap(rows, dlg, 50);
    int row = 0;
    // Each kBoxes entry takes one grid row, caption in column 0 and control in column 1; only the
    // model and band entries get lists, and every other entry gets a line edit.
    for (auto [label, box] : emg::kBoxes) {
        rows->addWidget(SideLabel(dlg, label), row, 0);
        // string_view compares the texts, since box and the emg names are char pointers and
        // comparing the pointers could miss equal names.
        if (std::string_view(box) == emg::Model || std::string_view(box) == emg::Band)
            rows->addWidget(NamedCombo(dlg, box, 3600), row, 1);
        else
            rows->addWidget(Box(dlg, box), row, 1);
        ++row;
    }
    // The version box looks like the window behind it.
    auto* version = dlg->findChild<QLineEdit*>(emg::Version);
    // The version box was made by the loop above; its palette is copied, its base colour set to
    // the dialog's window colour, and set back, so no other box changes.
    QPalette pal = version->palette();
    pal.setColor(QPalette::Base, dlg->palette().color(QPalette::Window));
    version->setPalette(pal);
    // The maintenance reason: three rows, its two caption labels stacked.
    auto* reasonCaption = new QVBoxLayout;
    reasonCaption->addWidget(SideLabel(dlg, emg::MaintainReasonLabel));
    reasonCaption->addWidget(SideLabel(dlg, emg::MaintainReasonLabel2));
    reasonCaption->addStretch();
    // The two reason captions take column 0 of the row after the last box; the stretch keeps them
    // at the top of that taller cell.
    rows->addLayout(reasonCaption, row, 0);
    auto* reason = new QPlainTextEdit(dlg);
    reason->setObjectName(emg::MaintainReason);
    // Three text lines tall: three line spacings, plus the frame on both sides, plus the document
    // margin top and bottom.
    reason->setFixedHeight(3 * reason->fontMetrics().lineSpacing() + 2 * reason->frameWidth() +
                           static_cast<int>(2 * reason->document()->documentMargin()));
    rows->addWidget(reason, row++, 1);

    // The dealer frame spans both columns of the next row; its own grid uses the same caption gap
    // and holds only line edits, taken from kDealerBoxes.
    auto* frame = new QGroupBox(dlg);
    frame->setObjectName(emg::DealerFrame);
    auto* dealer = new QGridLayout(frame);
    SetCaptionGap(dealer, dlg, 50);
    int dealerRow = 0;
    for (auto [label, box] : emg::kDealerBoxes) {
        dealer->addWidget(SideLabel(frame, label), dealerRow, 0);
        dealer->addWidget(Box(frame, box), dealerRow++, 1);
    }
    rows->addWidget(frame, row++, 0, 1, 2);

    auto* buttons = RightRow({NamedButton(dlg, kCloseButton), NamedButton(dlg, kHelpButton)});
    auto* top = new QVBoxLayout(dlg);
    top->addLayout(rows);
    top->addLayout(buttons);
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);
    dlg->Bind();
}

}  // namespace rp
