// The DTMF dialog: layout only.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "signalling/frmdtmf.h"
#include "signalling/frmdtmfcontrols.h"
#include "signalling/frmdtmfcallbuilder.h"
#include "signalling/qt/signallingdialogs.h"
#include "widgets/shellparts.h"
#include "widgets/twips.h"

namespace rp {

void BuildFrmDTMF(FormDialog& shell) {
    auto* dlg = &shell;
    // Both minimum widths are given in twips and converted against the dialog.
    const int listWidth = TwipsToPixelsX(dlg, 1400);
    const int codeWidth = TwipsToPixelsX(dlg, 2600);

    // Left: the settings, caption beside control.
    auto* settings = new QGridLayout;
    // Grid rows start at 1, so captions are indexed by row while the settings are indexed from 0
    // with row - 1; row 1 pairs SettingCaptions[1] with kSettings[0].
    for (int row = 1; row <= dtmf::kSettingRows; ++row) {
        settings->addWidget(SideLabel(dlg, dtmf::SettingCaptions[row]), row, 0);
        const char* setting = dtmf::kSettings[row - 1];
        QWidget* w = nullptr;
        // The string_view comparison is by text, not by pointer, so the own-ID setting gets a text
        // box and every other setting gets a list.
        if (setting == std::string_view(dtmf::OwnId)) {
            w = Named<QLineEdit>(dlg, setting);
        } else {
            w = Named<QComboBox>(dlg, setting);
        }
        w->setMinimumWidth(listWidth);
        settings->addWidget(w, row, 1);
    }
    // The side-tone box sits in the value column at row 13, and the stretch on row 14 takes the
    // spare height so the rows stay packed at the top.
    settings->addWidget(Named<QCheckBox>(dlg, dtmf::SideTone), 13, 1);
    settings->setRowStretch(14, 1);

    // Right: the memory codes in two columns, then the four codes of their own.
    auto* frame = Named<QGroupBox>(dlg, dtmf::MemoryFrame);
    auto* codes = new QGridLayout(frame);
    for (int i = 0; i < 16; ++i) {
        // Codes 0 to 7 fill the first caption and box pair of columns and codes 8 to 15 fill the
        // second; code 10 lands in row 2, with its caption at column 2 and its box at column 3.
        const int row = i % 8, col = (i / 8) * 2;
        codes->addWidget(SideLabel(frame, dtmf::CodeCaptions[i]), row, col);
        auto* box = Named<QLineEdit>(frame, dtmf::CodeBoxes[i]);
        box->setMinimumWidth(codeWidth);
        codes->addWidget(box, row, col + 1);
    }
    codes->addWidget(Named<QLabel>(frame, dtmf::MemoryNote), 8, 0, 1, 4);
    auto* own = new QGridLayout;
    // Each own code uses its index as its grid row, so the special button shares the first of
    // these rows in column 2.
    for (int i = kDtmfBeginBox; i <= kDtmfStunBox; ++i) {
        own->addWidget(SideLabel(dlg, dtmf::CodeCaptions[i]), i, 0);
        auto* box = Named<QLineEdit>(dlg, dtmf::CodeBoxes[i]);
        box->setMinimumWidth(codeWidth);
        own->addWidget(box, i, 1);
    }
    own->addWidget(Named<QPushButton>(dlg, dtmf::SpecialButton), kDtmfBeginBox, 2);
    own->setColumnStretch(3, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(frame);
    right->addLayout(own);
    right->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(settings);
    columns->addSpacing(TwipsToPixelsX(dlg, 200));
    // Only the right side stretches when the dialog widens.
    columns->addLayout(right, 1);
    auto* top = new QVBoxLayout(dlg);
    top->addLayout(columns);
    top->addLayout(
        RightRow({Named<QPushButton>(dlg, kOKButton), Named<QPushButton>(dlg, kCancelButton)}));

    FormBinder& b = dlg->Bind();
    b.SetEnterAsTab(true);
    b.StandBackFor({kCancelButton});
}

}  // namespace rp
