#include "app/alldialogs.h"

#include "channels/qt/channelsdialogs.h"
#include "fivetone/qt/fivetonedialogs.h"
#include "mainwindow/qt/mainwindowdialogs.h"
#include "printing/qt/printingdialogs.h"
#include "radio/qt/radiodialogs.h"
#include "settings/qt/settingsdialogs.h"
#include "signalling/qt/signallingdialogs.h"

namespace rp {

void RegisterAllDialogs(DialogOpeners& openers) {
    RegisterMainWindowDialogs(openers);
    RegisterChannelsDialogs(openers);
    RegisterSettingsDialogs(openers);
    RegisterFiveToneDialogs(openers);
    RegisterSignallingDialogs(openers);
    RegisterPrintingDialogs(openers);
    RegisterRadioDialogs(openers);
}

}  // namespace rp
