// A write proves its blocks: a clean write reads nothing back, a block
// acknowledged while another reply may still come is read back at once,
// bytes that cannot be placed make the write read back every block before
// END, and a block that stays different fails the write.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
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

// The last block the write sends, as its frame's name.
std::string LastWrite(const AppData& d) { return "W" + ReadsOfEveryBlock(d).back().substr(1); }

// The transfer's frames with the write frames taken out.
std::vector<std::string> Reads(const std::vector<std::string>& t) {
    std::vector<std::string> r;
    std::copy_if(t.begin(), t.end(), std::back_inserter(r), [](const std::string& f) { return f[0] == 'R'; });
    return r;
}

// A clean write on a paced line reads nothing back. Where timing proves
// nothing (no byte time, or replies faster than the wire), a shifted
// acknowledgement would leave no trace: every block is read back before END.
TEST(EngineProof, CleanWriteReadsBackOnlyWhereTimingProvesNothing) {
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
        EXPECT_EQ(Reads(After(t, "R0040")), c.paced ? std::vector<std::string>{} : ReadsOfEveryBlock(rig.d));
        EXPECT_EQ(CountOf(t, "END"), 1);
        EXPECT_EQ(rig.progress.checking, !c.paced);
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
    EXPECT_TRUE(Reads(After(t, "W0130")).empty());  // the count is settled: the rest is clean
}

// Stray bytes on a paced line fit no reply: they could have passed for an
// acknowledgement, so before END the write reads back every block it wrote,
// the progress dialog saying so.
TEST(EngineProof, UnplacedBytesReadEveryBlockBackBeforeEnd) {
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
    ASSERT_TRUE(rig.Finish());
    ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
    const auto t = Trace(rig.port);
    const std::vector<std::string> pass(t.begin() + static_cast<long>(passFrom), t.end() - 1);
    EXPECT_EQ(Reads(pass), ReadsOfEveryBlock(rig.d));
    EXPECT_EQ(t.back(), "END");
    EXPECT_EQ(rig.progress.values.back(), 100);
    EXPECT_TRUE(rig.timer.fired.empty());
    EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
}

// A refusal of the last block that arrives while END waits (its 0x0A
// before END's 06) may mean an acknowledgement was taken for the wrong
// frame: the write goes back into programming mode and reads every block
// back before it ends.
TEST(EngineProof, BytesWhileEndWaitsSendTheWriteBackForItsPass) {
    EngineRig rig;
    rig.port.paced = true;
    rig.radio.FillPattern(5);
    auto& r = rig;
    auto once = std::make_shared<bool>(false);
    rig.port.swallow = [&r, once](const Bytes& f) {
        if (TraceName(f) != "END" || *once) return false;
        *once = true;
        r.radio.ProgramMode = false;
        r.loop.After(2, [&r] { r.engine.OnBytesReceived(Bytes{ResendByte, AckByte}); });
        return true;
    };
    ASSERT_TRUE(rig.engine.StartWrite());
    ASSERT_TRUE(rig.Finish());
    ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
    const auto t = After(Trace(rig.port), "END");
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 3), (std::vector<std::string>{"P", "I", "R0040"}));
    EXPECT_EQ(Reads(std::vector<std::string>(t.begin() + 3, t.end())), ReadsOfEveryBlock(rig.d));
    EXPECT_EQ(t.back(), "END");
}

// The radio never takes W0120, though the line acknowledges every copy. With
// "06 06" the block is read back at once; with a lone 06 the pass before
// END reads it back (a 0x0A came while END waited). Either way it is written
// and read back again three times, then the write asks: Cancel fails it and
// says one block is unconfirmed; Retry enters programming mode again and
// tries the block again.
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
        rig.port.paced = c.inThePass;  // unpaced, every block is read back before END
        rig.radio.FillPattern(21);
        auto& r = rig;
        const Bytes answer = c.inThePass ? Bytes{AckByte} : Bytes{AckByte, AckByte};
        auto endOnce = std::make_shared<bool>(false);
        rig.port.swallow = [&r, answer, endOnce, &c](const Bytes& f) {
            if (c.inThePass && TraceName(f) == "END" && !*endOnce) {
                *endOnce = true;
                r.radio.ProgramMode = false;
                r.loop.After(2, [&r] { r.engine.OnBytesReceived(Bytes{ResendByte, AckByte}); });
                return true;
            }
            if (TraceName(f) != "W0120") return false;
            r.loop.After(30, [&r, answer] { r.engine.OnBytesReceived(answer); });
            return true;
        };
        rig.questions.retryAnswers = {c.retryFirst, false};
        ASSERT_TRUE(rig.engine.StartWrite());
        ASSERT_TRUE(rig.Finish());
        ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteFailed});
        EXPECT_EQ(rig.messages.posted[0].AddedLine, "1 " + kDifferentBlocksText[1] + "\n" + kPartlyWrittenText[1]);
        const int rounds = c.retryFirst ? 2 : 1;
        EXPECT_EQ(rig.questions.retryAsked, rounds);
        const auto t = Trace(rig.port);
        EXPECT_EQ(CountOf(t, "R0120"), rounds * 4);
        EXPECT_EQ(CountOf(t, "W0120"), 1 + rounds * 3 + (c.retryFirst && !c.inThePass ? 1 : 0));
        EXPECT_EQ(CountOf(t, "P"), rounds + (c.inThePass ? 1 : 0));
    }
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

