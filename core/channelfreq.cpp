/*
 * Converts channel frequencies between MHz texts, doubles, 10 Hz units, the five-decimal display
 * text and the nine-digit storage form, and does grid and offset arithmetic on units. Text input
 * first goes through a digit-by-digit reader. Only when that reader refuses it does the code fall
 * back to ParseNumber and RoundScaled, so stored and displayed forms convert exactly. The string
 * overloads parse with FreTextToUnits, then call their unit versions.
 */
#include "core/channelfreq.h"

#include <algorithm>

#include "core/numtext.h"
#include "core/records.h"

namespace rp {

namespace {
// Far enough beyond any band that a sum of two values cannot overflow.
constexpr FreUnits kMaxMHz = 10000000000000;  // 10^13
// 10^13 MHz times 10^5 is 10^18 units, still below the int64 maximum of about 9.22 × 10^18, so the
// clamp bounds fit in FreUnits.
constexpr FreUnits kMaxUnits = kMaxMHz * kFreUnitsPerMHz;
// Storage texts hold 0..999999999 units, that is up to 9999.99999 MHz.
constexpr FreUnits kDataLimit = 1000000000;  // nine digits
// The 2.5 kHz and 6.25 kHz channel grids.
constexpr FreUnits kGrid2k5 = 250;
constexpr FreUnits kGrid6k25 = 625;

// A plain "MHz[.fraction]" text of up to nine whole digits and five decimals,
// the form every stored and shown frequency takes, read straight into units;
// any other text goes the general way.
std::optional<FreUnits> PlainTextToUnits(std::string_view mhz) {
    const std::size_t dot = mhz.find('.');
    const std::string_view whole = mhz.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view() : mhz.substr(dot + 1);
    // Nine whole digits scaled by 10^5 stay below 10^14, so the loops cannot overflow; ".5" (no
    // whole digit) and a sixth decimal are refused.
    if (whole.empty() || whole.size() > 9 || frac.size() > 5) return std::nullopt;
    if (dot != std::string_view::npos && frac.empty()) return std::nullopt;
    FreUnits u = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        u = u * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < 5; ++i) {
        // Missing decimals count as zeros: "145.5" reads 1,4,5 then 5,0,0,0,0, giving 14550000.
        const char c = i < frac.size() ? frac[i] : '0';
        if (c < '0' || c > '9') return std::nullopt;
        u = u * 10 + (c - '0');
    }
    return u;
}

// Pads on the left only; a number longer than width is kept whole.
std::string ZeroPadded(std::uint64_t v, std::size_t width) {
    std::string s = std::to_string(v);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}
}  // namespace

std::optional<FreUnits> FreTextToUnits(std::string_view mhz) {
    if (const auto plain = PlainTextToUnits(mhz)) return plain;
    const std::optional<double> v = ParseNumber(mhz);
    if (!v) return std::nullopt;
    std::optional<FreUnits> u;
    // With a dot the value is rounded to five decimals at once; without one it is rounded to whole
    // MHz and range-checked before the multiply, so the product cannot overflow.
    if (mhz.find('.') != std::string_view::npos) {
        u = RoundScaled(*v, 5);
    } else if (const auto whole = RoundScaled(*v, 0); whole && *whole >= -kMaxMHz && *whole <= kMaxMHz) {
        u = *whole * kFreUnitsPerMHz;
    }
    // This bound matters for the dotted path, whose rounded result is not checked earlier.
    if (!u || *u < -kMaxUnits || *u > kMaxUnits) return std::nullopt;
    return u;
}

std::optional<FreValue> ReadFreValue(std::string_view mhz) {
    if (const auto plain = PlainTextToUnits(mhz)) return FreValueFromUnits(*plain);
    const std::optional<double> v = ParseNumber(mhz);
    if (!v) return std::nullopt;
    return FreValueFromMHz(*v);
}

FreValue FreValueFromMHz(double mhz) {
    // A value beyond ±10^13 MHz keeps the limit of its sign; the double itself is returned
    // unchanged either way.
    FreUnits u = mhz < 0 ? -kMaxUnits : kMaxUnits;
    if (mhz >= -static_cast<double>(kMaxMHz) && mhz <= static_cast<double>(kMaxMHz))
        u = std::clamp(RoundScaled(mhz, 5).value_or(0), -kMaxUnits, kMaxUnits);
    return {mhz, u};
}

