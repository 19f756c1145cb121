#include "bench/pacedengine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "link/linkfakes.h"
#include "platform/serialtransport.h"

namespace rp::bench {

namespace {

class NoQuestions : public QuestionPort {
public:
    void AskRetry() override { Connected()->OnRetryAnswer(false); }
    void AskPassWord(const std::string&) override { Connected()->OnPassWordAnswer(false, ""); }
};

// Ends the event loop the transfer runs in.
class EndQuits : public TransferListener {
public:
    QEventLoop loop;
    void TransferEnded(const TransferEnd&) override { loop.quit(); }
};

constexpr int kLimitMs = 600000;  // a transfer that hangs ends the run as failed

}  // namespace

Outcome RunEngine(bool read, bool paced, const std::function<void()>& atStart) {
    Outcome out;
    AppData d;
    test::FixedTexts texts;
    test::SetUpLinkData(d, texts);  // the preset data of the base model
    sim::SimOptions o;
    o.Paced = paced;
    sim::PtyRadio pty(o);
    PrepareRadio(pty);
    if (!pty.Open()) return out;
    QtSerialTransport port;
    QtReplyTimer timer;
    test::RecordingMessages messages;
    NoQuestions questions;
    EndQuits ended;
    CommEngine engine(d, CommPorts{port, timer, messages, questions, nullptr, &ended});
    d.ComDevice = pty.SlavePath();
    pty.Start();
    if (atStart) atStart();
    QElapsedTimer t;
    t.start();
    const bool started = read ? engine.StartRead() : engine.StartWrite();
    // The program's own kind of event loop: it sleeps until the line or a
    // timer wakes it. (QCoreApplication::processEvents with a time limit
    // never sleeps: a loop of it spins and competes with the load.)
    if (started && engine.Busy()) {
        QTimer::singleShot(kLimitMs, &ended.loop, &QEventLoop::quit);
        ended.loop.exec();
    }
    out.ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    pty.Stop();
    Collect(pty, read, out);
    const CommMsg done = read ? CommMsg::ReadOK : CommMsg::WriteOK;
    out.ok = started && !engine.Busy() && messages.Keys() == std::vector<CommMsg>{done};
    return out;
}

}  // namespace rp::bench
