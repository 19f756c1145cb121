/*
 * Declares the radio's data as plain records. RadioDataRec is the whole data: a SetDataRec of six
 * settings and signalling parts, the RadioFreData, AMFreData and book lists, MSK data, a BankTable
 * and three short lists of FreDataRec channels; FreDataRec alone is one channel. Every record
 * defaults ==, comparing each field and array element in turn, so two whole records compare equal
 * only when every nested value does. Fields use the fixed-width aliases Integer and Byte; the
 * enumerations name values that the fields hold as plain integers, and most count constants size
 * the records' arrays and texts.
 */
#pragma once
// The radio data records: one channel, the whole-data record and the settings
// and signalling records nested in it. Plain values; copying copies everything.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/fixedtext.h"

namespace rp {

using Integer = std::int16_t;
using Long = std::int32_t;
using Byte = std::uint8_t;

// ---- enumerations -------------------------------------------------------

enum UILanguage : Integer { LangEnglish = 1, LangChinese = 2 };

// Memory channels are 1..200; the six others follow at 201..206, and ChVFO2 equals kFreDataMax.
enum ChannelNo : Integer {
    ChMemFirst = 1, ChMemLast = 200,
    ChPL1 = 201, ChPU1 = 202, ChPL2 = 203, ChPU2 = 204, ChVFO1 = 205, ChVFO2 = 206
};

enum ListType : Integer { ListMemory = 0, ListGMRS = 1, ListMURS = 2, ListWeather = 3 };
enum CTCType : Integer { CtcNone = 0, CtcCTCSS = 1, CtcDCS = 2 };
enum PowerLevel : Integer { PowerHigh = 0, PowerMiddle = 1, PowerLow = 2 };
enum Bandwidth : Integer { BandWide = 0, BandNarrow = 1 };
// Values count up from 0 in declaration order, 0..8; inserting an enumerator shifts every later
// one.
enum StepIndex : Integer {
    Step2_5K = 0, Step5K, Step6_25K, Step10K, Step12_5K, Step20K, Step25K, Step30K, Step50K
};
enum OptSigType : Integer { SigNone = 0, SigDTMF = 1, Sig2Tone = 2, Sig5Tone = 3, SigMSK = 4 };
enum OffsetDirection : Integer { OffsetNone = 0, OffsetMinus = 1, OffsetPlus = 2 };
// Only the bounds 0 and 7 are named.
enum BandRange : Integer { BandRangeFirst = 0, BandRangeLast = 7 };

inline constexpr int kFreDataMax = 206;      // records of the memory-channel list
// With kBankCount, sizes BankTable at 32 * 9 = 288 elements.
inline constexpr int kBankSlots = 32;
inline constexpr int kBankCount = 9;
inline constexpr int kBookEntries = 128;     // entries of the communication book
inline constexpr int kBankLinks = 10;        // the option record's bank links
inline constexpr int kPowerOnTextMax = 12;   // characters of the power-on text
inline constexpr int kInfoCodeCount = 8;     // five-tone information codes
inline constexpr int kInfoCodeMax = 12;      // digits of an information code
inline constexpr int kTone5CodeMax = 40;     // digits of a five-tone code (the list's, begin, end)

// ---- channel ----------------------------------------------------------------

struct FreDataRec {
    // Every field is a plain Integer, not one of the enumeration types, so the type enforces no
    // range; the defaulted == compares all of them, the Reserved ones included.
    Integer No = 0;
    Integer Used = 0;
    Integer ScanSkip = 0;
    FixedText<9> RxFre;
    FixedText<9> OffsetFre;
    FixedText<6> Name;
    Integer Step = 0;
    Integer TxForbid = 0;
    Integer Reverse = 0;
    Integer WN = 0;
    Integer EnDCSInvert = 0;
    Integer EnDCSHigh = 0;
    Integer Reserved66 = 0;
    Integer OffsetDir = 0;
    Integer Power = 0;
    Integer TalkAround = 0;
    Integer DeDCSInvert = 0;
    Integer DeDCSHigh = 0;
    Integer Compander = 0;
    Integer EnCTCType = 0;
    Integer DeCTCType = 0;
    Integer Reserved84 = 0;
    Integer EnCTCSS = 0;
    Integer DeCTCSS = 0;
    Integer EnDCS = 0;
    Integer DeDCS = 0;
    Integer OptSig = 0;
    Integer Tone2Code = 0;
    Integer Tone5Code = 0;
    Integer Scrambler = 0;
    Integer DTMFPttID = 0;
    Integer Tone5PttID = 0;
    Integer SqlMode = 0;
    Integer CustomCTCSS = 0;
    Integer MSKGroup = 0;
    Integer Reserved112 = 0;
    Integer Reserved114 = 0;
    Integer PttIDOn = 0;
    Integer DTMFCode = 0;
    Integer ExtraDisplay = 0;
    Integer BusyLock = 0;
    Integer Reserved124 = 0;
    Integer PttIDDecode = 0;
    FixedText<5> PttIDCode;
    Integer SqlLevel = 0;
    Integer Tone2Decode = 0;
    bool operator==(const FreDataRec&) const = default;
};

struct RadioFreRec {
    Integer No = 0;
    Integer Used = 0;
    // RadioDataRec holds 101 of these in RadioFreData, beside 101 AMFreData texts.
    FixedText<8> Fre;
    bool operator==(const RadioFreRec&) const = default;
};

struct BookDataRec {
    Integer No = 0;
    FixedText<5> CallID;
    FixedText<6> Name;
    bool operator==(const BookDataRec&) const = default;
};

// ---- DTMF -------------------------------------------------------------------

struct DTMFCodeRec {
    FixedText<24> Code;
    // CodeLen is stored beside Code; nothing in the record derives one from the other, so whoever
    // fills the record sets both.
    Integer CodeLen = 0;
    bool operator==(const DTMFCodeRec&) const = default;
};

struct DTMFKillCodeRec {
    // Kill and stun codes use a 14-character Code, shorter than the 24 of DTMFCodeRec, each with
    // its own CodeLen.
    FixedText<14> Code;
    Integer CodeLen = 0;
    bool operator==(const DTMFKillCodeRec&) const = default;
};

struct DTMFDataRec {
    // Sixteen stored codes; the begin, end, kill and stun codes are separate members.
    std::array<DTMFCodeRec, 16> MemCodes{};
    DTMFCodeRec BeginCode;
    DTMFCodeRec EndCode;
    DTMFKillCodeRec KillCode;
    DTMFKillCodeRec StunCode;
    Integer ANI = 0;
    Integer SendTime = 0;
    Integer PttIDMode = 0;
    FixedText<3> OwnID;
    Integer Separator = 0;
    Integer GroupCode = 0;
    Integer DecodeResponse = 0;
    Integer FirstDigitDelay = 0;
    Integer PreSendDelay = 0;
    Integer ResetTime = 0;
    Integer PostSendDelay = 0;
    Integer PauseTime = 0;
    Integer SideTone = 0;
    bool operator==(const DTMFDataRec&) const = default;
};

// ---- two-tone ---------------------------------------------------------------

struct Tone2EncodeRec {
    Integer Empty = 0;
    // Divisors and tones are held as H and L Byte pairs here, while Tone2DecodeRec holds its tones
    // as double.
    Byte Divisor1H = 0, Divisor1L = 0, Divisor2H = 0, Divisor2L = 0;
    Byte Tone1H = 0, Tone1L = 0, Tone2H = 0, Tone2L = 0;
    FixedText<7> Name;
    bool operator==(const Tone2EncodeRec&) const = default;
};

struct Tone2DecodeRec {
    Integer Valid = 0;
    double Tone1 = 0.0;
    double Tone2 = 0.0;
    Integer Response = 0;
    FixedText<6> Name;
    // Defaulted ==: a NaN tone is unequal to itself; the change detection
    // compares the tones by value or bit pattern itself.
    bool operator==(const Tone2DecodeRec&) const = default;
};

struct Tone2DataRec {
    Byte OwnTone1H = 0, OwnTone1L = 0;
    Byte OwnTone2H = 0, OwnTone2L = 0;
    Byte CallFormat = 0;
    Byte OwnDivisor1H = 0, OwnDivisor1L = 0;
    Byte OwnDivisor2H = 0, OwnDivisor2L = 0;
    Byte ResetTime = 0;
    Byte Response = 0;
    Byte SideTone = 0;
    Byte ToneAL = 0, ToneAH = 0;
    Byte ToneBL = 0, ToneBH = 0;
    Byte ToneCL = 0, ToneCH = 0;
    Byte ToneDL = 0, ToneDH = 0;
    Byte Duration1 = 0, Duration2 = 0, Duration3 = 0;
    Byte Interval = 0;
    // 32 encode entries and 16 decode entries, each compared in full by ==.
    std::array<Tone2EncodeRec, 32> Encodes{};
    std::array<Tone2DecodeRec, 16> Decodes{};
    bool operator==(const Tone2DataRec&) const = default;
};

// ---- five-tone --------------------------------------------------------------

struct Tone5InfoCodeRec {
    Byte Type = 0;
    Byte Option = 0;
    Byte CodeLen = 0;
    FixedText<kInfoCodeMax> Code;
    FixedText<7> Name;
    bool operator==(const Tone5InfoCodeRec&) const = default;
};

struct Tone5CodeRec {
    Integer Empty = 0;
    Byte Reserved2 = 0;
    Byte Standard = 0;
    Byte CodeLen = 0;
    Byte ToneTime = 0;
    // Sized by kTone5CodeMax (40), the same for listed, begin and end codes.
    FixedText<kTone5CodeMax> Code;
    FixedText<7> Name;
    bool operator==(const Tone5CodeRec&) const = default;
};

struct Tone5DataRec {
    Byte Reserved0 = 0;
    Byte Response = 0;
    Byte SysStandard = 0;
    Byte OwnIDLen = 0;
    Byte ToneTime = 0;
    FixedText<6> OwnID;
    // Declared in the order 5, 4, 6, 7, then 8, 9, 10, 12; Tone5Param11 is a member of
    // RadioDataRec, not of this record.
    Byte Tone5Param5 = 0, Tone5Param4 = 0, Tone5Param6 = 0, Tone5Param7 = 0;
    Integer Tone5Param8 = 0, Tone5Param9 = 0, Tone5Param10 = 0, Tone5Param12 = 0;
    Integer Tone5Switch = 0;
    Integer Separator = 0;
    // kInfoCodeCount (8) information codes, then the begin and end codes and 100 stored codes.
    std::array<Tone5InfoCodeRec, kInfoCodeCount> InfoCodes{};
    Tone5CodeRec BeginCode;
    Tone5CodeRec EndCode;
    std::array<Tone5CodeRec, 100> Codes{};
    std::array<Integer, 16> UserTones{};
    bool operator==(const Tone5DataRec&) const = default;
};

// ---- options, scan, alarm -------------------------------------------------

struct OptionDataRec {
    Integer DisplayMode = 0;
    Integer DisplayStyleA = 0, DisplayStyleB = 0;
    Integer RadioDisplay = 0;
    Integer MemChannelA = 0, MemChannelB = 0;
    Integer RadioMemChannel = 0;
    Integer ScanTime = 0;
    Integer KeyTime = 0;
    Integer Backlight = 0;
    Integer Colour = 0;
    Integer SubDisplay = 0;
    Integer SqlKey = 0;
    Integer TailElim = 0;
    Integer FullBand = 0;
    Integer MainBand = 0;
    Integer Alarm = 0;
    Integer Voice = 0;
    Integer DisplayOption = 0;
    Integer TOT = 0;
    Integer AutoPowerOff = 0;
    Integer BusyLockOption = 0;
    Integer PowerSave = 0;
    Integer ToneBurst = 0;
    Integer VoxLevel = 0, VoxDelay = 0;
    Integer TailMode = 0;
    Integer FuncOperA = 0, FuncOperB = 0;
    Integer InitKey = 0;
    Integer KeyLock = 0;
    Integer WorkModeA = 0, WorkModeB = 0;
    Integer MemGroupA = 0, MemGroupB = 0;
    Integer GroupSelectA = 0, GroupSelectB = 0;
    // kBankLinks (10) entries; PowerOnText is sized by kPowerOnTextMax (12).
    std::array<Integer, kBankLinks> BankLink{};
    FixedText<kPowerOnTextMax> PowerOnText;
    bool operator==(const OptionDataRec&) const = default;
};

struct ScanDataRec {
    Byte ScanMode = 0;
    Byte Priority = 0;
    Byte Revert = 0;
    Byte LookBackA = 0, LookBackB = 0;
    Byte RxResume = 0, TxResume = 0;
    Byte ScanType = 0;
    Byte PromptTone = 0;
    Byte WaitTime = 0;
    Byte Reserved10 = 0;
    Byte PriorityCh1 = 0;
    Byte Reserved12 = 0;
    Byte PriorityCh2 = 0;
    bool operator==(const ScanDataRec&) const = default;
};

struct AlarmDataRec {
    Byte AlarmType = 0;
    Byte IDCodeType = 0;
    Byte IDCodeGroup = 0;
    Byte AlarmTime = 0;
    Byte TxTime = 0;
    Byte RxTime = 0;
    Byte ChannelSelect = 0;
    Byte EmgChannel = 0;
    Byte Cycles = 0;
    Byte AutoDetect = 0;
    Byte PreAlertTime = 0;
    Byte LoneWorkerTime = 0;
    bool operator==(const AlarmDataRec&) const = default;
};

struct SetDataRec {
    // Each part is held by value, so copying a SetDataRec copies all six.
    DTMFDataRec DTMFData;
    Tone2DataRec Tone2Data;
    Tone5DataRec Tone5Data;
    OptionDataRec OptionData;
    ScanDataRec ScanData;
    AlarmDataRec AlarmData;
    bool operator==(const SetDataRec&) const = default;
};

// ---- MSK --------------------------------------------------------------------

struct MSKHeadRec {
    FixedText<4> OwnID;
    FixedText<4> GroupID;
    Integer PreSendDelay = 0;
    Integer SideTone = 0;
    Integer PttID = 0;
    Integer DecodeResponse = 0;
    Integer ResetTime = 0;
    std::array<Integer, 5> Reserved{};
    Integer Frequency = 0;
    bool operator==(const MSKHeadRec&) const = default;
};

struct MSKGroupRec {
    Integer Valid = 0;
    Integer CallType = 0;
    FixedText<4> IndID;
    FixedText<4> GroupID;
    Integer Reserved20 = 0;
    FixedText<18> InfoCode;
    FixedText<8> Name;
    bool operator==(const MSKGroupRec&) const = default;
};

struct MSKDataRec {
    MSKHeadRec Head;
    std::array<MSKGroupRec, 32> Groups{};
    bool operator==(const MSKDataRec&) const = default;
};

// ---- the bank table -----------------------------------------------------------

// Nine banks of 32 slots; element (slot j, bank i), both 1-based, slot fastest.
struct BankTable {
    std::array<Integer, kBankSlots * kBankCount> v{};
    // A slot outside 1..32 or a bank outside 1..9 throws std::out_of_range
    // rather than reach another element or past the table.
    Integer& operator()(int slot, int bank) { return v[Index(slot, bank)]; }
    // The const form returns the value and checks the range the same way.
    Integer operator()(int slot, int bank) const { return v[Index(slot, bank)]; }
    // Example: slot 3, bank 2 gives 1 * 32 + 2 = 34; slot 32, bank 9 gives 8 * 32 + 31 = 287, the
    // last element; slot 0 or bank 10 throws before any arithmetic.
    static std::size_t Index(int slot, int bank) {
        if (slot < 1 || slot > kBankSlots || bank < 1 || bank > kBankCount)
            throw std::out_of_range("bank table index");
        return static_cast<std::size_t>((bank - 1) * kBankSlots + (slot - 1));
    }
    bool operator==(const BankTable&) const = default;
};

// ---- the whole data record ------------------------------------------------------

struct RadioDataRec {
    Integer BandIndex = 0;
    SetDataRec SetData;
    // FreDataCount is an Integer of its own; no array in this record is sized or checked by it.
    Integer FreDataCount = 0;
    std::array<RadioFreRec, 101> RadioFreData{};
    std::array<BookDataRec, kBookEntries> BookData{};
    // Kept at whole-record level, apart from the other Tone5Param fields in Tone5DataRec.
    Byte Tone5Param11 = 0;
    Byte RadioOn = 0;
    Byte AMDisplayMode = 0;
    Byte AMMemChannel = 0;
    Byte SubVolume = 0;
    Byte RadioBand = 0;
    std::array<FixedText<8>, 101> AMFreData{};
    Byte PF1Key = 0;
    Byte AMEnabled = 0;
    Byte FMEnabled = 0;
    Byte SWEnabled = 0;
    Byte LWEnabled = 0;
    MSKDataRec MSKData;
    FixedText<7> ModelCode;
    FixedText<8> SWFre;
    FixedText<8> LWFre;
    // Nine banks of 32 slots; its accessors throw on an index out of range.
    BankTable BankCH;
    Integer QuickScan = 0;
    Byte PF2Key = 0;
    Byte NOAAAlert = 0;
    Byte NOAAChannel = 0;
    Byte Part95Mode = 0;
    Byte GMRSChannel = 0;
    Byte MURSChannel = 0;
    // Three channel lists of 23, 5 and 7 FreDataRec, 35 channels in all.
    std::array<FreDataRec, 23> GMRSFreData{};
    std::array<FreDataRec, 5> MURSFreData{};
    std::array<FreDataRec, 7> WXFreData{};

