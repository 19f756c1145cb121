/*
 * Applies one batch edit to the channel memory: a request names the chosen functions, option
 * groups, entry boxes, tick boxes and lists, and BatchApply runs a single-use Applier over it. The
 * Applier first narrows the channel range, rewrites the box texts as leaving each box would, seeds
 * the random source if a tone may be drawn, and may delete records outside the range. It then
 * walks each channel in range and applies every chosen function in kBatchFunOrder, with k the
 * channel's distance from the first. Box texts are turned into whole 10 Hz units, and list
 * positions into tone fields, before they reach the records. The normalised texts go back to the
 * caller in the result.
 */
#include "channels/batchapply.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "core/channelfreq.h"
#include "core/channelrecord.h"
#include "core/channelstore.h"
#include "core/conversions.h"
#include "core/ctcsstones.h"
#include "core/fixedtext.h"
#include "core/language.h"
#include "core/listutils.h"
#include "core/numtext.h"
#include "core/repair.h"
#include "forms/formlanguage.h"
#include "forms/tonetables.h"

namespace rp {

namespace {

double NumberOr0(std::string_view s) { return ParseNumber(s).value_or(0.0); }

// A count the user typed (tone steps, start ID, ID step): a whole number
// 0..999999, anything else 0.
std::int64_t WholeCount(std::string_view s) {
    // "12" gives 12, while "2.5", "-1" and "1000000" all give 0, so a bad count steps nothing.
    std::optional<double> v = ParseNumber(s);
    if (!v || *v < 0 || *v > 999999 || std::floor(*v) != *v) return 0;
    return static_cast<std::int64_t>(*v);
}

// x reduced into 0..m-1 (m > 0).
std::int64_t Wrap(std::int64_t x, std::int64_t m) {
    // C++ % keeps the sign of x, so Wrap(-3, 10) first gets -3 and then adds m to give 7.
    std::int64_t r = x % m;
    return r < 0 ? r + m : r;
}

// A record's RX frequency as stored; none when the field is not a number.
std::optional<FreUnits> RxUnits(AppData& d, const FreDataRec& r) {
    // The text is trimmed before the numeric test, so a padded field still reads.
    const std::string s = r.RxFre.Trim();
    if (!IsNumeric(s)) return std::nullopt;
    return ReadStoredFre(d, s).units;
}

// A box's MHz or kHz text in 10 Hz units; a text that is not numeric, or
// whose units do not fit, counts 0.
FreUnits MHzUnits(std::string_view mhz) { return RoundScaled(NumberOr0(mhz), 5).value_or(0); }
// The scale follows the 10 Hz unit: 12.5 kHz is 1250 units, and 145.5 MHz in MHzUnits is 14550000.
FreUnits KHzUnits(std::string_view kHz) { return RoundScaled(NumberOr0(kHz), 2).value_or(0); }

// The start frequency stepped k times: dir 0 up, 1 down, anything else none.
FreUnits Stepped(std::string_view startMHz, std::string_view stepKHz, int dir, int k) {
    // Start 145.000 MHz, step 12.5 kHz, dir 0 and k 2 give 14500000 + 2 × 1250 = 14502500 units,
    // that is 145.025 MHz.
    FreUnits f = MHzUnits(startMHz);
    const FreUnits s = KHzUnits(stepKHz);
    if (dir == 0) f += s * k;
    if (dir == 1) f -= s * k;
    return f;
}

// f on the grid of the band of the RX (isRx) or TX limits that holds it,
// band 0 when neither does; nothing far beyond every band.
std::optional<FreUnits> OnStepGrid(const AppData& d, const FreValue& f, bool isRx) {
    // A negative band from BandHolding is raised to 0, so a frequency outside every band is still
    // snapped on band 0's grid.
    return OnBandGrid(d, f.units, std::max(BandHolding(d, f, !isRx), 0), !isRx);
}

}  // namespace

// ---- normalisation and snapping ---------------------------------------------

std::string DefaultData(std::string_view text, std::string_view def) {
    return std::string(IsNumeric(text) ? text : def);
}

// When no grid is found, the value is returned unchanged.
double StepDataFre(const AppData& d, double value, bool isRx) {
    const std::optional<FreUnits> on = OnStepGrid(d, FreValueFromMHz(value), isRx);
    return on ? FreValueFromUnits(*on).mhz : value;
}

// The offset text is read as MHz, snapped to the channel grid and printed with kOffsetWholeDigits
// whole digits.
std::string StepDataFree(std::string_view text) {
    return FreUnitsText(OnChannelGrid(MHzUnits(text), 0), kOffsetWholeDigits);
}

// A step box of "12.5" is 1250 units; it is snapped and then divided back to kHz for plain
// printing.
std::string StepData(std::string_view text) {
    // A step in kHz with two decimals counts in the same 10 Hz units.
    return PlainNumberText(static_cast<double>(OnChannelGrid(KHzUnits(text), 0)) / kFreUnitsPerKHz);
}

// Boxes 0 and 3 are the RX and TX start frequencies, 1 and 4 their steps, 2 the offset, 5 and 6
// tone step counts, 8 the start ID and 9 the ID step. Box 7 and any other index are kept as typed.
std::string Text2LostFocus(AppData& d, int index, std::string_view text, std::string_view startIdText) {
    switch (index) {
    case 0:
    case 3: {
        // In band, then on the grid of the band that holds it ("#0.00000").
        const bool rx = index == 0;
        const FreValue f = FreValueFromUnits(FreUnitsInBandBy(d, text, rx, false));
        // When the grid yields nothing, the in-band value is kept off the grid.
        return FreUnitsText(OnStepGrid(d, f, rx).value_or(f.units), kOffsetWholeDigits);
    }
    case 1:
    case 4:
        return StepData(text);
    case 2:
        return StepDataFree(text);
    case 5:
    case 6:
    case 8:
        return DefaultData(text, "0");
    case 9: {
        std::string t = DefaultData(text, "0");
        // An ID step never grows wider than the start ID: a start of "001" cuts a step of "1234"
        // to "123".
        if (t.size() > startIdText.size()) t.resize(startIdText.size());
        return t;
    }
    default:
        return std::string(text);
    }
}

std::string Text3LostFocus(std::string_view text) { return CheckCTCSSText(text); }

// ---- list texts -----------------------------------------------------------------

void GetToneDataByText(AppData& d, std::string_view text, int position, Integer& toneType,
                       Integer& ctcssIndex, Integer& dcsCode, Integer& dcsInverted) {
    // Position 0 is the first list entry, which BatchToneListItems fills with language string
    // 4070.
    if (position == 0) {
        toneType = CtcNone;
        return;
    }
    // Because the list starts with that entry, position p maps to CTCSS index p - 1. The string
    // 4030 entry sits right after the CTCSS tones, so it takes the next index.
    if (IsNumeric(text) || TrimNullStr(text) == GetLanguageString(d, 4030)) {
        toneType = CtcCTCSS;
        ctcssIndex = static_cast<Integer>(position - 1);
        return;
    }
    auto octal = [](char c) { return c >= '0' && c <= '7'; };
    if (text.size() == 5 && text[0] == 'D' && octal(text[1]) && octal(text[2]) && octal(text[3])) {
        if (text[4] == 'N') {
            dcsInverted = 0;
        } else if (text[4] == 'I') {
            dcsInverted = 1;
        } else {
            toneType = CtcNone;
            return;
        }
        toneType = CtcDCS;
        dcsCode = static_cast<Integer>((text[1] - '0') * 64 + (text[2] - '0') * 8 + (text[3] - '0'));
        return;
    }
    toneType = CtcNone;
}

// Characters found in strip are removed before parsing: "M3" with strip "M" gives 3. Empty text,
// text that does not parse, or a value outside the 16-bit signed range all return def.
int GetIntByText(std::string_view text, int def, std::string_view strip) {
    if (text.empty()) return def;
    std::string rest;
    for (char c : text)
        if (strip.find(c) == std::string_view::npos) rest += c;
    std::optional<std::int64_t> v = ParseWhole(rest);
    if (!v || *v < INT16_MIN || *v > INT16_MAX) return def;
    return static_cast<int>(*v);
}

// The order must match GetToneDataByText: the none entry, the CTCSS table, the string 4030 entry,
// then the DCS texts.
std::vector<std::string> BatchToneListItems(AppData& d) {
    std::vector<std::string> items;
    items.reserve(kBatchToneCount);
    items.push_back(GetLanguageString(d, 4070));
    items.insert(items.end(), kCtcssTones.begin(), kCtcssTones.end());
    items.push_back(GetLanguageString(d, 4030));
    const std::vector<std::string>& dcs = DcsComboTexts();
    items.insert(items.end(), dcs.begin(), dcs.end());
    return items;
}

// ---- Apply ------------------------------------------------------------------------

void ClockRandomSource::Seed() {
    // The seed is microseconds since the epoch, so two seeds taken in the same microsecond give
    // the same draws.
    auto now = std::chrono::system_clock::now().time_since_epoch();
    gen_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

double ClockRandomSource::Next() { return std::generate_canonical<double, 32>(gen_); }

// An index outside the items reads as empty text, which the parsers then treat as no choice.
std::string BatchList::Text() const {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)]
                                                                 : std::string();
}

