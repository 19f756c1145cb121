// The communication-book dialog: the grid, the in-place editor and its key
// filter, import, export, and the sort on every close.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/commbook.h"
#include "core/fileio.h"
#include "core/nonregularfiles.h"
#include "settings/bookfile.h"
#include "settings/frmcommubook.h"
#include "settings/formfixture.h"
#include "settings/frmcommubookcontrols.h"
#include "formhostfake.h"

using namespace rp;
using rp::test::CloseRoute;
using rp::test::CloseWindow;
using rp::test::FakeChooser;
using rp::test::ReadFile;
using rp::test::WriteFile;

namespace {

// Joins the raw call ID and name with "|", keeping NULs and blanks, so that stored padding can be
// compared byte for byte. For example, "98\0  " and "ABC 1\0" give the 12-byte "98\0  |ABC 1\0".
std::string Raw(const BookDataRec& e) { return std::string(e.CallID.Raw()) + "|" + std::string(e.Name.Raw()); }

// Builds on SettingsFormTest, which supplies d, tmp and notes. The chooser is the fake file
// chooser: tests set its open and save answers and read its presets and its count of questions
// asked.
class BookTest : public rp::test::SettingsFormTest {
protected:
    FakeChooser chooser;

    // The grid's current cell moves to (row, col) and is entered.
    static void Enter(FrmCommuBook& f, int row, int col) {
        // Moves the current cell and then fires EnterCell, as the grid does on a cell change.
        // Entering a cell stores the cell being left, and entering a data column opens the editor.
        f.MSFlexGrid1().row = row;
        f.MSFlexGrid1().col = col;
        f.MSFlexGrid1_EnterCell();
    }
    // Keys typed into the editor, each through the key filter.
    static void Type(FrmCommuBook& f, std::string_view keys) {
        // Each character goes through the key filter, which may rewrite it or zero it. Only
        // non-zero results are appended, so a refused key leaves the text unchanged. For example,
        // 'a' in the name column appends 'A', and '\\' appends nothing.
        for (char ch : keys) {
            // Going through unsigned char turns bytes above 127 into 128 to 255 instead of
            // negative values.
            int k = static_cast<unsigned char>(ch);
            f.KeyPress(commubook::Editor, k);
            if (k != 0) f.C(commubook::Editor).text += static_cast<char>(k);
        }
    }
    static void SetText(FrmCommuBook& f, std::string text) { f.C(commubook::Editor).text = std::move(text); }

    // The exact bytes BookFileBytes produces for a book, as a string, so they can be compared with
    // a file's contents.
    std::string FileOf(const CommBook& b) {
        const auto v = BookFileBytes(b);
        return std::string(v.begin(), v.end());
    }
};

}  // namespace

// The grid has 129 rows: one header row and 128 entries. The first column shows each entry's
// index, whatever its stored No. Text is cut at the first NUL and at trailing blanks: "12\0  "
// shows as "12". Latin-1 byte E9 shows as UTF-8 C3 A9.
TEST_F(BookTest, LoadShowsTheBufferInTheGrid) {
    d.WorkData.BookData[0].CallID.Set(std::string("12\0  ", 5));
    d.WorkData.BookData[0].Name.Set("N\xE9W   ");
    d.WorkData.BookData[5].No = 77;
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    const TextGrid& g = f.MSFlexGrid1();
    ASSERT_EQ(g.Rows(), 129);
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Text(0, 0), "No.");
    EXPECT_EQ(g.Text(0, 1), "Call ID");
    EXPECT_EQ(g.Text(0, 2), "Name");
    EXPECT_EQ(g.ColWidth(0), 500);
    EXPECT_EQ(g.ColWidth(1), 1000);
    EXPECT_EQ(g.ColWidth(2), 1500);
    EXPECT_EQ(g.ForeColor(0, 2), Rgb(0, 0, 155));
    EXPECT_EQ(g.ForeColor(128, 0), Rgb(0, 0, 255));
    EXPECT_EQ(g.Text(1, 1), "12");
    EXPECT_EQ(g.Text(1, 2), "N\xC3\xA9W");
    EXPECT_EQ(g.Text(6, 0), "5");  // the row's index, not the stored 77
    EXPECT_EQ(g.Text(128, 0), "127");
    EXPECT_EQ(f.State().caption, "Communication Book");
    EXPECT_EQ(f.C(commubook::Import).text, "Import");
    EXPECT_EQ(f.C(commubook::Export).text, "Export");
    EXPECT_EQ(f.C(kOKButton).text, "OK");
    EXPECT_FALSE(f.C(commubook::Editor).visible);
    EXPECT_TRUE(f.IsBookReady);
    EXPECT_EQ(f.CurBookEditRow, 0);
    EXPECT_EQ(f.CurBookEditCol, 0);
    // Loading copies the live book into the edit buffer, and all later edits go to that copy.
    EXPECT_EQ(d.BookDataEdit, d.WorkData.BookData);
}

