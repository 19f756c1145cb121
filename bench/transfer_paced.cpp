// Whole read and write through the real serial adapter on a pseudo-terminal
// against the simulated radio paced at 9600 baud 8N1 in both directions.
// Prints the total time divided by the wire time of the bytes that crossed.
// Beside each paced run of the engine, and at the same moment, the minimal
// blocking client (bench/paced_client, a process of its own) sends the same
// frames to a radio of its own paced the same way: its ratio is the floor
// the engine's is measured against, and engine/client is the pair's ratio.
// The turnaround (a reply's last byte to the next frame's first byte, as the
// radio sees it) is printed for both. Also runs unpaced for the time per
// block.
//
//   transfer_paced                          unpaced, then one paced pair each way
//   transfer_paced --unpaced                unpaced only
//   transfer_paced --paced --runs 3 --busy 0,8,16
//       paced only: three pairs each way with no busy loop, then with eight,
//       then with sixteen busy loops started by the bench; a summary of the
//       medians at the end, one line a load and direction.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "bench/pacedengine.h"

namespace {

using rp::bench::Line;
using rp::bench::Num;

bool RunUnpaced(bool read) {
    const rp::bench::Outcome o = rp::bench::RunEngine(read, false);
    const std::string what = std::string(read ? "read " : "write") + " unpaced";
    Line(what + ": " + Num(o.ms) + " ms for " + std::to_string(o.blocks) + " blocks, " +
         Num(o.ms / std::max(o.blocks, 1)) + " ms per block" + (o.ok ? "" : "  FAILED"));
    return o.ok;
}

rp::bench::PairRun RunPaced(bool read) {
    rp::bench::PairRun r = rp::bench::RunBeside(
        read, [read](const std::function<void()>& go) { return rp::bench::RunEngine(read, true, go); });
    rp::bench::PrintPair(read ? "read " : "write", "engine", r);
    return r;
}

bool Good(const rp::bench::PairRun& r) { return r.program.ok && r.client.ok && r.Same(); }

}  // namespace

int main(int argc, char** argv) {
    rp::bench::Options opt;
    if (!rp::bench::ParseOptions(argc, argv, opt)) {
        std::fputs("usage: transfer_paced [--unpaced | --paced] [--runs N] [--busy N[,N...]]\n", stderr);
        return 2;
    }
    QCoreApplication app(argc, argv);
    bool ok = true;
    if (!opt.pacedOnly) {
        ok &= RunUnpaced(true);
        ok &= RunUnpaced(false);
    }
    if (opt.unpacedOnly) return ok ? 0 : 1;
    std::vector<std::string> summary;
    for (const int busy : opt.busy) {
        rp::bench::BusyLoops loops(busy);
        std::vector<rp::bench::PairRun> reads, writes;
        for (int i = 0; i < opt.runs; ++i) {
            Line("---- busy loops " + std::to_string(busy) + ", run " + std::to_string(i + 1) + ", load " +
                 rp::bench::LoadNow());
            reads.push_back(RunPaced(true));
            writes.push_back(RunPaced(false));
            ok &= Good(reads.back()) && Good(writes.back());
        }
        const std::string at = "busy " + std::to_string(busy) + (busy < 10 ? " " : "");
        summary.push_back(rp::bench::MediansLine("transfer_paced " + at + " read  engine", reads));
        summary.push_back(rp::bench::MediansLine("transfer_paced " + at + " write engine", writes));
    }
    Line("---- medians (ratio = total time / wire time; pair = engine / client)");
    for (const std::string& s : summary) Line(s);
    return ok ? 0 : 1;
}
