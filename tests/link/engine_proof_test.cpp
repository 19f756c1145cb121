// A write proves its blocks: a clean write reads back its last block before
// END and nothing else, a block acknowledged while another reply may still
// come is read back at once, bytes that cannot be placed make the write read
// back before END every block not yet proven, what was proven stays proven,
// and a write that fails says what it could not confirm.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "link/engine.h"
#include "link/image.h"
#include "link/protocol.h"
#include "link/skiplist.h"
#include "linkfakes.h"

namespace rp {
namespace {

using test::CountOf;
using test::EngineRig;
using test::FirstBlockNotInRadio;
using test::Trace;
using test::TraceName;

// The frames after the first `name`.
std::vector<std::string> After(const std::vector<std::string>& t, const std::string& name) {
    auto it = std::find(t.begin(), t.end(), name);
    return it == t.end() ? std::vector<std::string>{} : std::vector<std::string>(it + 1, t.end());
}

// "R<addr>" for every block the write sends, in order.
std::vector<std::string> ReadsOfEveryBlock(const AppData& d) {
    std::vector<std::string> r;
    for (long a = SkipUnusedAddress(d, addr::WriteFirstBlock); a <= addr::LastBlock;
         a = SkipUnusedAddress(d, a + kBlockSize))
        r.push_back(TraceName(BuildReadRequest(static_cast<int>(a))));
    return r;
}

// The last block the write sends, as its read and its write frame's name.
std::string LastRead(const AppData& d) { return ReadsOfEveryBlock(d).back(); }
std::string LastWrite(const AppData& d) { return "W" + LastRead(d).substr(1); }

// The transfer's frames with the write frames taken out.
std::vector<std::string> Reads(const std::vector<std::string>& t) {
    std::vector<std::string> r;
    std::copy_if(t.begin(), t.end(), std::back_inserter(r), [](const std::string& f) { return f[0] == 'R'; });
    return r;
}

// Whether every block the write sends was read back after the last frame
// that wrote it: the write proved the radio's blocks by their data.
bool EveryBlockReadBackAfterItsLastWrite(const AppData& d, const std::vector<std::string>& t) {
    for (const std::string& read : ReadsOfEveryBlock(d)) {
        const std::string write = "W" + read.substr(1);
        const auto last = std::find(t.rbegin(), t.rend(), write);
        if (last == t.rend() || std::find(t.rbegin(), last, read) == last) return false;
    }
    return true;
}

// A departure in the final read's wait: a lone 06 2 ms after the first
// read-back request of the last block goes out, long before its reply
// (the last block as the write's skip list has it).
// Wraps `inner`, the rest of the row's line (a frame it swallows).
std::function<bool(const Bytes&)> StrayAtFinalRead(EngineRig& rig, std::function<bool(const Bytes&)> inner = {}) {
    auto once = std::make_shared<bool>(false);
    return [&rig, once, inner](const Bytes& f) {
        if (!*once && TraceName(f) == LastRead(rig.d)) {
            *once = true;
            rig.loop.After(2, [&rig] { rig.engine.OnBytesReceived(Bytes{AckByte}); });
        }
        return inner && inner(f);
    };
}

// A clean write on a paced line reads back its last block, its last exchange
// before END, and nothing else. Where timing proves nothing (no byte time,
// or replies faster than the wire), a shifted acknowledgement would leave
// no trace: every block is read back before END.
TEST(EngineProof, CleanWriteReadsBackItsLastBlockOrEveryBlockWhereTimingProvesNothing) {
    struct Case {
        const char* name;
        bool paced, reportsByteTime;
    } cases[] = {{"Paced", true, false}, {"NoByteTime", false, false}, {"FasterThanTheWire", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.port.paced = c.paced;
        rig.port.reportsByteTime = c.reportsByteTime;
        rig.radio.FillPattern(3);
        ASSERT_TRUE(rig.engine.StartWrite());
        ASSERT_TRUE(rig.Finish());
        ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
        const auto t = Trace(rig.port);
        EXPECT_EQ(Reads(After(t, "R0040")),
                  c.paced ? std::vector<std::string>{LastRead(rig.d)} : ReadsOfEveryBlock(rig.d));
        EXPECT_EQ(CountOf(t, "END"), 1);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t.back(), "END");
        EXPECT_EQ(t[t.size() - 2][0], 'R');
        EXPECT_EQ(rig.progress.checking, !c.paced);
        EXPECT_TRUE(rig.timer.fired.empty());
        EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
    }
}

// The radio answers every frame 350 ms after it, later than the reply
// wait, so every frame goes out twice; a stray 06 follows every seventh
// reply (the first copy's reply and the stray read as the replies of both
// copies), and one write frame in fifty is refused. The write ends with the
// radio holding every block, never with a block missing.
TEST(EngineProof, ReplyAndStrayOnARadioSlowerThanTheWait) {
    struct Case {
        const char* name;
        bool paced;
        int strayGapMs;
    } cases[] = {{"Paced", true, 0}, {"PacedGap", true, 5}, {"Unpaced", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimOptions o;
        o.LateMs = 350;
        o.StrayAckEvery = 7;
        o.StrayGapMs = c.strayGapMs;
        o.ResendEvery = 50;
        EngineRig rig(o);
        rig.radio.FillPattern(9);
        rig.port.paced = c.paced;
        ASSERT_TRUE(rig.engine.StartWrite());
        ASSERT_TRUE(rig.Finish(3600000));
        ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
        EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
        EXPECT_EQ(rig.questions.retryAsked, 0);
    }
}

// The runs of one frame and its repeats (after a time-out or a 0x0A): one
// exchange each.
std::vector<std::string> Exchanges(const std::vector<std::string>& t) {
    std::vector<std::string> x;
    for (const std::string& f : t)
        if (x.empty() || x.back() != f) x.push_back(f);
    return x;
}

// What was proven stays proven. On a radio slower than the reply wait that
// refuses one write frame in fifty, every acknowledgement is in doubt and
// every block is read back at once; the write then needs no check pass. A
// block is read back once after each exchange that wrote it, never twice.
TEST(EngineProof, ABlockReadBackEqualIsNeverReadAgain) {
    sim::SimOptions o;
    o.LateMs = 350;
    o.ResendEvery = 50;
    EngineRig rig(o);
    rig.radio.FillPattern(9);
    rig.port.paced = true;
    ASSERT_TRUE(rig.engine.StartWrite());
    ASSERT_TRUE(rig.Finish(3600000));
    ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
    EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
    EXPECT_TRUE(rig.progress.checkingSeen.empty());  // no check pass
    const auto x = Exchanges(After(Trace(rig.port), "R0040"));
    std::map<std::string, char> lastKind;  // by block: the kind of its last exchange
    for (const std::string& f : x) {
        if (f.size() != 5 || f.substr(1) < "0100") continue;  // the image blocks' frames
        const std::string block = f.substr(1);
        if (f[0] == 'R') {
            EXPECT_EQ(lastKind[block], 'W') << "read again: " << f;
        }
        lastKind[block] = f[0];
    }
    for (const std::string& read : ReadsOfEveryBlock(rig.d))
        EXPECT_EQ(lastKind[read.substr(1)], 'R') << read;
    EXPECT_EQ(CountOf(x, "R0100"), 1);
}

// W0120 goes unheard twice, and a stray 06 after the second copy passes for
// its reply. Two copies were out, so the block is read back: it differs,
// is written again and read back again before W0130 goes out.
TEST(EngineProof, BlockFoundDifferentIsWrittenAgain) {
    EngineRig rig;
    rig.port.paced = true;
    rig.radio.FillPattern(13);
    auto& r = rig;
    rig.port.swallow = test::SwallowFirst("W0120", 2, [&r] {
        r.loop.After(30, [&r] { r.engine.OnBytesReceived(Bytes{AckByte}); });
    });
    ASSERT_TRUE(rig.engine.StartWrite());
    ASSERT_TRUE(rig.Finish());
    const auto t = Trace(rig.port);
    const auto from = std::find(t.begin(), t.end(), "W0120");
    ASSERT_GE(t.end() - from, 6);
    EXPECT_EQ(std::vector<std::string>(from, from + 6),
              (std::vector<std::string>{"W0120", "W0120", "R0120", "W0120", "R0120", "W0130"}));
    ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
    EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
    // The time-outs left the clean path: before END every block is read
    // back but W0120, which its own content proved.
    auto unproven = ReadsOfEveryBlock(rig.d);
    std::erase(unproven, "R0120");
    EXPECT_EQ(Reads(After(t, "W0130")), unproven);
}

// Stray bytes on a paced line fit no reply: they could have passed for an
// acknowledgement, so before END the write reads back every block it wrote
// that no read has proven yet, the progress dialog saying so.
TEST(EngineProof, UnplacedBytesReadBackEveryBlockNotYetProvenBeforeEnd) {
    sim::SimOptions o;
    o.StrayAckEvery = 5;
    o.ResendEvery = 50;
    EngineRig rig(o);
    rig.radio.FillPattern(8);
    rig.port.paced = true;
    rig.port.byteByByte = true;
    ASSERT_TRUE(rig.engine.StartWrite());
    ASSERT_TRUE(rig.loop.RunUntil([&] { return rig.engine.Checking() == CommEngine::Check::Pass; }));
    EXPECT_TRUE(rig.progress.checking);
    EXPECT_EQ(rig.progress.values.back(), 0);  // the bar starts again
    const std::size_t passFrom = rig.port.sent.size() - 1;
    const auto before = Trace(rig.port);
    std::vector<std::string> unproven;  // not read back after their last write before the pass
    for (const std::string& read : ReadsOfEveryBlock(rig.d)) {
        const auto last = std::find(before.rbegin() + 1, before.rend(), "W" + read.substr(1));
        if (std::find(before.rbegin() + 1, last, read) == last) unproven.push_back(read);
    }
    ASSERT_TRUE(rig.Finish());
    ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
    const auto t = Trace(rig.port);
    const std::vector<std::string> pass(t.begin() + static_cast<long>(passFrom), t.end() - 1);
    EXPECT_EQ(Reads(pass), unproven);
    EXPECT_LT(unproven.size(), ReadsOfEveryBlock(rig.d).size());  // blocks read back at once are not read again
    EXPECT_EQ(t.back(), "END");
    EXPECT_EQ(rig.progress.values.back(), 100);
    EXPECT_TRUE(rig.timer.fired.empty());
    EXPECT_TRUE(EveryBlockReadBackAfterItsLastWrite(rig.d, t));
    EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
}

// END owes its one 06. On a write the count proved (clean to its final
// read), anything else in END's wait (a refusal before the 06, no answer, a
// late one) leaves the clean path: the write enters programming mode again,
// reads back every block only the count proved and sends END again, whose
// wait then speaks for no block (the line here answers every END alike). A
// stray after END's 06 comes when the port is closed.
TEST(EngineProof, EndsWaitLeavingTheCleanPathReadsBackWhatTheCountProved) {
    enum class End { RefusalThenAck, StrayAfterReply, Unanswered, Late };
    struct Case {
        const char* name;
        End end;
        bool readBack;
    } cases[] = {
        {"RefusalThenAck", End::RefusalThenAck, true},
        {"StrayAfterReply", End::StrayAfterReply, false},
        {"Unanswered", End::Unanswered, true},
        {"Late", End::Late, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.port.paced = true;
        rig.radio.FillPattern(5);
        auto& r = rig;
        const End e = c.end;
        rig.port.swallow = [&r, e](const Bytes& f) {
            if (TraceName(f) != "END") return false;
            if (e == End::RefusalThenAck)
                r.loop.After(2, [&r] { r.engine.OnBytesReceived(Bytes{ResendByte, AckByte}); });
            if (e == End::StrayAfterReply) {
                r.loop.After(10, [&r] { r.engine.OnBytesReceived(Bytes{AckByte}); });
                r.loop.After(20, [&r] { r.engine.OnBytesReceived(Bytes{AckByte}); });
            }
            return e != End::Late;
        };
        if (e == End::Late)
            rig.port.replyDelay = [](const Bytes& f, int) { return TraceName(f) == "END" ? 450.0 : 0.0; };
        ASSERT_TRUE(rig.engine.StartWrite());
        ASSERT_TRUE(rig.Finish());
        rig.loop.RunFor(1000);
        ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
        const auto t = Trace(rig.port);
        EXPECT_EQ(t.back(), "END");
        if (c.readBack) {
            // END, the restart's END, P, I, R0040, every block but the last
            // (its own content proved it), END.
            EXPECT_EQ(CountOf(t, "END"), 3);
            auto rest = ReadsOfEveryBlock(rig.d);
            rest.pop_back();
            EXPECT_EQ(Reads(After(After(t, "END"), "R0040")), rest);
            EXPECT_TRUE(rig.progress.checking);
        } else {
            EXPECT_EQ(CountOf(t, "END"), 1);
            EXPECT_EQ(Reads(After(t, "R0040")), std::vector<std::string>{LastRead(rig.d)});
        }
        EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
    }
}

// The radio never takes W0120, though the line acknowledges every copy. With
// "06 06" the block is read back at once; with a lone 06 the check pass
// reads it back (set off by a stray in the final read's wait). Either way it
// is written and read back again three times, then the write asks: Cancel
// fails it and says what is unconfirmed; Retry enters programming mode
// again and tries the block again.
TEST(EngineProof, BlockThatStaysDifferentFailsTheWrite) {
    struct Case {
        const char* name;
        bool inThePass;
        bool retryFirst;
    } cases[] = {
        {"AtOnce", false, false}, {"AtOnceRetry", false, true},
        {"InThePass", true, false}, {"InThePassRetry", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.port.paced = true;
        rig.radio.FillPattern(21);
        auto& r = rig;
        const Bytes answer = c.inThePass ? Bytes{AckByte} : Bytes{AckByte, AckByte};
        rig.port.swallow = StrayAtFinalRead(rig, [&r, answer](const Bytes& f) {
            if (TraceName(f) != "W0120") return false;
            r.loop.After(30, [&r, answer] { r.engine.OnBytesReceived(answer); });
            return true;
        });
        rig.questions.retryAnswers = {c.retryFirst, false};
        ASSERT_TRUE(rig.engine.StartWrite());
        ASSERT_TRUE(rig.Finish());
        ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteFailed});
        // At once, the second 06 was a byte too many: the two blocks before
        // W0120 were acknowledged and never proven. The pass proved them.
        const std::string unread = c.inThePass ? "" : "2 " + kUnreadBlocksText[1] + "\n";
        EXPECT_EQ(rig.messages.posted[0].AddedLine,
                  unread + "1 " + kDifferentBlocksText[1] + "\n" + kPartlyWrittenText[1]);
        const int rounds = c.retryFirst ? 2 : 1;
        EXPECT_EQ(rig.questions.retryAsked, rounds);
        const auto t = Trace(rig.port);
        EXPECT_EQ(CountOf(t, "R0120"), rounds * 4);
        EXPECT_EQ(CountOf(t, "W0120"), 1 + rounds * 3 + (c.retryFirst && !c.inThePass ? 1 : 0));
        EXPECT_EQ(CountOf(t, "P"), rounds);
        EXPECT_EQ(CountOf(t, "END"), rounds - 1);  // the restarts' only
    }
}

// A write's end is proven by a reply that names its block, never by a
// quiet time. The radio answers in 80 ms; strays 26 ms after chosen frames
// went out (after the frame has crossed the wire and before the reply taken
// for it: the acknowledgements then run one frame ahead for each), the last
// block refused once (its 0x0A up to the
// whole reply wait after the frame) or lost, END's reply late, a frame lost:
// each row ends well only with every block sent in the radio. The write's
// last exchange before END is a read, END goes out once, and nothing after
// it sends the write back; a stray on a paced line makes the write read
// back every block after its last write.
TEST(EngineProof, AWritesEndIsProvenByAReplyThatNamesItsBlock) {
    struct Row {
        const char* name;
        double latencyMs;
        bool paced;
        std::vector<int> strays;  // a lone 06 26 ms after the frame this many before the last W went out
        std::string refused;      // a write frame refused once ("last": the last block's)
        double refusalAfterMs;    // its 0x0A this long after the frame went out (0: as any reply)
        std::string lost;         // a write frame lost once ("last": the last block's)
        double endDelayMs;
        int ends = 1;  // END frames sent
    } rows[] = {
        {"Probe", 80, true, {9, 4}, "last", 264, "", 0},
        {"ProbeAt299", 80, true, {9, 4}, "last", 299, "", 0},
        {"ProbeUnpaced", 80, false, {9, 4}, "last", 264, "", 0},
        {"OneStrayLastRefused", 80, true, {6}, "last", 264, "", 0},
        {"ThreeStraysLastRefused", 80, true, {14, 9, 4}, "last", 299, "", 0},
        {"OneStrayLastLost", 80, true, {6}, "", 0, "last", 0},
        {"TwoStraysLastLost", 80, true, {9, 4}, "", 0, "last", 0},
        {"ThreeStraysLastLost", 80, true, {14, 9, 4}, "", 0, "last", 0},
        {"TwoStraysLastTaken", 80, true, {9, 4}, "", 0, "", 0},
        {"StrayThenRefusal", 20, true, {200}, "W0400", 0, "", 0},
        {"EndLate", 20, true, {}, "", 0, "", 400, 3},  // the count's proof no longer stands: read back, END again
        {"LastFrameLost", 20, true, {}, "", 0, "last", 0},
        {"LostFrame", 20, true, {}, "", 0, "W0300", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineRig rig;
        rig.radio.FillPattern(17);
        rig.port.paced = row.paced;
        rig.port.latencyMs = row.latencyMs;
        ASSERT_TRUE(rig.engine.StartWrite());
        const std::string last = LastWrite(rig.d);
        const int lastFrame = 3 + static_cast<int>(ReadsOfEveryBlock(rig.d).size());  // P, I, R0040, the blocks
        auto once = std::make_shared<bool>(false);
        const std::string refused = row.refused == "last" ? last : row.refused;
        rig.port.refuse = [refused, once](const Bytes& f) { return TraceName(f) == refused && !std::exchange(*once, true); };
        if (!row.lost.empty()) rig.port.swallow = test::SwallowFirst(row.lost == "last" ? last : row.lost, 1);
        for (const int before : row.strays) rig.port.strayAfterSend[lastFrame - before] = 26;
        // The refusal comes refusalAfterMs after its frame went out: the
        // frame's wire time, the radio's time, the reply's wire time.
        const double refusalExtra = row.refusalAfterMs > 0 ? row.refusalAfterMs - row.latencyMs -
                                                                 sim::SimRadio::WireMs(kDataFrameLen) -
                                                                 sim::SimRadio::WireMs(1)
                                                           : 0;
        const double endDelay = row.endDelayMs;
        rig.port.replyDelay = [=](const Bytes& f, int copy) {
            if (TraceName(f) == "END") return endDelay;
            return TraceName(f) == refused && copy == 1 ? refusalExtra : 0.0;
        };
        rig.port.logArrivals = true;
        ASSERT_TRUE(rig.Finish(3600000));
        rig.loop.RunFor(2000);  // whatever the line still had to say
        ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
        EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
        const auto t = Trace(rig.port);
        EXPECT_EQ(CountOf(t, "END"), row.ends);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t.back(), "END");
        EXPECT_EQ(t[t.size() - 2][0], 'R');
        if (row.refusalAfterMs > 0) {
            // The refusal came as the row says, after the frame it answers.
            const auto sentAt = std::find(t.begin(), t.end(), last) - t.begin() + 1;
            const bool came = std::any_of(rig.port.arrivals.begin(), rig.port.arrivals.end(), [&](const auto& a) {
                return a.bytes == Bytes{ResendByte} && static_cast<long>(a.framesBefore) >= sentAt;
            });
            EXPECT_TRUE(came);
        }
        if (row.paced && !row.strays.empty()) {
            EXPECT_TRUE(EveryBlockReadBackAfterItsLastWrite(rig.d, t));
        }
    }
}

// A restart settles nothing. The radio answers in 80 ms; strays after the
// wire time of two frames near the end run the acknowledgements two frames
// ahead, so the write takes the second-last block as acknowledged and reads
// back its last block; the radio refuses the second-last block only after a
// one-second stall, in which it hears no frame (the final read's three
// copies among them), and the user answers Retry. The late 0x0A and the
// surplus 06 come around the restart's END; PROGRAM's answer names its frame,
// yet nothing acknowledged before the restart counts as proven but by its
// own content: the write reads those blocks back before END. Control: a
// radio that hears the final read's frames while its refusal is late (it
// answers them after the 0x0A).
TEST(EngineProof, ARestartSettlesNothing) {
    struct Row {
        const char* name;
        bool hearsNothing;  // the stall drops every frame; else the 0x0A just comes late
        int retries;        // questions answered Retry
    } rows[] = {
        {"StallHearsNoFrameThenRetry", true, 1},
        {"LateRefusalWhileTheReadsAreAnswered", false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineRig rig;
        rig.radio.FillPattern(17);
        rig.port.paced = true;
        rig.port.latencyMs = 80;
        rig.questions.retryAnswers.assign(static_cast<std::size_t>(row.retries), true);
        rig.questions.retryAnswers.push_back(false);
        ASSERT_TRUE(rig.engine.StartWrite());
        const int lastFrame = 3 + static_cast<int>(ReadsOfEveryBlock(rig.d).size());  // P, I, R0040, the blocks
        for (const int before : {4, 3}) rig.port.faults[lastFrame - before].strayAfterWire = true;
        test::FrameFaults& refusal = rig.port.faults[lastFrame - 1];  // the second-last block
        if (row.hearsNothing) {
            refusal.stallMs = 1000;
        } else {
            refusal.refused = true;
            refusal.refusalAtMs = 1000;
        }
        ASSERT_TRUE(rig.Finish());
        ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
        EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
        EXPECT_EQ(rig.questions.retryAsked, row.retries);
        const auto t = Trace(rig.port);
        EXPECT_EQ(CountOf(t, "P"), 1 + row.retries);
        EXPECT_TRUE(EveryBlockReadBackAfterItsLastWrite(rig.d, t));
    }
}

// The counts of text 2007: each only when not 0, the unread first, the
// number before the text (a space in English only); the line that every
// block was confirmed instead of them; the mixed-data line last.
TEST(EngineProof, WriteFailedLineInBothLanguages) {
    struct Case {
        int language;
        UnconfirmedBlocks blocks;
        bool allConfirmed, partly;
        std::string line;
    } cases[] = {
        {1, {0, 0}, false, false, ""},
        {1, {3, 0}, false, false, "3 " + kUnreadBlocksText[1]},
        {1, {0, 2}, false, true, "2 " + kDifferentBlocksText[1] + "\n" + kPartlyWrittenText[1]},
        {1, {800, 1}, false, false, "800 " + kUnreadBlocksText[1] + "\n1 " + kDifferentBlocksText[1]},
        {2, {800, 1}, false, true,
         "800" + kUnreadBlocksText[2] + "\n1" + kDifferentBlocksText[2] + "\n" + kPartlyWrittenText[2]},
        {1, {0, 0}, false, true, kPartlyWrittenText[1]},
        {1, {0, 0}, true, true, kAllConfirmedText[1]},
        {2, {0, 0}, true, true, kAllConfirmedText[2]},
    };
    for (const Case& c : cases) {
        AppData d;
        d.LanguageIndex = c.language;
        EXPECT_EQ(WriteFailedLine(d, c.blocks, c.allConfirmed, c.partly), c.line);
        if (!c.allConfirmed && !c.partly) {
            EXPECT_EQ(UnconfirmedLine(d, c.blocks), c.line);
        }
    }
}

// "<n> text" in the user's language, with its line break.
std::string CountLine(int language, int n, const LangTexts& text) {
    return std::to_string(n) + (language == 1 ? " " : "") + text[static_cast<std::size_t>(language)] + "\n";
}

// How a write that cannot finish ends, in both languages: what it read back
// and proved is kept across restarts, a failure names the blocks it could
// not confirm, and a failure after every block was proven says so.
TEST(EngineProof, AFailedWriteSaysWhatItCouldNotConfirm) {
    enum class Ending {
        RetryInThePassThenSilent,  // the pass's radio falls silent; Retry; the restart unanswered; Cancel
        FinalReadUnanswered,       // Cancel
        PortLostMidWrite,
        PortLostBeforeAnyBlock,
        PortLostWhileEndWaits,     // after the final read: the count's proof no longer stands
        PortLostWhileEndWaitsAfterThePass,  // every block proven by its content
    };
    struct Case {
        const char* name;
        Ending ending;
        std::vector<CommMsg> keys;
    } cases[] = {
        {"RetryInThePassThenSilent", Ending::RetryInThePassThenSilent, {CommMsg::WriteFailed}},
        {"FinalReadUnanswered", Ending::FinalReadUnanswered, {CommMsg::WriteFailed}},
        {"PortLostMidWrite", Ending::PortLostMidWrite, {CommMsg::PortError, CommMsg::WriteFailed}},
        {"PortLostBeforeAnyBlock", Ending::PortLostBeforeAnyBlock, {CommMsg::PortError, CommMsg::WriteFailed}},
        {"PortLostWhileEndWaits", Ending::PortLostWhileEndWaits, {CommMsg::PortError, CommMsg::WriteFailed}},
        {"PortLostWhileEndWaitsAfterThePass", Ending::PortLostWhileEndWaitsAfterThePass,
         {CommMsg::PortError, CommMsg::WriteFailed}},
    };
    constexpr int kPassReads = 100;  // pass reads answered before the radio falls silent
    for (const Case& c : cases)
        for (const int language : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << language);
            EngineRig rig;
            rig.d.LanguageIndex = language;
            rig.port.paced = true;
            rig.radio.FillPattern(17);
            auto& r = rig;
            auto passReads = std::make_shared<int>(0);
            std::function<bool(const Bytes&)> line = [&r, &c, passReads](const Bytes& f) {
                const std::string name = TraceName(f);
                switch (c.ending) {
                    case Ending::RetryInThePassThenSilent:
                        if (r.engine.Checking() == CommEngine::Check::Pass && name[0] == 'R') ++*passReads;
                        return *passReads > kPassReads;  // silent from here, the restart's frames too
                    case Ending::FinalReadUnanswered: return name == LastRead(r.d);
                    case Ending::PortLostWhileEndWaits:
                    case Ending::PortLostWhileEndWaitsAfterThePass:
                        if (name == "END") r.loop.After(5, [&r] { r.port.Connected()->OnPortLost(); });
                        return name == "END";
                    default: return false;
                }
            };
            if (c.ending == Ending::RetryInThePassThenSilent || c.ending == Ending::PortLostWhileEndWaitsAfterThePass)
                line = StrayAtFinalRead(rig, line);
            rig.port.swallow = line;
            rig.questions.retryAnswers = {c.ending == Ending::RetryInThePassThenSilent, false};
            ASSERT_TRUE(rig.engine.StartWrite());
            if (c.ending == Ending::PortLostMidWrite) {
                ASSERT_TRUE(rig.loop.RunUntil([&] { return rig.engine.CommAddress() == 0x0200; }));
                rig.engine.OnPortLost();
            }
            if (c.ending == Ending::PortLostBeforeAnyBlock) {
                ASSERT_TRUE(rig.loop.RunUntil([&] { return rig.engine.CommState() == CommStatePassWord; }));
                rig.engine.OnPortLost();
            }
            ASSERT_TRUE(rig.Finish());
            ASSERT_EQ(rig.messages.Keys(), c.keys);
            const int blocks = static_cast<int>(ReadsOfEveryBlock(rig.d).size());
            const auto t = Trace(rig.port);
            std::set<std::string> written;
            for (const std::string& f : t)
                if (f[0] == 'W') written.insert(f);
            const std::string partly = kPartlyWrittenText[static_cast<std::size_t>(language)];
            std::string expected;
            switch (c.ending) {
                case Ending::RetryInThePassThenSilent:
                    // The last block was proven by the final read, the first
                    // pass reads before the silence; the rest are unread.
                    EXPECT_EQ(rig.questions.retryAsked, 2);
                    expected = CountLine(language, blocks - 1 - kPassReads, kUnreadBlocksText) + partly;
                    break;
                case Ending::FinalReadUnanswered:
                    expected = CountLine(language, blocks, kUnreadBlocksText) + partly;
                    break;
                case Ending::PortLostMidWrite:
                    expected = CountLine(language, static_cast<int>(written.size()), kUnreadBlocksText) + partly;
                    break;
                case Ending::PortLostBeforeAnyBlock: expected = ""; break;
                case Ending::PortLostWhileEndWaits:
                    // The last block was read back; the rest stood on the count.
                    expected = CountLine(language, blocks - 1, kUnreadBlocksText) + partly;
                    break;
                case Ending::PortLostWhileEndWaitsAfterThePass:
                    expected = kAllConfirmedText[static_cast<std::size_t>(language)];
                    break;
            }
            EXPECT_EQ(rig.messages.posted.back().AddedLine, expected);
            if (c.ending != Ending::PortLostMidWrite && c.ending != Ending::PortLostBeforeAnyBlock) {
                EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);  // all written, not all proven
            }
        }
}

// A check pass that cannot finish says what it knows: blocks it never read
// back (the radio fell silent, the port was lost) are unread, not
// different; a block that stays different after its rounds is different.
// The pass is set off by a stray in the final read's wait, which reads the
// last block back equal; W0120 "stays different" when the radio never takes
// it though the line acknowledges every copy.
TEST(EngineProof, PassStoppedEarlySaysWhichBlocksItCouldNotReadBack) {
    enum class Stop { None, Silence, PortLost };
    struct Case {
        const char* name;
        Stop stop;
        int readsBefore;  // pass reads answered before the stop
        bool staysDifferent;
        int different;
        std::vector<CommMsg> keys;
    } cases[] = {
        {"Silence", Stop::Silence, 200, false, 0, {CommMsg::WriteFailed}},
        {"SilenceAtOnce", Stop::Silence, 0, false, 0, {CommMsg::WriteFailed}},
        {"PortLost", Stop::PortLost, 37, false, 0, {CommMsg::PortError, CommMsg::WriteFailed}},
        {"StaysDifferent", Stop::None, 0, true, 1, {CommMsg::WriteFailed}},
        {"DifferentThenSilence", Stop::Silence, 300, true, 1, {CommMsg::WriteFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.port.paced = true;  // unpaced, every block is read back before END
        rig.radio.FillPattern(17);
        auto& r = rig;
        auto passReads = std::make_shared<int>(0);
        rig.port.swallow = StrayAtFinalRead(rig, [&r, &c, passReads](const Bytes& f) {
            const std::string name = TraceName(f);
            if (c.staysDifferent && name == "W0120") {
                r.loop.After(30, [&r] { r.engine.OnBytesReceived(Bytes{AckByte}); });
                return true;
            }
            if (r.engine.Checking() == CommEngine::Check::Pass && name[0] == 'R') ++*passReads;
            if (c.stop == Stop::None || *passReads <= c.readsBefore) return false;
            if (c.stop == Stop::PortLost && *passReads == c.readsBefore + 1)
                r.loop.After(1, [&r] { r.port.Connected()->OnPortLost(); });
            return true;  // silent from here
        });
        ASSERT_TRUE(rig.engine.StartWrite());
        ASSERT_TRUE(rig.Finish());
        EXPECT_TRUE(rig.progress.checking);
        ASSERT_EQ(rig.messages.Keys(), c.keys);
        const int blocks = static_cast<int>(ReadsOfEveryBlock(rig.d).size());
        const int unread = c.stop == Stop::None ? 0 : blocks - 1 - c.readsBefore;
        std::string line;
        if (unread > 0) line = std::to_string(unread) + " " + kUnreadBlocksText[1] + "\n";
        if (c.different > 0) line += std::to_string(c.different) + " " + kDifferentBlocksText[1] + "\n";
        EXPECT_EQ(rig.messages.posted.back().AddedLine, line + kPartlyWrittenText[1]);
        // The blocks not read back were on the radio all along.
        EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), c.staysDifferent ? 0x0120 : -1);
    }
}

// The factory entry word, its test-data blocks and programming mode
// again: a factory write in test mode with a test-data block the user
// entered.
void SetUpFactoryWrite(EngineRig& rig) {
    rig.d.FactoryTestMode = true;
    rig.d.TestDataOrigin = AppData::TestDataSource::Entry;
    for (int i = 0; i < 32; ++i) rig.d.TestDataBuf[i] = static_cast<Byte>(0xA0 + i);
}

// A test-data block refused once is in doubt; it can be written in the
// factory entry only, so the pass before END reads it back with the image
// blocks, and nothing below 0x0100 is written outside the entry.
TEST(EngineProof, TestDataBlockInDoubtIsReadBackWithThePass) {
    sim::SimOptions o;
    o.ResendAt = 1;  // W0000 gets one 0x0A
    o.ResendTimes = 1;
    EngineRig rig(o);
    SetUpFactoryWrite(rig);
    rig.radio.FillPattern(8);
    ASSERT_TRUE(rig.engine.StartWrite());
    ASSERT_TRUE(rig.Finish());
    ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
    const auto t = After(Trace(rig.port), LastWrite(rig.d));
    std::vector<std::string> expected{"R0000", "R0010"};
    const auto image = ReadsOfEveryBlock(rig.d);
    expected.insert(expected.end(), image.begin(), image.end());
    EXPECT_EQ(Reads(t), expected);
    EXPECT_TRUE(rig.radio.Violations().empty());
    EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
}

// The radio does not take W0000 the first time though it is acknowledged;
// the pass finds it different, and on Retry the factory part writes the
// test-data blocks again before the pass goes on: the progress dialog
// leaves "checking" while they are written, and says it again for the pass.
TEST(EngineProof, TestDataWrittenAgainLeavesTheCheckingPrompt) {
    EngineRig rig;
    SetUpFactoryWrite(rig);
    rig.radio.FillPattern(8);
    auto& r = rig;
    rig.port.swallow = StrayAtFinalRead(rig, test::SwallowFirst("W0000", 1, [&r] {
                                            r.loop.After(30, [&r] { r.engine.OnBytesReceived(Bytes{AckByte}); });
                                        }));
    rig.questions.retryAnswers = {true};
    ASSERT_TRUE(rig.engine.StartWrite());
    ASSERT_TRUE(rig.Finish());
    ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
    EXPECT_EQ(rig.questions.retryAsked, 1);
    EXPECT_EQ(rig.progress.checkingSeen, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(CountOf(Trace(rig.port), "W0000"), 2);
    EXPECT_TRUE(std::equal(rig.d.TestDataBuf.begin(), rig.d.TestDataBuf.begin() + 32, rig.radio.Memory.begin()));
    EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
}

}  // namespace
}  // namespace rp
