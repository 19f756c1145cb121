// The minimal blocking client the paced benches measure the program against,
// as a process of its own: plain poll, read and write on a line of its own,
// no Qt, no engine, no retries (the line is clean). It sends the frames the
// engine sends for a clean read or write to a simulated radio of its own,
// paced at 9600 baud 8N1 both ways.
//
//   paced_client read|write
//
// Prepares its data and opens its radio, says "ready", waits for one byte on
// its standard input (the bench's start), runs, and prints
// "result <ok 0|1> <ms> <bytes> <frames> <blocks> <turnaround ms...>".
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>

#include "bench/pacedpair.h"
#include "link/codec.h"
#include "link/image.h"
#include "link/linkfakes.h"
#include "link/skiplist.h"

namespace {

// One frame out, its reply in: blocking in poll.
class BlockingClient {
public:
    explicit BlockingClient(const std::string& device) {
        fd_ = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t{};
        if (fd_ >= 0 && tcgetattr(fd_, &t) == 0) {
            cfmakeraw(&t);
            cfsetispeed(&t, B9600);
            cfsetospeed(&t, B9600);
            tcsetattr(fd_, TCSANOW, &t);
        }
    }
    ~BlockingClient() {
        if (fd_ >= 0) close(fd_);
    }
    BlockingClient(const BlockingClient&) = delete;
    BlockingClient& operator=(const BlockingClient&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    bool Exchange(const rp::Bytes& frame, std::size_t replyLen, rp::Bytes& reply) {
        std::size_t done = 0;
        while (done < frame.size()) {
            const ssize_t w = write(fd_, frame.data() + done, frame.size() - done);
            if (w > 0) {
                done += static_cast<std::size_t>(w);
            } else if (w < 0 && (errno == EAGAIN || errno == EINTR)) {
                pollfd p{fd_, POLLOUT, 0};
                if (poll(&p, 1, kTimeoutMs) <= 0) return false;
            } else {
                return false;
            }
        }
        reply.assign(replyLen, 0);
        std::size_t got = 0;
        while (got < replyLen) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, kTimeoutMs) <= 0) return false;
            const ssize_t r = read(fd_, reply.data() + got, replyLen - got);
            if (r > 0)
                got += static_cast<std::size_t>(r);
            else if (r == 0 || (errno != EAGAIN && errno != EINTR))
                return false;
        }
        return true;
    }

private:
    static constexpr int kTimeoutMs = 2000;
    int fd_ = -1;
};

// The frames the engine sends for a clean read or write, in its order: the
// entry, the identity, the password block, the image blocks (skipping what
// the engine skips), for a write its last block read back, END.
bool ClientTransfer(BlockingClient& c, rp::AppData& d, bool read) {
    rp::Bytes r;
    if (!c.Exchange(rp::BuildProgramCommand(), rp::kProgramAckLen, r) || !rp::IsProgramAck(r)) return false;
    if (!c.Exchange(rp::BuildIdentRequest(), rp::kIdentReplyLen, r) || r[0] != 'I') return false;
    if (!c.Exchange(rp::BuildReadRequest(rp::kPassWordBlockAddress), rp::kDataFrameLen, r) ||
        !rp::IsReadBlockReply(r, rp::kPassWordBlockAddress))
        return false;
    if (read) {
        for (rp::Long a = rp::addr::ReadFirstBlock - rp::kBlockSize;;) {
            a += rp::kBlockSize;
            if (a == rp::addr::ReadSecondPhase) rp::PrepareReadProgress(d, 1);
            a = rp::SkipUnusedAddress(d, a);
            if (a > rp::addr::LastBlock) break;
            const int at = static_cast<int>(a);
            if (!c.Exchange(rp::BuildReadRequest(at), rp::kDataFrameLen, r) || !rp::IsReadBlockReply(r, at))
                return false;
            std::copy(r.begin() + 4, r.begin() + 4 + rp::kBlockSize, d.CommData.begin() + a);
        }
    } else {
        int last = -1;
        for (rp::Long a = rp::addr::WriteFirstBlock - rp::kBlockSize;;) {
            a = rp::SkipUnusedAddress(d, a + rp::kBlockSize);
            if (a > rp::addr::LastBlock) break;
            const rp::ByteView data(d.CommData.data() + a, rp::kBlockSize);
            if (!c.Exchange(rp::BuildWriteFrame(static_cast<int>(a), data), rp::kAckLen, r) || !rp::IsAckReply(r))
                return false;
            last = static_cast<int>(a);
        }
        // The last block read back, the write's last exchange before END.
        if (last >= 0 && (!c.Exchange(rp::BuildReadRequest(last), rp::kDataFrameLen, r) || !rp::IsReadBlockReply(r, last)))
            return false;
    }
    return c.Exchange(rp::BuildEndCommand(), rp::kAckLen, r) && rp::IsAckReply(r);
}

// The image and the skip list as the engine prepares them.
struct ClientData {
    rp::AppData d;
    rp::test::FixedTexts texts;
};

bool PrepareClient(ClientData& c, bool read) {
    rp::test::SetUpLinkData(c.d, c.texts);  // the preset data of the base model
    rp::ClearCommImage(c.d);
    if (read) {
        rp::PrepareReadProgress(c.d, 0);
        return true;
    }
    if (!rp::SetCommDataByAll(c.d)) return false;
    rp::PrepareWriteProgress(c.d);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "read" && mode != "write") {
        std::fputs("usage: paced_client read|write\n", stderr);
        return 2;
    }
    const bool read = mode == "read";
    auto data = std::make_unique<ClientData>();
    rp::sim::SimOptions o;
    o.Paced = true;
    rp::sim::PtyRadio pty(o);
    rp::bench::PrepareRadio(pty);
    if (!PrepareClient(*data, read) || !pty.Open()) {
        rp::bench::Line("failed");
        return 1;
    }
    pty.Start();
    rp::bench::Line("ready");
    char go = 0;
    if (::read(STDIN_FILENO, &go, 1) != 1) return 1;
    rp::bench::Outcome out;
    const auto start = std::chrono::steady_clock::now();
    {
        BlockingClient c(pty.SlavePath());
        out.ok = c.IsOpen() && ClientTransfer(c, data->d, read);
    }
    out.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    pty.Stop();
    rp::bench::Collect(pty, read, out);
    std::string line = "result " + std::string(out.ok ? "1 " : "0 ") + rp::bench::Num(out.ms) + " " +
                       std::to_string(out.bytes) + " " + std::to_string(out.frames) + " " +
                       std::to_string(out.blocks);
    for (const double t : out.turnarounds) line += " " + rp::bench::Num(t, 3);
    rp::bench::Line(line);
    return out.ok ? 0 : 1;
}