TEST_F(BookTest, KeyFilter) {
    struct Case {
        const char* name;
        int col;
        int key, result;
    };
    // The call ID column takes only digits. The name column upper-cases lower-case letters and
    // allows A to Z, digits and blank. Backspace (8) and 127 pass in both columns. Enter, the
    // control codes 3, 22 and 24, bytes above 127 and negative values all become 0.
    const Case cases[] = {
        {"digit in call ID", 1, '7', '7'},       {"letter in call ID", 1, 'a', 0},
        {"capital in call ID", 1, 'A', 0},       {"blank in call ID", 1, ' ', 0},
        {"backslash in call ID", 1, '\\', 0},    {"lower case in name", 2, 'q', 'Q'},
        {"capital in name", 2, 'Z', 'Z'},        {"digit in name", 2, '0', '0'},
        {"blank in name", 2, ' ', ' '},          {"backslash in name", 2, '\\', 0},
        {"tilde in name", 2, '~', 0},            {"other printable in name", 2, '-', 0},
        {"above 127", 2, 0xE9, 0},               {"negative", 2, -3, 0},
        {"Ctrl+C", 2, 3, 0},                     {"Ctrl+V", 1, 22, 0},
        {"Ctrl+X", 2, 24, 0},                    {"Backspace", 1, 8, 8},
        {"Delete code", 2, 127, 127},            {"Enter", 2, 13, 0},
    };
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    for (const Case& c : cases) {
        // Entering row 1 in the case's column before each key makes the filter use that column's
        // rules.
        Enter(f, 1, c.col);
        int k = c.key;
        f.KeyPress(commubook::Editor, k);
        EXPECT_EQ(k, c.result) << c.name;
    }
}