// Whether anything in or after an END's wait left the clean path: bytes
// besides END's one 06 (the first byte after END), bytes that came after
// the port was closed, or an END that got nothing at all.
bool LeftTheCleanEnd(const test::SimTransport& port) {
    const auto t = Trace(port);
    std::vector<int> after(t.size() + 1, 0);  // arrivals the engine got, by frames written before them
    bool left = false;
    for (const auto& a : port.arrivals) {
        if (!a.taken) left = true;
        if (!a.taken || a.framesBefore == 0 || t[a.framesBefore - 1] != "END") continue;
        if (++after[a.framesBefore] > 1 || a.bytes != Bytes{AckByte}) left = true;
    }
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == "END" && after[i + 1] == 0) left = true;
    return left;
}

// Strays after chosen frames, a refused or lost write frame and a late END,
// on a paced line and on one whose timing proves nothing. A stray that takes
// a reply's place shifts every later 06 onto the frame before; the byte too
// many then comes in or after END's wait. Each row ends with every block in
// the radio, and anything in or after END's wait sends the write back to
// read every block after its last write. (A stray cancelled by a lost frame
// on a paced line leaves no trace at all: no row.)
TEST(EngineProof, NothingAfterTheLastAcknowledgementIsPassedOver) {
    constexpr int kEnd = -1;  // the frame number of END on the clean path
    struct Row {
        const char* name;
        double latencyMs;
        bool paced;
        std::map<int, double> strays;  // a lone 06 this long after the reply to the n-th frame
        std::string refused, lost;     // a write frame refused or lost once; "last": the last block's
        double endDelayMs;
        bool backAfterEnd;  // the write goes back into programming mode after an END
    } rows[] = {
        {"Probe", 220, true, {{340, 100}}, "last", "", 400, true},
        {"ProbeUnpaced", 220, false, {{340, 100}}, "last", "", 400, false},
        {"TwoStrays", 220, true, {{340, 100}, {400, 100}}, "last", "", 0, true},
        {"TwoStraysUnpaced", 220, false, {{340, 100}, {400, 100}}, "last", "", 0, false},
        {"StrayLastBlockTaken", 220, true, {{340, 100}}, "", "", 0, true},
        {"StrayAfterEndsReply", 20, true, {{kEnd, 5}}, "", "", 0, true},
        {"EndLate", 20, true, {}, "", "", 400, true},
        {"StrayThenRefusal", 20, true, {{200, 30}}, "W0400", "", 0, false},
        {"LostFrame", 20, true, {}, "", "W0300", 0, false},
        {"StrayThenLostFrameUnpaced", 20, false, {{200, 30}}, "", "W0400", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineRig rig;
        rig.radio.FillPattern(17);
        rig.port.paced = row.paced;
        rig.port.latencyMs = row.latencyMs;
        rig.port.logArrivals = true;
        ASSERT_TRUE(rig.engine.StartWrite());
        const std::string last = LastWrite(rig.d);
        auto once = std::make_shared<bool>(false);
        const std::string refused = row.refused == "last" ? last : row.refused;
        rig.port.refuse = [refused, once](const Bytes& f) { return TraceName(f) == refused && !std::exchange(*once, true); };
        if (!row.lost.empty()) rig.port.swallow = test::SwallowFirst(row.lost, 1);
        const int endFrame = 3 + static_cast<int>(ReadsOfEveryBlock(rig.d).size()) + 1;
        for (const auto& [frame, delay] : row.strays) rig.port.strayAfter[frame == kEnd ? endFrame : frame] = delay;
        const double endDelay = row.endDelayMs;
        rig.port.replyDelay = [endDelay](const Bytes& f, int) { return TraceName(f) == "END" ? endDelay : 0.0; };
        ASSERT_TRUE(rig.Finish(3600000));
        rig.loop.RunFor(2000);  // whatever the line still had to say
        ASSERT_EQ(rig.messages.Keys(), std::vector<CommMsg>{CommMsg::WriteOK});
        EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), -1);
        const auto t = Trace(rig.port);
        EXPECT_EQ(CountOf(After(t, "END"), "P") > 0, row.backAfterEnd);
        if (LeftTheCleanEnd(rig.port)) EXPECT_TRUE(EveryBlockReadBackAfterItsLastWrite(rig.d, t));
    }
}

