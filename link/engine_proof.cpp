// A write's proof: the count of the bytes the radio may still send, its
// departures from the clean path, what the write knows of each block it
// sends, the check read of a block acknowledged in doubt, the final read of
// the last block before END, and the check pass that reads back every block
// its content has not proven (the rules are in engine.h).
#include <algorithm>
#include <utility>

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

// Bytes dropped unused: counted as above, the frame awaited no longer got
// its reply alone on the line, and the write has left the clean path.
void CommEngine::Drop(std::size_t bytes) {
    if (bytes == 0) return;
    frameDirty_ = true;
    Spend(bytes);
    Depart();
}

// Anything a clean write never meets (a byte beyond its reply, a time-out,
// a refusal, a block read back different, a question, a restart): the count
// proves nothing for this write any more, and every block it sends is read
// back before END unless its own content has proven it.
void CommEngine::Depart() {
    if (commMode_ == CommModeWrite) proofAll_ = true;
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

// ---- what the write knows of each block ----

// The entry of a block; null outside the image (never a block sent).
const CommEngine::BlockProof* CommEngine::ProofAt(long address) const {
    const long i = address / kBlockSize;
    if (address < 0 || i >= static_cast<long>(proof_.size())) return nullptr;
    return &proof_[static_cast<std::size_t>(i)];
}

CommEngine::BlockProof* CommEngine::ProofAt(long address) {
    return const_cast<BlockProof*>(std::as_const(*this).ProofAt(address));
}

CommEngine::BlockProof CommEngine::ProofOf(long address) const {
    const BlockProof* p = ProofAt(address);
    return p ? *p : BlockProof::NotSent;
}

// A block's frame goes out: whatever was proven of it no longer holds. A
// block read back different stays so until it is read back equal. Outside
// the check pass, the progress dialog no longer says it is checking.
void CommEngine::NoteWriteSent(long address) {
    if (BlockProof* p = ProofAt(address); p && *p != BlockProof::Differs) *p = BlockProof::Sent;
    if (check_ != Check::Pass) ShowChecking(false);
}

void CommEngine::NoteAck(long address) {
    if (BlockProof* p = ProofAt(address); p && *p == BlockProof::Sent) *p = BlockProof::Acked;
}

void CommEngine::ShowChecking(bool on) {
    if (checkingShown_ == on) return;
    checkingShown_ = on;
    if (p_.Progress) p_.Progress->SetProgressChecking(on);
}

// Every block of the write proven on the radio.
bool CommEngine::WriteProven() const {
    const std::vector<long> blocks = WrittenBlocks();
    return std::all_of(blocks.begin(), blocks.end(),
                       [this](long a) { return ProofOf(a) == BlockProof::Proven; });
}

// Blocks sent and not proven: read back different since, or never read
// back equal after their last write.
UnconfirmedBlocks CommEngine::Unconfirmed() const {
    UnconfirmedBlocks n;
    for (const BlockProof p : proof_) {
        if (p == BlockProof::Differs) ++n.Different;
        if (p == BlockProof::Sent || p == BlockProof::Acked) ++n.Unread;
    }
    return n;
}

// 0x06 to a written block (image, test data, or a block the pass writes
// again).
void CommEngine::OnBlockAck() {
    blockWritten_ = true;
    ackedSinceSettle_ = true;
    NoteAck(awaiting_ == Await::TestWriteAck ? 16L * testWriteBlock_
            : check_ == Check::Pass          ? checkAddress_
                                             : commAddress_);
    // Whatever came with the reply counts before the block does.
    DropHeld(rx_.size());
    if (check_ == Check::Pass) {
        PassNext(false);
        return;
    }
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
    if (BlockProof* p = ProofAt(checkAddress_)) *p = same ? BlockProof::Proven : BlockProof::Differs;
    if (check_ == Check::Pass) {
        PassNext(!same);
        return;
    }
    if (same) {
        check_ = Check::None;
        checkRewrites_ = 0;
        if (finalRead_)
            FinalReadDone();
        else
            NextCommStep(-1);
        return;
    }
    Depart();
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

// ---- the final read ----

// The write's last exchange before END: its last block read back, with
// CommAddress on that block again so that a block found different is
// written again like any other.
void CommEngine::StartFinalRead() {
    const std::vector<long> blocks = WrittenBlocks();
    finalRead_ = true;
    commAddress_ = blocks.back();
    CheckBlock();
}

// The last block read back equal. On a write that never left the clean
// path, with every block acknowledged, the read proves every
// acknowledgement before it, once END has had its one 06 alone; anything
// else is read back.
void CommEngine::FinalReadDone() {
    finalRead_ = false;
    const std::vector<long> blocks = WrittenBlocks();
    const bool allAcked = std::all_of(blocks.begin(), blocks.end(), [this](long a) {
        return ProofOf(a) == BlockProof::Acked || ProofOf(a) == BlockProof::Proven;
    });
    if (!proofAll_ && allAcked)
        countProven_ = true;
    else
        Depart();
    commAddress_ = SkipUnusedAddress(d_, commAddress_ + d_.WriteBlockSize);  // past the last block again
    EndTransferOK();
}

// END answered by its one 06 alone, with the write clean to the end: what
// the count proved stands.
void CommEngine::CountProofStands() {
    for (BlockProof& p : proof_)
        if (p == BlockProof::Acked) p = BlockProof::Proven;
    countProven_ = false;
}

// END's wait left the clean path after the count had proven the write: the
// count no longer stands. Programming mode again, and every block not proven
// by its own content is read back (the check pass), then END again.
void CommEngine::ReadBackWhatTheCountProved() {
    countProven_ = false;
    passDue_ = true;
    ResetCommRetries();
    EndTransferRestart();
}

// ---- the check pass ----

// Every block the write sends, in the order it sends them: the test-data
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

std::vector<long> CommEngine::UnprovenBlocks() const {
    std::vector<long> blocks = WrittenBlocks();
    std::erase_if(blocks, [this](long a) { return ProofOf(a) == BlockProof::Proven; });
    return blocks;
}

void CommEngine::StartPass() {
    passDue_ = false;
    finalRead_ = false;
    check_ = Check::Pass;
    passList_ = UnprovenBlocks();
    passAt_ = 0;
    passRewriting_ = false;
    passRound_ = 0;
    differing_.clear();
    unfixable_.clear();
    checkTries_ = kFrameTries;
    ShowChecking(true);  // said first; then the bar starts again for the blocks read back
    d_.BlocksDone = 0;
    d_.BlocksTotal = static_cast<Integer>(passList_.size());
    d_.ProgressPercent = 0;
    if (p_.Progress) p_.Progress->SetProgressValue(0);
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

// Every block of the pass read back equal: END follows.
void CommEngine::PassDone() {
    check_ = Check::None;
    passList_.clear();
    EndTransferOK();
}

// A restart (END, programming mode, identity, password read) settles
// nothing: an acknowledgement taken before it may have been a stray's or
// another frame's, and the count cannot be carried across it. Every block
// acknowledged and not proven by its own content is read back before END
// (the check pass). Of a check read, the final read or the pass nothing
// carries over but the blocks read back equal: a block being checked is
// written and read back again; a pass starts again over what is still
// unproven once programming mode is entered (after the factory part again,
// when a test-data block differed).
void CommEngine::ResumeProofAfterRestart() {
    if (check_ == Check::Block) {
        recheck_ = true;
        checkRewrites_ = 0;
    } else if (check_ == Check::Pass) {
        passDue_ = true;
        if (ProofOf(0x0000) == BlockProof::Differs || ProofOf(0x0010) == BlockProof::Differs) testDataDone_ = false;
    }
    check_ = Check::None;
    finalRead_ = false;
    countProven_ = false;
    Depart();
}

}  // namespace rp
