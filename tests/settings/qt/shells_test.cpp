// Every settings dialog: each control has a widget of its kind, and a
// screenshot of each for a look at the layout.
#include <QDir>
#include <QPixmap>
#include <gtest/gtest.h>

#include "core/bands.h"
#include "core/defaults.h"
#include "core/language.h"
#include "core/messages.h"
#include "settings/qt/settingsdialogs.h"
#include "settings/qt/shellfixture.h"
#include "shellchecktest.h"
#include "screenshots.h"

namespace {

using namespace rp;

// The shipped texts and the built-in data, read only.
AppData& Data() {
    // Built on first call and kept for the whole run, so every factory in kShells reads this same
    // AppData. Anything one case changes in it is still there for the next case.
    static AppData* d = [] {
        auto* a = new AppData;
        a->AppFolder = RP_SOURCE_DIR;
        SetLanguageIndex(*a, 1);
        InitMessageTexts(*a);
        InitCloseHelpCaptions(*a);
        a->CurModel = "KEVRA8R";
        a->CurModelShowName = "KEVRA-8R";
        a->CurBandText = GetFreqRangeText(0);
        ParseBandRanges(*a);
        a->SkipInitFile = true;
        InitAllData(*a);
        InitEmgData(*a);
        return a;
    }();
    return *d;
}

// Each case pairs a dialog name with a factory. The factory wraps a new form over the shared
// Data() in its real-widget dialog, using that form's own build function for the controls.
const test::ShellCase kShells[] = {
    {"FrmAlert", [] { return BuildFormDialog(std::make_unique<FrmAlert>(Data()), nullptr, BuildFrmAlert); }},
    {"FrmScan", [] { return BuildFormDialog(std::make_unique<FrmScan>(Data()), nullptr, BuildFrmScan); }},
    {"FrmEMG", [] { return BuildFormDialog(std::make_unique<FrmEMG>(Data()), nullptr, BuildFrmEMG); }},
    {"FrmModel", [] { return BuildFormDialog(std::make_unique<FrmModel>(Data()), nullptr, BuildFrmModel); }},
    {"FrmInit", [] { return BuildFormDialog(std::make_unique<FrmInit>(Data()), nullptr, BuildFrmInit); }},
    {"FrmCommuBook", [] { return BuildFormDialog(std::make_unique<FrmCommuBook>(Data()), nullptr, BuildFrmCommuBook); }},
};
// Turns every entry of kShells into the shell control checks, under the suite name SettingsShells.
RP_SHELL_CONTROL_CHECK(SettingsShells, kShells);

using Screenshots = test::ShellTest;

TEST_F(Screenshots, OfEveryDialogInBothLanguages) {
    const QString folder = test::ScreenshotFolder("settings");
    ASSERT_TRUE(QDir(folder).exists());
    // Set once, before either language, so the two screenshots of a dialog show the same channels.
    SetChannels({1, 2, 5, 12});
    // Index 1 gives the "_en" file name and index 2 gives "_zh", as the file name built below
    // shows.
    for (int language : {1, 2}) {
        // Set on the fixture's d before any dialog of this round opens, so each form loads its
        // texts in this language.
        SetLanguageIndex(d, language);
        for (const char* name : {"FrmAlert", "FrmScan", "FrmEMG", "FrmModel", "FrmInit", "FrmCommuBook"}) {
            FormDialog* dlg = Open(name);
            ASSERT_NE(dlg, nullptr) << name;
            dlg->show();
            // Lets the newly shown dialog lay out and paint before grab() takes the picture.
            QCoreApplication::processEvents();
            const QString file = folder + "/" + name + (language == 1 ? "_en" : "_zh") + ".png";
            EXPECT_TRUE(dlg->grab().save(file)) << name;
            EXPECT_TRUE(dlg->isVisible()) << name;
            // Open clears closed on every call, so this check proves that reject() fired the close
            // callback for this dialog and not an earlier one.
            dlg->reject();
            EXPECT_TRUE(closed) << name;
        }
    }
}

}  // namespace
