// The DTMF dialog and its special-call builder, without widgets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "formdriver.h"
#include "formhostfake.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmdtmfcontrols.h"
#include "signalling/frmdtmfcallbuilder.h"
#include "signalling/frmdtmfcallbuildercontrols.h"
#include "signallingfixture.h"

using namespace rp;
using namespace rp::test;

namespace {

// Drives FrmDTMF without widgets over the fixture's d. rec() is the live DTMF record that the form
// reads at load and writes at OK.
class DtmfForm : public SignallingTest {
protected:
    DTMFDataRec& rec() { return d.DTMFData(); }

    // The form is loaded before it is handed back, so every test starts from controls already
    // filled from rec().
    std::unique_ptr<FrmDTMF> Open() {
        auto f = std::make_unique<FrmDTMF>(d);
        f->Form_Load();
        return f;
    }
    // CodeLen is set to the full length of the text, so a load shows the whole code. The overload
    // below does the same for the kill/stun record type.
    static void SetCode(DTMFCodeRec& c, const char* code) {
        c.Code.Set(code);
        c.CodeLen = static_cast<Integer>(std::string(code).size());
    }
    static void SetCode(DTMFKillCodeRec& c, const char* code) {
        c.Code.Set(code);
        c.CodeLen = static_cast<Integer>(std::string(code).size());
    }
};

TEST_F(DtmfForm, StateAfterLoadAlone) {
    auto f = Open();
    const FormState& s = f->State();
    EXPECT_EQ(s.caption, "DTMF");
    EXPECT_EQ(s[dtmf::SettingCaptions[1]].text, "ANI");
    EXPECT_EQ(s[dtmf::SettingCaptions[4]].text, "Own ID");
    EXPECT_EQ(s[dtmf::SettingCaptions[12]].text, "Pause Time");
    EXPECT_EQ(s[dtmf::SideTone].text, "Side Tone");
    EXPECT_EQ(s[dtmf::CodeCaptions[0]].text, "M1");
    EXPECT_EQ(s[dtmf::CodeCaptions[15]].text, "M16");
    EXPECT_EQ(s[dtmf::CodeCaptions[16]].text, "PTT-ID Begin Code");
    EXPECT_EQ(s[dtmf::CodeCaptions[19]].text, "Remote Stun");
    EXPECT_EQ(s[kOKButton].text, "OK");
    EXPECT_EQ(s[dtmf::SpecialButton].text, "Special Call");
    // Hidden but loaded: the report prints the ANI list.
    EXPECT_FALSE(s[dtmf::Ani].visible);
    EXPECT_FALSE(s[dtmf::PttIdMode].visible);
    EXPECT_FALSE(s[dtmf::SettingCaptions[3]].visible);
    EXPECT_EQ(s[dtmf::Ani].text, "Off");
    EXPECT_EQ(s[dtmf::PttIdMode].text, "Both");
    // The stored SendTime is an index into this list: the default shows "100ms", item 1.
    EXPECT_EQ(s[dtmf::SendTime].items, (std::vector<std::string>{"50ms", "100ms", "200ms", "300ms", "500ms"}));
    EXPECT_EQ(s[dtmf::SendTime].text, "100ms");
    EXPECT_EQ(s[dtmf::Separator].text, "*");
    EXPECT_EQ(s[dtmf::GroupCode].items.size(), 7u);
    EXPECT_EQ(s[dtmf::GroupCode].text, "A");
    // The list runs from "0", which the above-range case shows as its fallback, up to "2500".
    EXPECT_EQ(s[dtmf::FirstDigitDelay].items.size(), 251u);
    EXPECT_EQ(s[dtmf::FirstDigitDelay].items.back(), "2500");
    EXPECT_EQ(s[dtmf::PreSendDelay].items.size(), 250u);
    EXPECT_EQ(s[dtmf::PreSendDelay].text, "200");
    EXPECT_EQ(s[dtmf::ResetTime].items[250], "25.0");
    EXPECT_EQ(s[dtmf::ResetTime].text, "0.0");
    EXPECT_EQ(s[dtmf::PauseTime].items.size(), 72u);
    EXPECT_EQ(s[dtmf::PauseTime].text, "10");
    EXPECT_EQ(s[dtmf::OwnId].text, "000");
    // No code box has had the focus yet. With this 0, a special call goes into M1, as
    // WithoutAFocusedCodeBoxTheCodeGoesIntoM1 shows.
    EXPECT_EQ(f->CurDTMFEditID, 0);
    EXPECT_FALSE(s[dtmf::OkTimer].enabled);
    // Boxes 17, 18 and 19 show the end, kill and stun codes, as the separator test maps them.
    // Their length limits differ.
    EXPECT_EQ(s[dtmf::CodeBoxes[18]].max, 14);
    EXPECT_EQ(s[dtmf::CodeBoxes[17]].max, 24);
}

// Stored values, what the controls show, and the record left as it was by
// Cancel and by a load without a window.
struct LoadCase {
    // Printed by PrintTo as the parameter's name.
    const char* name;
    // Writes raw, possibly broken, values into the record before any load.
    std::function<void(DTMFDataRec&)> stored;
    // Checks the controls of a load made with no window.
    std::function<void(const FormState&)> check;
};
// Makes gtest name each case by its text instead of dumping its bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class DtmfLoad : public DtmfForm, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DtmfLoad, ShowsRepairedValuesAndLeavesTheRecord) {
    // The snapshot is taken after the broken values are stored. The test then proves that neither
    // load writes back the repaired values.
    GetParam().stored(rec());
    const auto before = Bytes(rec());
    {
        // Loaded in its own scope with no host. Its destruction at the brace must leave the record
        // alone too.
        FrmDTMF hidden(d);  // the report's load
        hidden.Form_Load();
        GetParam().check(hidden.State());
    }
    EXPECT_EQ(Bytes(rec()), before);
    auto f = Open();
    // Cancel must ask for the unload and still leave every byte as it was.
    Press(*f, kCancelButton);
    EXPECT_TRUE(f->unloadRequested);
    EXPECT_EQ(Bytes(rec()), before);
}

