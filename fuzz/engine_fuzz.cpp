// libFuzzer target over the transfer engine's handling of what comes back
// from the line: a script of line faults (a frame or a reply lost, a reply
// late, corrupted, doubled, early or after junk, a stray byte after a reply
// or anywhere, END's reply late or refused, a stray after END's reply, every
// later reply late by up to the whole reply wait, frame by frame),
// timer ticks, a lost port, answers to the questions and the quiet stop,
// against the simulated radio on a fake line (paced at 9600 baud, or one
// that carries bytes at once) and a fake clock, over memory that may hold
// the head of a reply near a block's end.
//
// Checks, after every step: while a transfer runs, a timer or a question is
// open; at most one end is reported. At the end: exactly one end per
// transfer; a success has every block the radio holds (a write, test-data
// blocks included) or read (a read); a failed read leaves the data as it
// was. A write reported OK has every block it wrote equal in the radio,
// exempt only where no engine could tell: on a paced line and a write that
// met no time-out, question or refusal, bytes the radio did not send as its
// one reply to a frame (stray, doubled, early or the script's own) together
// with a frame or a reply lost, where such a byte may stand in for the lost
// reply exactly (on a line whose timing proves nothing, or after a
// time-out, question or refusal, the write reads every block back, so there
// is no exemption); or
// the script's own bytes holding a whole data frame with a good checksum (a
// forged read-back).
//
// Input: byte 0 the transfer (bits 0-1: read, write, information read),
// factory test mode (bit 2), a radio password (bit 3), a 0x0A for every
// seventh write frame (bit 4), what follows the script (bits 5 and 6
// both set: the transfer runs to its end on a clean line, every question
// cancelled; otherwise the port is lost, which keeps three runs in four
// short), and the operation set (bit 7: twenty operations, and faults for
// one frame add up; else the first eleven, the last fault set wins); then
// pairs of bytes, an operation and its argument (operation 10 takes bytes
// that follow as received bytes, operation 17 bytes that follow as memory).
// Operations 17 (memory) and 18 (the kind of line) act before the transfer
// starts, wherever they stand.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "link/codec.h"
#include "link/engine.h"
#include "link/image.h"
#include "link/linkfakes.h"
#include "link/skiplist.h"
#include "tools/simradio.h"

namespace {

using namespace rp;

void CheckAt(bool ok, int line) {
    if (ok) return;
    std::fprintf(stderr, "engine_fuzz: check at line %d failed\n", line);
    std::abort();
}
#define Check(ok) CheckAt((ok), __LINE__)

// The serial line to the simulated radio, 9600 baud both ways, with one
// fault for the next frame written.
class FaultyLine : public Transport {
public:
    // Faults for the next frame written; -1: off.
    struct Faults {
        bool dropFrame = false, dropReply = false, early = false;
        int delay = -1;        // ms late
        int corrupt = -1;      // which bit of which byte flips
        int stray = -1;        // a byte 1 ms after the reply
        int doubled = -1;      // the reply again, this many ms after it
        int junk = -1;         // 1 to 4 bytes before the reply
        int strayAt = -1;      // a lone 06 or 0A, this many ms after the frame went out
    };
    // Faults of every END (its reply late, or 0x0A instead of 06), and a
    // lone byte after the next END's reply.
    struct EndFaults {
        int delay = 0;
        bool refused = false;
        int strayAfter = -1;  // bit 0: 0x0A, else 06; the rest: ms / 3
    };

    FaultyLine(test::FakeLoop& l, sim::SimRadio& r) : loop_(l), radio_(r) {}

    Faults next;
    EndFaults end;
    // The radio's own time for every later frame, by the frame's number
    // modulo 4: 0 to 300 ms, the whole reply wait.
    std::array<int, 4> frameDelay{};
    // Bytes cross at once: the port reports no byte time (noByteTime) or
    // 9600 baud all the same.
    bool atOnce = false, noByteTime = false;
    // Something reached the line that was not the radio's one reply to a
    // frame (a stray, doubled or early byte), and a frame or a reply was lost.
    bool extraBytes = false, lost = false;

