/*
 * Reads the [language] settings with a default for every key and writes back only the keys that
 * were missing or rejected. LoadSettings reads the file and hands its contents to ParseSettings,
 * which fills a Settings and collects the repairs. Those repairs then go in one call to the
 * writable copy when there is one. Later writes of chosen keys all pass through WriteSettings,
 * which writes the given keys in one file write and reports a failure through FileFailure.
 */
#include "core/settings.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/paths.h"
#include "core/profile.h"

namespace rp {

namespace {

// A whole number that fits the program's 16-bit settings globals.
std::optional<int> ParseWhole(std::string_view s) {
    // Empty text, trailing characters (as in "12x"), a leading space or plus sign, or a value
    // outside int or outside -32768..32767 all give nullopt, so the caller keeps its default.
    if (s.empty()) return std::nullopt;
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    if (v < INT16_MIN || v > INT16_MAX) return std::nullopt;
    return v;
}

std::string ToText(int v) {
    // Sixteen bytes hold any int's text, at most eleven characters with the sign, so to_chars
    // cannot run out of room here.
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

Settings LoadSettings(AppData& d) {
    std::optional<ProfileData> file = ProfileData::Load(ReadablePath(d, kSettingsFile));
    std::vector<std::pair<std::string, std::string>> repairs;
    // A missing or unreadable file parses as empty contents, so every key is queued and the file
    // gets written with all defaults.
    Settings s = ParseSettings(file ? *file : ProfileData{}, repairs);
    if (!repairs.empty()) {
        std::string path = WritablePath(d, kSettingsFile);
        // With no writable location the repairs are dropped silently; the defaults still apply for
        // this run.
        if (!path.empty()) WriteProfileStrings(path, kSettingsSection, repairs);
    }
    return s;
}

Settings ParseSettings(const ProfileData& data, std::vector<std::pair<std::string, std::string>>& repairs) {
    Settings s;
    // Cleared first so the vector holds only this parse's repairs.
    repairs.clear();

    // A text key only has to exist: any value is taken, read through ReadProfileValue with the
    // message buffer size. A missing key is queued with the current default.
    auto text = [&](const char* key, std::string& out) {
        std::optional<std::string> v = data.Find(kSettingsSection, key);
        if (!v) {
            repairs.emplace_back(key, out);
            return;
        }
        out = ReadProfileValue(data, kSettingsSection, key, kProfileMsgBufferSize);
    };
    auto whole = [&](const char* key, int& out, auto valid) {
        std::optional<std::string> v = data.Find(kSettingsSection, key);
        // An absent value, one that is not a whole number, or one that valid rejects leaves out
        // unchanged and queues it for rewriting.
        std::optional<int> n = v ? ParseWhole(*v) : std::nullopt;
        if (n && valid(*n)) {
            out = *n;
            return;
        }
        repairs.emplace_back(key, ToText(out));  // `out` still holds the default
    };

    // IsFirstRun goes through the number path: 0 gives false, any other whole number gives true,
    // and text such as "True" is rewritten as the default 1.
    int firstRun = s.IsFirstRun ? 1 : 0;
    whole("IsFirstRun", firstRun, [](int) { return true; });
    s.IsFirstRun = firstRun != 0;
    text("Skin", s.Skin);
    // 0 is written when no port is chosen; the device path decides.
    whole("comPort", s.comPort, [](int v) { return v >= 0; });
    // Example: Handshaking=7 fails 0..3, so it stays 0 and "0" is written back.
    whole("Handshaking", s.Handshaking, [](int v) { return v >= 0 && v <= 3; });
    whole("StopBit", s.StopBit, [](int v) { return v == 1 || v == 2; });
    whole("FactoryFres", s.FactoryFres, [](int v) { return v == 0 || v == 1; });
    text("comDevice", s.comDevice);
    return s;
}

bool WriteSettings(AppData& d, const std::vector<std::pair<std::string, std::string>>& values, FileFailure* why) {
    std::string path = WritablePath(d, kSettingsFile);
    // An empty path means no location accepts the file; the shipped path is reported with EACCES.
    if (path.empty()) {
        // Neither the program's folder nor a per-user folder takes it.
        if (why) *why = {ShippedPath(d, kSettingsFile), EACCES};
        return false;
    }
    int error = 0;
    // error receives WriteProfileStrings' reason when the write fails.
    if (WriteProfileStrings(path, kSettingsSection, values, &error)) return true;
    if (why) *why = {path, error};
    return false;
}

bool WriteSetting(AppData& d, std::string_view key, std::string_view value, FileFailure* why) {
    return WriteSettings(d, {{std::string(key), std::string(value)}}, why);
}

bool WriteSetting(AppData& d, std::string_view key, int value, FileFailure* why) {
    return WriteSetting(d, key, SettingText(value), why);
}

std::string SettingText(int value) { return ToText(value); }

}  // namespace rp
