/*
 * Fills a port choice list from the provider's entries, keeping a given port selected across
 * refreshes, and adds a disabled rescan timer control. It also stores a chosen port into the
 * application data, clearing it when the choice is empty.
 */
#include "radio/comportlist.h"

#include <vector>

#include "core/messages.h"
#include "forms/formlanguage.h"

namespace rp {

namespace {
// This is the rescan interval in milliseconds, stored as the timer control's max.
constexpr int kRescanMs = 1000;

// The first entry shown as `device` or standing for it; -1 when none.
int EntryOf(const std::vector<PortInfo>& entries, const std::string& device) {
    // An empty device matches no entry, so an empty keep falls back to the first entry.
    if (device.empty()) return -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Path == device || entries[i].SystemPath == device) return static_cast<int>(i);
    return -1;
}
}  // namespace

std::string ShowComPortList(ControlState& list, PortListProvider& ports, const std::string& savedDevice,
                            const std::string& keep, const std::string& absentEntry) {
    std::vector<PortInfo> entries = PortEntries(ports, savedDevice);
    // A saved device that the provider no longer lists gets an extra entry shown under
    // absentEntry, with the saved device as its system path, so it can still be selected and kept.
    if (!absentEntry.empty() && !savedDevice.empty() && EntryOf(entries, savedDevice) < 0)
        entries.push_back({absentEntry, savedDevice});
    std::vector<std::string> items;
    items.reserve(entries.size());
    for (const PortInfo& e : entries) items.push_back(e.Path);
    const int kept = EntryOf(entries, keep);
    // The entry matching keep is selected, or else the first entry, or -1 when the list is empty.
    const int chosen = kept >= 0 ? kept : entries.empty() ? -1 : 0;
    // The items are replaced only when they differ from those already shown.
    if (list.items != items) list.items = std::move(items);
    SetListIndex(list, chosen);
    return list.SelectedItem();
}

void AddComPortRescanTimer(FormState& s, const char* name) {
    ControlState& t = s.Add(name, ControlKind::Timer);
    t.max = kRescanMs;
    t.enabled = false;
}

void StoreComPortChoice(AppData& d, const std::string& chosen) {
    // An empty choice clears both the device and the port number without saving.
    if (chosen.empty()) {
        d.ComDevice.clear();
        d.ComPortNumber = 0;
    } else if (FileFailure why; !SaveComPortChoice(d, chosen, &why)) {
        ShowFileError(d, why);  // the choice still holds for this run
    }
}

}  // namespace rp
