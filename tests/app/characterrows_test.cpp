// Typing over a row of one-character boxes (a channel's name, the power-on
// text), each opened from the main window as the user opens it: a click on
// a box, keys to whatever has the focus, OK, and what the data then holds.
// Screenshots of the channel dialog after typing over a name.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/appfixture.h"
#include "channels/frmcheditcontrols.h"
#include "core/channelstore.h"
#include "core/language.h"
#include "mainwindow/frmmaincontrols.h"
#include "screenshots.h"
#include "settings/frmoptioncontrols.h"

namespace rp {
namespace {

enum class Row { ChannelName, PowerOnText };

struct TypingCase {
    const char* name;
    Row row;
    int language;
    const char* old;     // the text stored before
    int first;           // the box of the row the user clicks
    const char* keys;    // typed one after another
    const char* stored;  // the whole field after OK, blank-padded
    const char* shot;    // the dialog's screenshot after the keys, or null
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

constexpr int kEn = LangEnglish, kZh = LangChinese;

const TypingCase kCases[] = {
    {"six letters over a shorter name fill the six boxes", Row::ChannelName, kEn, "PMR1", 0, "ABCDEF", "ABCDEF",
     "FrmCHEdit_typed_over_name"},
    {"five letters over a five-letter name, in Chinese", Row::ChannelName, kZh, "RPT2M", 0, "ZHONG", "ZHONG ",
     "FrmCHEdit_typed_over_name_zh"},
    {"two letters from the third box keep the rest", Row::ChannelName, kEn, "PMR1AB", 2, "XY", "PMXYAB",
     "FrmCHEdit_typed_into_name"},
    {"a refused character leaves the box to the next one", Row::ChannelName, kEn, "PMR1", 0, "\\~Z", "ZMR1  ",
     nullptr},
    {"six characters over the power-on text", Row::PowerOnText, kEn, "KEVRA 8R", 0, "HELLO!", "HELLO!8R    ",
     nullptr},
    {"over the break between the two rows of six", Row::PowerOnText, kEn, "ABCDEFGHIJKL", 4, "wxyz",
     "ABCDwxyzIJKL", nullptr},
    {"five letters over the power-on text, in Chinese", Row::PowerOnText, kZh, "RPT2M", 0, "ZHONG",
     "ZHONG       ", nullptr},
    {"a refused character in the power-on text", Row::PowerOnText, kEn, "KEVRA", 0, "\\~Z", "ZEVRA       ",
     nullptr},
};

class TypingOverARow : public test::MainWindowWithDialogs, public ::testing::WithParamInterface<TypingCase> {
protected:
    static constexpr int kChannel = 12;

    // Stores the old text and opens the row's dialog as the user does: the
    // channel dialog from its grid row's dialog column, the option dialog
    // from its menu entry.
    FormDialog* OpenOver(const TypingCase& c) {
        SetLanguageIndex(d, c.language);
        if (c.row == Row::ChannelName) {
            EXPECT_TRUE(AddFreDataByFre(d, kChannel, "440"));
            Channel().Name.Set(c.old);
            w->ReShowGrid();
            OpenChannelDialog(kChannel);
        } else {
            d.OptionData().PowerOnText.Set(c.old);
            w->findChild<QAction*>(mainform::EditOptions)->trigger();
        }
        FormDialog* dlg = Dialog();
        if (dlg) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
        }
        return dlg;
    }
    FreDataRec& Channel() { return d.FreData[static_cast<std::size_t>(FindFreDataIndex(d, kChannel))]; }
    std::string Stored(Row row) {
        return std::string(row == Row::ChannelName ? Channel().Name.Raw() : d.OptionData().PowerOnText.Raw());
    }
    static std::string Box(Row row, int i) {
        return row == Row::ChannelName ? chedit::EntryBoxes[chedit::kNameBoxFirst + i] : option::PowerOnBoxes[i];
    }
};

TEST_P(TypingOverARow, StoresWhatWasTyped) {
    const TypingCase& c = GetParam();
    FormDialog* dlg = OpenOver(c);
    ASSERT_NE(dlg, nullptr);
    auto* first = dlg->findChild<QLineEdit*>(QString::fromStdString(Box(c.row, c.first)));
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), first);
    for (const char* k = c.keys; *k; ++k) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, *k);
        QApplication::processEvents();
    }
    if (c.shot) {
        EXPECT_TRUE(test::SaveScreenshot(*dlg, c.shot));
    }
    QTest::mouseClick(dlg->findChild<QPushButton*>(kOKButton), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(openers.OpenDialogs().empty()) << "OK closes";
    EXPECT_EQ(Stored(c.row), c.stored);
}

INSTANTIATE_TEST_SUITE_P(EveryRowOfOneCharacterBoxes, TypingOverARow, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace rp
