// The MSK dialog: layout only.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "signalling/frmmsk.h"
#include "signalling/frmmskcontrols.h"
#include "signalling/mskrules.h"
#include "signalling/qt/signallingdialogs.h"
#include "widgets/shellparts.h"
#include "widgets/twips.h"

namespace rp {

namespace {

// A caption and the control it names.
struct Row {
    // The caption goes to SideLabel in column 0 and the control goes to Named in column 1 of the
    // same grid row.
    const char* caption;
    const char* control;
};

// Builds the group page: a picker row on top, then a framed grid whose controls are children of
// the frame, with a final stretch that keeps both at the top.
QWidget* GroupPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* lay = new QVBoxLayout(page);
    auto* pick = new QHBoxLayout;
    pick->addWidget(SideLabel(page, msk::GroupListCaption));
    pick->addWidget(Named<QComboBox>(page, msk::GroupList));
    // The stretch keeps the list at its natural width on the left.
    pick->addStretch(1);
    auto* frame = Named<QGroupBox>(page, msk::GroupFrame);
    auto* g = new QGridLayout(frame);
    // The validity box has no caption, so it sits in column 1 of row 0, above the controls in the
    // rows below.
    g->addWidget(Named<QCheckBox>(frame, msk::GroupValid), 0, 1);
    g->addWidget(SideLabel(frame, msk::CallTypeCaption), 1, 0);
    g->addWidget(Named<QComboBox>(frame, msk::CallType), 1, 1);
    const Row boxes[] = {{msk::IndividualIdCaption, msk::IndividualId},
                         {msk::GroupIdCaption, msk::GroupId},
                         {msk::InfoCodeCaption, msk::InfoCode},
                         {msk::GroupNameCaption, msk::GroupName}};
    for (int i = 0; i < 4; ++i) {
        // Rows start at 2, after the validity box and the call type, so the group name lands in
        // row 5.
        g->addWidget(SideLabel(frame, boxes[i].caption), 2 + i, 0);
        g->addWidget(Named<QLineEdit>(frame, boxes[i].control), 2 + i, 1);
    }
    g->setColumnStretch(2, 1);
    lay->addLayout(pick);
    lay->addWidget(frame);
    lay->addStretch(1);
    return page;
}

// Builds the header page on one grid: three text boxes in rows 0 to 2, four lists in rows 3 to 6,
// and the side-tone box in row 7.
QWidget* HeaderPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* g = new QGridLayout(page);
    const Row boxes[] = {{msk::OwnIdCaption, msk::OwnId},
                         {msk::OwnGroupIdCaption, msk::OwnGroupId},
                         {msk::FrequencyCaption, msk::Frequency}};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(SideLabel(page, boxes[i].caption), i, 0);
        g->addWidget(Named<QLineEdit>(page, boxes[i].control), i, 1);
    }
    const Row lists[] = {{msk::PreSendDelayCaption, msk::PreSendDelay},
                         {msk::PttIdCaption, msk::PttId},
                         {msk::DecodeResponseCaption, msk::DecodeResponse},
                         {msk::ResetTimeCaption, msk::ResetTime}};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(SideLabel(page, lists[i].caption), 3 + i, 0);
        g->addWidget(Named<QComboBox>(page, lists[i].control), 3 + i, 1);
    }
    g->addWidget(Named<QCheckBox>(page, msk::SideTone), 7, 1);
    // The empty column 2 and row 8 take the spare space, keeping the controls at the top left.
    g->setColumnStretch(2, 1);
    g->setRowStretch(8, 1);
    return page;
}

}  // namespace

void BuildFrmMSK(FormDialog& shell) {
    auto* dlg = &shell;
    auto* tabs = Named<QTabWidget>(dlg, msk::Tabs);
    // Both pages are added with empty titles, and this function sets none.
    tabs->addTab(GroupPage(tabs), QString());
    tabs->addTab(HeaderPage(tabs), QString());
    // The tab widget's minimum width is given in twips and converted against the dialog.
    tabs->setMinimumWidth(TwipsToPixelsX(dlg, 5200));
    auto* buttons =
        RightRow({Named<QPushButton>(dlg, kOKButton), Named<QPushButton>(dlg, kCancelButton)});
    auto* top = new QVBoxLayout(dlg);
    top->addWidget(tabs);
    top->addLayout(buttons);
    FormBinder& b = dlg->Bind();
    b.SetEnterAsTab(true);
    b.StandBackFor({kCancelButton});
}

}  // namespace rp
