/*
 * Builds and runs the DTMF dialog. The constructor lays out the setting captions and controls,
 * sixteen memory code boxes and the begin, end, kill and stun boxes. Form_Load fills the captions
 * and lists from the language tables, then shows the live DTMF record through ShowDTMFValues.
 * Edits stay in the controls until OK, which checks that kill and stun differ and then has
 * OKTimer_Timer gather ShownValues and store them with StoreDTMFValues. Changing the own ID or the
 * separator rewrites the special-call boxes. CurDTMFEditID tracks the last focused code box for
 * the call builder.
 */
#include "signalling/frmdtmf.h"

#include "core/language.h"
#include "core/numtext.h"
#include "forms/formlanguage.h"
#include "signalling/formhelpers.h"
#include "signalling/frmdtmfcontrols.h"
#include "signalling/frmdtmfcallbuilder.h"

namespace rp {

namespace {

// The language keys of the settings' captions, row 1 first.
constexpr int kSettingKeys[dtmf::kSettingRows] = {1740, 1741, 1743, 3002, 1604, 1605,
                                                  1606, 1607, 1608, 1609, 1610, 1611};

// Replaces the items and clears the selection, so the list shows nothing until a later
// SetListIndex picks an entry.
void Fill(ControlState& list, std::vector<std::string> items) {
    list.items = std::move(items);
    list.index = -1;
    list.text.clear();
}

}  // namespace

FrmDTMF::FrmDTMF(AppData& d) : Form(kName), d_(d) {
    FormState& f = State();
    // The left column: each setting's caption and control, top to bottom.
    for (int row = 1; row <= dtmf::kSettingRows; ++row) {
        // kSettingKeys is indexed from 0 and the captions by row, so row 1's caption gets key
        // 1740. The tag holds that key as text.
        f.Add(dtmf::SettingCaptions[row], ControlKind::Label).tag = std::to_string(kSettingKeys[row - 1]);
        const char* setting = dtmf::kSettings[row - 1];
        // The names are compared by content. The own ID is the only typed setting; every other
        // setting is a drop-down list.
        f.Add(setting, setting == std::string_view(dtmf::OwnId) ? ControlKind::TextBox : ControlKind::ComboBox);
    }
    f[dtmf::OwnId].max = 3;
    f.Add(dtmf::SideTone, ControlKind::CheckBox).tag = "1612";
    // ANI is carried through without ever being shown.
    f[dtmf::SettingCaptions[1]].visible = f[dtmf::Ani].visible = false;  // row 1

    f.Add(dtmf::MemoryFrame, ControlKind::Frame).tag = "1602";
    for (int i = 0; i < 16; ++i) {
        // The memory boxes take indexes 0..15 of the shared arrays, captioned M1 to M16.
        f.Add(dtmf::CodeCaptions[i], ControlKind::Label).text = "M" + std::to_string(i + 1);
        f.Add(dtmf::CodeBoxes[i], ControlKind::TextBox).max = 24;
    }
    f.Add(dtmf::MemoryNote, ControlKind::Label).tag = "1603";
    for (int i = kDtmfBeginBox; i <= kDtmfStunBox; ++i) {
        f.Add(dtmf::CodeCaptions[i], ControlKind::Label);  // captions from [OPTION]
        // The begin-to-stun boxes follow the memories in the same arrays. Boxes from kDtmfKillBox
        // on take 14 characters; the others take 24.
        f.Add(dtmf::CodeBoxes[i], ControlKind::TextBox).max = i >= kDtmfKillBox ? 14 : 24;
    }
    f.Add(dtmf::SpecialButton, ControlKind::Button).tag = "3003";
    f.Add(kOKButton, ControlKind::Button).tag = "101";
    f.Add(kCancelButton, ControlKind::Button).tag = "102";
    ControlState& timer = f.Add(dtmf::OkTimer, ControlKind::Timer);
    timer.max = 50;
    timer.enabled = false;
    f.caption = "DTMF";
    // The own ID and every code box select their whole text whenever they
    // take the focus.
    f[dtmf::OwnId].selectOnEntry = SelectOnEntry::OnFocus;
    // The range 0..kDtmfStunBox covers the memory boxes and the begin, end, kill and stun boxes
    // alike.
    for (int i = 0; i <= kDtmfStunBox; ++i) f[dtmf::CodeBoxes[i]].selectOnEntry = SelectOnEntry::OnFocus;
}

void FrmDTMF::Form_Load() {
    // Form_Load resets the tracked box to 0. It also hides row 3, PTT ID mode, which is still read
    // back by ShownValues like ANI.
    CurDTMFEditID = 0;
    C(dtmf::OkTimer).enabled = false;
    C(dtmf::SettingCaptions[3]).visible = C(dtmf::PttIdMode).visible = false;  // row 3
    // The lists must be filled before ShowDTMFData selects entries, because Fill clears any
    // selection.
    LoadDTMFFormText();
    ShowDTMFData();
}

void FrmDTMF::LoadDTMFFormText() {
    FormState& f = State();
    f.caption = "DTMF";
    for (int row = 1; row <= dtmf::kSettingRows; ++row)
        C(dtmf::SettingCaptions[row]).text = GetLanguageString(d_, kSettingKeys[row - 1]);
    C(dtmf::SideTone).text = GetLanguageString(d_, 1612);
    C(dtmf::MemoryFrame).text = GetLanguageString(d_, 1602);
    C(dtmf::MemoryNote).text = GetLanguageString(d_, 1603);
    C(dtmf::SpecialButton).text = GetLanguageString(d_, 3003);
    C(dtmf::CodeCaptions[kDtmfBeginBox]).text = GetLanguageOptionString(d_, "60302");
    C(dtmf::CodeCaptions[kDtmfEndBox]).text = GetLanguageOptionString(d_, "60303");
    C(dtmf::CodeCaptions[kDtmfKillBox]).text = GetLanguageOptionString(d_, "60069");
    C(dtmf::CodeCaptions[kDtmfStunBox]).text = GetLanguageOptionString(d_, "60093");

    // The "off" text opens several lists, so index 0 means off in each of them.
    const std::string off = GetLanguageString(d_, 1755);
    Fill(C(dtmf::Ani), {off, GetLanguageString(d_, 1756)});
    const std::string ms = GetLanguageString(d_, 1780);
    Fill(C(dtmf::SendTime), {"50" + ms, "100" + ms, "200" + ms, "300" + ms, "500" + ms});
    Fill(C(dtmf::PttIdMode), {off, GetLanguageString(d_, 1765), GetLanguageString(d_, 1766),
                              GetLanguageString(d_, 1767)});
    Fill(C(dtmf::Separator), {kDtmfDigitTexts.begin(), kDtmfDigitTexts.end()});
    // The group list is off followed by the digits, so index k > 0 is digit k-1.
    std::vector<std::string> group{off};
    group.insert(group.end(), kDtmfDigitTexts.begin(), kDtmfDigitTexts.end());
    Fill(C(dtmf::GroupCode), std::move(group));
    Fill(C(dtmf::DecodeResponse), {GetLanguageString(d_, 1650), GetLanguageString(d_, 1651),
                                   GetLanguageString(d_, 1653)});
    std::vector<std::string> delays, reset, sendDelays, pause{off};
    // Both lists have 251 entries. Index 25 shows "250" in the delay list and "2.5" in the reset
    // list.
    for (int i = 0; i <= 250; ++i) {
        delays.push_back(std::to_string(10 * i));
        reset.push_back(FormatNumber(i / 10.0, "0.0"));
    }
    // Send delays start at 10: index 0 is "10" and index 249 is "2500".
    for (int i = 0; i < 250; ++i) sendDelays.push_back(std::to_string(10 * (i + 1)));
    // Pause index 1 is "5" and index 71 is "75".
    for (int v = 5; v <= 75; ++v) pause.push_back(std::to_string(v));
    Fill(C(dtmf::FirstDigitDelay), std::move(delays));
    // PreSendDelay gets a copy because the same vector is moved into PostSendDelay two lines
    // later.
    Fill(C(dtmf::PreSendDelay), sendDelays);
    Fill(C(dtmf::ResetTime), std::move(reset));
    Fill(C(dtmf::PostSendDelay), std::move(sendDelays));
    Fill(C(dtmf::PauseTime), std::move(pause));
    SetOKCancelCaption(d_, f);
}

void FrmDTMF::ShowDTMFData() {
    // ShowDTMFValues turns the record into list positions and texts. The controls only display
    // them.
    const DTMFShown s = ShowDTMFValues(d_.DTMFData());
    SetListIndex(C(dtmf::Ani), s.ani);
    SetListIndex(C(dtmf::SendTime), s.sendTime);
    SetListIndex(C(dtmf::PttIdMode), s.pttIdMode);
    C(dtmf::OwnId).text = s.ownId;
    // Set directly: the separator rewrite follows the user's picks only.
    SetListIndex(C(dtmf::Separator), s.separator);
    SetListIndex(C(dtmf::GroupCode), s.groupCode);
    // Codes are held as Latin-1 and shown as UTF-8; ShownValues converts them back.
    for (int i = 0; i < kDtmfBoxCount; ++i) C(dtmf::CodeBoxes[i]).text = Latin1ToUtf8(s.codes[i]);
    SetListIndex(C(dtmf::DecodeResponse), s.decodeResponse);
    SetListIndex(C(dtmf::FirstDigitDelay), s.firstDigitDelay);
    SetListIndex(C(dtmf::PreSendDelay), s.preSendDelay);
    SetListIndex(C(dtmf::ResetTime), s.resetTime);
    SetListIndex(C(dtmf::PostSendDelay), s.postSendDelay);
    SetListIndex(C(dtmf::PauseTime), s.pauseTime);
    C(dtmf::SideTone).value = s.sideTone;
}

DTMFShown FrmDTMF::ShownValues() const {
    DTMFShown s;
    s.ani = C(dtmf::Ani).index;
    s.sendTime = C(dtmf::SendTime).index;
    s.pttIdMode = C(dtmf::PttIdMode).index;
    s.ownId = Utf8ToLatin1(C(dtmf::OwnId).text);
    s.separator = C(dtmf::Separator).index;
    s.groupCode = C(dtmf::GroupCode).index;
    s.decodeResponse = C(dtmf::DecodeResponse).index;
    s.firstDigitDelay = C(dtmf::FirstDigitDelay).index;
    s.preSendDelay = C(dtmf::PreSendDelay).index;
    s.resetTime = C(dtmf::ResetTime).index;
    s.postSendDelay = C(dtmf::PostSendDelay).index;
    s.pauseTime = C(dtmf::PauseTime).index;
    // Any check box value other than 1 is stored as 0.
    s.sideTone = C(dtmf::SideTone).value == 1 ? 1 : 0;
    for (int i = 0; i < kDtmfBoxCount; ++i) s.codes[i] = Utf8ToLatin1(C(dtmf::CodeBoxes[i]).text);
    return s;
}

void FrmDTMF::Separator_Click() {
    // A special call that carries the own ID follows the new separator.
    const std::string& own = C(dtmf::OwnId).text;
    const std::string& sep = C(dtmf::Separator).text;
    // Only boxes 0..kDtmfLastSpecialBox are rewritten. Each takes its own text, the own ID and the
    // newly picked separator.
    for (int i = 0; i <= kDtmfLastSpecialBox; ++i) {
        std::string& t = C(dtmf::CodeBoxes[i]).text;
        t = RewriteForSeparator(t, own, sep);
    }
}

// The recorded index tells CommandSpecial_Click and the call builder which box to fill.
void FrmDTMF::Text2_GotFocus(int index) { CurDTMFEditID = static_cast<Integer>(index); }

// Every key in any code box goes through the same filter; the box index plays no part.
void FrmDTMF::Text2_KeyPress(int, int& keyAscii) { keyAscii = DtmfCodeKey(keyAscii); }

void FrmDTMF::Text3_GotFocus() {}

void FrmDTMF::Text3_KeyPress(int& keyAscii) { keyAscii = DigitKey(keyAscii); }

void FrmDTMF::Text3_LostFocus() {
    // Typed IDs are digits; anything else that reached the box (a drop)
    // becomes "000", as a stored one does.
    std::string& own = C(dtmf::OwnId).text;
    own = NormalizeDtmfOwnID(own);
    const std::string& sep = C(dtmf::Separator).text;
    // The rewrite uses the normalized own ID, so the special calls match the stored own ID.
    for (int i = 0; i <= kDtmfLastSpecialBox; ++i) {
        std::string& t = C(dtmf::CodeBoxes[i]).text;
        t = RewriteForOwnID(t, sep, own);
    }
}

void FrmDTMF::CommandSpecial_Click() {
    // The builder reads the own ID, so a departure still due runs first.
    if (State().focus == dtmf::OwnId) Text3_LostFocus();
    // Boxes past the special range (begin, end, kill and stun) never get a built call.
    if (CurDTMFEditID > kDtmfLastSpecialBox) return;
    // The builder writes into this dialog's code box.
    Open(std::make_unique<FrmDTMFCallBuilder>(d_, *this));
}

void FrmDTMF::CommandOK_Click() {
    // A pending own-ID departure runs first, so the stored ID and the rewritten boxes agree.
    if (State().focus == dtmf::OwnId) Text3_LostFocus();
    const std::string& kill = C(dtmf::CodeBoxes[kDtmfKillBox]).text;
    // When kill equals stun, the focus and the tracked box move to the kill box and message 3001
    // is shown. The dialog stays open with nothing stored.
    if (DtmfKillEqualsStun(kill, C(dtmf::CodeBoxes[kDtmfStunBox]).text)) {
        State().focus = dtmf::CodeBoxes[kDtmfKillBox];
        Text2_GotFocus(kDtmfKillBox);
        d_.Ui.Notify->Show(GetLanguageString(d_, 3001), MsgIcon::None, MsgButtons::Ok, "");
        return;
    }
    OKTimer_Timer();
}

void FrmDTMF::CommandCancel_Click() { Unload(); }

void FrmDTMF::OKTimer_Timer() {
    // Disabling first means a later tick, which Timer ignores while disabled, cannot commit again.
    C(dtmf::OkTimer).enabled = false;
    StoreDTMFValues(ShownValues(), d_.DTMFData());
    Unload();
}

void FrmDTMF::Click(const std::string& control) {
    if (control == dtmf::Separator) Separator_Click();
    else if (control == dtmf::SpecialButton) CommandSpecial_Click();
    else if (control == kOKButton) CommandOK_Click();
    else if (control == kCancelButton) CommandCancel_Click();
}

void FrmDTMF::KeyPress(const std::string& control, int& keyAscii) {
    // IndexOf gives -1 for names outside the code boxes, which then fall through to the own-ID
    // check.
    if (const int i = dtmf::CodeBoxes.IndexOf(control); i >= 0) Text2_KeyPress(i, keyAscii);
    else if (control == dtmf::OwnId) Text3_KeyPress(keyAscii);
}

void FrmDTMF::GotFocus(const std::string& control) {
    // The focus is recorded before any handler runs, so CommandOK_Click and CommandSpecial_Click
    // can test it.
    State().focus = control;
    if (const int i = dtmf::CodeBoxes.IndexOf(control); i >= 0) Text2_GotFocus(i);
    else if (control == dtmf::OwnId) Text3_GotFocus();
}

bool FrmDTMF::LostFocus(const std::string& control, const std::string& next) {
    // The focus passes to the next control only if the departing one held it. Returning true never
    // blocks the move.
    if (State().focus == control) State().focus = next;
    if (control == dtmf::OwnId) Text3_LostFocus();
    return true;
}

void FrmDTMF::Timer(const std::string& control) {
    if (control == dtmf::OkTimer && C(dtmf::OkTimer).enabled) OKTimer_Timer();
}

}  // namespace rp
