/*
 * Runs the link-test window around a LinkTest. The constructor hooks the form to the port's and
 * the timer's events and declares the controls. Form_Load stops the reply timer, fills the list
 * and starts the rescan. Choosing an entry sets ComDevice and ComPortNumber, and OK stores the
 * choice and runs the test. Port and timer events reach LinkTest through Dispatch; the first
 * acknowledgement starts the close timer, whose tick unloads the window.
 */
#include "radio/loadfrmlink.h"

#include "core/language.h"
#include "radio/comportlist.h"

namespace rp {

namespace {
// The close timer's delay in milliseconds after the acknowledgement.
constexpr int kCloseDelayMs = 100;
}  // namespace

LoadFrmLink::LoadFrmLink(AppData& d, PortListProvider& ports, Transport& port, ReplyTimer& timer,
                         MessagePort& messages)
    : Form(kName), d_(d), ports_(ports), port_(port), timer_(timer), link_(d, port, timer, messages) {
    // The test's logic stays in LinkTest; the window sees its events first,
    // for the close after an acknowledgement.
    port_.Connect(this);
    timer_.Connect(this);
    FormState& s = State();
    s.caption = "Initial Setup";
    s.Add(linktest::Instructions, ControlKind::TextBox).locked = true;
    s.Add(linktest::Prompt, ControlKind::Label).text = "Com Port";
    s.Add(linktest::PortList, ControlKind::ComboBox);
    s.Add(linktest::OK, ControlKind::Button).text = "&OK";
    s.Add(linktest::Cancel, ControlKind::Button).text = "&Cancel";
    AddComPortRescanTimer(s, linktest::RescanTimer);
    ControlState& end = s.Add(linktest::CloseTimer, ControlKind::Timer);
    end.max = kCloseDelayMs;
    // Stays off until an acknowledgement turns it on in OnBytesReceived.
    end.enabled = false;
}

LoadFrmLink::~LoadFrmLink() {
    link_.Close();
    // Disconnecting stops the port and the timer from calling back into this form after it is
    // destroyed.
    port_.Disconnect(this);
    timer_.Disconnect(this);
}

void LoadFrmLink::Form_Load() {
    LoadLinkFormText();
    // The reply timer is stopped before any test has run.
    timer_.Stop();
    FillList();
    C(linktest::RescanTimer).enabled = true;
}

void LoadFrmLink::LoadLinkFormText() {
    std::string t = GetLanguageMsgString(d_, "9014") + "\n\n";
    for (const char* key : {"9010", "9011", "9012"}) t += GetLanguageMsgString(d_, key) + "\n";
    t += GetLanguageMsgString(d_, "9013");
    C(linktest::Instructions).text = t;
}

void LoadFrmLink::FillList() {
    // The saved device is also the kept entry, and no absent-entry text is given. When the device
    // is not listed, the first entry is chosen instead, or "" for an empty list, and UsePort then
    // makes that the device in memory.
    UsePort(ShowComPortList(C(linktest::PortList), ports_, d_.ComDevice, d_.ComDevice));
}

void LoadFrmLink::Combo1_Click() { UsePort(C(linktest::PortList).SelectedItem()); }

void LoadFrmLink::UsePort(const std::string& chosen) {
    d_.ComDevice = chosen;
    // ComPortNumber is recomputed from the chosen entry, with the present number passed in.
    d_.ComPortNumber = static_cast<Integer>(ComPortNumberOf(chosen, d_.ComPortNumber));
}

void LoadFrmLink::Command1_Click() {
    // Stores the selected item; the list here is not editable, so there is no typed text.
    StoreComPortChoice(d_, C(linktest::PortList).SelectedItem());
    link_.Run();
}

void LoadFrmLink::Command2_Click() { Unload(); }

void LoadFrmLink::Unloading() {
    C(linktest::RescanTimer).enabled = false;
    C(linktest::CloseTimer).enabled = false;
    // Closes the window's port when the window closes, not only when it is destroyed.
    link_.Close();
}

void LoadFrmLink::ReShowComPortTimer_Timer() {
    if (ListDroppedDown && ListDroppedDown()) return;
    FillList();
}

void LoadFrmLink::EndTimer_Timer() {
    C(linktest::CloseTimer).enabled = false;
    // No END: the radio is left as the acknowledgement left it.
    Unload();
}

void LoadFrmLink::Dispatch(const std::function<void()>& event) {
    if (RunEvent)
        RunEvent(event);
    else
        event();
}

void LoadFrmLink::OnBytesReceived(ByteView bytes) {
    // Bytes received while a message is open, or after an unload was requested, never reach
    // LinkTest.
    if (MessageOpen || unloadRequested) return;
    Dispatch([this, bytes] {
        const bool before = link_.Acknowledged();
        link_.OnBytesReceived(bytes);
        // Comparing the state before and after means only the change to acknowledged starts the
        // close timer.
        if (!before && link_.Acknowledged()) C(linktest::CloseTimer).enabled = true;
    });
}

void LoadFrmLink::OnReplyTimeout() {
    Dispatch([this] { link_.OnReplyTimeout(); });
}

void LoadFrmLink::OnPortLost() {
    Dispatch([this] { link_.OnPortLost(); });
}

void LoadFrmLink::Click(const std::string& control) {
    if (control == linktest::PortList) Combo1_Click();
    else if (control == linktest::OK) Command1_Click();
    else if (control == linktest::Cancel) Command2_Click();
}

void LoadFrmLink::Timer(const std::string& control) {
    if (control == linktest::RescanTimer) ReShowComPortTimer_Timer();
    else if (control == linktest::CloseTimer) EndTimer_Timer();
}

}  // namespace rp
