#pragma once
// Every dialog's shell, registered once at start-up.
#include "widgets/dialoghost.h"

namespace rp {

// One call per folder with dialogs: Register<Folder>Dialogs, in
// <folder>/qt/<folder>dialogs.h.
void RegisterAllDialogs(DialogOpeners& openers);

}  // namespace rp
