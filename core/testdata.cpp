/*
 * Reads and writes factory test data: the 32-byte block kept in ".ted" files, and a marker file
 * whose contents turn factory test mode on. ReadTestDataBytes and WriteFileSetAtomically do the
 * file work. LoadTestDataFile and SaveTestDataFile add FileFailure reporting and record the path
 * used. The companion functions derive a ".ted" path from a data file and use bytes 32..63 of
 * TestDataBuf, which LoadFactoryTestModeFlag zeroes at start-up.
 */
#include "core/testdata.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/datafiles.h"
#include "core/fileio.h"

namespace rp {

TestDataRead ReadTestDataBytes(const std::string& path, TestDataBlock& out, int* error) {
    std::vector<std::uint8_t> bytes;
    // Only the first kTestDataSize bytes are read; a longer file is accepted and its tail ignored.
    switch (ReadFilePrefix(path, kTestDataSize, bytes, error)) {
        case ReadStatus::Missing: return TestDataRead::Missing;
        case ReadStatus::Error: return TestDataRead::Error;
        case ReadStatus::Ok: break;
    }
    // A short file leaves out untouched and does not set error.
    if (bytes.size() < kTestDataSize) return TestDataRead::Short;
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return TestDataRead::Ok;
}

bool IsTestModeMarker(std::span<const std::uint8_t> contents) {
    // The buffer starts NUL-filled, so shorter contents compare as if padded, and bytes past the
    // first 33 are never looked at.
    std::string buf(kTestModeMarkerSize, '\0');
    std::size_t n = std::min(contents.size(), kTestModeMarkerSize);
    std::copy(contents.begin(), contents.begin() + static_cast<std::ptrdiff_t>(n), buf.begin());
    return TrimNullStr(buf) == kTestModeMarkerText;
}

void LoadFactoryTestModeFlag(AppData& d, const std::string& programFolder) {
    // Both halves are cleared and the origin reset before the marker is read, whatever the read
    // gives.
    d.TestDataBuf.fill(0);
    d.TestDataOrigin = AppData::TestDataSource::None;
    std::string path = programFolder.empty() ? std::string(kTestModeMarkerFile)
                                             : programFolder + "/" + kTestModeMarkerFile;
    std::vector<std::uint8_t> bytes;
    switch (ReadFilePrefix(path, kTestModeMarkerSize, bytes)) {
        case ReadStatus::Missing: d.FactoryTestMode = false; return;
        // A read error keeps FactoryTestMode as it was; only a missing file turns it off.
        case ReadStatus::Error: return;
        case ReadStatus::Ok: break;
    }
    d.FactoryTestMode = IsTestModeMarker(bytes);
}

bool LoadTestDataFile(AppData& d, const std::string& path, std::span<Byte, kTestDataSize> buffer,
                      FileFailure* why) {
    TestDataBlock block{};
    // ENOENT is what an empty path reports, since no read runs to set error.
    int error = ENOENT;
    if (path.empty() || ReadTestDataBytes(path, block, &error) != TestDataRead::Ok) {
        if (why) *why = {path, error};  // 0 for a short file
        return false;
    }
    // The caller's buffer changes only after the whole block has been read.
    std::copy(block.begin(), block.end(), buffer.begin());
    d.TestDataFilePath = path;
    return true;
}

bool SaveTestDataFile(AppData& d, const std::string& path,
                      std::span<const Byte, kTestDataSize> buffer, FileFailure* why) {
    if (path.empty()) {
        if (why) *why = {path, ENOENT};
        return false;
    }
    // On failure WriteFileSetAtomically fills why, and TestDataFilePath keeps its previous value.
    if (!WriteFileSetAtomically({{path, std::vector<std::uint8_t>(buffer.begin(), buffer.end())}}, why))
        return false;
    d.TestDataFilePath = path;
    return true;
}

bool LoadTestDataCompanion(AppData& d, const std::string& dataPath) {
    std::string ted = TestDataCompanionPath(DataSetPath(dataPath));
    if (ted.empty()) return false;
    // The companion fills the snapshot half at 32..63, so the current block at 0..31 is left
    // alone.
    return LoadTestDataFile(d, ted, std::span<Byte, kTestDataSize>(d.TestDataBuf.data() + 32, kTestDataSize));
}

bool SaveTestDataCompanion(AppData& d, const std::string& dataPath) {
    std::string ted = TestDataCompanionPath(DataSetPath(dataPath));
    if (ted.empty()) return false;
    return SaveTestDataFile(
        d, ted, std::span<const Byte, kTestDataSize>(d.TestDataBuf.data() + 32, kTestDataSize));
}

}  // namespace rp
