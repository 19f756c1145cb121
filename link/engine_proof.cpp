// A write's proof: the count of the bytes the radio may still send, the
// check read of a block acknowledged in doubt, and the check pass that
// reads back every block written before END (see engine.h).
#include <algorithm>
#include <cmath>

#include "link/engine.h"
#include "link/image.h"
#include "link/skiplist.h"

namespace rp {

// Bytes taken from the line as a reply. More than the frames since the last
// settled count may bring cannot be placed: one of them may have passed for
// an acknowledgement taken since then.
void CommEngine::Spend(std::size_t bytes) {
    if (bytes == 0) return;
    owedBytes_ -= static_cast<long>(bytes);
    if (owedBytes_ >= 0) return;
    owedBytes_ = 0;
    if (commMode_ == CommModeWrite && ackedSinceSettle_) proofAll_ = true;
}

// Bytes dropped unused: counted as above, and the frame awaited no longer
// got its reply alone on the line.
void CommEngine::Drop(std::size_t bytes) {
    if (bytes == 0) return;
    frameDirty_ = true;
    Spend(bytes);
}

// A reply that names its frame has come: the radio answers in order, so
// whatever it owed for the frames before has come or is lost. Only the
// other copies of this frame may still answer. Fewer bytes still due than
// those copies could bring means more came than the radio sent.
void CommEngine::Settled() {
    const long remaining = static_cast<long>(owed_) * static_cast<long>(awaitLen_);
    if (owedBytes_ < remaining && commMode_ == CommModeWrite && ackedSinceSettle_) proofAll_ = true;
    owedBytes_ = remaining;
    ackedSinceSettle_ = false;
}

// 0x06 to a written block (image, test data, or a block the pass writes
// again).
void CommEngine::OnBlockAck() {
    blockWritten_ = true;
    ackedSinceSettle_ = true;
    // Whatever came with the reply counts before the block does.
    DropHeld(rx_.size());
    if (check_ == Check::Pass) {
        PassNext(false);
        return;
    }
    writtenSincePass_ = true;
    // Not the one reply of a frame sent once, alone on the line, with
    // nothing else owed: the 06 may be another frame's or a stray.
    const bool doubt = frameDirty_ || owedBytes_ > 0 || copies_ > 1 || recheck_;
    if (doubt) {
        if (awaiting_ == Await::BlockAck) {
            CheckBlock();
            return;
        }
        // A test-data block can be written in the factory entry only: it
        // is read back with the rest before END.
        proofAll_ = true;
    }
    NextCommStep(-1);
}

// ---- the check read of one block ----

void CommEngine::CheckBlock() {
    recheck_ = false;
    check_ = Check::Block;
    checkAddress_ = commAddress_;
    checkTries_ = kFrameTries;
    SendCheckRead();
}

void CommEngine::SendCheckRead() {
    Send(BuildReadRequest(static_cast<int>(checkAddress_), d_.ReadBlockSize), d_.ReadBlockSize + 6,
         Await::CheckData);
}

// What the write sent for a block: the test-data block or the image.
const Byte* CommEngine::Written(long address) const {
    if (address < addr::WriteFirstBlock) return d_.TestDataBuf.data() + address;
    return d_.CommData.data() + address;
}

void CommEngine::OnCheckData(ByteView reply) {
    TimerOff();
    const bool same = std::equal(reply.begin() + 4, reply.begin() + 4 + d_.ReadBlockSize, Written(checkAddress_));
    if (check_ == Check::Pass) {
        PassNext(!same);
        return;
    }
    if (same) {
        check_ = Check::None;
        checkRewrites_ = 0;
        NextCommStep(-1);
        return;
    }
    if (++checkRewrites_ > kFrameTries) {
        TriesUsedUp(false);  // the block cannot be confirmed
        return;
    }
    check_ = Check::None;
    recheck_ = true;  // written again, then read back again
    ResendWriteBlock();
}

void CommEngine::OnCheckTimeout() {
    if (--checkTries_ > 0) {
        if (check_ == Check::Pass)
            PassSend();
        else
            SendCheckRead();
        return;
    }
    TriesUsedUp(false);
}

// ---- the check pass ----

// Every block the write sent, in the order it sent them: the test-data
// blocks of a factory write, then the image blocks the skip list keeps.
std::vector<long> CommEngine::WrittenBlocks() const {
    std::vector<long> blocks;
    if (factoryPart_ && testDataDone_) {
        blocks.push_back(0x0000);
        blocks.push_back(0x0010);
    }
    for (long a = SkipUnusedAddress(d_, commStartAddress_); a <= addr::LastBlock;
         a = SkipUnusedAddress(d_, a + d_.WriteBlockSize))
        blocks.push_back(a);
    return blocks;
}

void CommEngine::StartPass() {
    passDue_ = false;
    proofAll_ = false;  // from here the pass itself proves every block
    check_ = Check::Pass;
    passList_ = WrittenBlocks();
    passAt_ = 0;
    passRewriting_ = false;
    passRound_ = 0;
    differing_.clear();
    unfixable_.clear();
    checkTries_ = kFrameTries;
    d_.BlocksDone = 0;
    d_.BlocksTotal = static_cast<Integer>(passList_.size());
    d_.ProgressPercent = 0;
    if (p_.Progress) {
        p_.Progress->SetProgressChecking(true);
        p_.Progress->SetProgressValue(0);
    }
    if (passList_.empty()) {
        PassDone();
        return;
    }
    PassSend();
}

void CommEngine::PassSend() {
    checkAddress_ = passList_[passAt_];
    if (passRewriting_)
        WriteBlockAt(checkAddress_);
    else
        SendCheckRead();
}

// A block of the pass read back (differs: not what was written) or written
// again. A reading round is followed by writing its different blocks again
// and reading those back, up to kFrameTries rounds; a test-data block can
// be written again only by the factory part, after a retry.
void CommEngine::PassNext(bool differs) {
    TimerOff();
    if (!passRewriting_) {
        if (differs) (checkAddress_ < addr::WriteFirstBlock ? unfixable_ : differing_).push_back(checkAddress_);
        if (passRound_ == 0) UpdateCommProgress(d_, p_.Progress);
    }
    checkTries_ = kFrameTries;
    if (++passAt_ < passList_.size()) {
        PassSend();
        return;
    }
    if (passRewriting_) {
        passRewriting_ = false;
        passAt_ = 0;
        PassSend();
        return;
    }
    if (differing_.empty() && unfixable_.empty()) {
        PassDone();
        return;
    }
    if (differing_.empty() || passRound_ >= kFrameTries) {
        TriesUsedUp(false);  // asked as any failure; Cancel names what is unconfirmed
        return;
    }
    ++passRound_;
    passList_.swap(differing_);
    differing_.clear();
    passAt_ = 0;
    passRewriting_ = true;
    PassSend();
}

void CommEngine::PassDone() {
    check_ = Check::None;
    proofAll_ = false;
    writtenSincePass_ = false;
    passList_.clear();
    EndTransferOK();
}

// END has its answer, or none: a write whose last blocks met bytes it
// could not place goes back into programming mode for its check pass. True
// when it does.
bool CommEngine::FinishWithProof() {
    if (commMode_ != CommModeWrite || !proofAll_ || !writtenSincePass_) return false;
    passDue_ = true;
    ResetCommRetries();
    SendTransferEntry();
    return true;
}

// ---- the end of a write ----

// The final END of a write with blocks acknowledged since its last check
// pass: only a clean end proves those acknowledgements.
bool CommEngine::EndProofOwed() const {
    return commMode_ == CommModeWrite && commState_ == CommStateFinish && writtenSincePass_;
}

// END's 06 alone in its wait: the line must then stay quiet for the tail.
// Anything else in the wait leaves the clean path.
void CommEngine::OnEndAck() {
    if (frameDirty_) {
        LeaveCleanPath();
        return;
    }
    StartEndTail();
}

// The quiet tail: any reply the line still owes comes within the radio's
// turnaround of END reaching it; twice the longest turnaround measured on
// this line after END went out, never past END's own reply time-out.
void CommEngine::StartEndTail() {
    const double byteMs = RuleOn() ? p_.Port.ByteTimeMs() : 0;
    const double wire = byteMs * static_cast<double>(lastFrame_.size() + awaitLen_);
    const double quietUntil = sentAt_ + std::min<double>(kReplyTimeoutMs, wire + 2 * paceMs_);
    const double left = quietUntil - p_.Timer.NowMs();
    if (left <= 0) {
        Advance();
        return;
    }
    TimerOff();
    awaiting_ = Await::EndTail;
    awaitLen_ = 0;
    TimerOn(static_cast<int>(std::ceil(left)));
}

// A departure from the clean end (a byte in END's wait besides its 06, a
// byte in the tail, END unanswered): the write goes back into programming
// mode and reads back every block it wrote.
void CommEngine::LeaveCleanPath() {
    TimerOff();
    proofAll_ = true;
    if (!FinishWithProof()) FinishComm(true, EndReason::Success);  // nothing left to prove
}

// Blocks written that the write could not confirm, for text 2007. A block
// counts as different when its last read back differed (it may have been
// written again since, unconfirmed), as unread when it was never read back:
// the radio falling silent halfway through the pass leaves the blocks it
// would have read unknown, not wrong.
UnconfirmedBlocks CommEngine::Unconfirmed() const {
    switch (check_) {
        case Check::Block:
            return checkRewrites_ > 0 ? UnconfirmedBlocks{0, 1} : UnconfirmedBlocks{1, 0};
        case Check::Pass: {
            // From the second round on, the pass's list holds blocks that
            // read back different in the round before.
            const std::size_t left = passRewriting_ ? passList_.size() : passList_.size() - passAt_;
            const std::size_t known = differing_.size() + unfixable_.size();
            if (passRound_ == 0) return {static_cast<int>(left), static_cast<int>(known)};
            return {0, static_cast<int>(left + known)};
        }
        case Check::None: break;
    }
    return {};
}

// Retry after the tries of a check ran out: the block is written and read
// back again, or the pass starts again once programming mode is entered
// (after the factory part again, when a test-data block differed).
void CommEngine::ResumeProofAfterRestart() {
    if (check_ == Check::Block) {
        recheck_ = true;
        checkRewrites_ = 0;
    } else if (check_ == Check::Pass) {
        passDue_ = true;
        if (!unfixable_.empty()) testDataDone_ = false;
    }
    check_ = Check::None;
}

}  // namespace rp