namespace {

// out_ starts with copies of the request's box texts; Normalise rewrites these copies, and every
// function reads the rewritten ones through Box.
class Applier {
public:
    Applier(AppData& d, const BatchRequest& req, RandomSource& random)
        : d_(d), q_(req), random_(random) {
        out_.text2 = req.text2;
        out_.text3 = req.text3;
    }

    // Normalisation comes before any channel is touched, so every function sees the snapped box
    // texts.
    BatchResult Run() {
        Range();
        Normalise();
        // Only functions 2 and 3 can draw a random tone, so the clock is read only when one of
        // them is chosen.
        if (On(2) || On(3)) random_.Seed();
        if (q_.deleteOutside) DeleteOutside();
        // k starts at 0 on the first channel of the range, so stepping begins from the start
        // values.
        for (int n = first_; n <= last_; ++n) {
            int k = n - first_;
            // Function 0 may append the record that the later functions then edit. SqlMode reads
            // the tone types, OptSig and Reverse as they stand when function 9 comes up in
            // kBatchFunOrder.
            for (int f : kBatchFunOrder) ApplyFunction(f, n, k);
        }
        CheckOptionChannels(d_);
        return out_;
    }

private:
    AppData& d_;
    const BatchRequest& q_;
    RandomSource& random_;
    BatchResult out_;
    int first_ = ChMemFirst, last_ = ChMemLast;

