/*
 * Reads, checks and writes a data set on disk. The set is a data file, a channel file named like
 * it with the last three characters replaced by "fre", and, in factory test mode, a ".ted"
 * test-data file; all of these are named from the regular file the data file's link resolves to.
 * Loading reads the raw bytes with ReadDataSetContents and checks them in ParseDataSet.
 * OpenDataSet copies them into the snapshot (FileData, FileFreData, TestDataBuf from 32 on), and
 * CopyFileCopyToWorkData copies the snapshot into the working data. Saving builds every file's
 * bytes first, writes the set with the data file last, and only then refreshes the snapshot.
 * IsDataUnchanged compares working data against the snapshot field by field, through offset tables
 * built per record type.
 */
#include "core/datafiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <vector>

#include "core/bands.h"
#include "core/defaults.h"
#include "core/fileio.h"
#include "core/messages.h"
#include "core/models.h"
#include "core/recordio.h"
#include "core/testdata.h"

namespace rp {

// ---- names -----------------------------------------------------------------

std::string ChannelFilePath(const std::string& dataPath) {
    // The last three characters are replaced, so "radio.dat" becomes "radio.fre"; a path shorter
    // than three characters gives just "fre".
    if (dataPath.size() < 3) return "fre";
    return dataPath.substr(0, dataPath.size() - 3) + "fre";
}

std::string TestDataCompanionPath(const std::string& dataPath) {
    if (dataPath.size() <= 3) return "";
    // The last four characters are replaced, so "radio.dat" becomes "radio.ted"; a path of three
    // characters or fewer gives "".
    return dataPath.substr(0, dataPath.size() - 4) + ".ted";
}

bool IsDataFilePathUsable(const std::string& dataPath, bool factoryTestMode) {
    if (FileNamePart(dataPath).size() < 4) return false;
    // A path that already ends in "fre", such as "x.fre", would make the channel file the data
    // file itself.
    if (ChannelFilePath(dataPath) == dataPath) return false;
    // For the same reason, a name ending in ".ted" is refused in test mode.
    if (factoryTestMode && TestDataCompanionPath(dataPath) == dataPath) return false;
    return true;
}

namespace {

bool EndsWithDat(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    // Only ASCII letters are lowered, which is enough for ".DAT" or ".Dat" to match.
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".dat";
}

// The path the set is named from, given what the data file's link names
// (target, as FindWriteTarget found it): that file when it is a regular
// file, else dataPath itself.
std::string BaseOf(const std::string& dataPath, const std::string& target) {
    return target != dataPath && IsRegularFile(target) ? target : dataPath;
}

std::optional<FileFailure> NameRefusal(const std::string& dataPath, const std::string& base, bool factoryTestMode) {
    // When the link names a regular file that does not end in ".dat", the refusal reports that
    // file's name. Otherwise the resolved name must pass the usability checks, or the refusal is
    // EINVAL.
    if (base != dataPath && !EndsWithDat(base)) return FileFailure{dataPath, kLinkNotDataFile, FileNamePart(base)};
    if (!IsDataFilePathUsable(base, factoryTestMode)) return FileFailure{dataPath, EINVAL};
    return std::nullopt;
}

// The same file: one file on disk (a second name of it too), or one path
// where nothing stands yet.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa{}, sb{};
    // Comparing device and inode makes two names of one existing file match. When either path
    // cannot be stat'ed, the paths are compared as text.
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return a == b;
}

bool IsLink(const std::string& path) {
    struct stat st{};
    // lstat looks at the link itself rather than the file it points to.
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

std::string DataSetPath(const std::string& dataPath) {
    std::string target;
    int err = 0;
    // When the link cannot be followed, the set is named from dataPath as given.
    return FindWriteTarget(dataPath, target, err) ? BaseOf(dataPath, target) : dataPath;
}

std::optional<FileFailure> DataSetNameRefusal(const std::string& dataPath, bool factoryTestMode) {
    return NameRefusal(dataPath, DataSetPath(dataPath), factoryTestMode);
}

bool FindDataSetFiles(const AppData& d, const std::string& dataPath, std::vector<FileToWrite>& files,
                      FileFailure* why) {
    // The failure is written only when the caller passed somewhere to put it; the result is false
    // either way.
    auto refuse = [why](FileFailure f) {
        if (why) *why = std::move(f);
        return false;
    };
    files.clear();
    // The data file's link, looked up once: the set is named from what it
    // names now, and its data file is written there.
    std::string target;
    int err = 0;
    // The data file's own write target is the first thing looked up, and its failure is reported
    // on dataPath.
    if (!FindWriteTarget(dataPath, target, err)) return refuse({dataPath, err});
    const std::string base = BaseOf(dataPath, target);
    if (std::optional<FileFailure> refusal = NameRefusal(dataPath, base, d.FactoryTestMode)) return refuse(*refusal);
    // The order of the set is fixed: channel file first, the test file second in test mode, and
    // the data file last. SaveDataFile relies on front(), [1] and back() holding these files.
    files.push_back({ChannelFilePath(base), {}, {}});
    if (d.FactoryTestMode) files.push_back({TestDataCompanionPath(base), {}, {}});
    // Found from the last file to the first, as the write checks them.
    for (std::size_t i = files.size(); i-- > 0;)
        if (!FindWriteTarget(files[i].path, files[i].target, err)) return refuse({files[i].path, err});
    files.push_back({dataPath, {}, target});  // last: the set counts as saved
    // Each file of the set a file of its own: one written over another
    // would leave the set's data nowhere.
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            if (!SameFile(files[i].target, files[j].target)) continue;
            // The file that is a link to the other is named, else the first.
            const bool second = IsLink(files[j].path) && !IsLink(files[i].path);
            const FileToWrite& named = second ? files[j] : files[i];
            const FileToWrite& other = second ? files[i] : files[j];
            // The failure names one path and gives the file name of the other, so both clashing
            // files can be shown.
            return refuse({named.path, kSameFile, FileNamePart(other.path)});
        }
    }
    return true;
}

