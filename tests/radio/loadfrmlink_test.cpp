// The link-test window without widgets, over a scripted port and timer: the
// port it opens, the acknowledgement that starts the close, the messages.
#include "radio/loadfrmlink.h"

#include "core/settings.h"
#include "formhostfake.h"
#include "link/protocol.h"
#include "radio/radiofixture.h"

namespace rp {
namespace {

using test::RadioFormTest;

// Records each Open's settings and each write. With refuse set, Open still records the attempt but
// fails. Input never comes from TakeInput; Receive hands the bytes straight to the object
// Connected() returns. Write keeps the bytes even when the port is closed, but then returns false.
class ScriptPort : public Transport {
public:
    std::vector<PortSettings> opened;
    std::vector<Bytes> written;
    bool open = false;
    bool refuse = false;
    OpenResult Open(const PortSettings& s) override {
        opened.push_back(s);
        if (refuse) return OpenResult::Failed;
        open = true;
        return OpenResult::Ok;
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    void ClearInput() override {}
    Bytes TakeInput() override { return {}; }
    bool Write(ByteView b) override {
        written.emplace_back(b.begin(), b.end());
        return open;
    }
    double ByteTimeMs() const override { return 0; }
    void Receive(const Bytes& b) { Connected()->OnBytesReceived(b); }
};

// Nothing fires on its own: Start only marks it running. Fire stands for the reply time running
// out: it clears running, then calls OnReplyTimeout on the connected receiver. NowMs is always 0.
class ScriptTimer : public ReplyTimer {
public:
    bool running = false;
    void Start(int) override { running = true; }
    void Stop() override { running = false; }
    double NowMs() const override { return 0; }
    void Fire() {
        running = false;
        Connected()->OnReplyTimeout();
    }
};

// Keeps each posted message in order, so tests count and read them instead of showing them.
class Messages : public MessagePort {
public:
    std::vector<CommMessage> posted;
    void Post(const CommMessage& m) override { posted.push_back(m); }
};

class LinkWindow : public RadioFormTest {
protected:
    ScriptPort port;
    ScriptTimer timer;
    Messages messages;
    std::unique_ptr<LoadFrmLink> form;
    // Each call builds a new form over the same port, timer and messages and replaces any earlier
    // form. What the port and messages recorded carries over from one form to the next, and later
    // counts rely on that.
    LoadFrmLink& Open() {
        form = std::make_unique<LoadFrmLink>(d, ports, port, timer, messages);
        form->Form_Load();
        return *form;
    }
};

TEST_F(LinkWindow, LoadShowsTheInstructionsAndTakesTheListedPort) {
    // Two ports are listed and the saved device is the second, so the list has to select by name
    // rather than keep the first entry.
    ports.Add("/dev/ttyS1");
    ports.Add("/dev/ttyUSB0");
    d.ComDevice = "/dev/ttyUSB0";
    LoadFrmLink& f = Open();
    EXPECT_EQ(f.State().caption, "Initial Setup");
    EXPECT_EQ(f.C(linktest::Prompt).text, "Com Port");
    EXPECT_EQ(f.C(linktest::OK).text, "&OK");
    EXPECT_EQ(f.C(linktest::Cancel).text, "&Cancel");
    const std::string t = f.C(linktest::Instructions).text;
    // Message 9014, a blank line, then 9010 to 9013 with one on each line.
    EXPECT_EQ(t, GetLanguageMsgString(d, "9014") + "\n\n" + GetLanguageMsgString(d, "9010") + "\n" +
                     GetLanguageMsgString(d, "9011") + "\n" + GetLanguageMsgString(d, "9012") + "\n" +
                     GetLanguageMsgString(d, "9013"));
    // Without this, the comparison above would also pass if every message came back empty.
    EXPECT_FALSE(GetLanguageMsgString(d, "9013").empty());
    EXPECT_EQ(f.C(linktest::PortList).SelectedItem(), "/dev/ttyUSB0");
    EXPECT_TRUE(f.C(linktest::RescanTimer).enabled);

    // The chosen port goes when unplugged: the first one is taken.
    ports.ports.pop_back();
    // One tick of the rescan, as its timer gives it.
    f.Timer(linktest::RescanTimer);
    EXPECT_EQ(d.ComDevice, "/dev/ttyS1");
    EXPECT_EQ(d.ComPortNumber, 2);
    // With nothing listed, the device is cleared to "" and the number to 0 rather than kept.
    ports.ports.clear();
    f.Timer(linktest::RescanTimer);
    EXPECT_EQ(d.ComDevice, "");
    EXPECT_EQ(d.ComPortNumber, 0);
}

TEST_F(LinkWindow, AnAcknowledgementStartsTheCloseAndNoEndIsSent) {
    ports.Add("/dev/ttyUSB0");
    // Set so that its clearing by the acknowledgement can be seen.
    d.FirstRunFlag = true;
    LoadFrmLink& f = Open();
    // OK opens the listed device at 9600 baud, saves the choice, writes one program command and
    // starts the reply timer.
    f.Click(linktest::OK);
    ASSERT_EQ(port.opened.size(), 1u);
    EXPECT_EQ(port.opened[0].Device, "/dev/ttyUSB0");
    EXPECT_EQ(port.opened[0].BaudRate, 9600);
    EXPECT_EQ(LoadSettings(d).comDevice, "/dev/ttyUSB0");  // stored as the port dialog does
    ASSERT_EQ(port.written.size(), 1u);
    EXPECT_EQ(port.written[0], BuildProgramCommand());
    EXPECT_TRUE(timer.running);

    // 'R' alone is not yet an answer.
    port.Receive({'R'});
    EXPECT_FALSE(f.C(linktest::CloseTimer).enabled);
    // The three bytes may come split across deliveries: 'R' here, then 'Z' and AckByte complete
    // them.
    port.Receive({'Z', AckByte, 0x55});  // bytes after the third are not looked at
    EXPECT_TRUE(f.C(linktest::CloseTimer).enabled);
    // 100 is the close delay that the Qt test sees as the window going about a tenth of a second
    // later.
    EXPECT_EQ(f.C(linktest::CloseTimer).max, 100);
    EXPECT_FALSE(timer.running);
    EXPECT_FALSE(d.FirstRunFlag);
    // The acknowledgement stops the reply timer and clears FirstRunFlag, but it does not unload
    // the window by itself.
    EXPECT_FALSE(f.unloadRequested);

    // Only the close timer's tick asks for the unload. Closing then shuts the port without writing
    // anything more.
    f.Timer(linktest::CloseTimer);
    EXPECT_TRUE(f.unloadRequested);
    f.Closing();  // the host, as the window goes
    EXPECT_FALSE(port.open);
    EXPECT_EQ(port.written.size(), 1u);  // no END
    EXPECT_TRUE(messages.posted.empty());
}

TEST_F(LinkWindow, NoAnswerIsACommunicationErrorAndTheWindowStays) {
    ports.Add("/dev/ttyUSB0");
    LoadFrmLink& f = Open();
    f.Click(linktest::OK);
    // The timeout posts exactly one message and leaves both the port and the window open.
    timer.Fire();
    ASSERT_EQ(messages.posted.size(), 1u);
    EXPECT_EQ(CommMessageText(d, messages.posted[0]), "Communication Error!");
    EXPECT_FALSE(f.unloadRequested);
    EXPECT_TRUE(port.open);
    // An answer under the open message is dropped; OK again tries again.
    f.MessageOpen = true;
    port.Receive({'R', 'Z', AckByte});
    EXPECT_FALSE(f.C(linktest::CloseTimer).enabled);
    f.MessageOpen = false;
    // The second OK writes the program command again, giving two writes, and now the full answer
    // enables the close timer.
    f.Click(linktest::OK);
    EXPECT_EQ(port.written.size(), 2u);
    port.Receive({'R', 'Z', AckByte});
    EXPECT_TRUE(f.C(linktest::CloseTimer).enabled);
}

TEST_F(LinkWindow, NoPortOrARefusedOneCannotBeOpened) {
    LoadFrmLink& f = Open();  // no port listed
    EXPECT_EQ(f.C(linktest::PortList).index, -1);
    // With no port selected, nothing is written and one critical message is posted.
    f.Click(linktest::OK);
    ASSERT_EQ(messages.posted.size(), 1u);
    EXPECT_EQ(CommMessageText(d, messages.posted[0]), "Cannot Open Communication Port.");
    EXPECT_EQ(messages.posted[0].Icon, MsgIcon::Critical);
    EXPECT_TRUE(port.written.empty());

    ports.Add("/dev/ttyUSB0");
    // A refused open posts a second message to the same Messages and leaves the window in place.
    port.refuse = true;
    LoadFrmLink& g = Open();
    g.Click(linktest::OK);
    EXPECT_EQ(messages.posted.size(), 2u);
    EXPECT_FALSE(g.unloadRequested);
}

TEST_F(LinkWindow, CancelAndTheCloseBoxCloseThePort) {
    ports.Add("/dev/ttyUSB0");
    LoadFrmLink& f = Open();
    f.Click(linktest::OK);
    ASSERT_TRUE(port.open);
    // Cancel only asks for the unload. Closing, called by the host, closes the port and stops both
    // the reply timer and the rescan timer.
    f.Click(linktest::Cancel);
    EXPECT_TRUE(f.unloadRequested);
    f.Closing();  // the host, as the window goes
    EXPECT_FALSE(port.open);
    EXPECT_FALSE(timer.running);
    EXPECT_FALSE(f.C(linktest::RescanTimer).enabled);

    // The close box, and the program's end (or the parent going) without a
    // question: the same rules, once the host closes the window.
    for (test::CloseRoute route : {test::CloseRoute::CloseBox, test::CloseRoute::ProgramEnd}) {
        LoadFrmLink& g = Open();
        g.Click(linktest::OK);
        ASSERT_TRUE(port.open);
        // CloseWindow drives the given route through the host. Each route has to end the same way
        // as Cancel: port closed, timers stopped.
        EXPECT_TRUE(test::CloseWindow(g, route));
        EXPECT_FALSE(port.open);
        EXPECT_FALSE(timer.running);
        EXPECT_FALSE(g.C(linktest::RescanTimer).enabled);
    }
}

}  // namespace
}  // namespace rp