// The editor's allowed characters are the column's own set plus whatever characters the cell
// already holds. So text read from a file, such as "ab-", can stay while the cell is edited. The
// limits are 5 for the call ID and 6 for the name.
TEST_F(BookTest, EditorGuardTakesTheColumnsKeysAndWhatTheCellHolds) {
    d.WorkData.BookData[0].CallID.Set(std::string("\0", 1));
    d.WorkData.BookData[0].Name.Set("ab-");  // as a file may hold it
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    Enter(f, 1, 1);
    EXPECT_EQ(f.C(commubook::Editor).inputChars, "0123456789");
    EXPECT_EQ(f.C(commubook::Editor).max, 5);
    Enter(f, 1, 2);
    EXPECT_EQ(f.C(commubook::Editor).inputChars, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ab-");
    EXPECT_EQ(f.C(commubook::Editor).max, 6);
}

// Enter in the editor is swallowed (set to 0) and moves focus back to the grid. It neither stores
// the cell through a close nor unloads the dialog.
TEST_F(BookTest, EnterMovesTheFocusOnWithoutClosing) {
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    Enter(f, 4, 2);
    EXPECT_EQ(f.State().focus, commubook::Editor);
    int k = 13;
    f.KeyPress(commubook::Editor, k);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(f.State().focus, commubook::Grid);
    EXPECT_FALSE(f.unloadRequested);
}

TEST_F(BookTest, SaveBookCellWritesThePaddedForms) {
    struct Case {
        const char* name;
        int col;
        std::string typed, stored, shown;
    };
    // The call ID is stored in 5 bytes and the name in 6. Shorter text is followed by a NUL and
    // then blanks, and text of full length has no NUL. Trailing blanks are dropped before padding:
    // "AB  " becomes "AB\0   ". UTF-8 é (C3 A9) is stored as the single byte E9, so "\xC3\xA9T"
    // fills "\xE9T\0   ".
    const Case cases[] = {
        {"three digits", 1, "123", std::string("123\0 ", 5), "123"},
        {"five digits", 1, "12345", "12345", "12345"},
        {"cleared call ID", 1, "", std::string("\0\0   ", 5), ""},
        {"short name", 2, "AB", std::string("AB\0   ", 6), "AB"},
        {"full name", 2, "ABCDEF", "ABCDEF", "ABCDEF"},
        {"trailing blanks dropped", 2, "AB  ", std::string("AB\0   ", 6), "AB"},
        {"leading and inner blanks kept", 2, " A B", std::string(" A B\0 ", 6), " A B"},
        {"cleared name", 2, "", std::string("\0     ", 6), ""},
        {"Latin-1 text", 2, "\xC3\xA9T", std::string("\xE9T\0   ", 6), "\xC3\xA9T"},
    };
    for (const Case& c : cases) {
        FrmCommuBook f(d, &chooser);
        f.Form_Load();
        Enter(f, 3, c.col);
        SetText(f, c.typed);
        // Entering column 0 stores the open cell and hides the editor. Grid row 3 maps to entry
        // index 2, whose No the store sets to 2.
        Enter(f, 4, 0);  // leaving stores the cell
        const BookDataRec& e = d.BookDataEdit[2];
        EXPECT_EQ(c.col == 1 ? std::string(e.CallID.Raw()) : std::string(e.Name.Raw()), c.stored) << c.name;
        EXPECT_EQ(f.MSFlexGrid1().Text(3, c.col), c.shown) << c.name;
        EXPECT_EQ(e.No, 2) << c.name;
        EXPECT_FALSE(f.C(commubook::Editor).visible) << c.name;
    }
}

TEST_F(BookTest, TypedTextArrivesThroughTheFilter) {
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    Enter(f, 1, 2);
    SetText(f, "");
    // The name filter turns "ab\\~c 1" into "ABC 1" by dropping the backslash and the tilde. The
    // call ID filter turns "9x 8" into "98".
    Type(f, "ab\\~c 1");
    // Leaving the name cell stores it. The later move to row 2 stores the call ID cell.
    Enter(f, 1, 1);
    SetText(f, "");
    Type(f, "9x 8");
    Enter(f, 2, 1);
    EXPECT_EQ(Raw(d.BookDataEdit[0]), std::string("98\0  |ABC 1\0", 12));
}

TEST_F(BookTest, EnteringCells) {
    FrmCommuBook f(d, &chooser);
    // Before the load has finished, grid events do nothing.
    Enter(f, 2, 1);
    EXPECT_FALSE(f.C(commubook::Editor).visible);
    f.Form_Load();
    EXPECT_EQ(f.CurBookEditRow, 0);
    Enter(f, 2, 1);
    EXPECT_TRUE(f.C(commubook::Editor).visible);
    EXPECT_EQ(f.C(commubook::Editor).max, 5);
    EXPECT_EQ(f.CurBookEditRow, 2);
    EXPECT_EQ(f.CurBookEditCol, 1);
    SetText(f, "555");
    // A click on the cell being edited changes nothing.
    f.Click(commubook::Grid);
    EXPECT_EQ(f.C(commubook::Editor).text, "555");
    // A click on the current cell opens the editor when it is closed there.
    Enter(f, 2, 0);
    EXPECT_FALSE(f.C(commubook::Editor).visible);
    f.MSFlexGrid1().col = 2;
    f.Click(commubook::Grid);
    EXPECT_TRUE(f.C(commubook::Editor).visible);
    EXPECT_EQ(f.C(commubook::Editor).max, 6);
    EXPECT_EQ(d.BookDataEdit[1].CallID.Trim(), "555");
}

TEST_F(BookTest, AnOpenEditIsKeptByOkAndExportAndDroppedByCancel) {
    chooser.save = tmp / "out.cb";
    struct Case {
        const char* name;
        const char* button;
        bool kept;
    };
    // OK and Export both store the open edit, and Cancel drops it. InitAllData resets the data for
    // each case so that no earlier "4242" remains.
    for (const Case& c : {Case{"OK", kOKButton, true}, Case{"export", commubook::Export, true},
                          Case{"Cancel", kCancelButton, false}}) {
        InitAllData(d);
        FrmCommuBook f(d, &chooser);
        f.Form_Load();
        Enter(f, 1, 1);
        SetText(f, "4242");
        f.Click(c.button);
        // Export leaves the dialog open. The file it wrote already holds the stored edit, and OK
        // then closes the dialog.
        if (std::string(c.button) == commubook::Export) {
            EXPECT_FALSE(f.unloadRequested) << c.name;
            const std::optional<CommBook> written = ReadBookFile(tmp / "out.cb");
            ASSERT_TRUE(written) << c.name;
            EXPECT_EQ((*written)[0].CallID.Trim(), "4242") << c.name;
            f.Click(kOKButton);
        }
        EXPECT_TRUE(f.unloadRequested) << c.name;
        // Closing stands in for the host closing the window, the point at which the live book is
        // checked.
        f.Closing();  // the host closes the window
        bool found = false;
        for (const auto& e : d.WorkData.BookData) found = found || e.CallID.Trim() == "4242";
        EXPECT_EQ(found, c.kept) << c.name;
    }
}

// Every close route sorts the live book and renumbers No from 0 to 127. The traced result puts
// "12345" first with its name "FIRST", then "5", with the empty call ID after them.
TEST_F(BookTest, EveryCloseLeavesTheLiveBookSortedAndNumbered) {
    struct Case {
        const char* name;
        CloseRoute route;
    };
    for (const Case& c : {Case{"OK", CloseRoute::OK}, Case{"Cancel", CloseRoute::Cancel},
                          Case{"Escape", CloseRoute::Escape}, Case{"close box", CloseRoute::CloseBox},
                          Case{"program end", CloseRoute::ProgramEnd}}) {
        InitAllData(d);
        auto& book = d.WorkData.BookData;
        book[0].CallID.Set(std::string("5\0", 2));
        book[1].CallID.Set(std::string("\0", 1));
        book[2].CallID.Set("12345");
        book[2].Name.Set("FIRST ");
        FrmCommuBook f(d, &chooser);
        f.Form_Load();
        // Nothing sorts while the window is open.
        EXPECT_EQ(book[0].CallID.Trim(), "5") << c.name;
        ASSERT_TRUE(CloseWindow(f, c.route)) << c.name;
        EXPECT_TRUE(f.Closed()) << c.name;
        EXPECT_EQ(book[0].CallID.Trim(), "12345") << c.name;
        EXPECT_EQ(book[0].Name.Trim(), "FIRST") << c.name;
        EXPECT_EQ(book[1].CallID.Trim(), "5") << c.name;
        EXPECT_EQ(book[2].CallID.Trim(), "") << c.name;
        for (int i = 0; i < 128; ++i) EXPECT_EQ(book[static_cast<std::size_t>(i)].No, i) << c.name;
    }
}

// After Cancel has closed and sorted the window once, the entries are made unsorted again. The
// later close-box, program-end and Closing calls leave them as set, so the sort runs once per
// window.
TEST_F(BookTest, TheSortRunsOnceWhenTwoWaysOfClosingMeet) {
    auto& book = d.WorkData.BookData;
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    // Cancel unloads; the window then goes through the host's close, and
    // the program's end reaches the same window again.
    ASSERT_TRUE(CloseWindow(f, CloseRoute::Cancel));
    book[0].CallID.Set(std::string("5\0", 2));
    book[1].CallID.Set("12345");
    EXPECT_TRUE(CloseWindow(f, CloseRoute::CloseBox));
    EXPECT_TRUE(CloseWindow(f, CloseRoute::ProgramEnd));
    f.Closing();
    EXPECT_EQ(book[0].CallID.Trim(), "5");  // not sorted again
    EXPECT_EQ(book[1].CallID.Trim(), "12345");
}

// Export writes the edit buffer as it is, unsorted, keeping the stored No of 55. The first export
// offers "new.cb" and records the chosen path in BookFilePath.
TEST_F(BookTest, ExportWritesTheUnsortedBufferWithItsNumbers) {
    d.WorkData.BookData[0].CallID.Set("9");
    d.WorkData.BookData[1].CallID.Set("1");
    d.WorkData.BookData[1].No = 55;
    chooser.save = tmp / "out.cb";
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    f.Click(commubook::Export);
    EXPECT_EQ(chooser.presets, std::vector<std::string>{"new.cb"});
    EXPECT_EQ(d.BookFilePath, tmp / "out.cb");
    EXPECT_EQ(ReadFile(tmp / "out.cb"), FileOf(d.BookDataEdit));
    EXPECT_EQ(d.BookDataEdit[1].No, 55);
    EXPECT_TRUE(notes.shown.empty());
    // Over the file now there: the dialog's own question, Cancel keeps the
    // file, OK replaces it.
    d.BookDataEdit[1].No = 56;
    // The second export finds the file there and asks the dialog's own overwrite question, while
    // chooser.asked stays 0. Cancel leaves the old bytes in place, and the next export, answered
    // Ok, replaces them.
    notes.answers = {MsgAnswer::Cancel, MsgAnswer::Ok};
    f.Click(commubook::Export);
    EXPECT_EQ(chooser.presets.back(), tmp / "out.cb");
    EXPECT_NE(ReadFile(tmp / "out.cb"), FileOf(d.BookDataEdit));
    f.Click(commubook::Export);
    EXPECT_EQ(ReadFile(tmp / "out.cb"), FileOf(d.BookDataEdit));
    EXPECT_EQ(notes.Texts(), std::vector<std::string>(2, "\"out.cb\"file will be Overwrite,Continue?"));
    EXPECT_EQ(chooser.asked, 0);
}

TEST_F(BookTest, ImportThenExportBeforeEnteringACellWritesTheSameBytes) {
    // 1664 bytes is 128 entries of 13 bytes each. The (i*37+11)&0xFF pattern gives varied bytes
    // everywhere, so an exact round trip shows the import keeps every byte, numbers and padding
    // included.
    std::string file(1664, '\0');
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    WriteFile(tmp / "in.cb", file);
    chooser.open = tmp / "in.cb";
    chooser.save = tmp / "out.cb";
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    f.Click(commubook::Import);
    EXPECT_EQ(d.BookFilePath, tmp / "in.cb");
    // The index column shows row indexes whatever numbers the file brings.
    for (int r = 1; r <= 128; ++r) EXPECT_EQ(f.MSFlexGrid1().Text(r, 0), std::to_string(r - 1));
    f.Click(commubook::Export);
    EXPECT_EQ(ReadFile(tmp / "out.cb"), file);
    EXPECT_TRUE(notes.shown.empty());
}

TEST_F(BookTest, ASuccessfulImportDropsTheOpenEdit) {
    // Each imported entry carries No 127-i and call ID 100+i. The whole buffer must then equal
    // this book, so the open "999" must not have been stored.
    CommBook other{};
    for (int i = 0; i < 128; ++i) {
        other[static_cast<std::size_t>(i)].No = static_cast<Integer>(127 - i);
        other[static_cast<std::size_t>(i)].CallID.Set(std::to_string(100 + i));
        other[static_cast<std::size_t>(i)].Name.SetEmpty();
    }
    WriteFile(tmp / "in.cb", FileOf(other));
    chooser.open = tmp / "in.cb";
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    Enter(f, 1, 1);
    SetText(f, "999");
    f.Click(commubook::Import);
    EXPECT_FALSE(f.C(commubook::Editor).visible);
    EXPECT_EQ(f.CurBookEditRow, 0);
    EXPECT_EQ(f.CurBookEditCol, 0);
    EXPECT_EQ(d.BookDataEdit, other);
    f.Click(kOKButton);
    EXPECT_EQ(d.WorkData.BookData, other);
}

TEST_F(BookTest, AFailedOrCancelledImportChangesNothing) {
    // Short file: 1663 bytes, one fewer than a full book. Non-regular targets and a link to
    // /dev/null are named in the error as "not a regular file". A missing file gives only the
    // error's first line. A cancelled chooser gives nothing.
    const rp::test::HangGuard guard;  // a pipe opened to read would wait for good
    WriteFile(tmp / "short.cb", std::string(1663, '1'));
    for (const auto& kind : rp::test::kNonRegularKinds)
        ASSERT_TRUE(rp::test::MakeNonRegular(kind.kind, tmp / (std::string(kind.name) + ".cb")));
    ASSERT_EQ(::symlink("/dev/null", (tmp / "a link to a device.cb").c_str()), 0);
    struct Case {
        const char* name;
        std::optional<std::string> path;
        bool error;
        bool notRegular = false;  // the reason told, by the file's own name
    };
    const Case cases[] = {{"short file", tmp / "short.cb", true},
                          {"a folder", tmp / "a folder.cb", true, true},
                          {"a named pipe", tmp / "a named pipe.cb", true, true},
                          {"a device", "/dev/null", true, true},
                          {"a device of its own", tmp / "a device.cb", true, true},
                          {"a link to a device", tmp / "a link to a device.cb", true, true},
                          {"a socket", tmp / "a socket.cb", true, true},
                          {"missing file", tmp / "missing.cb", true},
                          {"cancelled chooser", std::nullopt, false}};
    for (int language : {1, 2}) {
        for (const Case& c : cases) {
            SetLanguageIndex(d, language);
            notes.shown.clear();
            FrmCommuBook f(d, &chooser);
            f.Form_Load();
            Enter(f, 3, 2);
            SetText(f, "KEEP");
            const CommBook before = d.BookDataEdit;
            chooser.open = c.path;
            f.Click(commubook::Import);
            const std::vector<std::string> error{language == 1 ? "file error." : "文件错误。"};
            // Only the first line is compared for every case. The full text is checked only where
            // the reason is pinned.
            EXPECT_EQ(notes.FirstLines(), c.error ? error : std::vector<std::string>{}) << c.name;
            if (c.notRegular) {
                EXPECT_EQ(notes.Texts(), std::vector<std::string>{error[0] + "\n" + FileNamePart(*c.path) + ": " +
                                                                  (language == 1 ? "not a regular file" : "不是普通文件")});
            }
            // On every failure the buffer, the path "new.cb" and the open "KEEP" edit on row 3 all
            // stay, and the dialog stays open.
            EXPECT_EQ(d.BookDataEdit, before) << c.name;
            EXPECT_EQ(d.BookFilePath, "new.cb") << c.name;
            EXPECT_TRUE(f.C(commubook::Editor).visible) << c.name;
            EXPECT_EQ(f.CurBookEditRow, 3) << c.name;
            EXPECT_EQ(f.C(commubook::Editor).text, "KEEP") << c.name;
            EXPECT_FALSE(f.unloadRequested) << c.name;
            // OK still stores the kept edit into entry 2, so a failed import never loses it.
            f.Click(kOKButton);  // the edit is still there to keep
            EXPECT_EQ(d.WorkData.BookData[2].Name.Trim(), "KEEP") << c.name;
        }
    }
}

// An export onto something that is not a regular file is refused as an
// import is, at once: before any overwrite question (the chooser's or the
// dialog's) and before anything is written; it stays what it was and the
// dialog stays open. A link to a file is followed after the question: the
// file it names takes the book and the link stays. (A folder: the next
// test.)
TEST_F(BookTest, ExportWritesOnlyRegularFilesAndFollowsLinks) {
    const rp::test::HangGuard guard;
    const std::string out = tmp / "out";
    std::filesystem::create_directories(out);
    WriteFile(out + "/named.cb", "old");
    std::vector<std::pair<std::string, bool>> cases;  // name, exported
    for (const auto& kind : rp::test::kNonRegularKinds) {
        if (kind.kind == rp::test::NonRegular::Folder) continue;
        ASSERT_TRUE(rp::test::MakeNonRegular(kind.kind, out + "/" + kind.name + ".cb"));
        cases.emplace_back(kind.name, false);
    }
    ASSERT_EQ(::symlink("gone.cb", (out + "/a link that names nothing.cb").c_str()), 0);
    ASSERT_EQ(::symlink("named.cb", (out + "/a link to a file.cb").c_str()), 0);
    cases.emplace_back("a link that names nothing", false);
    cases.emplace_back("a link to a file", true);
    // lstat reports a link itself rather than its target, and 0 for a missing path. The test can
    // then show that the export left each entry's kind as it was.
    auto kindOf = [](const std::string& path) {
        struct stat st{};
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
    };
    std::vector<std::string> names;
    // The listing taken before the loop proves that no export leaves a new or temporary file
    // beside the others.
    for (const auto& e : std::filesystem::directory_iterator(out)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    for (int language : {1, 2}) {
        for (const auto& [name, exported] : cases) {
            SCOPED_TRACE(name + " in language " + std::to_string(language));
            const std::string path = out + "/" + name + ".cb";
            const auto kind = kindOf(path);
            SetLanguageIndex(d, language);
            // The call ID differs per language, so the second write to named.cb has different
            // bytes and its arrival can be seen.
            d.WorkData.BookData[0].CallID.Set(std::to_string(language));
            notes.shown.clear();
            chooser.asked = 0;
            FrmCommuBook f(d, &chooser);
            f.Form_Load();
            chooser.save = path;
            f.Click(commubook::Export);
            EXPECT_EQ(chooser.asked, 0);
            EXPECT_EQ(kindOf(path), kind);
            std::vector<std::string> now;
            for (const auto& e : std::filesystem::directory_iterator(out)) now.push_back(e.path().filename());
            std::sort(now.begin(), now.end());
            EXPECT_EQ(now, names);  // nothing left beside them
            // A link to a file gets the overwrite question naming the link, and the book lands in
            // named.cb. Every other case is refused with the file's name and "not a regular file",
            // and the dialog stays open.
            if (exported) {
                EXPECT_EQ(notes.Texts(), std::vector<std::string>{"\"" + name + ".cb\"" +
                                                                  (language == 1 ? "file will be Overwrite,Continue?"
                                                                                 : "文件将被覆盖，是否继续？")});
                EXPECT_EQ(ReadFile(out + "/named.cb"), FileOf(d.BookDataEdit));
                continue;
            }
            EXPECT_EQ(notes.Texts(), std::vector<std::string>{std::string(language == 1 ? "file error." : "文件错误。") +
                                                              "\n" + name + ".cb: " +
                                                              (language == 1 ? "not a regular file" : "不是普通文件")});
            EXPECT_FALSE(f.unloadRequested);
        }
    }
}

// Exporting onto a folder gives the system reason "Is a directory". Even so, BookFilePath takes
// the folder path, the open edit "31" is stored as "31\0  ", and the dialog and folder remain.
TEST_F(BookTest, AFailedExportKeepsTheDialogAndItsBuffer) {
    std::filesystem::create_directories(tmp / "folder.cb");
    chooser.save = tmp / "folder.cb";
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    Enter(f, 2, 1);
    SetText(f, "31");
    f.Click(commubook::Export);
    EXPECT_EQ(chooser.asked, 0);
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{"file error.\nfolder.cb: Is a directory"});
    EXPECT_FALSE(f.unloadRequested);
    EXPECT_EQ(d.BookFilePath, tmp / "folder.cb");
    EXPECT_EQ(std::string(d.BookDataEdit[1].CallID.Raw()), std::string("31\0  ", 5));
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "folder.cb"));
    // A cancelled export chooser does nothing.
    notes.shown.clear();
    // A cancelled save chooser shows nothing and leaves BookFilePath at the folder path.
    chooser.save.reset();
    f.Click(commubook::Export);
    EXPECT_TRUE(notes.shown.empty());
    EXPECT_EQ(d.BookFilePath, tmp / "folder.cb");
}

// Passing through empty cells stores them in their padded forms, "\0\0   " and "\0     ". Yet
// IsDataChanged stays false after OK.
TEST_F(BookTest, PassingThroughCellsRewritesThemWithoutChangingTheData) {
    ASSERT_FALSE(IsDataChanged(d));
    FrmCommuBook f(d, &chooser);
    f.Form_Load();
    Enter(f, 1, 1);
    Enter(f, 1, 2);
    Enter(f, 2, 1);
    ASSERT_TRUE(CloseWindow(f, CloseRoute::OK));
    EXPECT_EQ(Raw(d.WorkData.BookData[0]), std::string("\0\0   |\0     ", 12));
    EXPECT_FALSE(IsDataChanged(d));
}