    // Names of the parts of the working data.
    DTMFDataRec& DTMFData() { return SetData.DTMFData; }
    Tone2DataRec& Tone2Data() { return SetData.Tone2Data; }
    Tone5DataRec& Tone5Data() { return SetData.Tone5Data; }
    OptionDataRec& OptionData() { return SetData.OptionData; }
    ScanDataRec& ScanData() { return SetData.ScanData; }
    AlarmDataRec& AlarmData() { return SetData.AlarmData; }
    // The const forms return const references into SetData, as the forms above return writable
    // ones, so nothing is copied.
    const DTMFDataRec& DTMFData() const { return SetData.DTMFData; }
    const Tone2DataRec& Tone2Data() const { return SetData.Tone2Data; }
    const Tone5DataRec& Tone5Data() const { return SetData.Tone5Data; }
    const OptionDataRec& OptionData() const { return SetData.OptionData; }
    const ScanDataRec& ScanData() const { return SetData.ScanData; }
    const AlarmDataRec& AlarmData() const { return SetData.AlarmData; }
    // Comparing whole records compares every nested array and record; a NaN tone in any
    // Tone2DecodeRec makes a record unequal even to itself.
    bool operator==(const RadioDataRec&) const = default;
};

// The radio's embedded information; shown, never stored in a file.
struct EmgDataRec {
    // Version, Model and AreaCode are std::string with no fixed size, while every other text field
    // has one.
    Integer BandCode = 0;
    FixedText<16> SerialNo;
    FixedText<16> ProductDate;
    FixedText<16> MaintainDate;
    FixedText<96> MaintainReason;
    std::string Version;
    std::string Model;
    std::string AreaCode;
    FixedText<8> ManufactureCode;
    FixedText<4> UserCode;
    FixedText<16> DealerCode;
    FixedText<16> StockDate;
    FixedText<16> SellDate;
    FixedText<16> Seller;
    bool operator==(const EmgDataRec&) const = default;
};

}  // namespace rp
