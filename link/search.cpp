/*
 * Finds a serial setting the radio answers on, and tests a link on the saved one. LinkTest opens
 * d_.ComDevice, sends the program command and waits for a three-byte acknowledgement; it posts a
 * message when the open fails, when the write fails or when the reply timer runs out. CommEngine's
 * search steps through each given port with handshaking 0..3 and stop bit 1..2, sending the
 * program command and then the ident request on each setting that opens. A reply from the searched
 * model resumes the saved transfer on that setting. The first setting that answered with another
 * model is kept as a fallback for EndCommSearch. The setting taken is stored in AppData and saved
 * through SaveComPortChoice.
 */
#include "link/search.h"

#include "core/messages.h"
#include "core/settings.h"
#include "link/codec.h"
#include "link/image.h"
#include "link/ports.h"

namespace rp {

// Needs at least three bytes and checks only the first three, so trailing bytes after 'R', 'Z' and
// the ack byte still count as the acknowledgement.
bool IsLink2(ByteView b) { return b.size() >= 3 && b[0] == 'R' && b[1] == 'Z' && b[2] == AckByte; }

// Registers this object with the transport and the timer so its On* handlers are called; the
// destructor disconnects both again.
LinkTest::LinkTest(AppData& d, Transport& port, ReplyTimer& timer, MessagePort& messages)
    : d_(d), port_(port), timer_(timer), messages_(messages) {
    port_.Connect(this);
    timer_.Connect(this);
}

LinkTest::~LinkTest() {
    port_.Disconnect(this);
    timer_.Disconnect(this);
}

// Always reopens the port from scratch on d_.ComDevice. An empty device is treated like a failed
// open: it posts the critical LinkOpenFailed message and returns false.
bool LinkTest::initComm2() {
    if (port_.IsOpen()) port_.Close();
    PortSettings s;
    s.Device = d_.ComDevice;
    if (s.Device.empty() || port_.Open(s) != OpenResult::Ok) {
        messages_.Post({CommMsg::LinkOpenFailed, "", MsgIcon::Critical});
        return false;
    }
    return true;
}

// Clears the buffered reply and any input already waiting, so stale bytes cannot be taken for the
// answer. waiting_ is set before the write because OnBytesReceived drops everything while it is
// false.
void LinkTest::WriteLink2() {
    rx_.clear();
    port_.ClearInput();
    acknowledged_ = false;
    waiting_ = true;
    // A failed write ends the test at once with LinkNoAnswer, and no timer is started.
    if (!port_.Write(BuildProgramCommand())) {
        waiting_ = false;
        messages_.Post({CommMsg::LinkNoAnswer, "", MsgIcon::None});
        return;
    }
    timer_.Start(kReplyTimeoutMs);
}

void LinkTest::Run() {
    if (initComm2()) WriteLink2();
}

void LinkTest::Close() {
    timer_.Stop();
    waiting_ = false;
    if (port_.IsOpen()) port_.Close();
}

// Gathers bytes until at least three are held, then judges them once. The swap empties rx_ either
// way, so a wrong reply is dropped and waiting goes on until the timer fires. Example: 'R','Z'
// arrives first and is kept (under three bytes); the ack byte then completes the match.
void LinkTest::OnBytesReceived(ByteView bytes) {
    if (!waiting_) return;
    rx_.insert(rx_.end(), bytes.begin(), bytes.end());
    if (rx_.size() < 3) return;
    Bytes all;
    all.swap(rx_);
    if (!IsLink2(all)) return;  // any other reply is ignored
    timer_.Stop();
    waiting_ = false;
    acknowledged_ = true;
    // Only a confirmed link clears FirstRunFlag in the shared data.
    d_.FirstRunFlag = false;
}

// Does nothing once the reply was accepted or the test closed, because waiting_ is then false.
void LinkTest::OnReplyTimeout() {
    if (!waiting_) return;
    timer_.Stop();
    waiting_ = false;
    messages_.Post({CommMsg::LinkNoAnswer, "", MsgIcon::None});
}

// Only closes the port. waiting_ and the timer are left as they are, so a later timeout still
// posts LinkNoAnswer.
void LinkTest::OnPortLost() {
    if (port_.IsOpen()) port_.Close();
}

// Closes any open port first, so a failed attempt leaves no port open. An empty port returns false
// before anything is recorded. portDevice_ and unpaced_ are set before the open, so they hold this
// port even when Open fails.
bool CommEngine::OpenCommPortWith(const std::string& port, int handshaking, int stopBits) {
    ClosePort();
    PortSettings s;
    s.Device = port;
    s.Handshaking = handshaking;
    s.StopBits = stopBits;
    if (port.empty()) return false;
    portDevice_ = port;
    unpaced_ = false;
    return p_.Port.Open(s) == OpenResult::Ok;
}

// Within a transfer or the search, the state becomes CommStateProgram. In any other mode the
// engine goes back to idle before sending. The reply is awaited as kProgramAckLen bytes of kind
// ProgramAck.
void CommEngine::ResendProgramCommand() {
    if (IsTransferMode(commMode_) || commMode_ == CommModeSearch) {
        commState_ = CommStateProgram;
    } else {
        commMode_ = CommModeIdle;
        commState_ = CommStateIdle;
    }
    Send(BuildProgramCommand(), kProgramAckLen, Await::ProgramAck);
}

// Gives the program and ident steps kFrameTries each before the first send on a newly opened
// setting.
void CommEngine::RestartProgramCommand() {
    programRetries_ = kFrameTries;
    identRetries_ = kFrameTries;
    ResendProgramCommand();
}

// Advances the setting like an odometer: handshaking 0..3 changes fastest, then stop bit 1..2,
// then the port. Example: handshaking 3 with stop bit 2 on port index 0 advances to handshaking 0,
// stop bit 1 on port index 1. Advancing past the last port ends the search.
void CommEngine::TryNextCommSetting(bool advance) {
    CommSearchState& s = search_;
    const int count = static_cast<int>(s.SearchPorts.size());
    if (advance) {
        if (++s.SearchHandshaking > 3) {
            s.SearchHandshaking = 0;
            if (++s.SearchStopBit > 2) {
                s.SearchStopBit = 1;
                ++s.SearchPortIndex;
                if (s.SearchPortIndex >= count) {
                    EndCommSearch();
                    return;
                }
                s.SearchPort = s.SearchPorts[static_cast<std::size_t>(s.SearchPortIndex)];
            }
        }
    }
    // A port that will not open is skipped whole, so its remaining settings are not tried. The
    // next port starts at handshaking 0, stop bit 1. With no later port left, the search ends.
    while (s.SearchPortIndex < count) {
        if (OpenCommPortWith(s.SearchPort, s.SearchHandshaking, s.SearchStopBit)) {
            RestartProgramCommand();
            return;
        }
        if (s.SearchPortIndex + 1 >= count) break;
        ++s.SearchPortIndex;
        s.SearchPort = s.SearchPorts[static_cast<std::size_t>(s.SearchPortIndex)];
        s.SearchHandshaking = 0;
        s.SearchStopBit = 1;
    }
    EndCommSearch();
}

// True only for the searched model. Otherwise the first answering setting becomes the fallback,
// and later ones never overwrite it.
bool CommEngine::IsSearchedRadio() {
    TimerOff();
    if (IsModelMatch(d_.CurModel, d_.RadioModel, commMode_)) return true;
    CommSearchState& s = search_;
    if (!s.SearchFound) {
        s.SearchFound = true;
        s.FoundPort = s.SearchPort;
        s.FoundHandshaking = s.SearchHandshaking;
        s.FoundStopBit = s.SearchStopBit;
    }
    return false;
}

// Each setting passes two steps. The program acknowledgement leads to the ident request, and the
// ident reply decides between taking this setting and trying the next one. Replies outside search
// mode are ignored.
void CommEngine::OnSearchReply() {
    TimerOff();
    if (commMode_ != CommModeSearch) return;
    CommSearchState& s = search_;
    if (commState_ == CommStateProgram) {
        commState_ = CommStateIdent;
        SendIdentRequest();
    } else if (commState_ == CommStateIdent) {
        if (IsSearchedRadio()) {
            commMode_ = s.SearchSavedMode;
            commState_ = CommStateProgram;
            // The transfer gets its three tries per frame again: the
            // search used up those of this setting.
            programRetries_ = kFrameTries;
            identRetries_ = kFrameTries;
            // The answering setting becomes the device, handshaking and stop bit for the run, and
            // it is saved before the transfer goes on.
            d_.ComDevice = s.SearchPort;
            d_.ComHandshaking = static_cast<Integer>(s.SearchHandshaking);
            d_.ComStopBit = static_cast<Integer>(s.SearchStopBit);
            SaveCommSettings();
            if (p_.Events) p_.Events->SetProgressCaption(s.SearchSavedCaption);
            // A factory write that carries its test data enters again with
            // the entry word, as when it starts without a search.
            if (FactoryEntryDue())
                SendTransferEntry();
            else
                NextCommStep(-1);
        } else {
            TryNextCommSetting(true);
        }
    }
}

// Restores the saved mode and caption. With a fallback, the transfer starts on that setting; if
// the port no longer opens, the transfer ends with PortLost. With nothing found, it ends with
// TimeOut.
void CommEngine::EndCommSearch() {
    CommSearchState& s = search_;
    commMode_ = s.SearchSavedMode;
    if (p_.Events) p_.Events->SetProgressCaption(s.SearchSavedCaption);
    if (s.SearchFound) {
        d_.ComDevice = s.FoundPort;
        d_.ComHandshaking = static_cast<Integer>(s.FoundHandshaking);
        d_.ComStopBit = static_cast<Integer>(s.FoundStopBit);
        commState_ = CommStateProgram;
        programRetries_ = kFrameTries;  // as above: fresh tries for the transfer
        identRetries_ = kFrameTries;
        SaveCommSettings();
        if (OpenCommPortWith(s.FoundPort, s.FoundHandshaking, s.FoundStopBit)) {
            SendTransferEntry();
            return;
        }
        FinishComm(false, EndReason::PortLost);
        return;
    }
    FinishComm(false, EndReason::TimeOut);
}

void CommEngine::SaveCommSettings() {
    // The found port serves this transfer and the run either way; a failed
    // write is told by a queued message, never by a box the step waits on.
    if (FileFailure why; !SaveComPortChoice(d_, d_.ComDevice, &why,
                                            {{"Handshaking", SettingText(d_.ComHandshaking)},
                                             {"StopBit", SettingText(d_.ComStopBit)}}))
        p_.Messages.Post({CommMsg::FileError, FileErrorLine(d_, why), MsgIcon::None});
}

// Refuses unless the engine is idle, the port list holds at least one port and mode is a transfer
// mode. A write whose data fail SetCommDataByAll returns false with the engine idle again.
bool CommEngine::StartCommSearch(long mode, const std::vector<std::string>& ports,
                                 const std::string& progressCaption) {
    if (commMode_ != CommModeIdle || ports.empty() || !IsTransferMode(mode)) return false;
    // The transfer the search runs for, set up as OpenCommPort would, but
    // without opening a port: the search opens its own.
    commMode_ = mode;
    SetUpTransferAddresses();
    TimerOff();
    commState_ = CommStateIdle;
    ClosePort();
    ClearCommImage(d_);
    if (mode == CommModeRead) {
        PrepareReadProgress(d_, 0);
    } else if (mode == CommModeWrite) {
        d_.CommDataOK = true;
        SetCommDataByAll(d_);
        PrepareWriteProgress(d_);
        if (!d_.CommDataOK) {
            commMode_ = CommModeIdle;
            return false;
        }
        DecideFactoryPart();  // the same rule as a write started directly
    }
    ResetCommRetries();
    d_.ProgressPercent = 0;

    // The search state is reset whole and starts on the first port at handshaking 0, stop bit 1.
    // commMode_ holds CommModeSearch until the search takes a setting or ends; SearchSavedMode
    // keeps the mode to return to.
    CommSearchState& s = search_;
    s = CommSearchState{};
    s.SearchSavedMode = mode;
    s.SearchSavedCaption = progressCaption;
    s.SearchPorts = ports;
    s.SearchPortIndex = 0;
    s.SearchPort = ports.front();
    s.SearchHandshaking = 0;
    s.SearchStopBit = 1;
    s.SearchFound = false;
    commMode_ = CommModeSearch;
    // false: the first setting is tried as it stands, not advanced past.
    TryNextCommSetting(false);
    return true;
}

}  // namespace rp
