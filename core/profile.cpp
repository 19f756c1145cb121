/*
 * Reads and edits INI-style profile text. For reading, Classify labels each line as a header, a
 * key line or other, Parse gathers headers and keys into ProfileData, and ReadProfileValue cuts a
 * found value to its section's limit before trimming it. For writing, SetProfileStrings checks
 * every name and value first, splits the text into RawLines that keep each line's own ending and
 * the byte-order mark, lets SetKey change or add each key, and joins the lines back.
 * WriteProfileStrings adds reading the old file and the atomic replace.
 */
#include "core/profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/fileio.h"

namespace rp {

namespace {

// The UTF-8 byte-order mark: SkipBom drops one at the start for reading, and RawLines records it
// so Join writes it back.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Newline is left out because lines are already split on it; carriage return is in, so Parse,
// which splits only on newline, still trims the \r of a CRLF line.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Only A..Z are lowered, so the bytes of non-ASCII names must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// One line of a file as the reader sees it.
struct LineInfo {
    // name and value view the text given to Classify and are valid only while that text lives.
    enum Kind { Other, Header, Key } kind = Other;
    std::string_view name;  // section name or key, trimmed
    std::string_view value;  // key lines only, trimmed
};

// Example: "[ MSG ] x" is a header named "MSG", with text after the first ']' ignored, and "[MSG"
// without ']' still heads a section. "a = b=c" is key "a" with value "b=c", since only the first
// '=' splits. "=x", a line without '=', and lines starting with ';' or '#' are Other.
LineInfo Classify(std::string_view line) {
    LineInfo info;
    std::string_view t = TrimBlanks(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return info;
    if (t.front() == '[') {
        std::string_view rest = t.substr(1);
        std::size_t close = rest.find(']');
        info.kind = LineInfo::Header;
        info.name = TrimBlanks(close == std::string_view::npos ? rest : rest.substr(0, close));
        return info;
    }
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return info;
    std::string_view key = TrimBlanks(t.substr(0, eq));
    if (key.empty()) return info;
    info.kind = LineInfo::Key;
    info.name = key;
    info.value = TrimBlanks(t.substr(eq + 1));
    return info;
}

std::string_view SkipBom(std::string_view text) {
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    return text;
}

// The whole file; nothing, with the reason in err, when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, int& err) {
    const int fd = OpenRegularFile(path, err);  // a folder or a pipe is no profile file
    if (fd < 0) return std::nullopt;
    std::string s;
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // errno is saved before close, which may change it.
            err = errno;
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        s.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    return s;
}

// A file split into lines, each with its own line ending, so that a
// rewrite keeps everything it does not change byte for byte.
struct RawLines {
    bool bom = false;
    std::vector<std::string> text;
    // end[i] belongs to text[i]; the constructor and Insert always add to both, so the two vectors
    // keep the same length.
    std::vector<std::string> end;  // "\r\n", "\n" or "" (last line)
    std::string newline = "\n";    // for lines we add

    // Example: "a\r\nb" gives text {"a","b"} and end {"\r\n",""}; "a\n" gives one line ending "\n"
    // and no empty line after it; empty text gives no lines. A lone '\r' inside a line stays in
    // its text.
    explicit RawLines(std::string_view all) {
        if (all.substr(0, kBom.size()) == kBom) {
            bom = true;
            all.remove_prefix(kBom.size());
        }
        if (all.find("\r\n") != std::string_view::npos) newline = "\r\n";
        while (!all.empty()) {
            std::size_t nl = all.find('\n');
            if (nl == std::string_view::npos) {
                text.emplace_back(all);
                end.emplace_back();
                break;
            }
            std::string_view line = all.substr(0, nl);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
                end.emplace_back("\r\n");
            } else {
                end.emplace_back("\n");
            }
            text.emplace_back(line);
            all.remove_prefix(nl + 1);
        }
    }

    // at may be text.size() to append. Appending after a last line that had no line break first
    // gives that line the file's newline, so the two lines do not run together.
    void Insert(std::size_t at, std::string line) {
        // The line before a new one must end with a line break.
        if (at > 0 && end[at - 1].empty()) end[at - 1] = newline;
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
        end.insert(end.begin() + static_cast<std::ptrdiff_t>(at), newline);
    }