const LoadCase kLoadCases[] = {
    {"above range",
     [](DTMFDataRec& r) {
         // Each value lies past the end of its list. It falls back to the first item, not the
         // last: SendTime 9 shows "50ms", not "500ms".
         r.ANI = 7, r.SendTime = 9, r.Separator = 9, r.GroupCode = 3, r.DecodeResponse = 3;
         // PreSendDelay 0 lies below its list and also shows the first item, "10". PauseTime 80
         // shows "Off".
         r.FirstDigitDelay = 300, r.PreSendDelay = 0, r.PauseTime = 80, r.SideTone = 5;
     },
     [](const FormState& s) {
         EXPECT_EQ(s[dtmf::Ani].text, "Off");
         EXPECT_EQ(s[dtmf::SendTime].text, "50ms");
         EXPECT_EQ(s[dtmf::Separator].text, "*");
         EXPECT_EQ(s[dtmf::GroupCode].text, "Off");
         EXPECT_EQ(s[dtmf::DecodeResponse].text, "None");
         EXPECT_EQ(s[dtmf::FirstDigitDelay].text, "0");
         EXPECT_EQ(s[dtmf::PreSendDelay].text, "10");
         EXPECT_EQ(s[dtmf::PauseTime].text, "Off");
         EXPECT_EQ(s[dtmf::SideTone].value, 0);
     }},
    {"negative",
     [](DTMFDataRec& r) {
         // Every negative value, the code length included, falls back to index 0 or to an empty
         // box.
         r.ANI = -1, r.SendTime = -1, r.PttIDMode = -1, r.DecodeResponse = -2;
         r.FirstDigitDelay = -1, r.SideTone = -1, r.ResetTime = -5;
         r.MemCodes[2].Code.Set("123");
         // A negative length shows nothing, even though the text holds "123".
         r.MemCodes[2].CodeLen = -3;
     },
     [](const FormState& s) {
         EXPECT_EQ(s[dtmf::Ani].index, 0);
         EXPECT_EQ(s[dtmf::SendTime].index, 0);
         EXPECT_EQ(s[dtmf::PttIdMode].index, 0);
         EXPECT_EQ(s[dtmf::DecodeResponse].index, 0);
         EXPECT_EQ(s[dtmf::FirstDigitDelay].index, 0);
         EXPECT_EQ(s[dtmf::ResetTime].text, "0.0");
         EXPECT_EQ(s[dtmf::SideTone].value, 0);
         EXPECT_EQ(s[dtmf::CodeBoxes[2]].text, "");
     }},
    {"code length beyond the text",
     [](DTMFDataRec& r) {
         // A length past the end of the text shows the whole text, with the stored E shown as "*".
         // A shorter length cuts the text: "99F" with length 2 shows "99".
         r.MemCodes[0].Code.Set("12E");
         r.MemCodes[0].CodeLen = 40;
         r.StunCode.Code.Set("99F");
         r.StunCode.CodeLen = 2;
     },
     [](const FormState& s) {
         EXPECT_EQ(s[dtmf::CodeBoxes[0]].text, "12*");
         EXPECT_EQ(s[dtmf::CodeBoxes[19]].text, "99");
     }},
    {"group code off", [](DTMFDataRec& r) { r.GroupCode = 255; },
     [](const FormState& s) {
         EXPECT_EQ(s[dtmf::GroupCode].index, 0);
         EXPECT_EQ(s[dtmf::GroupCode].text, "Off");
     }},
    {"own ID 5", [](DTMFDataRec& r) { r.OwnID.Set("5"); },
     [](const FormState& s) { EXPECT_EQ(s[dtmf::OwnId].text, "500"); }},
    {"own ID 1A", [](DTMFDataRec& r) { r.OwnID.Set("1A"); },
     [](const FormState& s) { EXPECT_EQ(s[dtmf::OwnId].text, "000"); }},
    {"own ID with a leading blank", [](DTMFDataRec& r) { r.OwnID.Set(" 12"); },
     [](const FormState& s) { EXPECT_EQ(s[dtmf::OwnId].text, "000"); }},
    {"own ID of NULs", [](DTMFDataRec& r) { r.OwnID.Clear(); },
     [](const FormState& s) { EXPECT_EQ(s[dtmf::OwnId].text, "000"); }},
};
INSTANTIATE_TEST_SUITE_P(Cases, DtmfLoad, ::testing::ValuesIn(kLoadCases));