FreValue FreValueFromUnits(FreUnits u) { return {static_cast<double>(u) / kFreUnitsPerMHz, u}; }

std::string FreUnitsText(FreUnits u, int wholeDigits) {
    // The magnitude is taken in unsigned arithmetic, so negating the most negative int64 does not
    // overflow.
    const std::uint64_t a = u < 0 ? 0 - static_cast<std::uint64_t>(u) : static_cast<std::uint64_t>(u);
    const std::uint64_t perMHz = kFreUnitsPerMHz;
    const std::uint64_t mhz = a / perMHz;
    // Without a digit required before the point, whole zero shows none.
    const std::string whole =
        mhz == 0 && wholeDigits <= 0 ? "" : ZeroPadded(mhz, static_cast<std::size_t>(std::max(wholeDigits, 1)));
    return (u < 0 ? "-" : "") + whole + "." + ZeroPadded(a % perMHz, 5);
}

std::string FreUnitsToData(FreUnits u) {
    if (u < 0 || u >= kDataLimit) return "";
    return ZeroPadded(static_cast<std::uint64_t>(u), 9);
}

std::optional<FreUnits> FreUnitsTo100Hz(double mhz) {
    // Four decimals count 100 Hz steps, and times 10 they give units: 145.5 -> 1455000 ->
    // 14550000. The bound keeps the result under 10^9.
    const std::optional<std::int64_t> hundreds = RoundScaled(mhz, 4);
    if (!hundreds || *hundreds < 0 || *hundreds >= kDataLimit / 10) return std::nullopt;
    return *hundreds * 10;
}

std::optional<FreUnits> StorageDigitsToUnits(std::string_view s) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // A field shorter than four digits counts only its own digits as MHz: "46256" gives 4625 MHz
    // plus decimal 6 -> 462560000.
    const std::size_t whole = std::min<std::size_t>(s.size(), 4);
    FreUnits mhz = 0, decimals = 0;
    for (std::size_t i = 0; i < whole; ++i) mhz = mhz * 10 + (s[i] - '0');
    for (std::size_t i = 4; i < 9; ++i) decimals = decimals * 10 + (i < s.size() ? s[i] - '0' : 0);
    return mhz * kFreUnitsPerMHz + decimals;
}

std::string FreDataTo100Hz(double mhz) {
    const std::optional<FreUnits> u = FreUnitsTo100Hz(mhz);
    return u ? FreUnitsToData(*u) : "";
}

FreUnits OnChannelGrid(FreUnits f, FreUnits base) {
    const FreUnits d = f - base;
    // C++ % truncates toward zero: d=312 gives r=62 and d becomes 250, while d=-312 gives r=-62
    // and d becomes -250.
    const FreUnits r = d % kGrid2k5;  // the sign of d: the move goes towards base
    // A point on the 6.25 kHz grid stays even when it is off the 2.5 kHz grid, for example d=625.
    if (r == 0 || d % kGrid6k25 == 0) return f;
    return f - r;
}

FreUnits TxFromRx(FreUnits rx, int dir, FreUnits offset) {
    if (dir == OffsetMinus) return rx - offset;
    if (dir == OffsetPlus) return rx + offset;
    return rx;
}

FreUnits OffsetOnSide(FreUnits rx, FreUnits tx, int dir) {
    const FreUnits offset = dir == OffsetMinus ? rx - tx : tx - rx;
    return offset < 0 ? 0 : offset;
}

FreOffset OffsetBetween(FreUnits rx, FreUnits tx) {
    if (tx == rx) return {OffsetNone, 0};
    return tx < rx ? FreOffset{OffsetMinus, rx - tx} : FreOffset{OffsetPlus, tx - rx};
}

std::optional<FreOffset> OffsetBetween(std::string_view rx, std::string_view tx) {
    const auto r = FreTextToUnits(rx), t = FreTextToUnits(tx);
    if (!r || !t) return std::nullopt;
    return OffsetBetween(*r, *t);
}

std::string TxDisplayText(FreUnits rx, FreUnits offset, int dir) {
    return FreUnitsText(TxFromRx(rx, dir, offset), kTxWholeDigits);
}

std::string TxDisplayText(std::string_view rx, std::string_view offset, int dir) {
    const auto r = FreTextToUnits(rx);
    if (!r) return std::string(rx);
    // An offset that is not a number counts 0, so the shown TX equals RX.
    return TxDisplayText(*r, FreTextToUnits(offset).value_or(0), dir);
}

}  // namespace rp
