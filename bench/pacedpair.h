#pragma once
// What the paced benches share: a transfer's figures, the minimal blocking
// client as a process of its own (bench/paced_client.cpp), busy loops that
// load the machine, the options and the report. No Qt: the client uses it.
//
// The client is the floor a paced run is measured against: started beside
// the program's run, at the same moment, with a simulated radio of its own
// paced the same way, it meets the same load. A run's ratio is its total
// time over the wire time of the bytes that crossed; the pair's ratio is the
// program's ratio over the client's.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/ptyradio.h"

namespace rp::bench {

struct Outcome {
    bool ok = false;
    double ms = 0;
    std::size_t bytes = 0;
    int frames = 0;
    int blocks = 0;
    std::vector<double> turnarounds;  // ms, one a frame
};

// The radio both sides talk to: every list in use, so nothing is skipped on
// a read, and no password.
void PrepareRadio(sim::PtyRadio& pty);
// The line's figures once the radio has stopped.
void Collect(sim::PtyRadio& pty, bool read, Outcome& out);

double Ratio(const Outcome& o);
double Percentile(std::vector<double> v, double p);
double Median(std::vector<double> v);
double Mean(const std::vector<double>& v);
std::string Num(double v, int digits = 4);
void Line(const std::string& s);
// The 1-minute load average, as uptime shows it.
std::string LoadNow();

// The minimal client in a process of its own: Start has it prepare its data
// and open its radio; Go starts its transfer; Finish waits for its figures.
class ClientProcess {
public:
    ClientProcess() = default;
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // `program`: the client's executable; false when it did not come up.
    bool Start(const std::string& program, bool read);
    void Go();
    Outcome Finish();

private:
    void Stop();
    pid_t pid_ = -1;
    int to_ = -1;    // its standard input
    int from_ = -1;  // its standard output
};

// The paced client's path: beside the running bench.
std::string ClientProgram();

// n processes spinning on the processor until destroyed (or the bench dies).
class BusyLoops {
public:
    explicit BusyLoops(int n);
    ~BusyLoops();
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

private:
    std::vector<pid_t> pids_;
};

struct Options {
    int runs = 1;               // paced runs at each load
    std::vector<int> busy{0};   // busy loops, one load after the other
    bool unpacedOnly = false;
    bool pacedOnly = false;
};
// --runs N, --busy N[,N...], --unpaced, --paced; false on anything else.
bool ParseOptions(int argc, char** argv, Options& o);

// One paced transfer of the program's beside the client's.
struct PairRun {
    Outcome program;
    Outcome client;
    std::string load;  // at its start
    bool Same() const { return program.bytes == client.bytes && program.frames == client.frames; }
    double PairRatio() const { return Ratio(program) / Ratio(client); }
};

// Runs the program's transfer beside the client's: `program` gets the call
// that starts the client and makes it at the moment its own run starts.
PairRun RunBeside(bool read, const std::function<Outcome(const std::function<void()>& go)>& program);

// "read  <who>: 10.1 s for ..., ratio 1.0412, ... turnaround median ..."
void PrintOutcome(const std::string& what, const Outcome& o);
// The program's and the client's lines and their ratios.
void PrintPair(const std::string& dir, const std::string& who, const PairRun& r);
// The program's ratio, the client's and the pair's, medians of the runs, on
// one line: "<label>: ratio 1.0601 client 1.0402 pair 1.0191 (median of
// 3, pairs 1.0150-1.0230, load 9.10-10.20)".
std::string MediansLine(const std::string& label, const std::vector<PairRun>& runs);

}  // namespace rp::bench
