/*
 * Runs the port dialog's form. The constructor declares the controls and the rescan timer.
 * Form_Load fills the list and starts the timer, and each tick rebuilds the list through
 * ShowComPortList while keeping any typed text. PortID holds the chosen entry between rebuilds. OK
 * turns the list's text into a device through ChosenDevice, which checks an unlisted path with
 * PortDeviceError before StoreComPortChoice saves it.
 */
#include "radio/frmcomset.h"

#include <cerrno>
#include <cstring>

#include "core/language.h"
#include "forms/formlanguage.h"
#include "radio/comportlist.h"

namespace rp {

namespace {
// What is wrong with a typed device, for the errors a user meets; any other
// is told in the system's words.
struct DeviceErrorText {
    int error;
    LangTexts text;
};
const DeviceErrorText kDeviceErrors[] = {
    {ENOTTY, {"", "not a serial (terminal) device", "不是串口（终端）设备"}},
    {ENOENT, {"", "No such file or directory", "没有那个文件或目录"}},
    {EACCES, {"", "Permission denied", "权限不够"}},
    {EBUSY, {"", "Device or resource busy", "设备或资源忙"}},
};

// Strips spaces, tabs, CR and LF from both ends, and an empty or all-blank string gives "". For
// example, "  /dev/ttyUSB0\n" gives "/dev/ttyUSB0".
std::string TrimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

// An errno found in the table gets the table's text in the user's language; any other errno falls
// back to strerror's text.
std::string PortDeviceMessage(const AppData& d, const std::string& path, int error) {
    for (const auto& e : kDeviceErrors)
        if (e.error == error) return path + ": " + LangText(d, e.text);
    return path + ": " + std::strerror(error);
}

FrmComSet::FrmComSet(AppData& d, PortListProvider& ports) : Form(kName), d_(d), ports_(ports) {
    FormState& s = State();
    AddControls(s, comset::kControls);
    // Editable, so the user can type a path that the list does not offer.
    s[comset::PortList].editable = true;
    AddComPortRescanTimer(s, comset::RescanTimer);
}

void FrmComSet::Form_Load() {
    LoadComSetFormText();
    FillList(d_.ComDevice);
    C(comset::RescanTimer).enabled = true;
}

void FrmComSet::LoadComSetFormText() {
    State().caption = GetLanguageString(d_, 1401);
    C(comset::Prompt).text = GetLanguageString(d_, 1402);
    SetOKCancelCaption(d_, State());
}

std::string FrmComSet::AbsentEntry() {
    return d_.ComDevice.empty() ? std::string() : d_.ComDevice + " " + GetLanguageString(d_, 1403);
}

void FrmComSet::FillList(const std::string& keep) {
    ControlState& list = C(comset::PortList);
    const std::string text = list.text;
    // The text differs from the selected item only when the user typed into the list. That text is
    // put back after the rebuild, which would otherwise replace it with the chosen entry.
    const bool typed = text != list.SelectedItem();
    PortID = ShowComPortList(list, ports_, d_.ComDevice, keep, AbsentEntry());
    list.text = typed ? text : PortID;
}

void FrmComSet::Combo1_Click() { PortID = C(comset::PortList).SelectedItem(); }

std::optional<std::string> FrmComSet::ChosenDevice() {
    const std::string text = TrimBlanks(C(comset::PortList).text);
    // An empty or all-blank text means no port, and OK stores it as such.
    if (text.empty()) return std::string();
    // A listed entry matches by its shown Path or its SystemPath, and either way its Path is
    // stored.
    for (const PortInfo& e : PortEntries(ports_, d_.ComDevice))
        if (e.Path == text || e.SystemPath == text) return e.Path;
    // The saved device, not present now, stays (an adapter not plugged in).
    if (text == d_.ComDevice || text == TrimBlanks(AbsentEntry())) return d_.ComDevice;
    // A nonzero errno refuses the path: the message is shown, the focus goes back to the list, and
    // nullopt makes OK leave the dialog open.
    if (const int error = PortDeviceError(text)) {
        d_.Ui.Notify->Show(PortDeviceMessage(d_, text, error), MsgIcon::Warning, MsgButtons::Ok, "");
        State().focus = comset::PortList;
        return std::nullopt;
    }
    return text;
}

void FrmComSet::CommandOK_Click() {
    const std::optional<std::string> device = ChosenDevice();
    // nullopt means the refusal has already been shown, so nothing is stored and the dialog stays
    // open.
    if (!device) return;
    StoreComPortChoice(d_, *device);
    Unload();
}

void FrmComSet::CommandCancel_Click() { Unload(); }

void FrmComSet::Unloading() { C(comset::RescanTimer).enabled = false; }

void FrmComSet::ReShowComPortTimer_Timer() {
    // When the shell has not set ListDroppedDown, every tick rebuilds the list.
    if (ListDroppedDown && ListDroppedDown()) return;
    // The saved device's entry is kept by its path: it is listed as it
    // stands once it is present.
    FillList(PortID == AbsentEntry() ? d_.ComDevice : PortID);
}

void FrmComSet::Click(const std::string& control) {
    // Maps the shell's control names to the handlers; any other name is ignored.
    if (control == comset::PortList) Combo1_Click();
    else if (control == kOKButton) CommandOK_Click();
    else if (control == kCancelButton) CommandCancel_Click();
}

void FrmComSet::Timer(const std::string& control) {
    if (control == comset::RescanTimer) ReShowComPortTimer_Timer();
}

}  // namespace rp