    // With no Insert or change, the output equals the text the lines were built from, byte for
    // byte.
    std::string Join() const {
        std::string out;
        if (bom) out += kBom;
        for (std::size_t i = 0; i < text.size(); ++i) out += text[i] + end[i];
        return out;
    }
};

// Rejects a blank name, one with blanks at either end (" a"), which reading would trim, and one
// holding a line break.
bool ValidName(std::string_view s) {
    if (TrimBlanks(s).empty() || TrimBlanks(s).size() != s.size()) return false;
    return s.find_first_of("\r\n") == std::string_view::npos;
}

// Only the first section with a matching name is edited; Find reaches that section before any
// later duplicate, so the written value is the one read back. A missing section is appended after
// a blank separator line unless the file is empty or already ends blank. A found key line is
// rewritten as name=value, keeping the name's spelling but not its spacing. A new key goes right
// after the section's last key line, ahead of trailing comments or blank lines, or right after the
// header.
void SetKey(RawLines& f, std::string_view section, std::string_view key, std::string_view value) {
    // First matching section, and its first matching key.
    std::size_t header = f.text.size();
    for (std::size_t i = 0; i < f.text.size(); ++i) {
        LineInfo li = Classify(f.text[i]);
        if (li.kind == LineInfo::Header && ProfileNameEquals(li.name, section)) {
            header = i;
            break;
        }
    }
    if (header == f.text.size()) {
        if (!f.text.empty() && !TrimBlanks(f.text.back()).empty()) f.Insert(f.text.size(), "");
        f.Insert(f.text.size(), "[" + std::string(section) + "]");
        f.Insert(f.text.size(), std::string(key) + "=" + std::string(value));
        return;
    }
    std::size_t lastKey = header;
    for (std::size_t i = header + 1; i < f.text.size(); ++i) {
        LineInfo li = Classify(f.text[i]);
        if (li.kind == LineInfo::Header) break;
        if (li.kind != LineInfo::Key) continue;
        if (ProfileNameEquals(li.name, key)) {
            f.text[i] = std::string(li.name) + "=" + std::string(value);
            return;
        }
        lastKey = i;
    }
    f.Insert(lastKey + 1, std::string(key) + "=" + std::string(value));
}

}  // namespace

bool ProfileNameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Key lines before the first header are dropped, since current is still null. Each header starts a
// new Section even when its name repeats. current is taken again after every push_back, which may
// move the sections.
ProfileData ProfileData::Parse(std::string_view text) {
    ProfileData data;
    text = SkipBom(text);
    Section* current = nullptr;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        LineInfo li = Classify(line);
        if (li.kind == LineInfo::Header) {
            data.sections_.push_back(Section{std::string(li.name), {}});
            current = &data.sections_.back();
        } else if (li.kind == LineInfo::Key && current) {
            current->entries.push_back(Entry{std::string(li.name), std::string(li.value)});
        }
    }
    return data;
}

// The read error is discarded; a caller only learns that nothing was read.
std::optional<ProfileData> ProfileData::Load(const std::string& path) {
    int err = 0;
    std::optional<std::string> text = ReadWholeFile(path, err);
    if (!text) return std::nullopt;
    return Parse(*text);
}

// Sections are scanned in file order and the first matching key in any matching section wins, so a
// key absent from an earlier duplicate section is found in a later one.
std::optional<std::string> ProfileData::Find(std::string_view section, std::string_view key) const {
    for (const Section& s : sections_) {
        if (!ProfileNameEquals(s.name, section)) continue;
        for (const Entry& e : s.entries)
            if (ProfileNameEquals(e.key, key)) return e.value;
    }
    return std::nullopt;
}

bool ProfileData::HasSection(std::string_view section) const {
    for (const Section& s : sections_)
        if (ProfileNameEquals(s.name, section)) return true;
    return false;
}

std::vector<ProfileData::Entry> ProfileData::Entries(std::string_view section) const {
    std::vector<Entry> out;
    for (const Section& s : sections_)
        if (ProfileNameEquals(s.name, section)) out.insert(out.end(), s.entries.begin(), s.entries.end());
    return out;
}