    bool On(int f) const { return q_.chosen[static_cast<std::size_t>(f)] != 0; }
    int Opt(int group) const { return q_.option[static_cast<std::size_t>(group)]; }
    const std::string& Box(int i) const { return out_.text2[static_cast<std::size_t>(i)]; }
    const BatchList& List(int i) const { return q_.combo[static_cast<std::size_t>(i)]; }
    // Any positive tick value counts as 1.
    static Integer Tick(int v) { return v > 0 ? 1 : 0; }

    // The range applies only when option group 1 is 1. Each end is clamped to 0..199 and then
    // shifted by 1: "250" gives 200, "-5" gives 1, and non-numeric text gives 1. Reversed ends are
    // swapped.
    void Range() {
        if (Opt(1) != 1) return;
        auto end = [](const std::string& s) {
            Long v = ValLngDef(s, 0);
            return static_cast<int>(v < 0 ? 0 : v > 199 ? 199 : v) + 1;
        };
        first_ = end(q_.text1[0]);
        last_ = end(q_.text1[1]);
        if (last_ < first_) std::swap(first_, last_);
    }

    void NormaliseBox(int i) {
        std::string& t = out_.text2[static_cast<std::size_t>(i)];
        // Box(8) is the start ID as already rewritten, because Normalise handles box 8 before box
        // 9.
        t = Text2LostFocus(d_, i, t, Box(8));
    }

