/*
 * Converts channel, offset, FM, air-band, tone and channel-number texts between their storage and
 * display forms, and checks frequencies against the band tables held in AppData. A stored channel
 * field is read straight into units when its digits allow, and otherwise as a number with a point
 * inserted after the fourth character. Every channel band check ends in FreUnitsInBandBy:
 * BandHolding finds the band that holds the value, and OnBandGrid snaps the value onto that band's
 * grid. A value that lies in no band goes to the nearest edge from GetBandEdgeFre. FM and air-band
 * values are clamped to their low..high range, and only FM values are then rounded to a 50 kHz
 * step. Warnings go out through d.Ui.Notify, and no state is kept between calls.
 */
#include "core/conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/channelfreq.h"
#include "core/numtext.h"

namespace rp {

namespace {

constexpr const char* kChannelMask = "000.00000";
constexpr const char* kOffsetMask = "0.00000";
constexpr const char* kNoOffsetText = "0.00000";
constexpr const char* kRadioMask = "#0.0000";
constexpr const char* kEmptyFre = "FFFFFFFFF";
constexpr const char* kEmptyFM = "FFFFFFFF";

void WarnOutOfRange(AppData& d) {
    d.Ui.Notify->Show(d.Ui.Texts->Text(kTextOutOfRange), MsgIcon::Warning, MsgButtons::Ok, "");
}

// The edge a value outside lo..hi is moved to, with the text-2001 warning;
// nothing for a value inside.
std::optional<double> ClampToEdge(AppData& d, double f, double lo, double hi) {
    // Written as two negated comparisons, so a NaN fails both and counts as inside, with no
    // warning. For example, with lo 88 and hi 108, 107.9 gives nothing, while 120 warns and gives
    // 108.
    if (!(f < lo) && !(f > hi)) return std::nullopt;
    WarnOutOfRange(d);
    return f < lo ? lo : hi;
}

void WarnNotNumeric(AppData& d) {
    d.Ui.Notify->Show(kNotNumericText, MsgIcon::None, MsgButtons::Ok, "");
}

// Decimal text of a whole number.
std::string WholeText(std::int64_t v) {
    // 24 characters hold any int64 (at most 20 with the sign), so to_chars cannot run out of room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Zero-padded decimal text of a whole number in 0..10^width-1; "" outside.
std::string PadWhole(std::int64_t v, int width) {
    // limit becomes 10^width. For example, width 8 gives 100000000, and v 1012500 becomes
    // "1012500" padded to "01012500".
    std::int64_t limit = 1;
    for (int i = 0; i < width; ++i) limit *= 10;
    if (v < 0 || v >= limit) return "";
    std::string s = WholeText(v);
    // The check against limit above guarantees at most `width` digits, so the pad count is never
    // negative.
    return std::string(static_cast<std::size_t>(width) - s.size(), '0') + s;
}

// References into AppData's band arrays, valid only as long as the AppData they came from.
struct BandTables {
    const std::array<double, 2>& low;
    const std::array<double, 2>& high;
};

BandTables Tables(const AppData& d, bool tx) {
    return tx ? BandTables{d.TxBandLow, d.TxBandHigh} : BandTables{d.RxBandLow, d.RxBandHigh};
}

FreUnits LowEdgeUnits(AppData& d, bool tx, bool warn) {
    // Goes through the Get...BandLowFre getters, so the out-of-range warning is shown when `warn`
    // asks for it.
    return FreValueFromMHz(tx ? GetTxBandLowFre(d, warn) : GetRxBandLowFre(d, warn)).units;
}

std::string ChannelText(FreUnits u) { return FreUnitsText(u, kChannelWholeDigits); }

// f on the grid of band `band` in MHz; f itself where the grid gives nothing.
double RoundFreToStep(const AppData& d, double f, int band, bool tx) {
    // OnBandGrid gives nothing for a band outside 0..1 or for units too large to snap, and in
    // those cases f is returned unchanged.
    const std::optional<FreUnits> on = OnBandGrid(d, FreValueFromMHz(f).units, band, tx);
    return on ? FreValueFromUnits(*on).mhz : f;
}

// First `head` characters, ".", the rest: the value of that text.
std::optional<double> SplitValue(std::string_view s, std::size_t head) {
    // For example, "04625625" with head 4 becomes "0462.5625", which parses as 462.5625.
    std::string t(s.substr(0, head));
    t.push_back('.');
    if (s.size() > head) t.append(s.substr(head));
    return ParseNumber(t);
}

}  // namespace

// ---- channel frequencies and offsets --------------------------------------

std::string FreStrToData(std::string_view s) {
    const std::optional<FreUnits> units = FreTextToUnits(s);
    return units ? FreUnitsToData(*units) : "";
}

std::string DataToFreStr(AppData& d, std::string_view s) { return ReadStoredFre(d, s).text; }

std::string DataToOffsetStr(AppData& d, std::string_view s) { return ReadStoredOffset(d, s).text; }

namespace {
// The text a stored field shows, with its units when it is a frequency.
StoredFre Shown(std::string text) {
    std::optional<FreUnits> units = FreTextToUnits(text);
    return {std::move(text), units};
}
}  // namespace

StoredFre ReadStoredFre(AppData& d, std::string_view s) {
    // An empty or all-F field is a blank slot: empty text and no units, with no warning.
    if (s.empty() || s == kEmptyFre) return {};
    // The digits become units directly, without a round trip through double.
    if (const std::optional<FreUnits> u = StorageDigitsToUnits(s)) return {ChannelText(*u), u};
    std::optional<double> v;
    // The fall-back path only runs for text that IsNumeric accepts; the point goes after the
    // fourth character.
    if (IsNumeric(s)) v = SplitValue(s, 4);
    if (!v) {
        WarnNotNumeric(d);
        // Shown gives this plain text units too when it reads as a frequency.
        return Shown(PlainNumberText(d.RxBandLow[0]));
    }
    return Shown(FormatNumber(*v, kChannelMask));
}

StoredFre ReadStoredOffset(AppData& d, std::string_view s) {
    // A blank offset shows as zero rather than as an empty text.
    if (s.empty() || s == kEmptyFre) return Shown(kNoOffsetText);
    if (const std::optional<FreUnits> u = StorageDigitsToUnits(s))
        return {FreUnitsText(*u, kOffsetWholeDigits), u};
    std::optional<double> v;
    if (IsNumeric(s)) {
        // The whole part is the integer value of the first four characters.
        auto whole = ParseNumber(s.substr(0, 4));
        std::string rest(s.substr(s.size() > 4 ? 4 : s.size()));
        // The rest must be digits only, so that the joined text is a single decimal number.
        if (whole && (rest.empty() || rest.find_first_not_of("0123456789") == std::string::npos)) {
            std::string t = PlainNumberText(std::trunc(*whole));
            // A whole part of "-000" reads as -0, and its text is forced to "0" so the join stays
            // parseable. For example, "-0005" gives "0.5", and the sign is put back below as -0.5.
            if (t == "-0") t = "0";
            v = ParseNumber(t + "." + rest);
            // This only restores a sign lost on a negative zero: for "-0015" the join is already
            // "-1.5" and is left as it is.
            if (v && std::signbit(*whole) && *v > 0) v = -*v;
        }
    }
    if (!v) {
        WarnNotNumeric(d);
        return Shown(kNoOffsetText);
    }
    return Shown(FormatNumber(*v, kOffsetMask));
}

std::string TxDisplayText(const StoredFre& rx, const StoredFre& offset, int dir) {
    // An offset that is not a frequency counts as 0 units.
    return rx.units ? TxDisplayText(*rx.units, offset.units.value_or(0), dir) : rx.text;
}

// The step index has no influence on a band check.
std::string FormatRxFreInBand(AppData& d, std::string_view value, int, bool warn) {
    return ChannelText(FreUnitsInBandBy(d, value, true, warn));
}
std::string FormatRxFreInBand(AppData& d, double value, int, bool warn) {
    return ChannelText(FreUnitsInBandBy(d, value, true, warn));
}
std::string FormatTxFreInBand(AppData& d, std::string_view value, int, bool warn) {
    return ChannelText(FreUnitsInBandBy(d, value, false, warn));
}
std::string FormatTxFreInBand(AppData& d, double value, int, bool warn) {
    return ChannelText(FreUnitsInBandBy(d, value, false, warn));
}
std::string FormatFreInBandBy(AppData& d, std::string_view value, int, bool rx, bool warn) {
    return ChannelText(FreUnitsInBandBy(d, value, rx, warn));
}
std::string FormatFreInBandBy(AppData& d, double value, int, bool rx, bool warn) {
    return ChannelText(FreUnitsInBandBy(d, value, rx, warn));
}

FreUnits FreUnitsInBandBy(AppData& d, const std::optional<FreValue>& f, bool rx, bool warn) {
    // No readable value gives the low edge of band 0 of the same side's tables (the RX tables for
    // rx), with the warning when asked.
    if (!f) return LowEdgeUnits(d, !rx, warn);
    // The TX tables are searched when !rx, so the RX and TX band limits can differ.
    const int band = BandHolding(d, *f, !rx);
    // Outside every band: the nearest edge of table 0 (RX) or table 1 (TX). Only this path and the
    // no-value path can warn; an in-band value never does.
    if (band < 0) return FreValueFromMHz(GetBandEdgeFre(d, f->mhz, warn, rx ? 0 : 1)).units;
    // In band: the units snapped to that band's grid, or kept as they are when the snap gives
    // nothing.
    return OnBandGrid(d, f->units, band, !rx).value_or(f->units);
}
FreUnits FreUnitsInBandBy(AppData& d, std::string_view value, bool rx, bool warn) {
    return FreUnitsInBandBy(d, ReadFreValue(value), rx, warn);
}
FreUnits FreUnitsInBandBy(AppData& d, double value, bool rx, bool warn) {
    // NaN and infinities are treated like an unreadable text.
    if (!std::isfinite(value)) return FreUnitsInBandBy(d, std::nullopt, rx, warn);
    return FreUnitsInBandBy(d, FreValueFromMHz(value), rx, warn);
}

int BandHolding(const AppData& d, const FreValue& f, bool tx) {
    const BandTables t = Tables(d, tx);
    for (std::size_t k = 0; k < 2; ++k)
        if (t.low[k] <= f.mhz && f.mhz <= t.high[k]) return static_cast<int>(k);
    return -1;
}

std::optional<FreUnits> OnBandGrid(const AppData& d, FreUnits u, int band, bool tx) {
    constexpr FreUnits kLimit = 100000000000000;
    if (band < 0 || band > 1) return std::nullopt;
    const auto base = RoundScaled(Tables(d, tx).low[static_cast<std::size_t>(band)], 5);
    // Units or a grid base beyond ±10^14 are refused before OnChannelGrid does any arithmetic with
    // them.
    if (!base || u > kLimit || u < -kLimit || *base > kLimit || *base < -kLimit) return std::nullopt;
    return OnChannelGrid(u, *base);
}

// The step index has no influence on a band check.
double CheckRxFreInBand(AppData& d, double f, int, bool warn) {
    return FreValueFromUnits(FreUnitsInBandBy(d, f, true, warn)).mhz;
}
double CheckTxFreInBand(AppData& d, double f, int, bool warn) {
    return FreValueFromUnits(FreUnitsInBandBy(d, f, false, warn)).mhz;
}
double RoundFreToStepRx(const AppData& d, double f, int, int band) {
    return RoundFreToStep(d, f, band, false);
}
double RoundFreToStepTx(const AppData& d, double f, int, int band) {
    return RoundFreToStep(d, f, band, true);
}

double GetBandEdgeFre(AppData& d, double f, bool warn, int table) {
    if (warn) WarnOutOfRange(d);
    BandTables t = Tables(d, table == 1);
    const std::array<double, 4> edges = {t.low[0], t.high[0], t.low[1], t.high[1]};
    // The search starts from low(0). The strict < below keeps the earlier edge on a tie: for
    // example, with edges 400, 480, 136, 174 and f 300, the distances are 100, 180, 164, 126, so
    // 400 wins.
    double best = edges[0];
    double bestDist = std::fabs(f - best);
    for (std::size_t i = 1; i < edges.size(); ++i) {
        double dist = std::fabs(f - edges[i]);
        if (dist < bestDist) {
            best = edges[i];
            bestDist = dist;
        }
    }
    return best;
}

double GetRxBandLowFre(AppData& d, bool warn) {
    if (warn) WarnOutOfRange(d);
    return d.RxBandLow[0];
}
double GetTxBandLowFre(AppData& d, bool warn) {
    if (warn) WarnOutOfRange(d);
    return d.TxBandLow[0];
}

FreUnits CheckOffsetUnits(AppData& d, FreUnits rx, FreUnits off, int direction, bool warn) {
    // The offset lies above RX for OffsetNone and OffsetPlus, below it for
    // OffsetMinus and any value that is no direction.
    const int side = direction == OffsetNone || direction == OffsetPlus ? OffsetPlus : OffsetMinus;
    // TX is rx moved by off to `side`, then band-checked as a TX frequency. OffsetOnSide measures
    // the checked TX back from rx on that same side.
    const FreUnits tx = FreUnitsInBandBy(d, FreValueFromUnits(TxFromRx(rx, side, off)), false, warn);
    return OffsetOnSide(rx, tx, side);
}

std::string CheckOffsetFre(AppData& d, std::string_view off, std::string_view rx, int direction, int,
                           bool warn) {
    const std::optional<FreValue> o = ReadFreValue(off), r = ReadFreValue(rx);
    // If either text is unreadable, the result is 0 units, which shows as "000.00000".
    const FreUnits checked = o && r ? CheckOffsetUnits(d, r->units, o->units, direction, warn) : 0;
    return ChannelText(checked);
}

Integer GetFreBand(const AppData& d, std::string_view s) {
    const std::optional<FreValue> f = ReadFreValue(TrimNullStr(s));
    // BandHolding's -1 for no band and an unreadable text both end up as 0.
    return static_cast<Integer>(f ? BandHolding(d, *f, false) + 1 : 0);
}

// ---- FM broadcast list -----------------------------------------------------

std::string FormatFMFre(AppData& d, std::string_view value) {
    auto v = ParseNumber(value);
    return FormatNumber(v ? CheckFMFre(d, *v) : GetFMLowFre(d), kRadioMask);
}
std::string FormatFMFre(AppData& d, double value) {
    return FormatNumber(std::isfinite(value) ? CheckFMFre(d, value) : GetFMLowFre(d), kRadioMask);
}

double CheckFMFre(AppData& d, double f) {
    if (auto edge = ClampToEdge(d, f, d.FMLowFre, d.FMHighFre)) return *edge;
    return RoundFMFre(f);
}

double RoundFMFre(double f) {
    // x counts hundredths of a MHz (10 kHz), so a multiple of 5 is a 50 kHz step. When RoundScaled
    // gives nothing, f is returned unrounded.
    auto xs = RoundScaled(f, 2);
    if (!xs) return f;
    std::int64_t x = *xs;
    // This makes the remainder 0..4 for negative x too.
    std::int64_t r = ((x % 5) + 5) % 5;
    // Remainders 1 and 2 round down and 3 and 4 round up. For example, 101.23 gives x 10123,
    // remainder 3, and so 10125, which is 101.25; 101.22 gives 101.20.
    if (r == 1 || r == 2) x -= r;
    else if (r == 3 || r == 4) x = x - r + 5;
    return static_cast<double>(x) / 100.0;
}

double GetFMLowFre(AppData& d) {
    WarnOutOfRange(d);
    return d.FMLowFre;
}

std::string RadioFreToData(std::string_view s) {
    if (s.empty()) return "";
    auto v = ParseNumber(s);
    if (!v) return "";
    // Scaled to 100 Hz units. PadWhole then gives "" for a negative value or one of 10^8 units or
    // more.
    auto units = RoundScaled(*v, 4);
    if (!units) return "";
    return PadWhole(*units, 8);
}

namespace {
// The FM and air-band readers: "" and "FFFFFFFF" give "", a non-numeric text
// warns and gives the fall-back, eight characters are split 4 + 4.
std::string RadioDataToText(AppData& d, std::string_view s, double fallback, bool keepDotted) {
    if (s.empty() || s == kEmptyFM) return "";
    std::optional<double> v = ParseNumber(s);
    if (v) {
        // Dotted FM text is returned exactly as written, while dotted air-band text is reformatted
        // with the mask.
        if (s.find('.') != std::string_view::npos) {
            if (keepDotted) return std::string(s);
        } else if (s.size() == 8) {
            // An undotted eight-character entry is split 4 + 4: "01012500" becomes 0101.2500,
            // shown as "101.2500". Other undotted numeric text is taken at its own value.
            v = SplitValue(s, 4);
        }
    }
    if (!v) {
        WarnNotNumeric(d);
        return FormatNumber(fallback, kRadioMask);
    }
    return FormatNumber(*v, kRadioMask);
}
}  // namespace

std::string RadioDataToFreText(AppData& d, std::string_view s) {
    return RadioDataToText(d, s, d.FMLowFre, true);
}

int GetRadioChannelCount(const AppData& d) {
    int n = 0;
    // Only entries 0..99 are counted, and only those whose Used is exactly 1.
    for (std::size_t i = 0; i < 100; ++i)
        if (d.WorkData.RadioFreData[i].Used == 1) ++n;
    return n;
}

// ---- air band --------------------------------------------------------------

std::string FormatAMFre(AppData& d, std::string_view value) {
    auto v = ParseNumber(value);
    return FormatNumber(v ? CheckAMFre(d, *v) : GetAMLowFre(d), kRadioMask);
}
std::string FormatAMFre(AppData& d, double value) {
    return FormatNumber(std::isfinite(value) ? CheckAMFre(d, value) : GetAMLowFre(d), kRadioMask);
}

double CheckAMFre(AppData& d, double f) {
    if (auto edge = ClampToEdge(d, f, d.AMLowFre, d.AMHighFre)) return *edge;
    // Unlike FM, an in-range air-band value is not rounded to any step.
    return f;
}

double GetAMLowFre(AppData& d) {
    WarnOutOfRange(d);
    return d.AMLowFre;
}

std::string FormatRadioFre(std::string_view s) {
    if (s.empty()) return "";
    auto v = ParseNumber(s);
    return v ? FormatNumber(*v, kRadioMask) : "";
}

std::string RadioDataToFreStr(AppData& d, std::string_view s) {
    return RadioDataToText(d, s, d.AMLowFre, false);
}

// ---- tones, channel numbers, signalling names ----------------------------

std::string CheckCTCSSText(std::string_view s) {
    const std::string def = FormatNumber(1511 / 10.0, "#.0");
    auto v = ParseNumber(s);
    // The range is inclusive, so 62.5 and 254.1 are both accepted.
    if (!v || *v < 62.5 || *v > 254.1) return def;
    return FormatNumber(*v, "#.0");
}

namespace {
constexpr std::array<const char*, 6> kNamedChannels = {"PL1", "PU1", "PL2", "PU2", "VFO1", "VFO2"};
}

std::string GetChannelTextByNo(int n, int offset) {
    if (n >= ChMemFirst && n <= ChMemLast) return WholeText(static_cast<std::int64_t>(n) + offset);
    // The six named channels follow ChPL1 in the order of kNamedChannels.
    if (n >= ChPL1 && n <= ChVFO2) return kNamedChannels[static_cast<std::size_t>(n - ChPL1)];
    return "Unknown";
}

Integer GetChannelNoByText(std::string_view s) {
    // The named channels are tried first; any other text must be a whole number.
    std::string t = TrimNullStr(s);
    for (std::size_t i = 0; i < kNamedChannels.size(); ++i)
        if (t == kNamedChannels[i]) return static_cast<Integer>(ChPL1 + static_cast<int>(i));
    auto v = ParseWhole(t);
    // These limits keep v + 1 within -32768..32767. For example, "12" gives 13, which undoes
    // GetChannelTextByNo with offset -1.
    if (!v || *v < -32769 || *v > 32766) return 1;
    return static_cast<Integer>(*v + 1);
}

Integer GetOptSigType(std::string_view s) {
    if (s == "DTMF") return SigDTMF;
    if (s == "2Tone") return Sig2Tone;
    if (s == "5Tone") return Sig5Tone;
    if (s == "MSK") return SigMSK;
    return SigNone;
}

}  // namespace rp