TEST_F(DtmfForm, OKStoresWhatTheControlsShow) {
    // The same out-of-range values the load cases repair. OK writes back what the controls show:
    // PreSendDelay comes back as 1 and PauseTime as 0, while GroupCode 255, shown as Off, stays
    // 255.
    rec().GroupCode = 255;
    rec().PreSendDelay = 0;
    rec().PauseTime = 80;
    rec().ANI = 1;
    auto f = Open();
    Pick(*f, dtmf::SendTime, 3);
    // A letter is upper-cased, and "*" and "#" are stored as E and F, so "12a*#" is stored as
    // "12AEF" with length 5.
    Type(*f, dtmf::CodeBoxes[4], "12a*#");
    Type(*f, dtmf::CodeBoxes[16], "9");
    // Set straight on the control's state; no event runs.
    f->C(dtmf::SideTone).value = 1;
    Press(*f, kOKButton);
    EXPECT_TRUE(f->unloadRequested);
    EXPECT_TRUE(notes.shown.empty());
    EXPECT_EQ(rec().GroupCode, 255);
    EXPECT_EQ(rec().PreSendDelay, 1);
    EXPECT_EQ(rec().PauseTime, 0);
    EXPECT_EQ(rec().ANI, 1);       // the hidden list is carried through
    EXPECT_EQ(rec().PttIDMode, 3);
    EXPECT_EQ(rec().SendTime, 3);
    EXPECT_EQ(rec().SideTone, 1);
    EXPECT_EQ(rec().MemCodes[4].Code.Trim(), "12AEF");
    EXPECT_EQ(rec().MemCodes[4].CodeLen, 5);
    EXPECT_EQ(rec().BeginCode.Code.Trim(), "9");
    // The own ID box was never touched, so its text "000" is stored as it is.
    EXPECT_EQ(rec().OwnID.Raw(), "000");
}