    // Only the boxes of the chosen functions and their active mode are rewritten. The other boxes
    // go back as typed.
    void Normalise() {
        if (On(0)) {
            NormaliseBox(0);
            NormaliseBox(1);
        }
        if (On(1)) {
            if (Opt(3) == 1) NormaliseBox(2);
            if (Opt(3) == 2) {
                NormaliseBox(3);
                NormaliseBox(4);
            }
        }
        if (On(2)) NormaliseBox(5);
        if (On(3)) NormaliseBox(6);
        if (On(4) && Opt(6) == 1) {
            NormaliseBox(8);
            NormaliseBox(9);
        }
        if (On(19)) out_.text3 = Text3LostFocus(out_.text3);
    }

    void DeleteOutside() {
        int i = 0;
        while (i < d_.FreDataCount()) {
            int n = d_.FreData[static_cast<std::size_t>(i)].No;
            // On a successful delete the next record slides into slot i, so i stays put. Records
            // numbered above ChMemLast are kept, and a failed delete moves on so the loop cannot
            // stall.
            if ((n < first_ || n > last_) && n <= ChMemLast && DeleteFreData(d_, n)) continue;
            ++i;
        }
    }

    FreDataRec* Record(int n) {
        int i = FindFreDataIndex(d_, n);
        // The pointer points into FreData, so it is fetched again for each function, after
        // function 0 may have appended a record.
        return i < 0 ? nullptr : &d_.FreData[static_cast<std::size_t>(i)];
    }

    void ApplyFunction(int f, int n, int k) {
        if (!On(f) || f == 12 || f == 15) return;
        if (f == 0) {
            RxFrequency(n, k);
            return;
        }
        FreDataRec* r = Record(n);
        // Every function but 0 needs an existing record; a channel without one is skipped.
        if (!r) return;
        switch (f) {
        case 1: TxFrequency(*r, k); break;
        case 2:
            if (q_.check3[0] > 0)
                StoreTone(*r, 0, -1, 0, k, true);
            else
                StoreTone(*r, 0, Opt(9), WholeCount(Box(5)), k, false);
            break;
        case 3:
            if (q_.check3[2] > 0) {
                r->EnCTCType = r->DeCTCType;
                r->EnCTCSS = r->DeCTCSS;
                r->EnDCS = r->DeDCS;
                r->EnDCSInvert = r->DeDCSInvert;
            } else if (q_.check3[1] > 0) {
                StoreTone(*r, 1, -1, 0, k, true);
            } else {
                StoreTone(*r, 1, Opt(10), WholeCount(Box(6)), k, false);
            }
            break;
        case 4: Name(*r, k); break;
        case 5: StoreIndex(r->Step, 2); break;
        case 6:
            // The record knows wide (0) and narrow (1); 20 and 12.5 kHz are narrow.
            if (List(3).index >= 0) r->WN = List(3).index == 0 ? BandWide : BandNarrow;
            break;
        case 7: StoreIndex(r->Power, 4); break;
        case 8:
            // The MSK group list is never shown: MSKGroup stays.
            r->OptSig = GetOptSigType(List(5).Text());
            // The DTMF and two-tone decode lists are 1-based, and their values are stored 0-based:
            // "M3" is stored as 2, and an empty list stores 0.
            r->DTMFCode = static_cast<Integer>(GetIntByText(List(11).Text(), 1, "M") - 1);
            r->Tone2Code = static_cast<Integer>(GetIntByText(List(12).Text(), 0, ""));
            r->Tone5Code = static_cast<Integer>(GetIntByText(List(13).Text(), 0, ""));
            r->Tone2Decode = static_cast<Integer>(GetIntByText(List(16).Text(), 1, "") - 1);
            break;
        case 9: SqlMode(*r); break;
        case 10:
            StoreIndex(r->DTMFPttID, 7);
            // DTMF and five-tone PTT ID are exclusive: whichever runs later clears the other.
            if (r->DTMFPttID > 0 && r->Tone5PttID > 0) r->Tone5PttID = 0;
            break;
        case 11:
            StoreIndex(r->Tone5PttID, 8);
            if (r->Tone5PttID > 0 && r->DTMFPttID > 0) r->DTMFPttID = 0;
            break;
        case 13: StoreIndex(r->BusyLock, 10); break;
        case 14: r->TxForbid = Tick(q_.check1[0]); break;
        case 16: r->ScanSkip = Tick(q_.check1[2]); break;
        case 17:
            r->Reverse = Tick(q_.check1[3]);
            // Reverse and talk-around are exclusive in the same way.
            if (r->Reverse > 0 && r->TalkAround > 0) r->TalkAround = 0;
            break;
        case 18:
            r->TalkAround = Tick(q_.check1[4]);
            if (r->TalkAround > 0 && r->Reverse > 0) r->Reverse = 0;
            break;
        case 19:
            // The custom tone is stored in tenths: "88.5" becomes 885.
            r->CustomCTCSS = static_cast<Integer>(RoundScaled(NumberOr0(out_.text3), 1).value_or(0));
            break;
        case 20: StoreIndex(r->SqlLevel, 15); break;
        default: break;
        }
    }