// The early return makes s[maxBytes] exist. Example: "aé" is 61 C3 A9; with maxBytes 2, s[2] is
// A9, a continuation byte, so n falls to 1 and "a" is returned.
std::string CutUtf8(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return std::string(s);
    std::size_t n = maxBytes;
    // Back up over continuation bytes to the start of the cut character.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n));
}

// A zero buffer gives 0. Example: [MSG] with bufferSize 255 gives min(254, 511) = 254; [OTHER]
// with 512 gives 254; any other section gives bufferSize - 1.
std::size_t ProfileReadLimit(std::string_view section, std::size_t bufferSize) {
    std::size_t limit = bufferSize > 0 ? bufferSize - 1 : 0;
    std::size_t cut = limit;
    if (ProfileNameEquals(section, "OTHER") || ProfileNameEquals(section, "OPTION"))
        cut = kProfileBufferSize - 1;
    else if (ProfileNameEquals(section, "MSG"))
        cut = kProfileMsgBufferSize - 1;
    return limit < cut ? limit : cut;
}

std::string ReadProfileValue(const ProfileData& data, std::string_view section,
                             std::string_view key, std::size_t bufferSize) {
    std::optional<std::string> v = data.Find(section, key);
    if (!v) return "";
    // The cut may end just after a blank inside the text; the result is
    // trimmed after the cut, as the reading rule says.
    return std::string(TrimBlanks(CutUtf8(*v, ProfileReadLimit(section, bufferSize))));
}

// Every call reads and parses the whole file again; several values of one file cost less through
// ProfileData::Load and ReadProfileValue.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::size_t bufferSize) {
    std::optional<ProfileData> data = ProfileData::Load(path);
    if (!data) return "";
    return ReadProfileValue(*data, section, key, bufferSize);
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, int* error) {
    FileFailure why;
    const bool ok = WriteFileSetAtomically({{path, std::vector<std::uint8_t>(contents.begin(), contents.end())}}, &why);
    if (error) *error = ok ? 0 : why.error;
    return ok;
}

bool WriteProfileStrings(const std::string& path, std::string_view section,
                         const std::vector<std::pair<std::string, std::string>>& values, int* error) {
    if (error) *error = 0;
    // Checking against empty text first lets bad input fail with error 0 before the file is
    // touched.
    if (!SetProfileStrings("", section, values)) return false;  // a name or value it cannot write
    std::string old;
    int readError = 0;
    // A missing file (ENOENT) leaves old empty, so the file is created holding only this section.
    if (std::optional<std::string> text = ReadWholeFile(path, readError)) {
        old = std::move(*text);
    } else if (readError != ENOENT) {
        // There but unreadable: never overwrite it blind. A folder in its
        // place is told as writing over it would tell it.
        struct stat st {};
        if (readError == kNotRegularFile && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            readError = EISDIR;
        if (error) *error = readError;
        return false;
    }
    std::optional<std::string> changed = SetProfileStrings(old, section, values);
    return changed && WriteFileAtomically(path, *changed, error);
}

std::optional<std::string> SetProfileStrings(std::string_view text, std::string_view section,
                                             const std::vector<std::pair<std::string, std::string>>& values) {
    // A ']' in the section would end the header early on reading. A key may not hold '=' or start
    // with '[', ';' or '#', which Classify would read as a split key, a header or a comment;
    // key.front() is reached only after ValidName refused an empty key. Values may hold '=' since
    // only the first '=' splits.
    if (!ValidName(section) || section.find(']') != std::string_view::npos) return std::nullopt;
    for (const auto& [key, value] : values) {
        if (!ValidName(key) || key.find('=') != std::string::npos || key.front() == '[' ||
            key.front() == ';' || key.front() == '#')
            return std::nullopt;
        if (value.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    }
    RawLines lines(text);
    // Pairs apply in order, so a key given twice ends with the later value, which replaces the
    // line the earlier one set.
    for (const auto& [key, value] : values) SetKey(lines, section, key, value);
    return lines.Join();
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value, int* error) {
    return WriteProfileStrings(path, section, {{std::string(key), std::string(value)}}, error);
}

}  // namespace rp