    OpenResult Open(const PortSettings&) override {
        open_ = true;
        return OpenResult::Ok;
    }
    void Close() override {
        open_ = false;
        for (Bytes& b : pending_) b.clear();  // what was on its way is gone with the port
    }
    bool IsOpen() const override { return open_; }
    void ClearInput() override {}
    Bytes TakeInput() override { return {}; }
    double ByteTimeMs() const override { return noByteTime ? 0 : sim::SimRadio::WireMs(1); }
    bool Write(ByteView b) override {
        if (!open_) return false;
        const Faults f = next;
        next = Faults{};
        const double sent = loop_.now;
        const int frameLate = frameDelay[frames_++ % frameDelay.size()];
        const double at = std::max(loop_.now, outFree_) + Wire(b.size());
        outFree_ = at;
        if (f.strayAt >= 0) {
            extraBytes = true;
            Deliver(sent + (f.strayAt >> 1) * 3, Bytes{static_cast<Byte>(f.strayAt & 1 ? 0x0A : 0x06)});
        }
        if (f.dropFrame) {
            lost = true;
            return true;
        }
        const bool isEnd = Bytes(b.begin(), b.end()) == BuildEndCommand();
        auto replies = isEnd && end.refused ? std::vector<sim::SimReply>{sim::SimReply{Bytes{ResendByte}}}
                                            : radio_.Receive(b.data(), b.size());
        double lastDue = at;
        for (std::size_t i = 0; i < replies.size(); ++i) {
            Bytes bytes = std::move(replies[i].bytes);
            double late = replies[i].delayMs + frameLate;
            if (i == 0) {
                if (f.dropReply) {
                    lost = true;
                    continue;
                }
                if (f.delay >= 0) late += f.delay;
                if (isEnd) late += end.delay;
                // One flipped bit in a reply of several bytes; a lone 06 or
                // 0A carries no check, and a changed one is no line fault
                // the link could notice.
                if (f.corrupt >= 0 && bytes.size() > 1)
                    bytes[static_cast<std::size_t>(f.corrupt) % bytes.size()] ^=
                        static_cast<Byte>(1u << (f.corrupt % 8));
                if (f.early) {
                    // A copy as the frame goes out, long before it could
                    // have crossed; the reply itself follows as usual.
                    extraBytes = true;
                    Deliver(sent, bytes);
                }
                if (f.junk >= 0) {
                    Bytes junk;
                    for (int k = 0; k <= f.junk % 4; ++k) junk.push_back(static_cast<Byte>(f.junk * 37 + k * 101));
                    bytes.insert(bytes.begin(), junk.begin(), junk.end());
                }
            }
            const double due = std::max(at + 1 + late, inFree_) + Wire(bytes.size());
            inFree_ = due;
            lastDue = due;
            if (i == 0 && f.doubled >= 0) {
                extraBytes = true;
                const double again = due + f.doubled + Wire(bytes.size());
                Deliver(again, bytes);
                inFree_ = std::max(inFree_, again);
            }
            Deliver(due, std::move(bytes));
        }
        if (f.stray >= 0 && !replies.empty()) {
            // One byte on its own, 1 ms after the reply.
            extraBytes = true;
            const double due = lastDue + 1 + Wire(1);
            inFree_ = std::max(inFree_, due);
            Deliver(due, Bytes{static_cast<Byte>(f.stray)});
        }
        if (isEnd && end.strayAfter >= 0) {
            extraBytes = true;
            Deliver(lastDue + (end.strayAfter >> 1) * 3 + Wire(1), Bytes{static_cast<Byte>(end.strayAfter & 1 ? 0x0A : 0x06)});
            end.strayAfter = -1;
        }
        return true;
    }

private:
    double Wire(std::size_t bytes) const { return atOnce ? 0 : sim::SimRadio::WireMs(bytes); }
    void Deliver(double due, Bytes bytes) {
        const std::size_t slot = pending_.size();
        pending_.push_back(std::move(bytes));
        loop_.At(due, [this, slot] {
            const Bytes& b = pending_[slot];
            if (!b.empty() && Connected()) Connected()->OnBytesReceived(b);
        });
    }