    // A list position into a field; a list without a choice leaves it.
    void StoreIndex(Integer& field, int list) {
        if (List(list).index >= 0) field = static_cast<Integer>(List(list).index);
    }

    // Start 145.000 MHz, step 25 kHz, down, with k 4 gives 144.900 MHz before it is brought into
    // band. An empty stored text leaves the channel untouched and adds no record.
    void RxFrequency(int n, int k) {
        const FreValue f = FreValueFromUnits(Stepped(Box(0), Box(1), Opt(2), k));
        const FreUnits rx = FreUnitsInBandBy(d_, f, true, false);
        const std::string stored = FreUnitsToData(rx);
        if (stored.empty()) return;
        // A channel without record is appended there, the later functions
        // of this pass act on it.
        if (FreDataRec* r = Record(n))
            r->RxFre.Set(stored);
        else
            AddFreDataByUnits(d_, n, rx);
    }

    // Mode 1 applies the offset box to RX, and mode 2 steps the TX start. Any other mode stores a
    // simplex channel. The TX value is brought into band, and the direction comes from its
    // distance to RX.
    void TxFrequency(FreDataRec& r, int k) {
        int mode = Opt(3);
        if (mode != 1 && mode != 2) {
            r.OffsetDir = OffsetNone;
            r.OffsetFre.Set(kNoOffsetFre);
            return;
        }
        // This reads RxFre after function 0 of the same pass may have rewritten it.
        const std::optional<FreUnits> rxRead = RxUnits(d_, r);
        const FreUnits rx = rxRead.value_or(0);
        FreUnits v;
        if (mode == 1) {
            // RX plus or minus the offset; neither button: RX.
            const int dir = Opt(4) == 0 ? OffsetPlus : Opt(4) == 1 ? OffsetMinus : OffsetNone;
            v = TxFromRx(rx, dir, FreTextToUnits(Box(2)).value_or(0));
        } else {
            v = Stepped(Box(3), Box(4), Opt(5), k);
        }
        const FreOffset o = OffsetBetween(rx, FreUnitsInBandBy(d_, FreValueFromUnits(v), false, false));
        r.OffsetDir = static_cast<Integer>(o.dir);
        // Without an RX frequency, or beyond the field, no offset is stored.
        if (!rxRead || !SetOffsetFreData(d_, r, o.offset, rx, false)) r.OffsetFre.Set(kNoOffsetFre);
    }

