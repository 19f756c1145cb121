// The port dialog without widgets: the list, its rescan and what OK and
// Cancel store.
#include "radio/frmcomset.h"

#include <functional>

#include "core/settings.h"
#include "formhostfake.h"
#include "radio/radiofixture.h"
#include "tools/ptyradio.h"

namespace rp {
namespace {

using test::RadioFormTest;

// Stable names that the fake port list pairs with system paths; the load cases below pair kUsbA
// with /dev/ttyUSB0 and kUsbB with /dev/ttyUSB1, so a saved /dev/ttyUSB1 resolves to kUsbB.
constexpr const char* kUsbA = "/dev/serial/by-id/usb-A-if00";
constexpr const char* kUsbB = "/dev/serial/by-id/usb-B-if00";

// Dialog tests on the shared radio-form fixture; d, ports, notes, tmp and Files() come from it,
// and d and ports stay the same across every Open within one test.
class ComSet : public RadioFormTest {
protected:
    // Each Open replaces this pointer, which destroys the previous dialog, so a reference returned
    // by an earlier Open must not be used after the next one.
    std::unique_ptr<FrmComSet> form;
    FrmComSet& Open() {
        // Load fills the list from the fake ports and d.ComDevice, so both must be set before Open
        // for the case to take effect.
        form = std::make_unique<FrmComSet>(d, ports);
        form->Form_Load();
        return *form;
    }
    const ControlState& List() { return form->C(comset::PortList); }
    // Sets index and text together before the click, as a real selection would; the index must lie
    // within items, because the vector is indexed unchecked.
    void Pick(int index) {
        ControlState& c = form->C(comset::PortList);
        c.index = index;
        c.text = c.items[static_cast<std::size_t>(index)];
        form->Click(comset::PortList);
    }
    // The user types into the list.
    void Type(const std::string& text) {
        // Only the text changes and Change fires; the index stays as it was, so the form has to
        // match the typed text itself.
        form->C(comset::PortList).text = text;
        form->Change(comset::PortList);
    }
};

TEST_F(ComSet, LoadShowsTextsAndChoosesTheSavedDeviceElseTheFirst) {
    struct Case {
        const char* saved;
        std::vector<std::string> existing;
        std::vector<std::string> items;
        const char* chosen;
    } cases[] = {
        {kUsbB, {}, {kUsbA, kUsbB, "/dev/ttyS0"}, kUsbB},
        // Not present: offered last, marked, and chosen.
        {"/dev/ttyUSB7", {}, {kUsbA, kUsbB, "/dev/ttyS0", "/dev/ttyUSB7 (not present)"}, "/dev/ttyUSB7 (not present)"},
        {"", {}, {kUsbA, kUsbB, "/dev/ttyS0"}, kUsbA},  // none saved: the first
        {"/dev/pts/4", {"/dev/pts/4"}, {kUsbA, kUsbB, "/dev/ttyS0", "/dev/pts/4"}, "/dev/pts/4"},  // saved, not enumerated
        {"/dev/ttyUSB1", {}, {kUsbA, kUsbB, "/dev/ttyS0"}, kUsbB},  // saved by its device path
    };
    ports.ports = {{kUsbA, "/dev/ttyUSB0"}, {kUsbB, "/dev/ttyUSB1"}, {"/dev/ttyS0", "/dev/ttyS0"}};
    // The rescan timer is expected enabled from load with max 1000 in every case; the captions
    // after the loop are checked on the last case's dialog.
    for (const auto& c : cases) {
        d.ComDevice = c.saved;
        // existing names paths that the fake reports as present without enumerating them, so
        // /dev/pts/4 is appended unmarked while /dev/ttyUSB7 gets the not-present mark.
        ports.existing = {c.existing.begin(), c.existing.end()};
        FrmComSet& f = Open();
        EXPECT_EQ(List().items, c.items) << c.saved;
        EXPECT_EQ(List().SelectedItem(), c.chosen) << c.saved;
        EXPECT_EQ(f.PortID, c.chosen) << c.saved;
        EXPECT_TRUE(f.C(comset::RescanTimer).enabled);
        EXPECT_EQ(f.C(comset::RescanTimer).max, 1000);
    }
    EXPECT_EQ(form->State().caption, "COM Port Setting");
    EXPECT_EQ(form->C(comset::Prompt).text, "COM Port:");
    EXPECT_EQ(form->C(kOKButton).text, GetLanguageString(d, 101));
    EXPECT_EQ(form->C(kCancelButton).text, GetLanguageString(d, 102));
}

TEST_F(ComSet, RescanAddsDevicesKeepsTheChoiceAndFallsBackToTheFirst) {
    ports.Add(kUsbA);
    ports.Add(kUsbB);
    d.ComDevice = "";  // none saved: the system's ports alone
    FrmComSet& f = Open();
    Pick(1);
    EXPECT_EQ(f.PortID, kUsbB);

    ports.Add("/dev/ttyUSB3");  // plugged in
    // Calling Timer directly stands in for the rescan timer firing.
    f.Timer(comset::RescanTimer);
    EXPECT_EQ(List().items.size(), 3u);
    EXPECT_EQ(List().SelectedItem(), kUsbB);

    // Erasing index 1 unplugs kUsbB, the picked entry, so the choice falls back to the first
    // remaining item.
    ports.ports.erase(ports.ports.begin() + 1);  // the chosen one unplugged
    f.Timer(comset::RescanTimer);
    EXPECT_EQ(List().items, (std::vector<std::string>{kUsbA, "/dev/ttyUSB3"}));
    EXPECT_EQ(List().SelectedItem(), kUsbA);
    EXPECT_EQ(f.PortID, kUsbA);

    ports.ports.clear();
    f.Timer(comset::RescanTimer);
    EXPECT_TRUE(List().items.empty());
    // An empty list leaves index -1 and an empty PortID rather than a stale choice.
    EXPECT_EQ(List().index, -1);
    EXPECT_EQ(f.PortID, "");

    // While the list is dropped down nothing is rebuilt.
    ports.Add(kUsbA);
    bool dropped = true;
    // The hook reports the list as dropped down, and while it returns true a rescan leaves the
    // list untouched, so kUsbA stays hidden until it returns false.
    f.ListDroppedDown = [&] { return dropped; };
    f.Timer(comset::RescanTimer);
    EXPECT_TRUE(List().items.empty());
    dropped = false;
    f.Timer(comset::RescanTimer);
    EXPECT_EQ(List().SelectedItem(), kUsbA);
}

TEST_F(ComSet, OkStoresTheChosenDevice) {
    LoadSettings(d);  // the settings file as start-up leaves it
    ports.Add(kUsbA);
    ports.Add("/dev/ttyS2");
    d.ComDevice = kUsbA;
    // The stored 5 must give way: picking /dev/ttyS2 leaves ComPortNumber 3 in memory and comPort
    // 3 in the settings file.
    d.ComPortNumber = 5;
    FrmComSet& f = Open();
    Pick(1);
    EXPECT_TRUE(test::CloseWindow(f, test::CloseRoute::OK));
    EXPECT_TRUE(f.unloadRequested);
    EXPECT_FALSE(f.C(comset::RescanTimer).enabled);
    EXPECT_EQ(d.ComDevice, "/dev/ttyS2");
    EXPECT_EQ(d.ComPortNumber, 3);
    const Settings s = LoadSettings(d);
    EXPECT_EQ(s.comDevice, "/dev/ttyS2");
    EXPECT_EQ(s.comPort, 3);
}

TEST_F(ComSet, EveryWayOfClosingStopsTheRescan) {
    ports.Add(kUsbA);
    using test::CloseRoute;
    // One fresh dialog per route; each Open destroys the previous one.
    for (CloseRoute route :
         {CloseRoute::OK, CloseRoute::Cancel, CloseRoute::Escape, CloseRoute::CloseBox, CloseRoute::ProgramEnd}) {
        FrmComSet& f = Open();
        ASSERT_TRUE(f.C(comset::RescanTimer).enabled);
        EXPECT_TRUE(test::CloseWindow(f, route));
        EXPECT_FALSE(f.C(comset::RescanTimer).enabled);
    }
}

TEST_F(ComSet, NothingChosenOrCancelLeavesTheSettingsFileAsItWas) {
    LoadSettings(d);
    d.ComDevice = "";  // no port at all
    d.ComPortNumber = 4;
    // A snapshot of the settings files, compared after OK with nothing chosen and after Cancel.
    const auto before = Files();

    FrmComSet& f = Open();
    EXPECT_EQ(f.PortID, "");
    f.Click(kOKButton);
    EXPECT_TRUE(f.unloadRequested);
    EXPECT_EQ(d.ComDevice, "");
    // ComPortNumber drops from 4 to 0 in memory, yet the settings files stay byte-for-byte as
    // before.
    EXPECT_EQ(d.ComPortNumber, 0);
    EXPECT_EQ(Files(), before);

    ports.Add(kUsbA);
    ports.Add(kUsbB);
    d.ComDevice = kUsbA;
    FrmComSet& g = Open();
    Pick(1);
    g.Click(kCancelButton);
    EXPECT_TRUE(g.unloadRequested);
    EXPECT_EQ(d.ComDevice, kUsbA);
    EXPECT_EQ(Files(), before);
}

// A saved device that is not present (an adapter not plugged in) is the
// port in use: the dialog shows it, marked, and OK keeps it unless the user
// chooses another.
TEST_F(ComSet, ASavedDeviceNotPresentIsShownAndKept) {
    // act runs after load and one rescan and before OK; the typed cases show that surrounding
    // spaces and the not-present suffix are stripped, so both store the bare /dev/ttyUSB7.
    struct Case {
        const char* name;
        int language;
        std::function<void()> act;
        std::string stored;
    } cases[] = {
        {"Unchanged", LangEnglish, [] {}, "/dev/ttyUSB7"},
        {"UnchangedChinese", LangChinese, [] {}, "/dev/ttyUSB7"},
        {"AnotherPicked", LangEnglish, [this] { Pick(0); }, kUsbA},
        {"PickedBack", LangEnglish, [this] { Pick(0), Pick(1); }, "/dev/ttyUSB7"},
        {"ItsPathTyped", LangEnglish, [this] { Type(" /dev/ttyUSB7"); }, "/dev/ttyUSB7"},
        {"ItsEntryRetyped", LangEnglish, [this] { Type("/dev/ttyUSB7 (not present) "); }, "/dev/ttyUSB7"},
        {"Erased", LangEnglish, [this] { Type(""); }, ""},
        // Plugged in while the dialog is open: listed as the system shows it.
        {"PluggedIn", LangEnglish,
         [this] {
             // The saved path reappears under the stable name kUsbB, so the marked entry gives way
             // to kUsbB and OK stores that name.
             ports.ports.push_back({kUsbB, "/dev/ttyUSB7"});
             form->Timer(comset::RescanTimer);
             EXPECT_EQ(List().items, (std::vector<std::string>{kUsbA, kUsbB}));
         },
         kUsbB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSettings(d);
        SetLanguageIndex(d, c.language);
        ports.ports = {{kUsbA, "/dev/ttyUSB0"}};
        d.ComDevice = "/dev/ttyUSB7";
        // notes belongs to the fixture and outlives each dialog, so it is cleared per case.
        notes.shown.clear();
        FrmComSet& f = Open();
        // The mark follows the language: " (not present)" in English and " (不存在)" in Chinese.
        const std::string marked = c.language == LangChinese ? "/dev/ttyUSB7 (不存在)" : "/dev/ttyUSB7 (not present)";
        EXPECT_EQ(List().items, (std::vector<std::string>{kUsbA, marked}));
        EXPECT_EQ(List().text, marked);
        EXPECT_EQ(f.PortID, marked);
        f.Timer(comset::RescanTimer);  // still not there: still chosen
        EXPECT_EQ(f.PortID, marked);
        c.act();
        f.Click(kOKButton);
        // No warning appears, unlike a typed path that does not exist, which the typed-path test
        // shows warning on OK.
        EXPECT_TRUE(notes.shown.empty());
        EXPECT_TRUE(f.unloadRequested);
        EXPECT_EQ(d.ComDevice, c.stored);
        // An erased entry stores nothing, so the settings file is read back only for a non-empty
        // result.
        if (!c.stored.empty()) {
            EXPECT_EQ(LoadSettings(d).comDevice, c.stored);
        }
    }
}

// The saved device unplugged while the dialog is open stays the choice,
// marked; any other entry unplugged gives way to the first.
TEST_F(ComSet, RescanKeepsTheSavedDeviceChosenWhenItGoes) {
    ports.Add(kUsbA);
    ports.Add(kUsbB);
    d.ComDevice = kUsbB;
    FrmComSet& f = Open();
    EXPECT_EQ(f.PortID, kUsbB);
    // pop_back unplugs kUsbB, the saved device, which stays chosen but gains the not-present mark;
    // re-adding it drops the mark.
    ports.ports.pop_back();
    f.Timer(comset::RescanTimer);
    const std::string marked = std::string(kUsbB) + " (not present)";
    EXPECT_EQ(List().items, (std::vector<std::string>{kUsbA, marked}));
    EXPECT_EQ(f.PortID, marked);
    ports.Add(kUsbB);  // back
    f.Timer(comset::RescanTimer);
    EXPECT_EQ(List().items, (std::vector<std::string>{kUsbA, kUsbB}));
    EXPECT_EQ(f.PortID, kUsbB);
}

TEST_F(ComSet, ATypedPathMustBeATerminalDeviceElseNothingChanges) {
    LoadSettings(d);
    ports.ports = {{kUsbA, "/dev/ttyUSB0"}};
    d.ComDevice = kUsbA;
    // A regular file that exists but is no terminal, for the case that warns "not a serial
    // (terminal) device".
    test::WriteFile(tmp / "data.dat", "not a port");
    struct Case {
        const char* name;
        std::string typed;
        int language;
        std::string message;
    } cases[] = {
        {"File", tmp / "data.dat", LangEnglish, tmp / "data.dat: not a serial (terminal) device"},
        {"Missing", tmp / "missing", LangEnglish, tmp / "missing: No such file or directory"},
        {"NoTerminal", "/dev/null", LangEnglish, "/dev/null: not a serial (terminal) device"},
        {"Chinese", tmp / "data.dat", LangChinese, tmp / "data.dat: 不是串口（终端）设备"},
        {"ChineseMissing", "/dev/foo", LangChinese, "/dev/foo: 没有那个文件或目录"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLanguageIndex(d, c.language);
        const auto before = Files();
        notes.shown.clear();
        FrmComSet& f = Open();
        // Focus is cleared first so that the later check proves the failed OK moved focus back to
        // the list.
        f.State().focus.clear();
        Type(c.typed);
        f.Click(kOKButton);
        ASSERT_EQ(notes.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(notes.shown[0].icon, MsgIcon::Warning);
        EXPECT_FALSE(f.unloadRequested);  // open, the path there to mend
        EXPECT_TRUE(f.C(comset::RescanTimer).enabled);
        EXPECT_EQ(List().text, c.typed);
        EXPECT_EQ(f.State().focus, comset::PortList);
        EXPECT_EQ(d.ComDevice, kUsbA);
        // Each rejected path leaves the settings files unchanged from this case's own snapshot.
        EXPECT_EQ(Files(), before);
    }
}

TEST_F(ComSet, ATypedTerminalDeviceIsSavedAndOfferedAgain) {
    LoadSettings(d);
    sim::PtyRadio pty;
    ASSERT_TRUE(pty.Open()) << pty.Error();
    ports.ports = {{kUsbA, "/dev/ttyUSB0"}};
    d.ComDevice = kUsbA;
    d.ComPortNumber = 2;

    FrmComSet& f = Open();
    // The spaces around the path are trimmed, so the bare slave path is what gets stored.
    Type(" " + pty.SlavePath() + " ");
    f.Click(kOKButton);
    EXPECT_TRUE(notes.shown.empty());
    EXPECT_TRUE(f.unloadRequested);
    EXPECT_EQ(d.ComDevice, pty.SlavePath());
    // ComPortNumber keeps its 2 for a typed pseudo-terminal path, unlike a listed system port.
    EXPECT_EQ(d.ComPortNumber, 2);
    EXPECT_EQ(LoadSettings(d).comDevice, pty.SlavePath());

    // Next time it is the last entry, chosen; the system's ports before it.
    ports.existing = {pty.SlavePath()};
    FrmComSet& g = Open();
    EXPECT_EQ(List().items, (std::vector<std::string>{kUsbA, pty.SlavePath()}));
    EXPECT_EQ(List().text, pty.SlavePath());
    EXPECT_EQ(g.PortID, pty.SlavePath());

    // A listed port typed by its device path is that entry, as picked.
    Type("/dev/ttyUSB0");
    g.Click(kOKButton);
    EXPECT_TRUE(notes.shown.empty());
    EXPECT_EQ(d.ComDevice, kUsbA);

    // The text erased: nothing chosen, the settings file untouched.
    const auto before = Files();
    FrmComSet& h = Open();
    Type("");
    h.Click(kOKButton);
    EXPECT_TRUE(h.unloadRequested);
    EXPECT_EQ(d.ComDevice, "");
    EXPECT_EQ(Files(), before);
}

TEST_F(ComSet, RescanKeepsATypedPathAndFollowsAPickedOne) {
    ports.Add(kUsbA);
    FrmComSet& f = Open();
    // A typed path is kept through rescans, even when the rescan leaves the list empty.
    Type("/dev/rfcomm0");
    ports.Add(kUsbB);
    f.Timer(comset::RescanTimer);
    EXPECT_EQ(List().items, (std::vector<std::string>{kUsbA, kUsbB}));
    EXPECT_EQ(List().text, "/dev/rfcomm0");
    ports.ports.clear();
    f.Timer(comset::RescanTimer);
    EXPECT_TRUE(List().items.empty());
    EXPECT_EQ(List().text, "/dev/rfcomm0");

    ports.Add(kUsbA);
    FrmComSet& g = Open();
    // Here the entry was chosen at load, not typed, so its text is cleared when it goes and PortID
    // becomes empty.
    ports.ports.clear();  // the chosen port unplugged: its name goes too
    g.Timer(comset::RescanTimer);
    EXPECT_EQ(List().text, "");
    EXPECT_EQ(g.PortID, "");
}

}  // namespace
}  // namespace rp