    test::FakeLoop& loop_;
    sim::SimRadio& radio_;
    bool open_ = false;
    std::deque<Bytes> pending_;  // replies on their way, by delivery slot
    double outFree_ = 0, inFree_ = 0;
    std::size_t frames_ = 0;
};

// Questions left open until the script answers them.
class HeldQuestions : public QuestionPort {
public:
    enum class Kind { None, Retry, PassWord } open = Kind::None;
    int asked = 0;
    void AskRetry() override {
        open = Kind::Retry;
        ++asked;
    }
    void AskPassWord(const std::string&) override {
        open = Kind::PassWord;
        ++asked;
    }
    void CloseQuestion() override { open = Kind::None; }
    void Answer(bool yes, const std::string& passWord) {
        const Kind k = open;
        open = Kind::None;
        if (k == Kind::Retry) Connected()->OnRetryAnswer(yes);
        if (k == Kind::PassWord) Connected()->OnPassWordAnswer(yes, passWord);
    }
};

bool InSkipRange(const AppData& d, long a) { return SkipUnusedAddress(d, a) != a; }

// A whole data frame with a good checksum among bytes: a reply the script
// forged.
bool HoldsDataFrame(ByteView b) {
    for (std::size_t k = 0; k + kDataFrameLen <= b.size(); ++k) {
        const ByteView w = b.subspan(k, kDataFrameLen);
        if (w[0] == 'W' && w[3] == kBlockSize && w[kDataFrameLen - 1] == AckByte && IsCheckSumOK(w, 1))
            return true;
    }
    return false;
}

// One operation of the script: its number, its argument and the input bytes
// it takes with it.
struct Op {
    int op;
    int arg;
    ByteView bytes;
};

std::vector<Op> ParseScript(const std::uint8_t* data, std::size_t size, bool extended) {
    std::vector<Op> ops;
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        Op o{extended ? data[i] % 20 : data[i] % 11, data[i + 1], {}};
        const std::size_t left = size - (i + 2);
        std::size_t n = 0;
        if (o.op == 10) n = std::min<std::size_t>(static_cast<std::size_t>(o.arg % 32), left);
        if (o.op == 17 && left > 0) n = std::min<std::size_t>(1 + (data[i + 2] & 15), left);
        o.bytes = ByteView(data + i + 2, n);
        i += n;
        ops.push_back(o);
    }
    return ops;
}

