// The batch editor's Apply over the channel store, without widgets: a
// request as the dialog's controls hold it when it opens, then changed per
// test; a scripted random source.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "channels/batchapply.h"
#include "core/appdata.h"
#include "core/bands.h"
#include "core/channelstore.h"
#include "core/conversions.h"
#include "core/defaults.h"
#include "core/fakes.h"
#include "core/language.h"
#include "core/messages.h"

namespace rp::test {
namespace {

// Returns the scripted numbers in turn (then 0) and counts the seeds.
class ScriptedRandom : public RandomSource {
public:
    // Tests fill this before calling Apply. SetUp never clears it, so numbers left over from one
    // Apply are drawn by the next.
    std::deque<double> values;
    // Counts every Seed call across all Apply calls in one test, so the random-tone test can check
    // for one seed per Apply.
    int seeds = 0;
    void Seed() override { ++seeds; }
    double Next() override {
        if (values.empty()) return 0;
        double v = values.front();
        values.pop_front();
        return v;
    }
};

// The index defaults to the first item and is not checked against the item count; tests move it
// later through combo[n].index.
BatchList List(std::vector<std::string> items, int index = 0) { return BatchList{std::move(items), index}; }

// gtest builds a fresh fixture for each test. The table tests call SetUp again for each case,
// which resets d and q but leaves notes and random as they were.
class BatchApplyTest : public ::testing::Test {
public:
    AppData d;
    RecordingNotifier notes;
    ScriptedRandom random;
    BatchRequest q;

    void SetUp() override {
        // Messages Apply raises land in notes.shown instead of being shown. Tests expect it to
        // stay empty, or to hold only kMsgRetainOneChannel.
        d.Ui.Notify = &notes;
        d.AppFolder = RP_SOURCE_DIR;  // the shipped language files
        SetLanguageIndex(d, LangEnglish);
        InitMessageTexts(d);
        d.CurModel = "KEVRA8R";
        d.CurBandText = GetFreqRangeText(0);  // UHF 400 - 480, VHF 136 - 174
        // The band ranges are parsed from CurBandText before InitAllData runs. The ASSERT only
        // leaves SetUp, and the test body then sees the failure.
        ASSERT_TRUE(ParseBandRanges(d));
        d.SkipInitFile = true;
        InitAllData(d);  // channels 1 (440 MHz), 2 (155 MHz), 201..206
        // Because q is rebuilt here, each table case starts from the opening controls and not from
        // the previous case's changes.
        q = Initial();
    }