TEST_F(DtmfForm, SeparatorPickRewritesTheOwnIDsCalls) {
    rec().OwnID.Set("456");
    SetCode(rec().MemCodes[0], "123E456");
    SetCode(rec().MemCodes[1], "E456");
    SetCode(rec().MemCodes[2], "123E789");
    SetCode(rec().EndCode, "555E456");
    SetCode(rec().KillCode, "E456");
    SetCode(rec().StunCode, "123E456");
    auto f = Open();
    // Only boxes 0 to 17 (the memories and the end code) whose text ends in the separator code
    // followed by the own ID, 456, switch to the new separator. "123E789" ends in another ID and
    // keeps "*". The kill and stun boxes (18, 19) keep "*" even for "E456".
    Pick(*f, dtmf::Separator, 5);  // "#"
    EXPECT_EQ(f->C(dtmf::CodeBoxes[0]).text, "123#456");
    EXPECT_EQ(f->C(dtmf::CodeBoxes[1]).text, "#456");
    EXPECT_EQ(f->C(dtmf::CodeBoxes[2]).text, "123*789");
    EXPECT_EQ(f->C(dtmf::CodeBoxes[17]).text, "555#456");
    EXPECT_EQ(f->C(dtmf::CodeBoxes[18]).text, "*456");
    EXPECT_EQ(f->C(dtmf::CodeBoxes[19]).text, "123*456");
}

TEST_F(DtmfForm, OwnIDDepartureExtendsAndRewrites) {
    rec().OwnID.Set("456");
    SetCode(rec().MemCodes[0], "123E456");
    SetCode(rec().MemCodes[1], "E456");
    SetCode(rec().MemCodes[2], "123F456");
    auto f = Open();
    // The "x" is refused as it is typed. Padding to three digits waits until the focus leaves the
    // box.
    Type(*f, dtmf::OwnId, "1x2");
    EXPECT_EQ(f->C(dtmf::OwnId).text, "12");
    Focus(*f, dtmf::CodeBoxes[5]);
    EXPECT_EQ(f->C(dtmf::OwnId).text, "120");
    // On leaving the box, codes ending in the current separator "*" and the old ID 456 get the new
    // ID. "123F456" ends in "#", not the current separator, so it keeps 456.
    EXPECT_EQ(f->C(dtmf::CodeBoxes[0]).text, "123*120");
    EXPECT_EQ(f->C(dtmf::CodeBoxes[1]).text, "*120");
    EXPECT_EQ(f->C(dtmf::CodeBoxes[2]).text, "123#456");
    // An emptied box becomes 000.
    Type(*f, dtmf::OwnId, "");
    Focus(*f, dtmf::DecodeResponse);
    EXPECT_EQ(f->C(dtmf::OwnId).text, "000");
}

// Click reaches OK with the focus still in the own ID box. The leave step must still run first, so
// "7" is stored as "700".
TEST_F(DtmfForm, OKRunsTheOwnIDDepartureWhenTheBoxHasTheFocus) {
    auto f = Open();
    Type(*f, dtmf::OwnId, "7");
    f->Click(kOKButton);  // no focus move, as with a shortcut
    EXPECT_EQ(rec().OwnID.Raw(), "700");
}