// The counts of text 2007: each only when not 0, the unread first, the
// number before the text (a space in English only).
TEST(EngineProof, UnconfirmedLineInBothLanguages) {
    struct Case {
        int language;
        UnconfirmedBlocks blocks;
        std::string line;
    } cases[] = {
        {1, {0, 0}, ""},
        {1, {3, 0}, "3 " + kUnreadBlocksText[1]},
        {1, {0, 2}, "2 " + kDifferentBlocksText[1]},
        {1, {800, 1}, "800 " + kUnreadBlocksText[1] + "\n1 " + kDifferentBlocksText[1]},
        {2, {800, 1}, "800" + kUnreadBlocksText[2] + "\n1" + kDifferentBlocksText[2]},
    };
    for (const Case& c : cases) {
        AppData d;
        d.LanguageIndex = c.language;
        EXPECT_EQ(UnconfirmedLine(d, c.blocks), c.line);
    }
}

// A check pass that cannot finish says what it knows: blocks it never read
// back (the radio fell silent, the port was lost) are unread, not
// different; a block that stays different after its rounds is different.
// The pass is set off by a 0x0A while END waits; W0120 "stays different"
// when the radio never takes it though the line acknowledges every copy.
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
        auto endSeen = std::make_shared<bool>(false);
        auto passReads = std::make_shared<int>(0);
        rig.port.swallow = [&r, &c, endSeen, passReads](const Bytes& f) {
            const std::string name = TraceName(f);
            if (name == "END" && !*endSeen) {
                *endSeen = true;
                r.radio.ProgramMode = false;
                r.loop.After(2, [&r] { r.engine.OnBytesReceived(Bytes{ResendByte, AckByte}); });
                return true;
            }
            if (c.staysDifferent && name == "W0120") {
                r.loop.After(30, [&r] { r.engine.OnBytesReceived(Bytes{AckByte}); });
                return true;
            }
            if (*endSeen && name[0] == 'R' && name >= "R0100") ++*passReads;
            if (c.stop == Stop::None || *passReads <= c.readsBefore) return false;
            if (c.stop == Stop::PortLost && *passReads == c.readsBefore + 1)
                r.loop.After(1, [&r] { r.port.Connected()->OnPortLost(); });
            return true;  // silent from here
        };
        ASSERT_TRUE(rig.engine.StartWrite());
        ASSERT_TRUE(rig.Finish());
        EXPECT_TRUE(rig.progress.checking);
        ASSERT_EQ(rig.messages.Keys(), c.keys);
        const int unread = c.stop == Stop::None ? 0 : static_cast<int>(ReadsOfEveryBlock(rig.d).size()) - c.readsBefore;
        std::string line;
        if (unread > 0) line = std::to_string(unread) + " " + kUnreadBlocksText[1] + "\n";
        if (c.different > 0) line += std::to_string(c.different) + " " + kDifferentBlocksText[1] + "\n";
        EXPECT_EQ(rig.messages.posted.back().AddedLine, line + kPartlyWrittenText[1]);
        // The blocks not read back were on the radio all along.
        EXPECT_EQ(FirstBlockNotInRadio(rig.d, rig.radio), c.staysDifferent ? 0x0120 : -1);
    }
}

// A test-data block refused once is in doubt; it can be written in the
// factory entry only, so the pass before END reads it back with the image
// blocks, and nothing below 0x0100 is written outside the entry.
TEST(EngineProof, TestDataBlockInDoubtIsReadBackWithThePass) {
    sim::SimOptions o;
    o.ResendAt = 1;  // W0000 gets one 0x0A
    o.ResendTimes = 1;
    EngineRig rig(o);
    rig.d.FactoryTestMode = true;
    rig.d.TestDataOrigin = AppData::TestDataSource::Entry;
    for (int i = 0; i < 32; ++i) rig.d.TestDataBuf[i] = static_cast<Byte>(0xA0 + i);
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

}  // namespace
}  // namespace rp
