/*
 * Builds the English and Chinese message tables and turns a FileFailure into text for the user.
 * Put fills one LangTexts entry, and LangText picks the entry for the current language.
 * FileErrorLine puts the file name in front of a reason chosen by the error code. ShowFileError
 * shows that line below the MsgFileError text in a box with an OK button.
 */
#include "core/messages.h"

#include <cstring>

namespace rp {

namespace {
// Slot 0 is emptied; slots 1 and 2 take the English and Chinese texts.
void Put(LangTexts& t, const char* en, const char* zh) {
    t[0].clear();
    t[1] = en;
    t[2] = zh;
}
}  // namespace

void InitMessageTexts(AppData& d) {
    MessageTexts& m = d.Msg;
    Put(m.MsgReadPrompt, "Read data from radio.\r\nDo you wish continue?",
        "从对讲机读取数据。\r\n是否继续？");
    Put(m.MsgWritePrompt, "Write data to radio.\r\nDo you wish continue?",
        "向对讲机写入数据。\r\n是否继续？");
    Put(m.MsgModelWrong, "Model type is wrong. Overwrite?", "机型类型错误。");
    Put(m.MsgRadioKilled, "Radio is killed,can't be written!", "对讲机被遥毙，不能写入！");
    Put(m.MsgRadioStunned, "Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！");
    Put(m.MsgVersionWrong, "Version is wrong. Overwrite?", "版本错误。");
    Put(m.MsgFrequencyWrong, "Frequencys is wrong!", "频段类型错误！");
    Put(m.MsgAllDataCleared, "All data will be cleared.", "所有数据将被清空。");
    Put(m.MsgFileError, "file error.", "文件错误。");
    Put(m.MsgFileOverwrite, "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？");
    Put(m.MsgFileModified, "File has been modify,save it now?", "当前文件已被修改，是否现在保存？");
    Put(m.DataFileText, "Data File", "数据文件");
    Put(m.MsgFrequencyCleared, "Frequency data will be cleared.", "频率数据将被清除。");
    Put(m.WarningTitleText, "Warning", "警告");
    Put(m.MsgFileContents, "its contents cannot be used", "文件内容无法使用");
    Put(m.MsgNotRegularFile, "not a regular file", "不是普通文件");
    Put(m.MsgSameFile, "the same file as %1", "与 %1 是同一个文件");
    Put(m.MsgLinkNotDataFile, "links to %1, whose name does not end in .dat", "链接到 %1，其名称不以 .dat 结尾");
    Put(m.ProgressLabelText, "Completion percentage:", "完成进度:");
    Put(m.ProgressCheckText, "Checking the data written:", "正在校验写入的数据:");
    // Every row is reset first, so rows other than 1 and 2 stay empty.
    for (auto& row : m.ProgressTitleText) row = LangTexts{};
    Put(m.ProgressTitleText[1], "Read data from radio", "从对讲机读取数据");
    Put(m.ProgressTitleText[2], "Write data to radio", "向对讲机写入数据");
}

std::string FileErrorLine(const AppData& d, const FileFailure& why) {
    std::string line;
    const std::string name = FileNamePart(why.path);
    // A path ending in '/' has an empty name part and gets no prefix.
    if (!name.empty()) line += name + ": ";
    auto naming = [&](const LangTexts& t) {
        std::string text = LangText(d, t);
        // Only the first "%1" is replaced, e.g. MsgSameFile with other "b.dat" gives "the same
        // file as b.dat".
        if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, why.other);
        return text;
    };
    // Zero and the three negative codes are the program's own; any other value is taken as errno
    // and given strerror's text.
    switch (why.error) {
        case 0: return line + LangText(d, d.Msg.MsgFileContents);
        case kNotRegularFile: return line + LangText(d, d.Msg.MsgNotRegularFile);
        case kSameFile: return line + naming(d.Msg.MsgSameFile);
        case kLinkNotDataFile: return line + naming(d.Msg.MsgLinkNotDataFile);
        default: return line + std::strerror(why.error);
    }
}

void ShowFileError(AppData& d, const FileFailure& why) {
    d.Ui.Notify->Show(LangText(d, d.Msg.MsgFileError) + "\n" + FileErrorLine(d, why), MsgIcon::None,
                      MsgButtons::Ok, "");
}

}  // namespace rp
