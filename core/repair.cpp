/*
 * Keeps stored references pointing at entries that exist. Channel references are moved to a
 * channel present in the frequency table. Tone and MSK references on each channel record fall back
 * to the first present entry when the one they name is empty or out of range. Small predicates
 * test one table slot each, FirstPresent scans a table with one of them, and the Check functions
 * combine the two. CheckAllSignalRefs computes its three fallbacks once, repairs the GMRS, MURS
 * and working frequency records, then redraws the list on show, so it belongs after the code
 * tables it reads are final.
 */
#include "core/repair.h"

#include <optional>

#include "core/channelfreq.h"
#include "core/conversions.h"

namespace rp {

namespace {

// Encode slots count as present when Empty is 0, while decode slots and MSK groups below need
// Valid == 1. Any index outside the table, negative included, counts as absent.
bool Tone2CodePresent(const AppData& d, int i) {
    const auto& t = d.WorkData.SetData.Tone2Data.Encodes;
    return i >= 0 && i < static_cast<int>(t.size()) && t[i].Empty == 0;
}
bool Tone2DecodePresent(const AppData& d, int i) {
    const auto& t = d.WorkData.SetData.Tone2Data.Decodes;
    return i >= 0 && i < static_cast<int>(t.size()) && t[i].Valid == 1;
}
bool Tone5CodePresent(const AppData& d, int i) {
    const auto& t = d.WorkData.SetData.Tone5Data.Codes;
    return i >= 0 && i < static_cast<int>(t.size()) && t[i].Empty == 0;
}
bool MSKGroupValid(const AppData& d, int i) {
    const auto& t = d.WorkData.MSKData.Groups;
    return i >= 0 && i < static_cast<int>(t.size()) && t[i].Valid == 1;
}

// Returns the lowest index in 0..count-1 that present accepts, else fallback. count is a fixed
// scan length, and indexes past the table's size just test absent through each predicate's bounds
// check.
template <class Present>
int FirstPresent(const AppData& d, int count, int fallback, Present present) {
    for (int i = 0; i < count; ++i)
        if (present(d, i)) return i;
    return fallback;
}

// A channel reference stored as number - 1 (Integer or Byte field).
template <class T>
void RepairChannelRef(AppData& d, T& ref) {
    // FindChannelInBand gives n itself, the last kept channel, or 0. Example: a stored 4 names
    // channel 5; if only channels 1..3 exist it returns 3 and the reference becomes 2; with no
    // channels it becomes 0.
    int r = FindChannelInBand(d, static_cast<int>(ref) + 1, 0);
    ref = static_cast<T>(r != 0 ? r - 1 : 0);
}

}  // namespace

// Walks the records up to FreDataCount, capped at kFreDataMax, skipping numbers above ChPL2 and,
// for band 1 or 2, records whose RX frequency is unreadable or lies in another band. It returns n
// on the first kept match, else the number of the last kept record, else 0. Band 0 keeps every
// record.
int FindChannelInBand(AppData& d, int n, int band) {
    int last = 0;
    int count = d.WorkData.FreDataCount;
    if (count > kFreDataMax) count = kFreDataMax;
    for (int i = 0; i < count; ++i) {
        const FreDataRec& r = d.FreData[i];
        if (r.No > ChPL2) continue;
        if (band == 1 || band == 2) {
            // The band (1 UHF, 2 VHF) of the RX frequency as the grid shows it.
            const std::optional<FreUnits> rx = ReadStoredFre(d, r.RxFre.Trim()).units;
            // The +1 maps BandHolding's result onto the 1/2 numbering that band uses.
            if (!rx || BandHolding(d, FreValueFromUnits(*rx), false) + 1 != band) continue;
        }
        last = r.No;
        if (r.No == n) return n;
    }
    return last;
}

void CheckOptionChannels(AppData& d) {
    OptionDataRec& o = d.WorkData.SetData.OptionData;
    RepairChannelRef(d, o.MemChannelA);
    RepairChannelRef(d, o.MemChannelB);
    RepairChannelRef(d, d.WorkData.SetData.AlarmData.EmgChannel);
    RepairChannelRef(d, d.WorkData.SetData.ScanData.PriorityCh1);
    RepairChannelRef(d, d.WorkData.SetData.ScanData.PriorityCh2);
}

int GetFirst2ToneCode(const AppData& d, int fallback) {
    return FirstPresent(d, 32, fallback, Tone2CodePresent);
}
int GetFirst5ToneCode(const AppData& d, int fallback) {
    return FirstPresent(d, 100, fallback, Tone5CodePresent);
}
int GetFirst2ToneDecode(const AppData& d, int fallback) {
    return FirstPresent(d, 16, fallback, Tone2DecodePresent);
}

int Check2ToneCodeIndex(const AppData& d, int index, int fallback) {
    return Tone2CodePresent(d, index) ? index : fallback;
}
int Check5ToneCodeIndex(const AppData& d, int index, int fallback) {
    return Tone5CodePresent(d, index) ? index : fallback;
}
int Check2ToneDecodeIndex(const AppData& d, int index, int fallback) {
    return Tone2DecodePresent(d, index) ? index : fallback;
}

// A valid group stays; otherwise the first valid one of 32 is taken, and 0 when none is, since
// this check has no caller-supplied fallback.
int CheckMSKCodeIndex(const AppData& d, int g) {
    if (MSKGroupValid(d, g)) return g;
    return FirstPresent(d, 32, 0, MSKGroupValid);
}

// Only the reference that matches the record's signalling type is checked; the others keep
// whatever they hold. The 2-tone decode reference is checked on every record.
void CheckFreSignalRefs(const AppData& d, FreDataRec& rec, int code2, int code5, int decode2) {
    switch (rec.OptSig) {
        case Sig2Tone:
            rec.Tone2Code = static_cast<Integer>(Check2ToneCodeIndex(d, rec.Tone2Code, code2));
            break;
        case Sig5Tone:
            rec.Tone5Code = static_cast<Integer>(Check5ToneCodeIndex(d, rec.Tone5Code, code5));
            break;
        case SigMSK:
            rec.MSKGroup = static_cast<Integer>(CheckMSKCodeIndex(d, rec.MSKGroup));
            break;
        default:
            break;
    }
    rec.Tone2Decode = static_cast<Integer>(Check2ToneDecodeIndex(d, rec.Tone2Decode, decode2));
}

void CheckAllSignalRefs(AppData& d) {
    // The fallbacks are found once, so every repaired record in all three tables gets the same
    // first present entry, or 0 when a table has none.
    const int code2 = GetFirst2ToneCode(d, 0);
    const int code5 = GetFirst5ToneCode(d, 0);
    const int decode2 = GetFirst2ToneDecode(d, 0);
    for (FreDataRec& r : d.WorkData.GMRSFreData) CheckFreSignalRefs(d, r, code2, code5, decode2);
    for (FreDataRec& r : d.WorkData.MURSFreData) CheckFreSignalRefs(d, r, code2, code5, decode2);
    int count = d.WorkData.FreDataCount;
    if (count > kFreDataMax) count = kFreDataMax;
    for (int i = 0; i < count; ++i) CheckFreSignalRefs(d, d.FreData[i], code2, code5, decode2);
    // The list on show is redrawn from the repaired data.
    d.Ui.View->ReShowListByData(d.ShowListType);
}

void Check5ToneOptionRef(AppData& d) {
    const int code5 = GetFirst5ToneCode(d, 0);
    AlarmDataRec& a = d.WorkData.SetData.AlarmData;
    // IDCodeGroup is treated as a 5-tone code index only for ID code type 2; other types leave it
    // as stored.
    if (a.IDCodeType == 2)
        a.IDCodeGroup = static_cast<Byte>(Check5ToneCodeIndex(d, a.IDCodeGroup, code5));
}

void EmptyOptionHook(AppData&) {}

}  // namespace rp
