#include "bench/pacedpair.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace rp::bench {

void PrepareRadio(sim::PtyRadio& pty) {
    pty.Radio().LogEnabled = false;
    pty.Radio().Memory.fill(0x00);
    pty.Radio().SetPassWord("");
}

void Collect(sim::PtyRadio& pty, bool read, Outcome& out) {
    out.bytes = pty.BytesIn() + pty.BytesOut();
    out.frames = pty.Radio().FramesReceived();
    out.blocks = read ? pty.Radio().ReadRequests() : pty.Radio().WriteFrames();
    out.turnarounds = pty.Turnarounds();
}

double Ratio(const Outcome& o) {
    const double wire = sim::SimRadio::WireMs(o.bytes);
    return wire > 0 ? o.ms / wire : 0;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(k, v.size() - 1)];
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (const double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

std::string Num(double v, int digits) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, digits);
    return std::string(buf, r.ptr);
}

void Line(const std::string& s) {
    std::fputs((s + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string LoadNow() {
    std::ifstream f("/proc/loadavg");
    std::string one;
    f >> one;
    return one.empty() ? "?" : one;
}

// ---- the client's process -----------------------------------------------------------

namespace {

// Reads one line (without its end) from fd, waiting at most ms; false on
// end of file or time-out.
bool ReadLine(int fd, std::string& line, int ms) {
    line.clear();
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return false;
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) return false;
        if (c == '\n') return true;
        line += c;
    }
}

}  // namespace

std::string ClientProgram() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string self = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    const std::size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/paced_client";
}

ClientProcess::~ClientProcess() { Stop(); }

bool ClientProcess::Start(const std::string& program, bool read) {
    int in[2], out[2];
    if (pipe(in) != 0) return false;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    const char* mode = read ? "read" : "write";
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl(program.c_str(), program.c_str(), mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
    std::string line;
    if (pid_ < 0 || !ReadLine(from_, line, 10000) || line != "ready") {
        Stop();
        return false;
    }
    return true;
}

void ClientProcess::Go() {
    if (to_ < 0) return;
    const char go = 'g';
    if (write(to_, &go, 1) != 1) Stop();
}

// The client's line: "result <ok> <ms> <bytes> <frames> <blocks> <turnarounds...>".
Outcome ClientProcess::Finish() {
    Outcome o;
    std::string line;
    if (from_ >= 0 && ReadLine(from_, line, 600000)) {
        std::istringstream s(line);
        std::string word;
        int ok = 0;
        s >> word >> ok >> o.ms >> o.bytes >> o.frames >> o.blocks;
        o.ok = word == "result" && ok == 1 && !s.fail();
        for (double t = 0; s >> t;) o.turnarounds.push_back(t);
    }
    Stop();
    return o;
}

void ClientProcess::Stop() {
    if (to_ >= 0) close(to_);
    if (from_ >= 0) close(from_);
    to_ = from_ = -1;
    if (pid_ > 0) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    pid_ = -1;
}

PairRun RunBeside(bool read, const std::function<Outcome(const std::function<void()>& go)>& program) {
    PairRun r;
    ClientProcess client;
    const bool up = client.Start(ClientProgram(), read);
    r.load = LoadNow();
    r.program = program([&] {
        if (up) client.Go();
    });
    if (up) r.client = client.Finish();
    return r;
}

// ---- the load ---------------------------------------------------------------------

BusyLoops::BusyLoops(int n) {
    for (int i = 0; i < n; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            volatile unsigned long spin = 0;
            for (;;) spin = spin + 1;
        }
        if (pid > 0) pids_.push_back(pid);
    }
}

BusyLoops::~BusyLoops() {
    for (const pid_t pid : pids_) kill(pid, SIGKILL);
    for (const pid_t pid : pids_) waitpid(pid, nullptr, 0);
}

// ---- options and report ----------------------------------------------------------

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--unpaced") {
            o.unpacedOnly = true;
        } else if (a == "--paced") {
            o.pacedOnly = true;
        } else if (a == "--runs" && hasValue) {
            o.runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--busy" && hasValue) {
            o.busy.clear();
            std::istringstream s(argv[++i]);
            for (std::string n; std::getline(s, n, ',');) o.busy.push_back(std::max(0, std::atoi(n.c_str())));
            if (o.busy.empty()) return false;
        } else {
            return false;
        }
    }
    return true;
}

void PrintOutcome(const std::string& what, const Outcome& o) {
    const double wire = sim::SimRadio::WireMs(o.bytes);
    Line(what + ": " + Num(o.ms / 1000) + " s for " + std::to_string(o.bytes) + " bytes, wire time " +
         Num(wire / 1000) + " s, ratio " + Num(Ratio(o)) + ", " + std::to_string(o.frames) + " frames for " +
         std::to_string(o.blocks) + " blocks, turnaround mean " + Num(Mean(o.turnarounds), 3) + " ms, median " +
         Num(Percentile(o.turnarounds, 0.5), 3) +
         " ms, 95th " + Num(Percentile(o.turnarounds, 0.95), 3) + " ms, 99th " +
         Num(Percentile(o.turnarounds, 0.99), 3) + " ms" + (o.ok ? "" : "  FAILED"));
}

void PrintPair(const std::string& dir, const std::string& who, const PairRun& r) {
    PrintOutcome(dir + " " + who, r.program);
    PrintOutcome(dir + " client", r.client);
    Line(dir + " ratios : " + who + " " + Num(Ratio(r.program)) + ", client " + Num(Ratio(r.client)) + ", " + who +
         "/client " + Num(r.PairRatio()) + " (load " + r.load + ")" + (r.Same() ? "" : "  (the transfers differ)"));
}

std::string MediansLine(const std::string& label, const std::vector<PairRun>& runs) {
    if (runs.empty()) return label + ": no runs";
    std::vector<double> program, client, pair, loads;
    for (const PairRun& r : runs) {
        program.push_back(Ratio(r.program));
        client.push_back(Ratio(r.client));
        pair.push_back(r.PairRatio());
        loads.push_back(std::atof(r.load.c_str()));
    }
    const auto [lo, hi] = std::minmax_element(loads.begin(), loads.end());
    const auto [low, high] = std::minmax_element(pair.begin(), pair.end());
    return label + ": ratio " + Num(Median(program)) + " client " + Num(Median(client)) + " pair " +
         Num(Median(pair)) + " (median of " + std::to_string(runs.size()) + ", pairs " + Num(*low) + "-" +
         Num(*high) + ", load " + Num(*lo, 2) + "-" + Num(*hi, 2) + ")";
}

}  // namespace rp::bench