    // A tone from list `list` (0 decode, 1 encode): random, or stepped from
    // the chosen entry by dir (0 up, 1 down, other none).
    void StoreTone(FreDataRec& r, int list, int dir, std::int64_t step, int k, bool randomTone) {
        const BatchList& l = List(list);
        std::int64_t count = static_cast<std::int64_t>(l.items.size());
        if (count == 0) return;
        std::int64_t p;
        if (randomTone) {
            p = static_cast<std::int64_t>(std::floor(random_.Next() * static_cast<double>(count)));
            // The clamp keeps p inside the list for any value that Next returns.
            p = p < 0 ? 0 : p >= count ? count - 1 : p;
        } else {
            // With 10 items, start 8, step 3, k 1 and dir 0, the result is Wrap(11, 10) = 1, so it
            // wraps round the list.
            std::int64_t start = l.index >= 0 && l.index < count ? l.index : 0;
            p = start;
            if (dir == 0) p = Wrap(start + step * k, count);
            if (dir == 1) p = Wrap(start - step * k, count);
        }
        const std::string& text = l.items[static_cast<std::size_t>(p)];
        if (list == 0)
            GetToneDataByText(d_, text, static_cast<int>(p), r.DeCTCType, r.DeCTCSS, r.DeDCS, r.DeDCSInvert);
        else
            GetToneDataByText(d_, text, static_cast<int>(p), r.EnCTCType, r.EnCTCSS, r.EnDCS, r.EnDCSInvert);
    }

    // The prefix is converted to Latin-1 before its length is measured. With numbering, the ID
    // width w is the start ID's length, and the prefix is cut so that prefix and digits fit
    // kBatchNameLimit.
    void Name(FreDataRec& r, int k) {
        std::string prefix = Utf8ToLatin1(Box(7));
        if (Opt(6) != 1) {
            r.Name.Set(prefix);
            return;
        }
        std::size_t w = Box(8).size();
        if (w >= static_cast<std::size_t>(kBatchNameLimit))
            prefix.clear();
        else if (prefix.size() > kBatchNameLimit - w)
            prefix.resize(kBatchNameLimit - w);
        int dir = Opt(7);
        if (dir != 0 && dir != 1) {
            r.Name.Set(prefix);
            return;
        }
        // m = 10^w; beyond 18 digits no ID reaches it.
        std::int64_t m = 1;
        // The loop stops at 10^18, which still fits in int64.
        for (std::size_t i = 0; i < w && i < 18; ++i) m *= 10;
        std::int64_t start = WholeCount(Box(8));
        std::int64_t step = WholeCount(Box(9));
        std::int64_t x = dir == 0 ? start + step * k : start - step * k;
        // Start 5, step 2 and k 3 give 11, printed as "011" when w is 3. Going down instead, 5 - 6
        // = -1 wraps to 999.
        x = Wrap(x, m);
        std::string digits = std::to_string(x);
        if (digits.size() < w) digits.insert(0, w - digits.size(), '0');
        r.Name.Set(prefix + digits);
    }

    void SqlMode(FreDataRec& r) {
        if (List(6).index < 0) return;
        int m = List(6).index;
        // With Reverse set, the channel receives on its encode tone, so that tone stands in for
        // the RX tone.
        int rxTone = r.Reverse > 0 ? r.EnCTCType : r.DeCTCType;
        // Mode 1 needs an RX tone, mode 2 needs optional signalling, and modes 3 and 4 need both.
        // If a mode lacks what it needs, it falls back to 0.
        if ((m == 1 && rxTone == 0) || (m == 2 && r.OptSig == 0) ||
            ((m == 3 || m == 4) && (rxTone == 0 || r.OptSig == 0)))
            m = 0;
        r.SqlMode = static_cast<Integer>(m);
    }
};

}  // namespace

BatchResult BatchApply(AppData& d, const BatchRequest& req, RandomSource& random) {
    return Applier(d, req, random).Run();
}

}  // namespace rp
