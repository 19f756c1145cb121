// The option, communication-book, embedded-message and alarm sections.
#include <string>
#include <string_view>

#include "core/language.h"
#include "forms/formlanguage.h"
#include "printing/printstrings.h"
#include "printing/sections.h"
#include "settings/frmalert.h"
#include "settings/frmalertcontrols.h"
#include "settings/frmcommubookcontrols.h"
#include "settings/frmemg.h"
#include "settings/frmemgcontrols.h"
#include "settings/frmoption.h"
#include "settings/frmoptioncontrols.h"

namespace rp {

namespace {

// The option lists printed after the display mode, in the report's order,
// each beside its caption (settings/frmoptioncontrols.h).
constexpr const char* kOptionLists[] = {
    option::DisplayStyleA, option::DisplayStyleB, option::RadioDisplay, option::MemChannelB,
    option::MemGroupB,     option::ScanTime,      option::KeyTime,      option::Backlight,
    option::Colour,        option::SqlKey,        option::Tot,          option::AutoPowerOff,
    option::BusyLock,      option::PowerSave,     option::ToneBurst,    option::VoxLevel,
    option::VoxDelay,
};
// These tick boxes print after the option lists, each with its tick state at column 55 rather than
// the lists' column 50.
constexpr const char* kOptionChecks[] = {option::FuncOperB, option::InitKey, option::TailElim};

// The communication book is printed as three side-by-side columns of this many rows.
constexpr int kBookRows = 50;
// The name column's caption: English in every language (the window's
// grid shows language key 1801).
constexpr const char* kNameCaption = "Name";

}  // namespace

// A valid index gives the selected item. Otherwise an editable list gives its typed text and a
// fixed list gives empty. For example, index -1 with editable text "abc" gives "abc".
std::string ComboShown(const ControlState& list) {
    if (list.index >= 0 && list.index < static_cast<int>(list.items.size()))
        return list.items[static_cast<std::size_t>(list.index)];
    return list.editable ? list.text : std::string();
}

// Any index outside the items, negative or too large, gives an empty string rather than failing.
std::string ListItem(const ControlState& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.items.size())) return {};
    return list.items[static_cast<std::size_t>(index)];
}

void PrintOptionPage(Report& r) {
    HiddenForm<FrmOption> f(r.d);
    r.PrintPageHeader();
    r.PrintTitle(f->State().caption, 2);

    std::string powerOn;
    for (int i = 0; i < kPowerOnTextMax; ++i) {
        const std::string& box = f.Text(option::PowerOnBoxes[i]);
        // An empty box still adds one space, so each character keeps its position. Boxes "A", ""
        // and "B" give "A B".
        powerOn += box.empty() ? std::string(" ") : box;
    }
    r.PrintRow({{10, f.Text(option::PowerOnLabel)}, {35, powerOn}});

    std::string mode = f.Shown(option::DisplayMode);
    // The display option is appended only when the display mode's index is 1. Any other mode
    // prints alone.
    if (f.C(option::DisplayMode).index == 1) mode += f.Shown(option::DisplayOption);
    r.PrintRow({{10, f.Text(option::DisplayModeLabel)}, {50, mode}});
    for (const char* list : kOptionLists) r.PrintRow({{10, f.Text(option::CaptionOf(list))}, {50, f.Shown(list)}});
    for (const char* box : kOptionChecks) r.PrintRow({{10, f.Text(box)}, {55, CheckShown(r, f.C(box))}});
    r.EndPrintPage();
}

void PrintCommBookPage(Report& r) {
    r.PrintPageHeader();
    r.PrintTitle(r.Text(r.d.Prt.PrtItemNames[kPrintItemBook]), 2);
    const std::string number = GetLanguageString(r.d, commubook::kNumberCaptionKey);
    const char* callId = commubook::kCallIdCaption;
    // The heading triple repeats at columns 10, 38 and 66. Within each group, the call id sits 8
    // and the name 18 columns after the number, matching the offsets used by entry below.
    r.PrintRow({{10, number}, {18, callId}, {28, kNameCaption},
                {38, number}, {46, callId}, {56, kNameCaption},
                {66, number}, {74, callId}, {84, kNameCaption}});
    const auto& book = r.d.WorkData.BookData;
    auto entry = [&](int n, double column) {
        const BookDataRec& e = book[static_cast<std::size_t>(n)];
        r.PrintCell(column, std::to_string(n));
        r.PrintCell(column + 8, Latin1ToUtf8(e.CallID.Trim()));
        r.PrintCell(column + 18, Latin1ToUtf8(e.Name.Trim()));
    };
    for (int i = 0; i < kBookRows; ++i) {
        r.SavePrintLine();
        entry(i, 10);
        entry(i + kBookRows, 38);
        // Row i prints entries i and i + 50, and entry i + 100 only while it is a valid book
        // index. Rows past the book's end leave the third column blank.
        if (i + 2 * kBookRows <= kBookEntries - 1) entry(i + 2 * kBookRows, 66);
    }
    r.EndPrintPage();
}

void PrintEmbeddedMessagePage(Report& r) {
    HiddenForm<FrmEMG> f(r.d);
    r.PrintPageHeader();
    r.PrintTitle(r.Text(r.d.Prt.PrtItemNames[kPrintItemEmbedded]), 2);
    auto row = [&](const std::string& caption, const char* box) {
        const ControlState& value = f.C(box);
        // Combo boxes print their shown item through ComboShown, and every other control prints
        // its text.
        const std::string text = value.kind == ControlKind::ComboBox ? ComboShown(value) : value.text;
        r.PrintRow({{10, caption}, {35, text}});
    };
    for (const CaptionedControl& box : emg::kBoxes) row(f.Text(box.label), box.control);
    // The maintenance reason: its two caption labels on one line.
    row(f.Text(emg::MaintainReasonLabel) + " " + f.Text(emg::MaintainReasonLabel2), emg::MaintainReason);
    for (const CaptionedControl& box : emg::kDealerBoxes) row(f.Text(box.label), box.control);
    r.EndPrintPage();
}

void PrintAlertPage(Report& r) {
    HiddenForm<FrmAlert> f(r.d);
    r.PrintPageHeader();
    r.PrintTitle(f->State().caption, 2);
    for (const CaptionedControl& list : alert::kLists) {
        // The control names are compared by content, so the emergency group list is skipped even
        // when its name is a different pointer with the same text.
        if (std::string_view(list.control) == alert::EmergencyGroup) continue;  // never shown
        r.PrintRow({{10, f.Text(list.label)}, {45, f.Shown(list.control)}});
    }
    // The lone-worker frame's caption goes at column 10, and its tick box and lists are indented
    // to column 15.
    r.SetPrintColumn(10);
    r.PrintTextLine(f.Text(alert::LoneWorkerFrame));
    r.PrintRow({{15, f.Text(alert::AutoDetect)}, {50, CheckShown(r, f.C(alert::AutoDetect))}});
    for (const CaptionedControl& list : alert::kLoneWorkerLists)
        r.PrintRow({{15, f.Text(list.label)}, {50, f.Shown(list.control)}});
    r.EndPrintPage();
}

}  // namespace rp
