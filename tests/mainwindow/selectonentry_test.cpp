// Which text boxes select their whole text as the focus comes, as each
// window's form declares it (ControlState::selectOnEntry), box by box: the
// boxes that did before the declaration (a SelectAllLineEdit in the shell:
// OnFocus; a GotFocus request: OnArrival; a floating editor added with
// SelectOnOpen: OnCellOpen; the rows of one-character boxes: OnFocus) and
// no other control.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "channels/frmchbatch.h"
#include "channels/frmchbatchcontrols.h"
#include "channels/frmchedit.h"
#include "channels/frmcheditcontrols.h"
#include "fivetone/frmcallbuilder.h"
#include "fivetone/frmcallbuildercontrols.h"
#include "fivetone/frm5tone.h"
#include "fivetone/frm5tonecontrols.h"
#include "fivetone/frm5tonedefts.h"
#include "fivetone/frm5tonedeftscontrols.h"
#include "mainfixture.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/frmmaincontrols.h"
#include "radio/frmtestdata.h"
#include "radio/frmtestdatacontrols.h"
#include "settings/frmcommubook.h"
#include "settings/frmcommubookcontrols.h"
#include "settings/frmoption.h"
#include "settings/frmoptioncontrols.h"
#include "signalling/frmdtmfcallbuilder.h"
#include "signalling/frmdtmfcallbuildercontrols.h"
#include "signalling/frm2tone.h"
#include "signalling/frm2tonecontrols.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmdtmfcontrols.h"
#include "signalling/frmmsk.h"
#include "signalling/frmmskcontrols.h"

