// Every placement of one, two and three line faults on the frames of a
// short paced write (and of a factory write), with Retry and Cancel at every
// question, judged by one oracle: the write ends, reports success only with
// every block on the radio, and reports every failure with its counts. A
// run that no program could tell from the clean write (the same frames, the
// same replies, each in its reply window) is counted apart as beyond proof.
//
// CI runs every placement of one and two faults and a fixed-seed sample of
// the three-fault ones. LINK_PLACEMENTS=all runs every three-fault
// placement (LINK_PLACEMENTS_SHARD=i/n: the i-th of n shards; see
// scripts/placements.sh); LINK_PLACEMENT="<placement>" replays one run, as
// a failure names it, and prints its frames and what came back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "placements.h"

namespace rp {
namespace {

using test::Describe;
using test::Fault;
using test::Placed;
using test::Placement;
using test::RunResult;

struct Tally {
    long placements[4] = {};  // by the number of faults
    long runs[4] = {};        // with each answer to each question
    long exempt[4] = {};
    long failures[4] = {};
    std::vector<std::string> firstFailures;
};

// Runs the placement with every question answered Retry, then once for each
// question it asked with Cancel there instead (the answers before it Retry).
void RunEveryAnswer(Placement p, const RunResult& clean, Tally& tally) {
    const std::size_t k = p.faults.size();
    ++tally.placements[k];
    int questions = 0;
    for (int variant = -1; variant < questions; ++variant) {
        p.retriesBeforeCancel = variant;
        const RunResult run = test::RunShortWrite(p);
        if (variant < 0) questions = std::min(run.questions, 8);
        bool exempt = false;
        const std::string why = test::Judge(run, clean, exempt);
        ++tally.runs[k];
        if (exempt) ++tally.exempt[k];
        if (why.empty()) continue;
        ++tally.failures[k];
        if (tally.firstFailures.size() < 25) tally.firstFailures.push_back(Describe(p) + ": " + why);
    }
}

// Every set of `k` distinct (frame, fault) pairs, frames 1..frames, in a
// fixed order; `visit` gets each with its index in that order.
template <class Visit>
void ForEachPlacement(int frames, int k, Visit visit) {
    const int items = frames * test::kFaultKinds;
    std::vector<int> at(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) at[static_cast<std::size_t>(i)] = i;
    long index = 0;
    while (true) {
        std::vector<Placed> faults;
        for (const int item : at)
            faults.push_back({1 + item / test::kFaultKinds, static_cast<Fault>(item % test::kFaultKinds)});
        visit(index++, faults);
        int i = k - 1;
        while (i >= 0 && at[static_cast<std::size_t>(i)] == items - k + i) --i;
        if (i < 0) return;
        ++at[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) at[static_cast<std::size_t>(j)] = at[static_cast<std::size_t>(j - 1)] + 1;
    }
}

long Choose(long n, int k) {
    long c = 1;
    for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
    return c;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

void PrintReplay(const Placement& p) {
    const RunResult clean = test::RunShortWrite({p.factory, {}, -1});
    const RunResult run = test::RunShortWrite(p);
    bool exempt = false;
    const std::string why = test::Judge(run, clean, exempt);
    std::cout << Describe(p) << "\n";
    for (std::size_t i = 0; i < run.frames.size(); ++i) {
        std::cout << "  " << test::TraceName(run.frames[i]) << "  <";
        for (const Byte b : run.replies[i]) std::cout << ' ' << test::Hex4(b).substr(2);
        std::cout << "\n";
    }
    std::cout << "  time-outs " << run.timeouts << ", questions " << run.questions << ", messages";
    for (const CommMsg m : run.keys) std::cout << ' ' << CommTextKey(m);
    std::cout << "\n  " << run.addedLine << "\n  " << (why.empty() ? (exempt ? "beyond proof" : "right") : why)
              << "\n";
}

TEST(EnginePlacements, EveryPlacementOfUpToThreeFaultsEndsRightOrIsBeyondProof) {
    if (const std::string one = Env("LINK_PLACEMENT"); !one.empty()) {
        const auto p = test::ParsePlacement(one);
        ASSERT_TRUE(p) << "not a placement: " << one;
        PrintReplay(*p);
        return;
    }
    const bool all = Env("LINK_PLACEMENTS") == "all";
    long shard = 0, shards = 1;
    if (const std::string s = Env("LINK_PLACEMENTS_SHARD"); !s.empty()) {
        ASSERT_EQ(std::sscanf(s.c_str(), "%ld/%ld", &shard, &shards), 2) << s;
    }
    constexpr long kSampleOfThree = 12000;  // each kind of write
    Tally tally;
    for (const bool factory : {false, true}) {
        const RunResult clean = test::RunShortWrite({factory, {}, -1});
        ASSERT_TRUE(clean.finished);
        ASSERT_EQ(clean.keys, std::vector<CommMsg>{CommMsg::WriteOK});
        ASSERT_TRUE(clean.wrong.empty());
        ASSERT_EQ(clean.timeouts, 0);
        // Faults on the clean write's frames and on four more, which the
        // frames that faults add bring into play.
        const int frames = static_cast<int>(clean.frames.size()) + 4;
        const long itemCount = static_cast<long>(frames) * test::kFaultKinds;
        std::mt19937_64 pick(factory ? 20261212 : 1212);
        const long threes = Choose(itemCount, 3);
        // The sample: each three-fault placement kept with the same chance.
        std::bernoulli_distribution keep(static_cast<double>(kSampleOfThree) / static_cast<double>(threes));
        for (int k = 1; k <= 3; ++k)
            ForEachPlacement(frames, k, [&](long index, const std::vector<Placed>& faults) {
                if (k == 3 && !all && !keep(pick)) return;
                if (index % shards != shard) return;
                RunEveryAnswer(Placement{factory, faults, -1}, clean, tally);
            });
    }
    // One line that scripts/placements.sh adds up over its shards.
    std::cout << "placements: one fault " << tally.placements[1] << " " << tally.runs[1] << " two "
              << tally.placements[2] << " " << tally.runs[2] << " three " << tally.placements[3] << " "
              << tally.runs[3] << " beyond-proof " << tally.exempt[1] << " " << tally.exempt[2] << " "
              << tally.exempt[3] << " failures " << tally.failures[1] << " " << tally.failures[2] << " "
              << tally.failures[3] << "\n";
    for (const std::string& f : tally.firstFailures) ADD_FAILURE() << f;
    EXPECT_EQ(tally.failures[1] + tally.failures[2] + tally.failures[3], 0);
}

}  // namespace
}  // namespace rp