bool CheckDataSetTargets(AppData& d, const std::string& dataPath) {
    std::vector<FileToWrite> files;
    FileFailure why;
    // CheckWriteTargets runs only once the set has been found, and either failure is shown once,
    // from why.
    const bool ok = FindDataSetFiles(d, dataPath, files, &why) && CheckWriteTargets(files, &why);
    if (!ok) ShowFileError(d, why);
    return ok;
}

// ---- parsing -----------------------------------------------------------------

std::optional<RadioDataRec> ParseDataRecord(std::span<const std::uint8_t> bytes) {
    // A shorter input is refused; bytes past the record are ignored.
    if (bytes.size() < kDataRecordSize) return std::nullopt;
    RadioDataRec r;
    if (!DecodeRecord(bytes.first(kDataRecordSize), r)) return std::nullopt;
    return r;
}

bool IsDataRecordUsable(const RadioDataRec& r) {
    // Only a channel count of 0..kFreDataMax and a band index within the known range are accepted.
    return r.FreDataCount >= 0 && r.FreDataCount <= kFreDataMax && r.BandIndex >= BandRangeFirst &&
           r.BandIndex <= BandRangeLast;
}

bool ParseChannelRecords(std::span<const std::uint8_t> bytes, int n,
                         std::array<FreDataRec, kFreDataMax>& out) {
    // The records are decoded into tmp, so out is left untouched when any check fails.
    if (n < 0 || n > kFreDataMax) return false;
    if (bytes.size() < static_cast<std::size_t>(n) * kChannelRecordSize) return false;
    std::array<FreDataRec, kFreDataMax> tmp{};
    std::array<bool, kFreDataMax + 1> seen{};
    for (int i = 0; i < n; ++i) {
        FreDataRec& r = tmp[static_cast<std::size_t>(i)];
        DecodeRecord(bytes.subspan(static_cast<std::size_t>(i) * kChannelRecordSize,
                                   kChannelRecordSize),
                     r);
        // Each No must lie in 1..kFreDataMax and occur once; seen has one more slot so that No can
        // index it directly.
        if (r.No < 1 || r.No > kFreDataMax || seen[static_cast<std::size_t>(r.No)]) return false;
        seen[static_cast<std::size_t>(r.No)] = true;
    }
    std::copy(tmp.begin(), tmp.begin() + n, out.begin());
    return true;
}

std::vector<std::uint8_t> DataRecordBytes(const RadioDataRec& r) { return EncodeRecord(r); }