TEST_F(DtmfForm, EqualKillAndStunAreRefused) {
    auto f = Open();
    const auto before = Bytes(rec());
    Type(*f, dtmf::CodeBoxes[18], "123");
    Type(*f, dtmf::CodeBoxes[19], "123");
    // A valid memory code is typed as well, to show that a refusal stores nothing at all, not even
    // this box.
    Type(*f, dtmf::CodeBoxes[0], "55");
    Press(*f, kOKButton);
    ASSERT_EQ(notes.shown.size(), 1u);
    EXPECT_EQ(notes.shown[0].text, "The kill code and the stun code must not be the same.");
    EXPECT_EQ(notes.shown[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(f->unloadRequested);
    // The refusal sends the focus and CurDTMFEditID to the kill box.
    EXPECT_EQ(f->State().focus, dtmf::CodeBoxes[18]);
    EXPECT_EQ(f->CurDTMFEditID, 18);
    EXPECT_EQ(Bytes(rec()), before);
}

TEST_F(DtmfForm, KillAndStunSteppedAtOK) {
    auto f = Open();
    // The own ID equals the kill code here. OK stores kill 124 and stun 125 and keeps the own ID
    // "123": the codes are the ones moved, never the ID.
    Type(*f, dtmf::OwnId, "123");
    Type(*f, dtmf::CodeBoxes[18], "123");
    Type(*f, dtmf::CodeBoxes[19], "124");
    Press(*f, kOKButton);
    EXPECT_TRUE(f->unloadRequested);
    EXPECT_EQ(rec().KillCode.Code.Trim(), "124");
    EXPECT_EQ(rec().StunCode.Code.Trim(), "125");
    EXPECT_EQ(rec().OwnID.Raw(), "123");
}

// The builder, driven through the opener as the shell would show it.
class DtmfBuilder : public DtmfForm {
protected:
    // Counts the builders the host was asked to show.
    int opened = 0;
    // By default the user presses OK on the builder at once. A test may replace this after
    // OpenWithBuilder, because the open handler reads the member only when it runs.
    std::function<void(FrmDTMFCallBuilder&)> user = [](FrmDTMFCallBuilder& b) { b.Click(kOKButton); };
    test::FakeHost host{true};  // the builder loaded, as its window shows it

    std::unique_ptr<FrmDTMF> OpenWithBuilder() {
        auto f = Open();
        // Runs inside the Special press: the builder is already loaded, its caption is checked,
        // and it is handed to the current user answer before the press returns.
        host.onOpen = [this](Form& b) {
            ++opened;
            EXPECT_EQ(b.State().caption, "DTMF Special Call");
            user(static_cast<FrmDTMFCallBuilder&>(b));
        };
        // The host is attached after the load, so the load itself runs with no host.
        f->SetHost(&host);
        return f;
    }
};

TEST_F(DtmfBuilder, StateAfterLoad) {
    auto f = Open();
    // Built straight on an owner form, with no host, to check its load alone.
    FrmDTMFCallBuilder b(d, *f);
    b.Form_Load();
    EXPECT_EQ(b.C(dtmfcallbuilder::CallTypeCaption).text, "Call Type");
    EXPECT_EQ(b.C(dtmfcallbuilder::TargetCaption).text, "Called ID");
    // The call type list holds only "ANI".
    EXPECT_EQ(b.C(dtmfcallbuilder::CallType).items, std::vector<std::string>{"ANI"});
    EXPECT_EQ(b.C(dtmfcallbuilder::CallType).index, 0);
    EXPECT_TRUE(b.C(dtmfcallbuilder::TargetFrame).visible);
    EXPECT_EQ(b.C(dtmfcallbuilder::Target).text, "000");
    // Like the own ID, the called ID takes three digits and starts as "000".
    EXPECT_EQ(b.C(dtmfcallbuilder::Target).max, 3);
    EXPECT_EQ(b.C(kCancelButton).text, "Cancel");
}

TEST_F(DtmfBuilder, PutsTheCodeIntoTheLastFocusedBox) {
    rec().OwnID.Set("456");
    auto f = OpenWithBuilder();
    Pick(*f, dtmf::Separator, 5);
    // Box 5 is the last code box focused. The special call's code goes there, built as called ID,
    // then separator, then own ID: "12" is padded to "120", giving "120#456".
    Focus(*f, dtmf::CodeBoxes[5]);
    user = [](FrmDTMFCallBuilder& b) {
        Type(b, dtmfcallbuilder::Target, "12");
        Press(b, kOKButton);
        EXPECT_TRUE(b.unloadRequested);
    };
    Press(*f, dtmf::SpecialButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(f->C(dtmf::CodeBoxes[5]).text, "120#456");
}

TEST_F(DtmfBuilder, WithoutAFocusedCodeBoxTheCodeGoesIntoM1) {
    auto f = OpenWithBuilder();
    Press(*f, dtmf::SpecialButton);
    // Both the called ID and the own ID are "000", and the default separator is "*".
    EXPECT_EQ(f->C(dtmf::CodeBoxes[0]).text, "000*000");
}

TEST_F(DtmfBuilder, ReadsTheOwnIDExtendedOnLeavingItsBox) {
    auto f = OpenWithBuilder();
    Focus(*f, dtmf::CodeBoxes[16]);
    // The own ID box now has the focus, but box 16 stays the last code box focused. The builder
    // reads the own ID after padding: "4" becomes "400".
    Type(*f, dtmf::OwnId, "4");
    Press(*f, dtmf::SpecialButton);
    EXPECT_EQ(f->C(dtmf::CodeBoxes[16]).text, "000*400");
    // The same when the click comes without a focus move.
    Focus(*f, dtmf::CodeBoxes[3]);
    Type(*f, dtmf::OwnId, "7");
    // Click sends no focus change. The own ID is still padded before the builder reads it.
    f->Click(dtmf::SpecialButton);
    EXPECT_EQ(f->C(dtmf::CodeBoxes[3]).text, "000*700");
}

TEST_F(DtmfBuilder, OpensNothingForKillAndStun) {
    auto f = OpenWithBuilder();
    // The kill and stun boxes open no builder. The end code box, 17, still does.
    for (const std::string& box : {dtmf::CodeBoxes[18], dtmf::CodeBoxes[19]}) {
        Focus(*f, box);
        Press(*f, dtmf::SpecialButton);
    }
    EXPECT_EQ(opened, 0);
    Focus(*f, dtmf::CodeBoxes[17]);
    Press(*f, dtmf::SpecialButton);
    EXPECT_EQ(opened, 1);
}

TEST_F(DtmfBuilder, CancelLeavesTheBox) {
    auto f = OpenWithBuilder();
    Type(*f, dtmf::CodeBoxes[2], "99");
    user = [](FrmDTMFCallBuilder& b) {
        Type(b, dtmfcallbuilder::Target, "5");
        // Cancel writes nothing into the box that had the focus, so the typed "99" stays.
        Press(b, kCancelButton);
        EXPECT_TRUE(b.unloadRequested);
    };
    Press(*f, dtmf::SpecialButton);
    EXPECT_EQ(f->C(dtmf::CodeBoxes[2]).text, "99");
}

TEST_F(DtmfBuilder, TargetIsExtendedOnLeavingItsBox) {
    auto f = Open();
    FrmDTMFCallBuilder b(d, *f);
    b.Form_Load();
    // "a" is refused as it is typed; padding to "500" waits until the focus moves to the call type
    // list.
    Type(b, dtmfcallbuilder::Target, "5a");
    EXPECT_EQ(b.C(dtmfcallbuilder::Target).text, "5");
    Focus(b, dtmfcallbuilder::CallType);
    EXPECT_EQ(b.C(dtmfcallbuilder::Target).text, "500");
}

}  // namespace