namespace rp {
namespace {

using Declared = std::map<std::string, SelectOnEntry>;

// Elements first .. last of an array, each declared `how`.
void AddArray(Declared& boxes, const ControlArray& array, int first, int last, SelectOnEntry how) {
    // Both ends are included, so first 0 and last 11 add twelve names. A name already present
    // takes the new value.
    for (int i = first; i <= last; ++i) boxes[array[i]] = how;
}

// Checks both ways. Each declared name must exist and be a text box. Then every control in the
// form's state must hold exactly its declared value, or Never if unlisted, so an extra selecting
// control fails too.
void ExpectDeclared(const Form& form, const Declared& boxes) {
    SCOPED_TRACE(form.Name());
    for (const auto& [name, how] : boxes) {
        // ASSERT stops at a missing name before its kind is read.
        ASSERT_TRUE(form.State().Has(name)) << name;
        EXPECT_EQ(form.State()[name].kind, ControlKind::TextBox) << name;
    }
    for (const std::string& name : form.State().Names()) {
        auto it = boxes.find(name);
        const SelectOnEntry want = it == boxes.end() ? SelectOnEntry::Never : it->second;
        EXPECT_EQ(form.State()[name].selectOnEntry, want) << name;
    }
}

constexpr SelectOnEntry kFocus = SelectOnEntry::OnFocus;
constexpr SelectOnEntry kArrival = SelectOnEntry::OnArrival;
constexpr SelectOnEntry kCellOpen = SelectOnEntry::OnCellOpen;

// Each test gets a started program, plus the MainWindowCalls object that the channel and language
// dialogs take.
class SelectOnEntryTable : public ::testing::Test {
protected:
    test::StartedProgram p;
    MainWindowCalls main;
};

TEST_F(SelectOnEntryTable, TheMainWindowsGridEditorsSelectWhenOpenedOnACell) {
    using namespace mainform;
    FrmMain f(p.d);
    // Only the five grid editors select in the main window, each when opened on a cell.
    ExpectDeclared(f, {{RxBox, kCellOpen}, {TxBox, kCellOpen}, {NameBox, kCellOpen}, {RadioBox, kCellOpen},
                       {AirBandBox, kCellOpen}});
}

TEST_F(SelectOnEntryTable, TheChannelDialogsBoxesSelectOnArrivalAndItsNameBoxesOnEveryFocus) {
    using namespace chedit;
    FrmCHEdit f(p.d, main);
    Declared boxes = {{RxFreq, kArrival}, {OffsetFreq, kArrival}, {TxFreq, kArrival}, {PttIdCode, kArrival},
                      {OwnCtcss, kArrival}};
    // The name boxes are the EntryBoxes elements from kNameBoxFirst to kNameBoxLast, both
    // included, and they select on every focus.
    AddArray(boxes, EntryBoxes, kNameBoxFirst, kNameBoxLast, kFocus);
    ExpectDeclared(f, boxes);
}

TEST_F(SelectOnEntryTable, TheBatchEditorsValueBoxesSelectOnEveryFocus) {
    FrmCHBatch f(p.d);
    Declared boxes = {{chbatch::OwnCtcss, kFocus}};  // not the range boxes
    // Value boxes 0 to 11, twelve in all, select on every focus.
    AddArray(boxes, chbatch::ValueBoxes, 0, 11, kFocus);
    ExpectDeclared(f, boxes);
}

TEST_F(SelectOnEntryTable, TheOptionDialogsBoxesSelectOnArrivalAndItsPowerOnBoxesOnEveryFocus) {
    using namespace option;
    FrmOption f(p.d);
    Declared boxes = {{Password, kArrival}, {SwFrequency, kArrival}, {LwFrequency, kArrival}};
    // The twelve power-on boxes select on every focus; the three other boxes select on arrival
    // only.
    AddArray(boxes, PowerOnBoxes, 0, 11, kFocus);
    ExpectDeclared(f, boxes);
}

TEST_F(SelectOnEntryTable, TheCommunicationBooksEditorSelectsWhenOpenedOnACell) {
    FrmCommuBook f(p.d);
    ExpectDeclared(f, {{commubook::Editor, kCellOpen}});
}

TEST_F(SelectOnEntryTable, TheSignallingDialogsBoxesSelectOnEveryFocus) {
    {
        using namespace twotone;
        Frm2Tone f(p.d);
        Declared boxes = {{ToneEditor, kFocus}, {NameEditor, kFocus}};  // not the decode names
        AddArray(boxes, ToneBoxes, 0, 3, kFocus);
        AddArray(boxes, DecodeTone1Boxes, 0, 15, kFocus);
        AddArray(boxes, DecodeTone2Boxes, 0, 15, kFocus);
        ExpectDeclared(f, boxes);
    }
    FrmDTMF dtmfForm(p.d);
    Declared dtmfBoxes = {{dtmf::OwnId, kFocus}};
    AddArray(dtmfBoxes, dtmf::CodeBoxes, 0, 19, kFocus);
    ExpectDeclared(dtmfForm, dtmfBoxes);
    // The call builder is built on the DTMF form and checked as a form of its own.
    FrmDTMFCallBuilder builder(p.d, dtmfForm);
    ExpectDeclared(builder, {{dtmfcallbuilder::Target, kFocus}});
    {
        using namespace msk;
        FrmMSK f(p.d);
        ExpectDeclared(f, {{IndividualId, kFocus},
                           {GroupId, kFocus},
                           {InfoCode, kFocus},
                           {GroupName, kFocus},
                           {OwnId, kFocus},
                           {OwnGroupId, kFocus},
                           {Frequency, kFocus}});
    }
}

TEST_F(SelectOnEntryTable, TheFiveToneDialogsBoxesSelectOnEveryFocus) {
    Frm5Tone f(p.d);
    {
        using namespace fivetone;
        // Of the PTT codes, only entries 0 and 1 are declared.
        ExpectDeclared(f, {{OwnId, kFocus},  // not the tone table
                           {InfoCodeBox, kFocus},
                           {InfoName, kFocus},
                           {PttCodes[0], kFocus},
                           {PttCodes[1], kFocus},
                           {CodeEditor, kFocus},
                           {NameEditor, kFocus}});
    }
    FrmCallBuilder builder(p.d, f);
    ExpectDeclared(builder, {{callbuilder::CalledIds[0], kFocus},
                             {callbuilder::CalledIds[1], kFocus},
                             {callbuilder::Message, kFocus}});
    Frm5ToneDefTS tones(p.d);
    Declared toneBoxes;
    AddArray(toneBoxes, fivetonedefts::ToneBoxes, 0, 15, kFocus);
    ExpectDeclared(tones, toneBoxes);
}

TEST_F(SelectOnEntryTable, TheTestDataBoxesSelectOnEveryFocus) {
    FrmTestData f(p.d);
    Declared boxes;
    // kBoxes - 1 is the last index, since AddArray includes both ends: all kBoxes boxes select on
    // every focus.
    AddArray(boxes, testdata::Boxes, 0, FrmTestData::kBoxes - 1, kFocus);
    ExpectDeclared(f, boxes);
}

}  // namespace
}  // namespace rp