std::vector<std::uint8_t> ChannelRecordBytes(std::span<const FreDataRec> records) {
    // The records lie back to back at kChannelRecordSize each, in the order given.
    std::vector<std::uint8_t> out(records.size() * kChannelRecordSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        EncodeRecord(records[i],
                     std::span<std::uint8_t>(out).subspan(i * kChannelRecordSize, kChannelRecordSize));
    return out;
}

DataSetContents ReadDataSetContents(const std::string& path, bool withTestData) {
    DataSetContents c;
    c.dataStatus = ReadFilePrefix(path, kDataRecordSize, c.data, &c.dataError);
    // Without the data file nothing else is read, and the channel and test statuses keep their
    // defaults.
    if (c.dataStatus != ReadStatus::Ok) return c;
    const std::string base = DataSetPath(path);
    c.channelStatus =
        ReadFilePrefix(ChannelFilePath(base), kFreDataMax * kChannelRecordSize, c.channels, &c.channelError);
    if (withTestData) {
        c.testDataPath = TestDataCompanionPath(base);
        c.testDataStatus = ReadFilePrefix(c.testDataPath, kTestDataSize, c.testData, &c.testDataError);
    }
    return c;
}

LoadOutcome ParseDataSet(const AppData& d, const DataSetContents& c, bool checkModel, bool stampModel,
                         bool withTestData, bool shortTestDataIsMissing, LoadedDataSet& out,
                         DataSetFailure* why) {
    auto refuse = [why](DataSetFailure::File file, ReadStatus status, int error) {
        // The reported error is the read's own error, else ENOENT for a missing file, else 0 for
        // content that would not parse.
        if (why) *why = {file, error != 0 ? error : status == ReadStatus::Missing ? ENOENT : 0};
        return LoadOutcome::FileError;
    };
    if (c.dataStatus != ReadStatus::Ok) return refuse(DataSetFailure::Data, c.dataStatus, c.dataError);
    auto rec = ParseDataRecord(c.data);
    if (!rec) return refuse(DataSetFailure::Data, ReadStatus::Ok, 0);
    // The model is checked before any stamping, so it is the file's own model code that is tested.
    if (checkModel && rec->ModelCode.Trim() != kModelId) return LoadOutcome::ModelWrong;
    // The stamp comes before the usability check, so it is the current band index that must be in
    // range.
    if (stampModel) {
        rec->BandIndex = d.CurBandIndex;
        rec->ModelCode.Set(TrimNullStr(d.CurModel));
    }
    if (!IsDataRecordUsable(*rec)) return refuse(DataSetFailure::Data, ReadStatus::Ok, 0);

    const int n = rec->FreDataCount;
    const ReadStatus cs = c.channelStatus;
    // A missing channel file is accepted only when the data record says there are no channels.
    if (cs == ReadStatus::Error || (cs == ReadStatus::Missing && n > 0))
        return refuse(DataSetFailure::Channels, cs, c.channelError);
    if (!ParseChannelRecords(c.channels, n, out.channels))
        return refuse(DataSetFailure::Channels, ReadStatus::Ok, 0);

    out.testData.reset();
    out.testDataPath.clear();
    if (withTestData) {
        switch (c.testDataStatus) {
            case ReadStatus::Ok:
                if (c.testData.size() >= kTestDataSize) {
                    std::array<Byte, 32> block{};
                    std::copy_n(c.testData.begin(), kTestDataSize, block.begin());
                    out.testData = block;
                    out.testDataPath = c.testDataPath;
                    break;
                }
                [[fallthrough]];  // a short file
            case ReadStatus::Error:
                // A short or unreadable test file is a failure unless shortTestDataIsMissing, in
                // which case it is treated like a missing one.
                if (!shortTestDataIsMissing)
                    return refuse(DataSetFailure::TestData, c.testDataStatus, c.testDataError);
                break;
            case ReadStatus::Missing: break;
        }
    }
    // out.data is set only when every check passed. out.channels and the test-data fields may
    // already have been written before a later refusal.
    out.data = *rec;
    return LoadOutcome::Ok;
}

LoadOutcome ReadDataSet(const AppData& d, const std::string& path, bool checkModel,
                        bool stampModel, bool withTestData, bool shortTestDataIsMissing,
                        LoadedDataSet& out) {
    return ParseDataSet(d, ReadDataSetContents(path, withTestData), checkModel, stampModel, withTestData,
                        shortTestDataIsMissing, out);
}

// ---- snapshot -----------------------------------------------------------------

namespace {
// Keeps a record count usable as an index into the channel arrays.
int ClampCount(int n) { return std::clamp(n, 0, kFreDataMax); }
}  // namespace

void CopyWorkDataToFileCopy(AppData& d) {
    if (d.FactoryTestMode)
        std::copy(d.TestDataBuf.begin(), d.TestDataBuf.begin() + 32, d.TestDataBuf.begin() + 32);
    d.WorkData.BandIndex = d.CurBandIndex;
    // The record is stamped before the copy, so the snapshot carries the current band and model.
    d.WorkData.ModelCode.Set(TrimNullStr(d.CurModel));
    d.FileData = d.WorkData;
    const int n = ClampCount(d.FileData.FreDataCount);
    std::copy(d.FreData.begin(), d.FreData.begin() + n, d.FileFreData.begin());
}

void CopyFileCopyToWorkData(AppData& d) {
    if (d.FactoryTestMode)
        std::copy(d.TestDataBuf.begin() + 32, d.TestDataBuf.end(), d.TestDataBuf.begin());
    d.WorkData = d.FileData;
    std::string m = d.WorkData.ModelCode.Trim();
    // CurModel is replaced only by a model code that equals kModelId; any other code leaves it as
    // it was.
    if (m == kModelId) d.CurModel = m;
    d.CurBandIndex = d.WorkData.BandIndex;
    // The band text and the band ranges are rebuilt from the restored band index, so later band
    // checks use the loaded tables.
    d.CurBandText = GetFreqRangeText(d.CurBandIndex);
    ParseBandRanges(d);
    const int n = ClampCount(d.FileData.FreDataCount);
    std::copy(d.FileFreData.begin(), d.FileFreData.begin() + n, d.FreData.begin());
}

// ---- load and save ---------------------------------------------------------------

void NewDataFile(AppData& d) {
    InitAllData(d);
    // After InitAllData resets the data, the channel, FM and air-band lists are redrawn from it.
    d.Ui.View->ReShowListByData(d.ShowListType);
    d.Ui.View->ReShowRadioListByData();
    d.Ui.View->ReShowAMListByData();
}

bool OpenDataFile(AppData& d, const std::string& path) {
    const bool usable = !DataSetNameRefusal(path, d.FactoryTestMode);
    // A refused name gets empty contents, and OpenDataSet then reports the name refusal itself.
    return OpenDataSet(d, path, usable ? ReadDataSetContents(path, d.FactoryTestMode) : DataSetContents{});
}

bool OpenDataSet(AppData& d, const std::string& path, const DataSetContents& c) {
    LoadedDataSet set;
    LoadOutcome r = LoadOutcome::FileError;
    const std::string base = DataSetPath(path);
    const std::optional<FileFailure> refusal = NameRefusal(path, base, d.FactoryTestMode);
    // why starts as the refusal, or as the path with error 0. A parse failure then points it at
    // the channel or test file that failed.
    FileFailure why = refusal.value_or(FileFailure{path, 0});
    if (!refusal) {
        DataSetFailure failure;
        r = ParseDataSet(d, c, /*checkModel=*/true, /*stampModel=*/false, d.FactoryTestMode,
                         /*shortTestDataIsMissing=*/false, set, &failure);
        why.error = failure.error;
        if (failure.file == DataSetFailure::Channels) why.path = ChannelFilePath(base);
        if (failure.file == DataSetFailure::TestData) why.path = TestDataCompanionPath(base);
    }
    // A model mismatch gets its own message, not the file-error box.
    if (r == LoadOutcome::ModelWrong) {
        d.Ui.Notify->Show(LangText(d, d.Msg.MsgModelWrong), MsgIcon::None, MsgButtons::Ok, "");
        return false;
    }
    if (r != LoadOutcome::Ok) {
        ShowFileError(d, why);
        return false;
    }
    d.FileData = set.data;
    // ParseDataSet has already kept FreDataCount within 0..kFreDataMax, so this copy stays in
    // bounds.
    std::copy(set.channels.begin(), set.channels.begin() + set.data.FreDataCount,
              d.FileFreData.begin());
    // Without loaded test data, the snapshot half of TestDataBuf is left as it was, and
    // CopyFileCopyToWorkData copies that half into the working half.
    if (set.testData) {
        std::copy(set.testData->begin(), set.testData->end(), d.TestDataBuf.begin() + 32);
        d.TestDataFilePath = set.testDataPath;
        d.TestDataOrigin = AppData::TestDataSource::File;
    }
    CopyFileCopyToWorkData(d);
    d.CurModelShowName = GetShowModelName(d.CurModel);
    d.DataFilePath = path;  // the refreshed window shows the new file's name
    d.Ui.View->LoadShowByModel();
    d.Ui.View->ReShowListByData(d.ShowListType);
    d.Ui.View->ReShowRadioListByData();
    d.Ui.View->ReShowAMListByData();
    d.IsUntitled = false;
    return true;
}

bool SaveDataFile(AppData& d) { return SaveDataFile(d, std::string(d.DataFilePath)); }

bool SaveDataFile(AppData& d, const std::string& path) {
    // The count is checked only after the name checks, so a name refusal is reported first.
    const int n = d.WorkData.FreDataCount;
    std::vector<FileToWrite> files;
    FileFailure why;
    if (!FindDataSetFiles(d, path, files, &why)) {
        ShowFileError(d, why);
        return false;
    }
    if (n < 0 || n > kFreDataMax) {
        ShowFileError(d, {path, 0});
        return false;
    }
    // What CopyWorkDataToFileCopy will make the snapshot, built aside first.
    RadioDataRec rec = d.WorkData;
    rec.BandIndex = d.CurBandIndex;
    rec.ModelCode.Set(TrimNullStr(d.CurModel));

    // Every file's bytes are built before anything is written.
    files.front().bytes =
        ChannelRecordBytes(std::span<const FreDataRec>(d.FreData.data(), static_cast<std::size_t>(n)));
    if (d.FactoryTestMode) files[1].bytes.assign(d.TestDataBuf.begin(), d.TestDataBuf.begin() + 32);
    files.back().bytes = DataRecordBytes(rec);
    // The snapshot is refreshed only after the whole set was written, so a failed save leaves
    // IsDataChanged true.
    if (!WriteFileSetAtomically(files, &why)) {
        ShowFileError(d, why);
        return false;
    }
    CopyWorkDataToFileCopy(d);
    if (d.FactoryTestMode) d.TestDataFilePath = files[1].path;
    d.DataFilePath = path;
    d.IsUntitled = false;
    return true;
}

bool LoadChannelFile(AppData& d, const std::string& path, int n) {
    if (n < 0 || n > kFreDataMax) return false;
    std::vector<std::uint8_t> bytes;
    // The channel file is found from the resolved base, as in ReadDataSetContents.
    ReadStatus s = ReadFilePrefix(ChannelFilePath(DataSetPath(path)),
                                  static_cast<std::size_t>(n) * kChannelRecordSize, bytes);
    if (s == ReadStatus::Error || (s == ReadStatus::Missing && n > 0)) return false;
    std::array<FreDataRec, kFreDataMax> tmp{};
    // FileFreData changes only when every record parsed and their numbers were unique.
    if (!ParseChannelRecords(bytes, n, tmp)) return false;
    std::copy(tmp.begin(), tmp.begin() + n, d.FileFreData.begin());
    return true;
}

bool SaveChannelFile(AppData& d, const std::string& path, int n) {
    if (n < 0 || n > kFreDataMax) return false;
    // Writes the snapshot channels in FileFreData, not the working FreData.
    return WriteFileSetAtomically(
        {{ChannelFilePath(DataSetPath(path)),
          ChannelRecordBytes(std::span<const FreDataRec>(d.FileFreData.data(),
                                                         static_cast<std::size_t>(n)))}});
}

// ---- change detection -------------------------------------------------------------

namespace {

struct FieldRef {
    enum Kind { Int, Byt, Dbl, Txt } kind;
    const void* p;
    std::size_t n;
};

struct Collect {
    std::vector<FieldRef>& out;
    // Each overload records the field's kind, its address and its byte size; n is what a text
    // comparison reads.
    void operator()(Integer& v) { out.push_back({FieldRef::Int, &v, 2}); }
    void operator()(Byte& v) { out.push_back({FieldRef::Byt, &v, 1}); }
    void operator()(double& v) { out.push_back({FieldRef::Dbl, &v, 8}); }
    template <std::size_t N> void operator()(FixedText<N>& t) {
        out.push_back({FieldRef::Txt, t.data(), N});
    }
    // Arrays are visited element by element, and records are recursed into through layout::Fields.
    template <class T, std::size_t N> void operator()(std::array<T, N>& a) {
        for (auto& e : a) (*this)(e);
    }
    template <class R> void operator()(R& r) { layout::Fields(*this, r); }
};

bool SameField(FieldRef::Kind kind, const void* a, const void* b, std::size_t n) {
    switch (kind) {
        case FieldRef::Int: return *static_cast<const Integer*>(a) == *static_cast<const Integer*>(b);
        case FieldRef::Byt: return *static_cast<const Byte*>(a) == *static_cast<const Byte*>(b);
        case FieldRef::Dbl: {
            double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
            // Doubles count as the same when they are equal (so 0.0 matches -0.0) or have
            // identical bits (so a NaN matches the same NaN).
            return x == y || std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
        }
        case FieldRef::Txt:
            return TrimNullStr(std::string_view(static_cast<const char*>(a), n)) ==
                   TrimNullStr(std::string_view(static_cast<const char*>(b), n));
    }
    // Reached only for a kind outside the four listed.
    return false;
}

// Where a record type's fields lie within it (built once per type from the
// field-order list: the layout is the same for every record of the type).
struct FieldAt {
    FieldRef::Kind kind;
    std::size_t offset;
    std::size_t n;
};
template <class R> const std::vector<FieldAt>& FieldTable() {
    // Built once, on the first call for each type; the initialisation of a function-local static
    // runs only once.
    static const std::vector<FieldAt> table = [] {
        R probe{};
        std::vector<FieldRef> refs;
        Collect{refs}(probe);
        std::vector<FieldAt> t;
        t.reserve(refs.size());
        // The offsets are taken against a default-built probe, and SameFields applies them to any
        // record of the same type.
        const char* base = reinterpret_cast<const char*>(&probe);
        for (const FieldRef& f : refs)
            t.push_back({f.kind, static_cast<std::size_t>(static_cast<const char*>(f.p) - base), f.n});
        return t;
    }();
    return table;
}

// Field-by-field equality of two records of the same type: texts after
// TrimNullStr, Doubles exactly (same bits also counts).
template <class R> bool SameFields(const R& a, const R& b) {
    const char* pa = reinterpret_cast<const char*>(&a);
    const char* pb = reinterpret_cast<const char*>(&b);
    for (const FieldAt& f : FieldTable<R>())
        if (!SameField(f.kind, pa + f.offset, pb + f.offset, f.n)) return false;
    return true;
}

// A channel record: every field but EnDCSHigh and DeDCSHigh.
void IgnoreDCSHigh(FreDataRec& a, const FreDataRec& b) {
    // Copying b's values into a's copy makes these two fields compare equal.
    a.EnDCSHigh = b.EnDCSHigh;
    a.DeDCSHigh = b.DeDCSHigh;
}

// The records are taken by value, so the caller's records keep their own DCS high fields.
bool SameChannel(FreDataRec a, FreDataRec b) {
    IgnoreDCSHigh(a, b);
    return SameFields(a, b);
}

// A code text counts over its valid digits only: the lengths must match,
// and a length in 1..max compares that many characters of the two texts
// (taken, like every text, through TrimNullStr). Afterwards a's text is made
// b's so the field-by-field pass skips it.
template <std::size_t N, class L>
bool SameCode(FixedText<N>& a, L lenA, const FixedText<N>& b, L lenB, int max) {
    if (lenA != lenB) return false;
    const int len = static_cast<int>(lenA);
    const auto n = static_cast<std::size_t>(len);
    // For example, with both lengths 3, "123" and "12345" match on "123". A length of 0 or above
    // max compares the lengths only, not the texts.
    if (len >= 1 && len <= max && a.Trim().substr(0, n) != b.Trim().substr(0, n)) return false;
    // a's whole text becomes b's, so the later field-by-field pass sees no difference past the
    // valid digits.
    a = b;
    return true;
}

template <class C> bool SameCodeRec(C& a, const C& b, int max) {
    return SameCode(a.Code, a.CodeLen, b.Code, b.CodeLen, max);
}

}  // namespace

int FindChannelIndexByNumber(const AppData& d, const FreDataRec& r) {
    const int n = ClampCount(d.WorkData.FreDataCount);
    for (int i = 0; i < n; ++i)
        if (d.FreData[static_cast<std::size_t>(i)].No == r.No) return i;
    return -1;
}

bool IsDataUnchanged(const AppData& d) {
    const RadioDataRec& file = d.FileData;
    // The current band index is compared rather than WorkData.BandIndex, because saving stamps
    // CurBandIndex into the file record.
    if (d.CurBandIndex != file.BandIndex) return false;

    // Memory channels, matched by number.
    if (d.WorkData.FreDataCount != file.FreDataCount) return false;
    const int n = file.FreDataCount;
    // A stored count outside the array range counts as changed.
    if (n < 0 || n > kFreDataMax) return false;
    for (int i = 0; i < n; ++i) {
        const FreDataRec& f = d.FileFreData[static_cast<std::size_t>(i)];
        // The same position is tried first; otherwise the channel is searched for by number, so
        // reordered channels still compare equal.
        int k = d.FreData[static_cast<std::size_t>(i)].No == f.No ? i : FindChannelIndexByNumber(d, f);
        if (k < 0) return false;
        if (!SameChannel(d.FreData[static_cast<std::size_t>(k)], f)) return false;
    }

    // Everything else, on copies with the fields compared above (or not at
    // all) made equal.
    RadioDataRec a = d.WorkData;
    RadioDataRec b = file;
    // The band index and model code were compared above, or not at all, so they are taken out of
    // the final pass.
    a.BandIndex = b.BandIndex;
    a.ModelCode = b.ModelCode;
    for (std::size_t i = 0; i < a.GMRSFreData.size(); ++i) IgnoreDCSHigh(a.GMRSFreData[i], b.GMRSFreData[i]);
    for (std::size_t i = 0; i < a.MURSFreData.size(); ++i) IgnoreDCSHigh(a.MURSFreData[i], b.MURSFreData[i]);
    for (std::size_t i = 0; i < a.WXFreData.size(); ++i) IgnoreDCSHigh(a.WXFreData[i], b.WXFreData[i]);

    DTMFDataRec& da = a.DTMFData();
    const DTMFDataRec& db = b.DTMFData();
    // DTMF memory, begin and end codes are compared up to 24 digits, and kill and stun codes up to
    // 14.
    for (std::size_t i = 0; i < da.MemCodes.size(); ++i)
        if (!SameCodeRec(da.MemCodes[i], db.MemCodes[i], 24)) return false;
    if (!SameCodeRec(da.BeginCode, db.BeginCode, 24) || !SameCodeRec(da.EndCode, db.EndCode, 24) ||
        !SameCodeRec(da.KillCode, db.KillCode, 14) || !SameCodeRec(da.StunCode, db.StunCode, 14))
        return false;

    Tone5DataRec& ta = a.Tone5Data();
    const Tone5DataRec& tb = b.Tone5Data();
    // The 5-tone own ID is compared up to 5 digits, begin and end codes up to 22, info codes up to
    // 12 and the other codes up to 40.
    if (!SameCode(ta.OwnID, ta.OwnIDLen, tb.OwnID, tb.OwnIDLen, 5)) return false;
    if (!SameCodeRec(ta.BeginCode, tb.BeginCode, 22) || !SameCodeRec(ta.EndCode, tb.EndCode, 22))
        return false;
    for (std::size_t i = 0; i < ta.InfoCodes.size(); ++i)
        if (!SameCodeRec(ta.InfoCodes[i], tb.InfoCodes[i], 12)) return false;
    for (std::size_t i = 0; i < ta.Codes.size(); ++i)
        if (!SameCodeRec(ta.Codes[i], tb.Codes[i], 40)) return false;

    // Every field not yet equalised is compared here, texts trimmed.
    if (!SameFields(a, b)) return false;

    // In test mode, the working half of the test data must equal the snapshot half.
    if (d.FactoryTestMode)
        for (int i = 0; i < 32; ++i)
            if (d.TestDataBuf[static_cast<std::size_t>(i)] != d.TestDataBuf[static_cast<std::size_t>(i + 32)])
                return false;
    return true;
}

bool IsDataChanged(const AppData& d) { return !IsDataUnchanged(d); }

}  // namespace rp