// Operation 17, memory near a block's end: the block is 1 + arg * 4 plus
// bits 4-5 of the first byte taken (kept below the last so that the next
// block is in the image); the bytes after it are written from the block's
// last four bytes on; bit 6 writes there the head of a reply for the next
// block, bit 7 completes that reply in the next block (its checksum and 06).
void ChooseMemory(std::span<Byte> memory, int arg, ByteView bytes) {
    if (bytes.empty()) return;
    const Byte how = bytes[0];
    const int at = std::min(1 + arg * 4 + ((how >> 4) & 3), (addr::LastBlock >> 4) - 1) * kBlockSize;
    for (std::size_t k = 1; k < bytes.size(); ++k) memory[static_cast<std::size_t>(at + 11) + k] = bytes[k];
    if (how & 0x40) test::WriteReplyHead(memory, at);
    if (how & 0x80) test::CompleteFalseReply(memory, at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t head = data[0];
    const long mode = CommModeRead + (head & 3) % 3;
    const std::string radioPassWord = (head & 8) ? "12" : "";

    // Built once: the program's state before a transfer, and the texts.
    static test::FixedTexts texts = [] {
        test::FixedTexts t;
        test::FillCommTexts(t);
        return t;
    }();
    static const AppData base = [] {
        AppData b;
        InitMessageTexts(b);
        b.Ui.Texts = &texts;
        b.LanguageIndex = 1;
        b.NoEcho = true;
        b.CurModel = "KEVRA8R";
        b.ComDevice = "/dev/fuzz";
        // Unused code lists, as in a new data set: a write sends the fixed
        // areas only, which keeps a whole write short.
        for (auto& e : b.WorkData.Tone2Data().Encodes) e.Empty = 1;
        for (auto& c : b.WorkData.Tone5Data().Codes) c.Empty = 1;
        return b;
    }();

    sim::SimOptions o;
    o.PassWord = radioPassWord;
    o.ResendEvery = (head & 16) ? 7 : 0;
    sim::SimRadio radio(o);
    radio.LogEnabled = false;
    for (long a = 0; a < 0x0100; ++a) radio.Memory[static_cast<std::size_t>(a)] = static_cast<Byte>(a * 7 + 3);
    radio.SetPassWord(radioPassWord);

    test::FakeLoop loop;
    test::FakeTimer timer(loop);
    FaultyLine line(loop, radio);
    test::RecordingMessages messages;
    HeldQuestions questions;
    test::RecordingEvents events;
    static AppData d;  // reused: a fresh copy of base for every input
    d = base;
    d.FactoryTestMode = head & 4;
    if (d.FactoryTestMode) d.TestDataOrigin = AppData::TestDataSource::Entry;
    CommEngine engine(d, CommPorts{line, timer, messages, questions, nullptr, &events});

    const bool extended = head & 0x80;
    const std::vector<Op> script = ParseScript(data, size, extended);
    for (const Op& op : script) {
        if (op.op == 17) ChooseMemory(radio.Memory, op.arg, op.bytes);
        if (op.op == 18) {
            line.atOnce = true;
            line.noByteTime = op.arg & 1;
        }
    }
    const bool started = mode == CommModeRead    ? engine.StartRead()
                         : mode == CommModeWrite ? engine.StartWrite()
                                                 : engine.StartInformationRead();
    Check(started);
    if (mode == CommModeWrite)  // the image the write sends holds the same memory bytes
        for (const Op& op : script)
            if (op.op == 17) ChooseMemory(d.CommData, op.arg, op.bytes);

    auto invariants = [&] {
        Check(events.ended.size() <= 1);
        if (engine.Busy()) Check(engine.WaitTimerOn() || engine.QuestionOpen());
        Check(engine.QuestionOpen() == (questions.open != HeldQuestions::Kind::None));
        if (!engine.Busy()) Check(events.ended.size() == 1);
    };

    bool injected = false;    // bytes of the script's own arrived
    bool forgedData = false;  //   holding a whole data frame
    auto fault = [&](auto set) {
        if (!extended) line.next = FaultyLine::Faults{};  // the last fault set wins
        set(line.next);
    };
    for (const Op& op : script) {
        if (!engine.Busy()) break;
        const int arg = op.arg;
        switch (op.op) {
            case 0: loop.RunFor(1 + arg * 2); break;
            case 1: fault([](auto& f) { f.dropFrame = true; }); break;
            case 2: fault([](auto& f) { f.dropReply = true; }); break;
            case 3:  // late: up to 400 ms after the frame, past its reply wait
                fault([&](auto& f) { f.delay = arg * 400 / 255; });
                break;
            case 4: fault([&](auto& f) { f.corrupt = arg; }); break;
            case 5: fault([&](auto& f) { f.stray = arg; }); break;
            case 6: engine.OnPortLost(); break;
            case 7: questions.Answer(arg & 1, (arg & 2) ? radioPassWord : "9"); break;
            case 8:  // a stale tick: one from a timer stopped as it fired
                if (!engine.WaitTimerOn()) engine.OnReplyTimeout();
                break;
            case 9: engine.StopInformationRead(); break;
            case 10:  // the next arg % 32 bytes of the input arrive now, as received
                engine.OnBytesReceived(op.bytes);
                injected = injected || !op.bytes.empty();
                forgedData = forgedData || HoldsDataFrame(op.bytes);
                break;
            case 11: fault([&](auto& f) { f.doubled = arg * 2; }); break;  // the reply again, up to 510 ms later
            case 12: fault([](auto& f) { f.early = true; }); break;
            case 13: fault([&](auto& f) { f.junk = arg; }); break;
            case 14: fault([&](auto& f) { f.strayAt = arg; }); break;  // up to 381 ms after the frame
            case 15:  // every END's reply up to 508 ms late, or refused
                line.end.delay = (arg >> 1) * 4;
                line.end.refused = arg & 1;
                break;
            case 16: line.end.strayAfter = arg; break;  // a lone byte up to 381 ms after the next END's reply
            case 19:  // every later frame's reply 0, 100, 200 or 300 ms late, by two bits of arg each
                for (std::size_t k = 0; k < line.frameDelay.size(); ++k)
                    line.frameDelay[k] = ((arg >> (2 * k)) & 3) * 100;
                break;
            default: break;  // 17 and 18 acted before the transfer
        }
        invariants();
    }
    const bool toTheEnd = (head & 0x60) == 0x60;
    if (!toTheEnd && engine.Busy()) {
        engine.OnPortLost();
        invariants();
    }
    // The rest of the transfer on a clean line; every question cancelled.
    for (int k = 0; k < 4000 && engine.Busy(); ++k) {  // up to 1000 s: replies may each come 300 ms late
        if (questions.open != HeldQuestions::Kind::None) questions.Answer(false, "");
        loop.RunFor(250);
        invariants();
    }
    Check(!engine.Busy());
    Check(events.ended.size() == 1);
    const TransferEnd& end = events.ended[0];
    Check(end.Mode == mode && end.Ok == (end.Reason == EndReason::Success));
    if (end.Ok) {
        // What no engine can tell from the radio's own replies: on a paced
        // line that looked clean to the end (no time-out, no question, no
        // refusal), a byte the radio did not send as a reply standing in for
        // a lost one. Where timing proves nothing, or once the write has
        // left the clean path, it reads every block back: no exemption.
        const bool readsBack = line.ByteTimeMs() == 0 || engine.LineUnpaced();
        const bool lookedClean =
            timer.fired.empty() && questions.asked == 0 && o.ResendEvery == 0 && !line.end.refused;
        if (forgedData || (!readsBack && lookedClean && (injected || line.extraBytes) && line.lost)) return 0;
        if (mode != CommModeWrite && injected) return 0;  // a reply of the script's may have passed for the radio's
        // Every block of the transfer that the skip list keeps: the radio's
        // bytes and the image's agree.
        if (mode == CommModeWrite && d.FactoryTestMode)
            Check(std::equal(radio.Memory.begin(), radio.Memory.begin() + 32, d.TestDataBuf.begin()));
        const long first = mode == CommModeWrite ? addr::WriteFirstBlock : addr::ReadFirstBlock;
        const long last = mode == CommModeInfo ? addr::InfoLastBlock : addr::LastBlock;
        for (long a = first; a <= last; a += kBlockSize)
            if (!InSkipRange(d, a))
                Check(std::equal(radio.Memory.begin() + a, radio.Memory.begin() + a + kBlockSize,
                                 d.CommData.begin() + a));
    } else if (mode != CommModeWrite) {
        // The channel list holds nothing before (FreDataCount 0), so the
        // record and its count say whether a channel came in.
        Check(d.WorkData == base.WorkData && d.EmgData == base.EmgData && d.CurModel == base.CurModel &&
              d.DataFilePath == base.DataFilePath && d.IsUntitled == base.IsUntitled);
    }
    return 0;
}
