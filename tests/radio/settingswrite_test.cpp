// Every place that writes the settings file, when the write fails: an
// installed program whose per-user settings file is a link that names
// nothing. Each tells "file error." once, with the file's name and the
// reason, in the user's language, keeps the choice for the run, and leaves
// the link as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/messages.h"
#include "core/startup.h"
#include "link/linkfakes.h"
#include "link/search.h"
#include "radio/frmcomset.h"
#include "radio/loadfrmlink.h"
#include "radio/radiofixture.h"
#include "settings/frminit.h"
#include "settings/frminitcontrols.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// A program installed under share/kevra8r (never written beside), with a
// per-user folder whose settings file names nothing.
struct BrokenSettings {
    test::TempFolder tmp;
    std::string app = tmp / "share/kevra8r";
    std::string user = tmp / "user";
    std::string link = user + "/language/mysetup.ini";

    BrokenSettings() {
        fs::create_directories(app + "/language");
        for (const char* f : {"english.ini", "chinese.ini", "mysetup.ini"})
            fs::copy_file(std::string(RP_SOURCE_DIR) + "/language/" + f, app + "/language/" + f);
        fs::copy(std::string(RP_SOURCE_DIR) + "/Init", app + "/Init");
        fs::create_directories(user + "/language");
        EXPECT_EQ(::symlink("gone/mysetup.ini", link.c_str()), 0);
    }
    void Place(AppData& d) const {
        d.AppFolder = app;
        d.UserConfigDir = user;
    }
};

// What a row saw: the texts shown (boxes and queued messages alike), and
// whether the choice it made is in force.
struct Seen {
    std::vector<std::string> told;
    bool inForce = false;
};

struct Case {
    const char* name;
    std::function<Seen(const BrokenSettings&, int language)> run;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The window rows: English or Chinese texts, recording boxes, ports listed.
struct WindowRig {
    AppData d;
    test::RecordingNotifier notes;
    test::FakePorts ports;
    WindowRig(const BrokenSettings& s, int language) {
        s.Place(d);
        d.Ui.Notify = &notes;
        InitMessageTexts(d);
        SetLanguageIndex(d, language);
        ports.Add("/dev/ttyS2");
        ports.Add("/dev/ttyUSB0");
    }
};

const Case kCases[] = {
    {"ThePortDialogsOk",
     [](const BrokenSettings& s, int language) {
         WindowRig r(s, language);
         FrmComSet f(r.d, r.ports);
         f.Form_Load();
         ControlState& list = f.C(comset::PortList);
         list.index = 0;
         list.text = list.items[0];
         f.Click(comset::PortList);
         f.Click(kOKButton);
         return Seen{r.notes.Texts(), f.unloadRequested && r.d.ComDevice == "/dev/ttyS2" && r.d.ComPortNumber == 3};
     }},
    {"TheLinkTestsOk",
     [](const BrokenSettings& s, int language) {
         WindowRig r(s, language);
         test::FakeLoop loop;
         sim::SimRadio radio;
         test::FakeTimer timer{loop};
         test::SimTransport port{loop, radio};
         test::RecordingMessages messages;
         LoadFrmLink f(r.d, r.ports, port, timer, messages);
         f.Form_Load();
         f.Click(linktest::OK);
         return Seen{r.notes.Texts(), r.d.ComDevice == "/dev/ttyS2" && port.last.Device == "/dev/ttyS2"};
     }},
    {"TheInitializeDialogsOk",
     [](const BrokenSettings& s, int language) {
         WindowRig r(s, language);
         r.d.FactoryFresFlag = 0;
         FrmInit f(r.d);
         f.Form_Load();
         f.C(init::KeepFactory).value = 1;
         f.Click(kOKButton);
         return Seen{r.notes.Texts(), f.unloadRequested && r.d.FactoryFresFlag == 1};
     }},
    // The shipped file names port 1, not listed, and no device: start-up
    // takes the first listed port and writes it with the first-run mark.
    {"StartUp",
     [](const BrokenSettings& s, int language) {
         AppData d;
         test::RecordingNotifier notes;
         test::FakePorts ports;
         ports.Add("/dev/ttyS2");
         ports.Add("/dev/ttyUSB0");
         s.Place(d);
         d.Ui.Notify = &notes;
         StartupHooks hooks;
         hooks.LanguageIndex = language;
         hooks.CheckComPort = [&ports](AppData& a, const Settings& st) { CheckComPortAtStartup(a, ports, st); };
         Main(d, hooks);
         return Seen{notes.Texts(), d.ComDevice == "/dev/ttyS2" && d.ComPortNumber == 3};
     }},
    // The port search finds the radio and saves what it found; its message
    // is queued, and the transfer it searched for goes on.
    {"ThePortSearch",
     [](const BrokenSettings& s, int language) {
         test::EngineRig rig;
         test::RecordingNotifier notes;
         s.Place(rig.d);
         rig.d.Ui.Notify = &notes;
         rig.d.LanguageIndex = static_cast<Integer>(language);
         rig.port.answeringSettings = {{"/dev/b", {1, 2}}};
         Seen seen;
         if (!rig.engine.StartCommSearch(CommModeRead, {"/dev/a", "/dev/b"}, "caption") || !rig.Finish()) return seen;
         seen.told = notes.Texts();
         for (const CommMessage& m : rig.messages.posted)
             if (m.Key == CommMsg::FileError) seen.told.push_back(CommMessageText(rig.d, m));
         seen.inForce = rig.d.ComDevice == "/dev/b" && rig.d.ComHandshaking == 1 && rig.d.ComStopBit == 2 &&
                        rig.messages.Keys().back() == CommMsg::ReadOK;
         return seen;
     }},
};

class FailedSettingsWrite : public ::testing::TestWithParam<Case> {};

TEST_P(FailedSettingsWrite, IsToldOnceAndTheChoiceHolds) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language == 1 ? "English" : "Chinese");
        const BrokenSettings s;
        const Seen seen = GetParam().run(s, language);
        EXPECT_EQ(seen.told, std::vector<std::string>{std::string(language == 1 ? "file error." : "文件错误。") +
                                                      "\nmysetup.ini: " +
                                                      (language == 1 ? "not a regular file" : "不是普通文件")});
        EXPECT_TRUE(seen.inForce);
        EXPECT_TRUE(fs::is_symlink(s.link));
        EXPECT_FALSE(fs::exists(s.user + "/language/gone"));
    }
}

INSTANTIATE_TEST_SUITE_P(Callers, FailedSettingsWrite, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rp
