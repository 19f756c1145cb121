#pragma once
// Line faults placed on the frames of a short paced write, on the fake
// clock: the fault alphabet, one run of a placement with its answers to the
// retry question, and the judgement every run must pass.
//
// The short write sends six image blocks (0x0100 to 0x0140 and the last
// block, the rest of the image in the skip list), plus the entry, identity,
// password read, final read and END frames; the factory one adds its entry
// word, test-data reads and writes and programming mode again.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "link/engine.h"
#include "link/image.h"
#include "link/protocol.h"
#include "link/skiplist.h"
#include "enginechecks.h"
#include "linkfakes.h"

namespace rp::test {

enum class Fault : std::uint8_t {
    ReplyLost,          // heard and acted on, its reply never arrives
    Unheard,            // the radio never hears the frame
    Refused,            // 0x0A at once, nothing taken
    Refused150,         // 0x0A 150 ms after the frame
    Refused299,         // 0x0A 299 ms after the frame, at the end of the reply wait
    RefusedAfterStall,  // 0x0A after a one-second stall that hears no frame meanwhile
    Late,               // the reply 350 ms after the frame, past the time-out
    StrayAfterReply,    // a lone 06 right after the reply
    StrayAfterWire,     // a lone 06 right after the frame has crossed the wire
    BadSum,             // a read reply's checksum wrong
    Stale,              // the reply is a copy of the radio's reply before it
    PortLost,           // the port fails right after the frame
};
inline constexpr int kFaultKinds = 12;

inline const char* FaultName(Fault f) {
    static const char* const names[kFaultKinds] = {
        "reply-lost", "unheard", "refused", "refused-150", "refused-299", "refused-stall",
        "late", "stray-after-reply", "stray-after-wire", "bad-sum", "stale", "port-lost"};
    return names[static_cast<int>(f)];
}

inline std::optional<Fault> FaultNamed(const std::string& name) {
    for (int k = 0; k < kFaultKinds; ++k)
        if (name == FaultName(static_cast<Fault>(k))) return static_cast<Fault>(k);
    return std::nullopt;
}

inline void AddFault(FrameFaults& f, Fault fault) {
    switch (fault) {
        case Fault::ReplyLost: f.replyLost = true; break;
        case Fault::Unheard: f.unheard = true; break;
        case Fault::Refused: f.refused = true; break;
        case Fault::Refused150: f.refused = true, f.refusalAtMs = 150; break;
        case Fault::Refused299: f.refused = true, f.refusalAtMs = 299; break;
        case Fault::RefusedAfterStall: f.stallMs = 1000; break;
        case Fault::Late: f.replyAtMs = 350; break;
        case Fault::StrayAfterReply: f.strayAfterReply = true; break;
        case Fault::StrayAfterWire: f.strayAfterWire = true; break;
        case Fault::BadSum: f.badSum = true; break;
        case Fault::Stale: f.stale = true; break;
        case Fault::PortLost: f.portLost = true; break;
    }
}

// One fault on the n-th frame the program writes (1-based, copies counted).
struct Placed {
    int frame;
    Fault fault;
};

struct Placement {
    bool factory = false;
    std::vector<Placed> faults;
    int retriesBeforeCancel = -1;  // Retry this many times, then Cancel; -1: always Retry
};

// "plain 7:stray-after-wire 9:reply-lost RRC": the kind of write, the
// faults, the answers given ("*" when every question got Retry).
inline std::string Describe(const Placement& p) {
    std::ostringstream s;
    s << (p.factory ? "factory" : "plain");
    for (const Placed& f : p.faults) s << ' ' << f.frame << ':' << FaultName(f.fault);
    s << ' ';
    if (p.retriesBeforeCancel < 0) {
        s << '*';
    } else {
        s << std::string(static_cast<std::size_t>(p.retriesBeforeCancel), 'R') << 'C';
    }
    return s.str();
}

// The reverse of Describe; nullopt when the text is not one.
inline std::optional<Placement> ParsePlacement(const std::string& text) {
    std::istringstream s(text);
    std::string word;
    Placement p;
    if (!(s >> word) || (word != "plain" && word != "factory")) return std::nullopt;
    p.factory = word == "factory";
    while (s >> word) {
        const auto colon = word.find(':');
        if (colon == std::string::npos) {
            if (word == "*") {
                p.retriesBeforeCancel = -1;
            } else if (!word.empty() && word.back() == 'C' &&
                       std::all_of(word.begin(), word.end() - 1, [](char c) { return c == 'R'; })) {
                p.retriesBeforeCancel = static_cast<int>(word.size()) - 1;
            } else {
                return std::nullopt;
            }
            continue;
        }
        const auto fault = FaultNamed(word.substr(colon + 1));
        const int frame = std::atoi(word.substr(0, colon).c_str());
        if (!fault || frame < 1) return std::nullopt;
        p.faults.push_back({frame, *fault});
    }
    return p;
}

// The image blocks of the short write.
inline constexpr long kShortWriteSkipFrom = 0x0150;

inline void SetUpShortWrite(EngineRig& rig, bool factory) {
    rig.port.paced = true;
    rig.port.latencyMs = 80;
    rig.port.logArrivals = true;
    rig.radio.FillPattern(29);
    if (factory) {
        rig.d.FactoryTestMode = true;
        rig.d.TestDataOrigin = AppData::TestDataSource::Entry;
        for (int i = 0; i < 32; ++i) rig.d.TestDataBuf[static_cast<std::size_t>(i)] = static_cast<Byte>(0xA0 + i);
    }
}

// After the write has begun (its image built and its skip list made from
// the data): everything between 0x0140 and the last block is left out.
inline void ShortenWrite(AppData& d) {
    d.SkipRangeCount = 0;
    AddSkipRange(d, kShortWriteSkipFrom, addr::LastBlock - kShortWriteSkipFrom);
    d.BlocksTotal = static_cast<Integer>(CountTransferBlocks(d, addr::WriteFirstBlock, addr::LastBlock));
}

// Every block the short write sends: the test-data blocks, then the image's.
inline std::vector<long> ShortWriteBlocks(const AppData& d) {
    std::vector<long> blocks;
    if (d.FactoryTestMode) blocks = {0x0000, 0x0010};
    for (long a = SkipUnusedAddress(d, addr::WriteFirstBlock); a <= addr::LastBlock;
         a = SkipUnusedAddress(d, a + kBlockSize))
        blocks.push_back(a);
    return blocks;
}

inline std::string Hex4Of(long a) { return Hex4(static_cast<int>(a)); }

inline bool RadioHoldsBlock(const EngineRig& rig, long a) {
    const Byte* want = a < addr::WriteFirstBlock ? rig.d.TestDataBuf.data() + a : rig.d.CommData.data() + a;
    return std::equal(want, want + kBlockSize, rig.radio.Memory.begin() + a);
}

// What a run showed.
struct RunResult {
    bool finished = false;
    int ends = 0;
    std::vector<CommMsg> keys;
    std::string addedLine;
    int questions = 0;
    int timeouts = 0;
    double endedAtMs = 0;
    std::vector<long> wrong;      // blocks of the write the radio does not hold
    std::vector<long> wrongSent;  // those among them whose write frame went out
    std::vector<Bytes> frames;    // every frame written
    // The bytes the program took while each frame was the one sent last,
    // and whether every arrival came inside that frame's reply window.
    std::vector<Bytes> replies;
    bool inWindows = true;
};

inline RunResult RunShortWrite(const Placement& p) {
    EngineRig rig;
    SetUpShortWrite(rig, p.factory);
    for (const Placed& f : p.faults) AddFault(rig.port.faults[f.frame], f.fault);
    rig.questions.retryFallback = true;
    if (p.retriesBeforeCancel >= 0) {
        rig.questions.retryAnswers.assign(static_cast<std::size_t>(p.retriesBeforeCancel), true);
        rig.questions.retryAnswers.push_back(false);
    }
    RunResult r;
    if (!rig.engine.StartWrite()) return r;
    ShortenWrite(rig.d);
    r.finished = rig.Finish(120000);
    r.endedAtMs = rig.loop.now;
    rig.engine.OnPortLost();  // a hang ends here, so that nothing outlives the run
    r.ends = static_cast<int>(rig.events.ended.size());
    r.keys = rig.messages.Keys();
    if (!rig.messages.posted.empty()) r.addedLine = rig.messages.posted.back().AddedLine;
    r.questions = rig.questions.retryAsked;
    r.timeouts = static_cast<int>(rig.timer.fired.size());
    const auto trace = Trace(rig.port);
    for (const long a : ShortWriteBlocks(rig.d)) {
        if (RadioHoldsBlock(rig, a)) continue;
        r.wrong.push_back(a);
        if (CountOf(trace, "W" + Hex4Of(a)) > 0) r.wrongSent.push_back(a);
    }
    r.frames = rig.port.sent;
    r.replies.assign(r.frames.size(), Bytes{});
    for (const auto& a : rig.port.arrivals) {
        if (!a.taken || a.framesBefore == 0) continue;
        const std::size_t i = a.framesBefore - 1;
        r.replies[i].insert(r.replies[i].end(), a.bytes.begin(), a.bytes.end());
        const double opens = rig.port.sentAt[i] + sim::SimRadio::WireMs(r.frames[i].size() + 1);
        if (a.at < opens || a.at > rig.port.sentAt[i] + kReplyTimeoutMs) r.inWindows = false;
    }
    return r;
}

// Beyond proof: the program sent exactly the frames of the clean write and
// took exactly its replies, each inside its frame's reply window, with no
// time-out. No program can tell such a run from the clean write.
inline bool LooksClean(const RunResult& run, const RunResult& clean) {
    return run.timeouts == 0 && run.questions == 0 && run.inWindows && run.frames == clean.frames &&
           run.replies == clean.replies;
}

// The counts a 2007 line states: blocks not read back, read back different;
// allConfirmed when it says every block was confirmed.
struct StatedCounts {
    int unread = 0, different = 0;
    bool allConfirmed = false;
};

inline StatedCounts CountsOf(const std::string& line) {
    StatedCounts c;
    std::istringstream s(line);
    std::string l;
    while (std::getline(s, l)) {
        if (l == kAllConfirmedText[1]) c.allConfirmed = true;
        const int n = std::atoi(l.c_str());
        if (l.ends_with(kUnreadBlocksText[1])) c.unread += n;
        if (l.ends_with(kDifferentBlocksText[1])) c.different += n;
    }
    return c;
}

// What every run must show; "" when it does. The clean run is the same
// write without faults.
inline std::string Judge(const RunResult& run, const RunResult& clean, bool& exempt) {
    exempt = false;
    if (!run.finished) return "never ends";
    if (run.ends != 1) return "ends " + std::to_string(run.ends) + " times";
    // Every time-out is a frame's try or a wait the faults caused: three
    // faults, each costing at most a frame's tries and a restart's.
    if (run.timeouts > 40) return std::to_string(run.timeouts) + " time-outs";
    const bool ok = run.keys == std::vector<CommMsg>{CommMsg::WriteOK};
    const bool failed = run.keys == std::vector<CommMsg>{CommMsg::WriteFailed} ||
                        run.keys == std::vector<CommMsg>{CommMsg::PortError, CommMsg::WriteFailed};
    if (!ok && !failed) return "ends with other messages";
    if (ok) {
        if (run.wrong.empty()) return "";
        if (LooksClean(run, clean)) {
            exempt = true;
            return "";
        }
        return "2005 with block " + Hex4Of(run.wrong.front()) + " not on the radio";
    }
    const StatedCounts c = CountsOf(run.addedLine);
    if (c.allConfirmed && !run.wrong.empty())
        return "2007 says every block confirmed, block " + Hex4Of(run.wrong.front()) + " not on the radio";
    if (c.unread + c.different < static_cast<int>(run.wrongSent.size()))
        return "2007 counts " + std::to_string(c.unread + c.different) + " unconfirmed, " +
               std::to_string(run.wrongSent.size()) + " sent blocks not on the radio";
    return "";
}

}  // namespace rp::test
