// Whole read and write started from the main window (offscreen, progress
// dialog up) against the simulated radio on a pseudo-terminal, paced at
// 9600 baud 8N1 both ways. Prints the total time divided by the wire time
// of the bytes that crossed. Each paced run of the window has the minimal
// client (bench/paced_client, a process of its own) beside it, and is
// followed by a run of the engine alone (as transfer_paced runs it) with a
// client beside it too: window/engine, the two pairs' ratios divided, is
// what the window costs the transfer.
//
//   window_paced                          unpaced, then one paced run of each
//   window_paced --unpaced                unpaced only
//   window_paced --paced --runs 3 --busy 0,8
//       paced only: three runs of each with no busy loop, then with eight
//       busy loops started by the bench; a summary of the medians at the end.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include "app/program.h"
#include "bench/pacedengine.h"
#include "core/fakes.h"

namespace {

namespace fs = std::filesystem;
using rp::bench::Line;
using rp::bench::Num;

class NoPorts : public rp::PortListProvider {
public:
    std::vector<rp::PortInfo> Ports() override { return {}; }
    bool Exists(const std::string&) override { return false; }
};

rp::bench::Outcome RunWindow(const fs::path& bin, bool read, bool paced, const std::function<void()>& atStart) {
    rp::bench::Outcome out;
    QTemporaryDir folder;
    fs::create_directories(fs::path(folder.path().toStdString()) / "language");
    for (const char* f : {"language/english.ini", "language/chinese.ini"})
        fs::copy(bin / f, fs::path(folder.path().toStdString()) / f);
    rp::sim::SimOptions o;
    o.Paced = paced;
    rp::sim::PtyRadio pty(o);
    rp::bench::PrepareRadio(pty);  // the client's radio, so that a read is the same
    if (!pty.Open()) return out;
    rp::test::RecordingNotifier notes;
    NoPorts ports;
    rp::ProgramOptions po;
    po.appFolder = folder.path().toStdString();
    po.userConfigDir = po.appFolder + "/user";
    po.ports = &ports;
    rp::StartupHooks h;
    h.LanguageIndex = 1;
    rp::Program program(&notes, h, po);
    program.Start();
    QTest::mouseClick(program.splash()->findChild<QLabel*>(rp::splash::Logo), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return program.window() && program.window()->isVisible(); }, 10000)) return out;
    program.data().ComDevice = pty.SlavePath();
    pty.Start();
    if (atStart) atStart();
    const char* command = read ? rp::mainform::ProgramRead : rp::mainform::ProgramWrite;
    QElapsedTimer t;
    t.start();
    program.window()->findChild<QAction*>(command)->trigger();
    const bool dialogUp = program.radio()->progress() != nullptr;
    // The program's own kind of loop: asleep until the line or a timer wakes
    // it (processEvents with a time limit never sleeps: a loop of it spins
    // and competes with the load). The transfer ends inside a pass, which
    // then returns; the tick is only a safety net, rare enough to cost the
    // run nothing the engine's own run does not pay.
    QTimer tick;
    tick.start(1000);
    while (program.radio()->commands().TransferRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    out.ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    pty.Stop();
    rp::bench::Collect(pty, read, out);
    QTest::qWait(20);  // the end message
    const std::string expected = program.data().Ui.Texts->Text(read ? 2004 : 2005);
    out.ok = dialogUp && !notes.shown.empty() && notes.shown.back().text == expected;
    return out;
}

bool RunUnpaced(const fs::path& bin, bool read) {
    const rp::bench::Outcome o = RunWindow(bin, read, false, {});
    Line(std::string(read ? "read " : "write") + " unpaced: " + Num(o.ms) + " ms for " + std::to_string(o.bytes) +
         " bytes" + (o.ok ? "" : "  FAILED"));
    return o.ok;
}

struct Runs {
    std::vector<rp::bench::PairRun> window, engine;
};

// The window's run and the engine's, each beside a client.
bool RunPaced(const fs::path& bin, bool read, Runs& runs) {
    const std::string dir = read ? "read " : "write";
    runs.window.push_back(rp::bench::RunBeside(
        read, [&](const std::function<void()>& go) { return RunWindow(bin, read, true, go); }));
    rp::bench::PrintPair(dir, "window", runs.window.back());
    runs.engine.push_back(rp::bench::RunBeside(
        read, [&](const std::function<void()>& go) { return rp::bench::RunEngine(read, true, go); }));
    rp::bench::PrintPair(dir, "engine", runs.engine.back());
    const auto& w = runs.window.back();
    const auto& e = runs.engine.back();
    return w.program.ok && w.client.ok && e.program.ok && e.client.ok;
}

// The median over the runs of the window's pair ratio over the engine's.
std::string WindowCost(const Runs& r) {
    std::vector<double> cost;
    for (std::size_t i = 0; i < r.window.size() && i < r.engine.size(); ++i)
        cost.push_back(r.window[i].PairRatio() / r.engine[i].PairRatio());
    return "window/engine " + Num(rp::bench::Median(cost));
}

}  // namespace

int main(int argc, char** argv) {
    rp::bench::Options opt;
    if (!rp::bench::ParseOptions(argc, argv, opt)) {
        std::fputs("usage: window_paced [--unpaced | --paced] [--runs N] [--busy N[,N...]]\n", stderr);
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const fs::path bin = fs::path(QCoreApplication::applicationDirPath().toStdString());
    bool ok = true;
    if (!opt.pacedOnly) {
        ok &= RunUnpaced(bin, true);
        ok &= RunUnpaced(bin, false);
    }
    if (opt.unpacedOnly) return ok ? 0 : 1;
    std::vector<std::string> summary;
    for (const int busy : opt.busy) {
        rp::bench::BusyLoops loops(busy);
        Runs reads, writes;
        for (int i = 0; i < opt.runs; ++i) {
            Line("---- busy loops " + std::to_string(busy) + ", run " + std::to_string(i + 1) + ", load " +
                 rp::bench::LoadNow());
            ok &= RunPaced(bin, true, reads);
            ok &= RunPaced(bin, false, writes);
        }
        const std::string at = "window_paced busy " + std::to_string(busy) + (busy < 10 ? " " : "");
        for (const auto& [dir, runs] : {std::pair{"read ", &reads}, std::pair{"write", &writes}}) {
            summary.push_back(rp::bench::MediansLine(at + " " + dir + " window", runs->window));
            summary.push_back(rp::bench::MediansLine(at + " " + dir + " engine", runs->engine));
            summary.push_back(at + " " + dir + " " + WindowCost(*runs));
        }
    }
    Line("---- medians (ratio = total time / wire time; pair = window or engine / client)");
    for (const std::string& s : summary) Line(s);
    return ok ? 0 : 1;
}