    // The controls as the dialog opens them, with no function chosen.
    BatchRequest Initial() {
        BatchRequest r;
        // As the tests use them: option[1] turns on the range boxes, option[2] steps RX downwards,
        // option[3] picks the TX mode, and options 4, 5, 6, 7, 9 and 10 pick the offset sign, TX
        // step direction, name mode, name direction and tone step directions.
        r.option = {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // The range boxes are 0-based positions, so "0" to "199" covers channels 1..200.
        r.text1 = {"0", "199"};
        // In the tests, box 0 is the RX start and box 1 the RX step in kHz. Box 2 is the offset,
        // boxes 3 and 4 the TX start and step, and boxes 5 and 6 the decode and encode steps.
        // Boxes 7, 8 and 9 are the name prefix, start ID and ID step.
        r.text2 = {"400.00000", "0", "0.00000", "400.00000", "0", "0", "0", "", "0", "0", "000", "0"};
        r.combo[0] = List(BatchToneListItems(d));
        r.combo[1] = List(BatchToneListItems(d));
        r.combo[2] = List({"2.5K", "5K", "6.25K", "10K", "12.5K", "20K", "25K", "30K", "50K"});
        r.combo[3] = List({"25KHz", "20KHz", "12.5KHz"});
        r.combo[4] = List({"High", "Middle", "Low"});
        r.combo[5] = List({"OFF", "DTMF", "2Tone", "5Tone"});
        r.combo[6] = List({"Carrier", "CTCSS/DCS", "Optional Signal", "a", "b"});
        r.combo[7] = List({"Off", "BOT", "EOT", "Both"});
        r.combo[8] = List({"Off", "BOT", "EOT", "Both"});
        r.combo[9] = List({"Off", "On"});
        r.combo[10] = List({"Off", "Repeater", "Busy"});
        r.combo[11] = List({"M1", "M3"});
        r.combo[12] = List({"0", "5"});
        r.combo[13] = List({"0", "7"});
        r.combo[14] = List({"0", "2"});
        r.combo[15] = List({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 3);
        r.combo[16] = List({"1", "6"});
        // With this tick on, encode copies decode. EncodeCopiesDecodeOrStepsOnItsOwn clears it so
        // the encode list steps on its own. check3[0] and check3[1] are the random decode and
        // encode ticks.
        r.check3[2] = 1;
        return r;
    }

    // This only sets flags and never clears them. A test that wants fewer functions empties
    // q.chosen first, as the random-tone test does.
    void Choose(std::initializer_list<int> functions) {
        for (int f : functions) q.chosen[static_cast<std::size_t>(f)] = 1;
    }
    // The boxes take 0-based positions, so Range("0", "3") covers channels 1..4, and Range("1",
    // "3") covers 2..4.
    void Range(const char* from, const char* to) {
        q.option[1] = 1;
        q.text1 = {from, to};
    }
    BatchResult Apply() { return BatchApply(d, q, random); }

    // Looks a channel up by number. If it is missing, this records a failure and falls back to the
    // first record, so the test goes on without indexing -1.
    FreDataRec& Rec(int n) {
        int i = FindFreDataIndex(d, n);
        EXPECT_GE(i, 0) << "channel " << n;
        return d.FreData[static_cast<std::size_t>(i < 0 ? 0 : i)];
    }
    // Memory channels 1..n at 440 MHz.
    void MakeChannels(int n) {
        // Only missing channels are added, so existing ones keep their data. The ASSERT returns
        // from this helper only.
        for (int c = 1; c <= n; ++c)
            if (!IsFreDataExist(d, c)) {
                ASSERT_TRUE(AddFreDataByFre(d, c, "440")) << c;
            }
    }
    // Numbers come back in store order, not sorted, and leave out the channels above ChMemLast,
    // such as 201..206.
    std::vector<int> MemoryNumbers() {
        std::vector<int> v;
        for (int i = 0; i < d.FreDataCount(); ++i)
            if (d.FreData[static_cast<std::size_t>(i)].No <= ChMemLast) v.push_back(d.FreData[static_cast<std::size_t>(i)].No);
        return v;
    }
};

TEST_F(BatchApplyTest, RangeEndsAreExchangedAndCountFromTheFirst) {
    // The range "9" to "3" is exchanged into positions 3..9, which are channels 4..10. Channel 10
    // gets 145 + 6 × 12.5 kHz = 145.075 MHz, stored in 10 Hz units as 014507500. Channel 3 is
    // outside the range and stays missing.
    Choose({0});
    Range("9", "3");
    q.text2[0] = "145";
    q.text2[1] = "12.5";
    BatchResult out = Apply();
    EXPECT_EQ(MemoryNumbers(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Rec(4).RxFre.Trim(), "014500000");
    EXPECT_EQ(Rec(10).RxFre.Trim(), "014507500");
    // The RX box comes back normalised to five decimals, while the step box keeps its text.
    EXPECT_EQ(out.text2[0], "145.00000");
    EXPECT_EQ(out.text2[1], "12.5");
}

TEST_F(BatchApplyTest, RxFrequencyAloneFillsEveryChannel) {
    Choose({0});
    q.text2[0] = "136.00000";
    q.text2[1] = "12.5";
    Apply();
    EXPECT_EQ(MemoryNumbers().size(), 200u);
    EXPECT_EQ(Rec(1).RxFre.Trim(), "013600000");
    // Channel 200 is the 199th step: 136 + 199 × 0.0125 = 138.4875 MHz, stored as 013848750.
    EXPECT_EQ(Rec(200).RxFre.Trim(), "013848750");
    // New channels are the store's: scanned, CTCSS 20/20, in their bank.
    EXPECT_EQ(Rec(150).ScanSkip, 1);
    EXPECT_EQ(Rec(150).DeCTCSS, 20);
    EXPECT_TRUE(notes.shown.empty());
}

TEST_F(BatchApplyTest, NewChannelsKeepThe10HzGrid) {
    Choose({0});
    Range("2", "4");
    q.text2[0] = "136";
    q.text2[1] = "6.25";
    Apply();
    EXPECT_EQ(Rec(3).RxFre.Trim(), "013600000");
    // 136.00625 MHz is exact in 10 Hz units, so no rounding moves it off the grid.
    EXPECT_EQ(Rec(4).RxFre.Trim(), "013600625");
    EXPECT_EQ(Rec(5).RxFre.Trim(), "013601250");
}

// Stepping in 6.25 kHz across the band's high edge: each channel is checked
// on its own, the ones beyond the edge land on it.
TEST_F(BatchApplyTest, RxSteppedAcrossTheBandEdge) {
    Choose({0});
    Range("2", "6");
    q.text2[0] = "479.9875";
    q.text2[1] = "6.25";
    Apply();
    EXPECT_EQ(Rec(3).RxFre.Trim(), "047998750");
    // 479.99375 plus 6.25 kHz reaches 480.00000, the band's top. Channels 6 and 7 would lie beyond
    // it, so each is clamped to 480.
    EXPECT_EQ(Rec(4).RxFre.Trim(), "047999375");
    EXPECT_EQ(Rec(5).RxFre.Trim(), "048000000");
    EXPECT_EQ(Rec(6).RxFre.Trim(), "048000000");
    EXPECT_EQ(Rec(7).RxFre.Trim(), "048000000");
    // Downwards from the low edge of the VHF band.
    q.text2[0] = "136.0125";
    // Stepping down from 136.0125 gives 136.00625 and then 136.00000. Channel 6 would fall below
    // 136 and is held there.
    q.option[2] = 1;
    Apply();
    EXPECT_EQ(Rec(3).RxFre.Trim(), "013601250");
    EXPECT_EQ(Rec(4).RxFre.Trim(), "013600625");
    EXPECT_EQ(Rec(5).RxFre.Trim(), "013600000");
    EXPECT_EQ(Rec(6).RxFre.Trim(), "013600000");
    EXPECT_TRUE(notes.shown.empty());
}

TEST_F(BatchApplyTest, WithoutRxFrequencyMissingChannelsStayMissing) {
    Choose({4, 7});
    // Neither function 4 nor 7 creates channels. Only channels 1 and 2 exist in the range, so only
    // they get the name.
    Range("0", "9");
    q.text2[7] = "X";
    Apply();
    EXPECT_EQ(MemoryNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Rec(2).Name.Trim(), "X");
}

TEST_F(BatchApplyTest, OutOfBandValuesWarnNothing) {
    Choose({0, 1});
    // 600 MHz lies above every band and is clamped to 480 for all 200 channels. The TX values are
    // out of band too, and still no note appears.
    q.text2[0] = "600";
    q.text2[1] = "1000";
    q.option[3] = 2;
    q.text2[3] = "999";
    q.text2[4] = "1000";
    Apply();
    EXPECT_TRUE(notes.shown.empty());
    EXPECT_EQ(Rec(1).RxFre.Trim(), "048000000");
    EXPECT_EQ(Rec(200).RxFre.Trim(), "048000000");
}

TEST_F(BatchApplyTest, TxFrequencyModes) {
    struct Case {
        const char* what;
        int mode;             // Option3
        const char* rx;       // channel 1's RX
        const char* offset;   // box 2
        int shift;            // Option4
        const char* txStart;  // box 3
        Integer dir;
        const char* stored;
    };
    const Case cases[] = {
        {"default", 0, "440", "5", 0, "", OffsetNone, "000000000"},
        {"offset plus", 1, "145", "0.6", 0, "", OffsetPlus, "000060000"},
        {"offset minus", 1, "145", "0.6", 1, "", OffsetMinus, "000060000"},
        {"offset beyond the band", 1, "479", "5", 0, "", OffsetPlus, "000100000"},
        {"offset without a shift", 1, "145", "0.6", -1, "", OffsetNone, "000000000"},
        {"start below RX", 2, "145", "", 0, "144", OffsetMinus, "000100000"},
        {"start equal to RX", 2, "145", "", 0, "145", OffsetNone, "000000000"},
    };
    for (const Case& c : cases) {
        // SetUp resets d and q for each case. notes carries across the cases, so the check after
        // the loop covers all seven.
        SetUp();
        Choose({1});
        Range("0", "0");
        Rec(1).RxFre.Set(FreStrToData(c.rx));
        // Channel 1 starts with a 5 MHz offset in direction 2. This lets the "default" case show
        // mode 0 clearing both fields.
        Rec(1).OffsetDir = 2;
        Rec(1).OffsetFre.Set("000500000");
        q.option[3] = c.mode;
        q.option[4] = c.shift;
        q.text2[2] = c.offset;
        q.text2[3] = c.txStart;
        Apply();
        EXPECT_EQ(Rec(1).OffsetDir, c.dir) << c.what;
        // For "offset beyond the band", 479 + 5 is clamped to 480, so the stored offset is 1 MHz.
        // For "start below RX", 145 − 144 gives a 1 MHz minus offset.
        EXPECT_EQ(Rec(1).OffsetFre.Trim(), c.stored) << c.what;
    }
    EXPECT_TRUE(notes.shown.empty());
}

TEST_F(BatchApplyTest, TxStartSteppedPerChannel) {
    Choose({0, 1});
    Range("0", "2");
    q.text2[0] = "145";
    q.option[3] = 2;
    q.text2[3] = "145";
    q.text2[4] = "25";
    q.option[5] = 1;  // down
    // Box 1 keeps its opening "0", so channels 1..3 all receive at 145. The TX then steps down 25
    // kHz per channel: 145 equals RX, so no offset; 144.975 gives −25 kHz, and 144.95 gives −50
    // kHz.
    Apply();
    EXPECT_EQ(Rec(1).OffsetDir, OffsetNone);
    EXPECT_EQ(Rec(2).OffsetDir, OffsetMinus);
    EXPECT_EQ(Rec(2).OffsetFre.Trim(), "000002500");
    EXPECT_EQ(Rec(3).OffsetFre.Trim(), "000005000");
}

TEST_F(BatchApplyTest, ChannelNames) {
    struct Case {
        const char* prefix;
        int mode;  // Option6: 0 fixed, 1 numeric ID
        const char* start;
        const char* step;
        int dir;  // Option7
        std::vector<std::string> names;  // channels 1..4
    };
    const Case cases[] = {
        {"CH", 1, "98", "1", 0, {"CH98", "CH99", "CH00", "CH01"}},
        {"", 1, "998", "1", 0, {"998", "999", "000", "001"}},
        {"", 1, "001", "1", 1, {"001", "000", "999", "998"}},
        {"ABCDEF", 1, "01", "1", 0, {"ABCD01", "ABCD02", "ABCD03", "ABCD04"}},
        {"ABCDEF", 1, "000001", "1", 0, {"000001", "000002", "000003", "000004"}},
        {"AB", 1, "5", "123", 0, {"AB5", "AB6", "AB7", "AB8"}},  // the step is cut to box 8's length
        {"AB", 1, "5", "3", -1, {"AB", "AB", "AB", "AB"}},
        {"Fixed1", 0, "5", "3", 0, {"Fixed1", "Fixed1", "Fixed1", "Fixed1"}},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeChannels(4);
        Choose({4});
        Range("0", "3");
        q.option[6] = c.mode;
        q.option[7] = c.dir;
        q.text2[7] = c.prefix;
        q.text2[8] = c.start;
        q.text2[9] = c.step;
        Apply();
        // The ID keeps the start's digit count and wraps within it, so 98 and 99 are followed by
        // 00. The prefix is cut so the name stays at six characters. A name direction of −1
        // appends no ID, and mode 0 writes the prefix alone.
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(Rec(n).Name.Trim(), c.names[n - 1]) << c.prefix << " " << c.start;
    }
}

TEST_F(BatchApplyTest, DecodeSteppingWrapsBothWays) {
    MakeChannels(3);
    Choose({2});
    Range("0", "2");
    // In these tests entry 1076 is the list's last, so a step of 1 wraps to entry 0 (no tone) and
    // then to entry 1 (CTCSS code 0).
    q.combo[0].index = 1076;  // D777I
    q.text2[5] = "1";
    Apply();
    EXPECT_EQ(Rec(1).DeCTCType, CtcDCS);
    EXPECT_EQ(Rec(1).DeDCS, 511);
    EXPECT_EQ(Rec(1).DeDCSInvert, 1);
    EXPECT_EQ(Rec(2).DeCTCType, CtcNone);
    EXPECT_EQ(Rec(3).DeCTCType, CtcCTCSS);
    EXPECT_EQ(Rec(3).DeCTCSS, 0);

    q.combo[0].index = 1;  // 62.5
    // Going down from entry 1, channel 2 gets entry 0 and channel 3 wraps back to entry 1076.
    q.option[9] = 1;       // down
    Apply();
    EXPECT_EQ(Rec(2).DeCTCType, CtcNone);
    EXPECT_EQ(Rec(3).DeCTCType, CtcDCS);
    EXPECT_EQ(Rec(3).DeDCS, 511);
    EXPECT_EQ(Rec(3).DeDCSInvert, 1);
}

TEST_F(BatchApplyTest, EncodeCopiesDecodeOrStepsOnItsOwn) {
    MakeChannels(2);
    Choose({2, 3});
    Range("0", "1");
    q.combo[0].index = 72;  // D023N
    // Channel 2 gets entry 565, which the checks read as DCS code 0 inverted. With the copy tick
    // on, both channels' encode fields match their decode fields.
    q.text2[5] = "493";     // 72 + 493 = 565, D000I
    Apply();
    for (int n : {1, 2}) {
        EXPECT_EQ(Rec(n).EnCTCType, Rec(n).DeCTCType);
        EXPECT_EQ(Rec(n).EnDCS, Rec(n).DeDCS);
        EXPECT_EQ(Rec(n).EnDCSInvert, Rec(n).DeDCSInvert);
        EXPECT_EQ(Rec(n).EnCTCSS, Rec(n).DeCTCSS);
    }
    EXPECT_EQ(Rec(2).DeCTCType, CtcDCS);
    EXPECT_EQ(Rec(2).DeDCS, 0);
    EXPECT_EQ(Rec(2).DeDCSInvert, 1);

    q.check3[2] = 0;
    // With the copy tick cleared, the encode list is used; entry 52 stores CTCSS code 51.
    q.combo[1].index = 52;  // custom CTCSS
    Apply();
    EXPECT_EQ(Rec(1).EnCTCType, CtcCTCSS);
    EXPECT_EQ(Rec(1).EnCTCSS, 51);
}

TEST_F(BatchApplyTest, RandomTonesComeFromASourceSeededOncePerApply) {
    MakeChannels(3);
    Choose({2, 3});
    Range("0", "2");
    q.check3[0] = 1;
    q.check3[2] = 0;
    q.check3[1] = 1;
    // Six values feed three channels, drawn decode then encode for each one. Each value maps to
    // the entry named in the checks below.
    random.values = {0.0, 0.99999, 1.0 / kBatchToneCount * 2.5, 0.5, 0.049, 0.999999999};
    Apply();
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(Rec(1).DeCTCType, CtcNone);           // entry 0
    EXPECT_EQ(Rec(1).EnDCSInvert, 1);               // entry 1076
    EXPECT_EQ(Rec(1).EnDCS, 511);
    EXPECT_EQ(Rec(2).DeCTCSS, 1);                   // entry 2
    EXPECT_EQ(Rec(2).EnDCS, 538 - 53);              // entry 538
    EXPECT_EQ(Rec(3).DeCTCSS, 51);                  // entry 52
    EXPECT_EQ(Rec(3).EnDCS, 511);

    // Seeded even without a random tick; never without function 2 or 3.
    q.check3 = {0, 0, 1};
    Apply();
    EXPECT_EQ(random.seeds, 2);
    // q.chosen is cleared because Choose cannot unset functions 2 and 3.
    q.chosen = {};
    Choose({5});
    Apply();
    EXPECT_EQ(random.seeds, 2);
}

TEST_F(BatchApplyTest, ListChoicesAndTicks) {
    MakeChannels(1);
    Choose({5, 7, 8, 13, 14, 16, 20});
    Range("0", "0");
    q.combo[2].index = 4;
    q.combo[4].index = 2;
    q.combo[5].index = 1;   // DTMF
    q.combo[11].index = 1;  // M3
    q.combo[12].index = 1;
    q.combo[13].index = 1;
    q.combo[16].index = 1;
    // The codes follow each item's text, not its position. Index 1 of "M1, M3" stores 2, "5"
    // stores 5, "7" stores 7, "6" stores 5, and item "7" of the squelch list stores 7.
    q.combo[10].index = 2;
    q.combo[15].index = 7;
    q.check1 = {1, 0, 0, 0, 0};
    // ScanSkip is preset so the check can see it cleared, while check1[0] sets TxForbid.
    Rec(1).ScanSkip = 1;
    Apply();
    const FreDataRec& r = Rec(1);
    EXPECT_EQ(r.Step, 4);
    EXPECT_EQ(r.Power, 2);
    EXPECT_EQ(r.OptSig, SigDTMF);
    EXPECT_EQ(r.DTMFCode, 2);
    EXPECT_EQ(r.Tone2Code, 5);
    EXPECT_EQ(r.Tone5Code, 7);
    EXPECT_EQ(r.Tone2Decode, 5);
    EXPECT_EQ(r.BusyLock, 2);
    EXPECT_EQ(r.SqlLevel, 7);
    EXPECT_EQ(r.TxForbid, 1);
    EXPECT_EQ(r.ScanSkip, 0);

    // Empty code lists give the defaults.
    for (int l : {11, 12, 13, 16}) q.combo[static_cast<std::size_t>(l)] = BatchList{};
    Apply();
    EXPECT_EQ(Rec(1).DTMFCode, 0);
    EXPECT_EQ(Rec(1).Tone2Code, 0);
    EXPECT_EQ(Rec(1).Tone5Code, 0);
    EXPECT_EQ(Rec(1).Tone2Decode, 0);
}

TEST_F(BatchApplyTest, SpacingStoresWideOrNarrow) {
    MakeChannels(1);
    Choose({6});
    Range("0", "0");
    // 25 kHz stores wide, while both 20 and 12.5 kHz store narrow.
    const std::pair<int, Integer> cases[] = {{0, BandWide}, {1, BandNarrow}, {2, BandNarrow}};
    for (auto [index, wn] : cases) {
        q.combo[3].index = index;
        Apply();
        EXPECT_EQ(Rec(1).WN, wn) << q.combo[3].Text();
    }
}

TEST_F(BatchApplyTest, ScramblerAndMskGroupAreNeverWritten) {
    MakeChannels(1);
    Rec(1).Scrambler = 1;
    Rec(1).MSKGroup = 5;
    for (int f = 0; f < 21; ++f) q.chosen[static_cast<std::size_t>(f)] = 1;
    // These lists are set to values other than the preset 1 and 5, so any write to Scrambler or
    // MSKGroup would show.
    q.combo[9].index = 0;
    q.combo[14].index = 1;
    Range("0", "0");
    Apply();
    EXPECT_EQ(Rec(1).Scrambler, 1);
    EXPECT_EQ(Rec(1).MSKGroup, 5);
}

TEST_F(BatchApplyTest, SquelchModeFollowsToneAndSignalling) {
    struct Case {
        int mode;
        int sig;  // Combo1(5) position
        int decode;
        Integer expected;
    };
    const Case cases[] = {
        {2, 0, 0, 0}, {2, 1, 0, 2}, {1, 0, 0, 0}, {1, 0, 2, 1},
        {3, 1, 0, 0}, {3, 0, 2, 0}, {4, 1, 2, 4},
    };
    MakeChannels(1);
    Choose({2, 8, 9});
    Range("0", "0");
    for (const Case& c : cases) {
        q.combo[6].index = c.mode;
        q.combo[5].index = c.sig;
        q.combo[0].index = c.decode;
        Apply();
        EXPECT_EQ(Rec(1).SqlMode, c.expected) << c.mode << " " << c.sig << " " << c.decode;
    }
}

TEST_F(BatchApplyTest, TalkAroundWinsOverReverseAndSquelchSeesTheEncodeTone) {
    MakeChannels(1);
    Choose({2, 3, 9, 17, 18});
    Range("0", "0");
    q.combo[0].index = 0;  // decode off
    q.check3[2] = 0;
    q.combo[1].index = 5;  // encode CTCSS
    q.combo[6].index = 1;  // squelch on tone
    // check1[3] and check1[4] tick both talk around and reverse. Only talk around survives.
    q.check1[3] = 1;
    q.check1[4] = 1;
    Apply();
    EXPECT_EQ(Rec(1).TalkAround, 1);
    EXPECT_EQ(Rec(1).Reverse, 0);
    EXPECT_EQ(Rec(1).SqlMode, 1);  // tested while reverse was still on
}

TEST_F(BatchApplyTest, BothPttIdsChosenKeepTheFiveTone) {
    MakeChannels(1);
    Choose({10, 11});
    Range("0", "0");
    q.combo[7].index = 1;
    // The DTMF PTT ID asks for BOT and the five-tone ID asks for Both. The DTMF one is cleared to
    // 0 and the five-tone keeps 3.
    q.combo[8].index = 3;
    Apply();
    EXPECT_EQ(Rec(1).DTMFPttID, 0);
    EXPECT_EQ(Rec(1).Tone5PttID, 3);
}

TEST_F(BatchApplyTest, CustomCtcssRewritesText3) {
    MakeChannels(1);
    Choose({19});
    Range("0", "0");
    const std::tuple<const char*, const char*, Integer> cases[] = {
        {"300", "151.1", 1511}, {"", "151.1", 1511}, {"62.54", "62.5", 625}, {"88.56", "88.6", 886}};
    for (auto [text, shown, stored] : cases) {
        q.text3 = text;
        BatchResult out = Apply();
        EXPECT_EQ(out.text3, shown);
        EXPECT_EQ(Rec(1).CustomCTCSS, stored) << text;
    }
}

TEST_F(BatchApplyTest, DeletingOutsideAnEmptyRangeKeepsTheLastChannel) {
    MakeChannels(5);  // store order 1, 2, 201..206, 3, 4, 5
    // Positions 99..109 are channels 100..110, and none of them exist yet. Deleting outside them
    // would empty memory, so the last channel in store order, 5, is kept and the note is shown.
    // Function 0 then creates 100..110.
    Range("99", "109");
    q.deleteOutside = true;
    Choose({0});
    q.text2[0] = "440";
    Apply();
    EXPECT_EQ(MemoryNumbers(), (std::vector<int>{5, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{kMsgRetainOneChannel});
    // Channels 201..206 are above the memory channels and survive the deletion.
    for (int n = 201; n <= 206; ++n) EXPECT_TRUE(IsFreDataExist(d, n)) << n;
}

TEST_F(BatchApplyTest, ReferencesToDeletedChannelsAreRepointed) {
    MakeChannels(5);
    OptionDataRec& o = d.OptionData();
    // Both options hold 0-based positions. A's channel 1 is deleted and must be repointed to a
    // channel that exists, while B's channel 4 stays.
    o.MemChannelA = 0;  // channel 1
    o.MemChannelB = 3;  // channel 4
    Range("1", "3");   // channels 2..4
    q.deleteOutside = true;
    // No function is chosen, so this Apply only deletes.
    Apply();
    EXPECT_EQ(MemoryNumbers(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(o.MemChannelB, 3);
    EXPECT_TRUE(IsFreDataExist(d, o.MemChannelA + 1));
}

TEST_F(BatchApplyTest, OddBoxValuesNeitherIndexOutsideNorOverflow) {
    MakeChannels(20);
    Choose({2, 3, 4});
    Range("0", "19");
    q.check3[2] = 0;
    // With a step of −5, decode stays on entry 70 for every channel; the checks read it as DCS 17.
    q.combo[0].index = 70;
    q.combo[1].index = 1076;
    q.text2[5] = "-5";
    q.text2[6] = "99";
    q.option[10] = 1;
    q.option[6] = 1;
    q.text2[7] = "AB";
    // The start ID's five characters give a five-digit ID. That leaves one prefix character, so
    // every name is "A00000".
    q.text2[8] = "1e300";
    q.text2[9] = "-9";
    BatchResult out = Apply();
    // Odd values are returned unchanged in the boxes rather than rewritten.
    EXPECT_EQ(out.text2[5], "-5");
    EXPECT_EQ(out.text2[8], "1e300");
    std::vector<std::string> tones = BatchToneListItems(d);
    for (int n = 1; n <= 20; ++n) {
        const FreDataRec& r = Rec(n);
        EXPECT_EQ(r.DeCTCType, CtcDCS) << n;  // a step of 0: the start tone
        EXPECT_EQ(r.DeDCS, 17) << n;
        // Encode steps down 99 entries per channel from 1076. The double modulo keeps p in
        // 0..kBatchToneCount−1 even after the difference turns negative.
        int p = ((1076 - 99 * (n - 1)) % kBatchToneCount + kBatchToneCount) % kBatchToneCount;
        // type starts at 9 and the other outputs at the record's own values. Only the type that
        // GetToneDataByText gives for entry p is compared.
        Integer type = 9, ctcss = r.EnCTCSS, code = r.EnDCS, inv = r.EnDCSInvert;
        GetToneDataByText(d, tones[static_cast<std::size_t>(p)], p, type, ctcss, code, inv);
        EXPECT_EQ(r.EnCTCType, type) << n;
        EXPECT_LE(r.Name.Trim().size(), 6u);
        EXPECT_EQ(r.Name.Trim(), "A00000") << n;  // start ID and step count as 0
    }
}

}  // namespace
}  // namespace rp::test
