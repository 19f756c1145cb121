// The batch editor's choice-of-functions file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "channels/batchfun.h"
#include "core/appdata.h"
#include "core/fakes.h"
#include "core/installlayout.h"
#include "core/messages.h"
#include "core/nonregularfiles.h"
#include "core/tempfolder.h"

namespace rp::test {
namespace {

// Builds a raw byte string from small integers, one char each, so the tests can spell out file
// contents that hold zero bytes; {1, 0, 2} gives the three bytes 01 00 02.
std::string Bytes(std::initializer_list<int> v) {
    std::string s;
    for (int b : v) s += static_cast<char>(b);
    return s;
}

// The contents the tests expect for a new file and for the flags loaded from it: 21 bytes of 01,
// except byte 15, which is 00.
std::string DefaultFile() {
    std::string s(21, '\x01');
    s[15] = '\0';
    return s;
}

// Each test starts with a fresh temporary folder. The program folder is created there, but the
// user folder is not, so any per-user copy a test reads was created by the code under test. Shown
// messages are recorded in notes.
class BatchFunFile : public ::testing::Test {
public:
    TempFolder tmp;
    AppData d;
    RecordingNotifier notes;

    // LanguageIndex is set before InitMessageTexts runs, so the file error text starts out in
    // English.
    void SetUp() override {
        d.Ui.Notify = &notes;
        d.AppFolder = tmp / "app";
        d.UserConfigDir = tmp / "user";
        std::filesystem::create_directories(d.AppFolder);
        d.LanguageIndex = LangEnglish;
        InitMessageTexts(d);
    }
    // The copy beside the program and the per-user copy use the same file name in different
    // folders.
    std::string Beside() const { return d.AppFolder + "/BatchFun.ini"; }
    std::string UserCopy() const { return d.UserConfigDir + "/BatchFun.ini"; }
    // Neither folder can hold a file: both lie under a regular file.
    void MakeUnwritable() {
        // Both folder paths lie under a regular file, so no directory can be created there.
        WriteFile(tmp / "blocker", "x");
        d.AppFolder = tmp / "blocker/app";
        d.UserConfigDir = tmp / "blocker/user";
    }
    // Copies the loaded flags into a string, so they compare byte for byte with file contents.
    std::string Flags() const { return std::string(d.BatchFunFlag.begin(), d.BatchFunFlag.end()); }
};

// With no file present, loading writes the defaults and uses them, and it shows no message.
TEST_F(BatchFunFile, AMissingFileIsCreatedWithTheDefaults) {
    LoadBatchFunFile(d);
    EXPECT_EQ(ReadFile(Beside()), DefaultFile());
    EXPECT_EQ(Flags(), DefaultFile());
    EXPECT_TRUE(notes.shown.empty());
}

// Loading copies the first 21 bytes as stored, pads a short file with zeros, and sets byte 15 to 0
// whatever the file holds.
TEST_F(BatchFunFile, FileBytesAsStoredButTheCompanderReadsAsZero) {
    struct Case {
        const char* what;
        std::string file;
        std::string flags;
    };
    // Byte 2 holds 02 and byte 15 holds 01, so the first case shows that a 02 stays in the flags
    // while byte 15 is cleared.
    std::string twentyOne = Bytes({1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
    std::string loaded = twentyOne;
    loaded[15] = 0;
    const Case cases[] = {
        {"byte 15 of 01 and a 02", twentyOne, loaded},
        {"a short file: the missing bytes are 0", Bytes({1, 1, 0}), Bytes({1, 1, 0}) + std::string(18, '\0')},
        {"an empty file", "", std::string(21, '\0')},
        {"a longer file: its first 21 bytes", twentyOne + "\x05\x05", loaded},
    };
    for (const Case& c : cases) {
        WriteFile(Beside(), c.file);
        // The flags are filled with 9 before each load, so a byte the loader left unset, or a
        // value left from the previous case, would show up in the comparison.
        d.BatchFunFlag.fill(9);
        LoadBatchFunFile(d);
        EXPECT_EQ(Flags(), c.flags) << c.what;
        EXPECT_EQ(ReadFile(Beside()), c.file) << c.what << ": loading never writes";
    }
    // Both stored values 1 and 2 count as on; 0 counts as off.
    EXPECT_EQ(IsBatchFunOn(2), 1);
    EXPECT_EQ(IsBatchFunOn(1), 1);
    EXPECT_EQ(IsBatchFunOn(0), 0);
}

// The file has 02 at byte 2 and a four-byte tail. Storing one choice rewrites the whole file from
// the 21 flags: the tail is dropped and the 02 becomes 01.
TEST_F(BatchFunFile, AChoiceRewritesTheFileAsExactly21Bytes) {
    std::string file = DefaultFile() + "tail";
    file[2] = 2;
    WriteFile(Beside(), file);
    LoadBatchFunFile(d);
    // Opening the dialog ticks the box of a 02 byte, which stores 1.
    EXPECT_TRUE(StoreBatchFunChoice(d, 2, IsBatchFunOn(d.BatchFunFlag[2]) == 1));
    EXPECT_EQ(ReadFile(Beside()), DefaultFile());
    // Clearing byte 20 changes only that byte of the rewritten file.
    EXPECT_TRUE(StoreBatchFunChoice(d, 20, false));
    std::string expected = DefaultFile();
    expected[20] = 0;
    EXPECT_EQ(ReadFile(Beside()), expected);
}

// Every row except the compander is cleared. Loading has already set the compander byte to 0, so
// the file ends up as 21 zero bytes.
TEST_F(BatchFunFile, SelectNoneThenReloadHidesEveryRow) {
    LoadBatchFunFile(d);
    for (int i = 0; i < kBatchFunCount; ++i)
        if (i != kBatchFunCompander) {
            ASSERT_TRUE(StoreBatchFunChoice(d, i, false));
        }
    EXPECT_EQ(ReadFile(Beside()), std::string(21, '\0'));
    // The flags are filled with 1 before the reload, so the zeros that follow must come from the
    // file.
    d.BatchFunFlag.fill(1);
    LoadBatchFunFile(d);
    EXPECT_EQ(Flags(), std::string(21, '\0'));
}

// Not a regular file (a pipe would wait for a writer for good): not opened,
// the defaults without a message, and it stays where it is; a choice goes to
// the per-user copy.
TEST_F(BatchFunFile, AFileThatCannotBeReadGivesTheDefaults) {
    const HangGuard guard;
    for (const auto& kind : kNonRegularKinds) {
        SCOPED_TRACE(kind.name);
        // The user folder is removed on each pass, so this pass's choice has to create the
        // per-user copy again, and the check below reads that new copy.
        std::filesystem::remove_all(d.UserConfigDir);
        ASSERT_TRUE(MakeNonRegular(kind.kind, Beside()));
        // The flags are filled with 7, so the defaults seen afterwards must come from the loader.
        d.BatchFunFlag.fill(7);
        LoadBatchFunFile(d);
        EXPECT_EQ(Flags(), DefaultFile());
        EXPECT_TRUE(notes.shown.empty());
        EXPECT_FALSE(std::filesystem::is_regular_file(Beside()));
        EXPECT_TRUE(StoreBatchFunChoice(d, 2, false));
        EXPECT_EQ(ReadFile(UserCopy())[2], '\0');
        EXPECT_FALSE(std::filesystem::is_regular_file(Beside()));
    }
}

// When both copies exist, the per-user copy is loaded; here its zeros win over the defaults beside
// the program. A later choice is written only to the per-user copy.
TEST_F(BatchFunFile, ThePerUserCopyIsReadFirstAndWrittenThen) {
    WriteFile(Beside(), DefaultFile());
    WriteFile(UserCopy(), std::string(21, '\0'));
    LoadBatchFunFile(d);
    EXPECT_EQ(Flags(), std::string(21, '\0'));
    StoreBatchFunChoice(d, 3, true);
    EXPECT_EQ(ReadFile(UserCopy())[3], '\x01');
    EXPECT_EQ(ReadFile(Beside()), DefaultFile());
}

// The program folder cannot be created under a regular file, so loading writes the defaults to the
// per-user copy instead, creating the user folder as it does so.
TEST_F(BatchFunFile, AProgramFolderThatCannotBeWrittenSendsTheFileToTheUserFolder) {
    WriteFile(tmp / "blocker", "x");
    d.AppFolder = tmp / "blocker/app";
    LoadBatchFunFile(d);
    EXPECT_EQ(ReadFile(UserCopy()), DefaultFile());
    EXPECT_TRUE(StoreBatchFunChoice(d, 0, false));
    EXPECT_EQ(ReadFile(UserCopy())[0], '\0');
}

// A program folder whose path ends in kInstalledTail keeps the file in the user folder even though
// it can be written, and the program folder stays empty.
TEST_F(BatchFunFile, AnInstalledProgramKeepsTheFileInTheUserFolder) {
    d.AppFolder = tmp / (std::string("prefix/") + kInstalledTail);  // share/kevra8r
    std::filesystem::create_directories(d.AppFolder);
    LoadBatchFunFile(d);
    EXPECT_EQ(ReadFile(UserCopy()), DefaultFile());
    EXPECT_TRUE(StoreBatchFunChoice(d, 2, false));
    EXPECT_EQ(ReadFile(UserCopy())[2], '\0');
    EXPECT_TRUE(std::filesystem::is_empty(d.AppFolder));
}

// Both folders are unwritable. Loading falls back to the defaults without a message.
TEST_F(BatchFunFile, AFailedCreationIsSilentAndAFailedRewriteIsReportedOnce) {
    MakeUnwritable();
    LoadBatchFunFile(d);
    EXPECT_EQ(Flags(), DefaultFile());
    EXPECT_TRUE(notes.shown.empty());

    // Both rewrites fail, but the single-entry vector below shows that only the first failure
    // shows a message.
    EXPECT_FALSE(StoreBatchFunChoice(d, 4, false));
    EXPECT_FALSE(StoreBatchFunChoice(d, 5, false));
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{"file error.\nBatchFun.ini: Permission denied"});
    // The choice stays for the run.
    EXPECT_EQ(d.BatchFunFlag[4], 0);
    EXPECT_EQ(d.BatchFunFlag[5], 0);
}

// The language is changed after SetUp, yet the message comes out in Chinese, so its text follows
// LanguageIndex at the time of the failure. The reason part after the file name is unchanged.
TEST_F(BatchFunFile, TheFileErrorSpeaksTheLanguage) {
    MakeUnwritable();
    d.LanguageIndex = LangChinese;
    StoreBatchFunChoice(d, 0, true);
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{"文件错误。\nBatchFun.ini: Permission denied"});
}

}  // namespace
}  // namespace rp::test
