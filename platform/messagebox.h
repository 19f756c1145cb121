#pragma once
// The message boxes of the program (AppData::Ui.Notify): the caller's text,
// buttons and icon, titled "KEVRA_8R" unless the message has a title of its
// own; returns the button the user pressed. Modal, and a child of the
// program's window that asked (Owner), so it shows over it with the
// program's icon whether or not that window is active. Window tests install
// the recording notifier instead, or answer the real boxes through `run`.
#include <QPointer>

#include <functional>
#include <memory>

#include "core/seams.h"

class QMessageBox;
class QWidget;

namespace rp {

// The box Show runs, not yet shown: its buttons are Qt's standard buttons, so
// their texts follow the installed Qt catalogue (platform/qttranslations.h).
// It is wide enough for a window manager's title bar to show its whole title.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                            const std::string& title, QWidget* parent);

class MessageBoxNotifier : public Notifier {
public:
    MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                   const std::string& title) override;

    // The program's main window, once it is there.
    void SetMainWindow(QWidget* window) { main_ = window; }
    // The parent of a box shown now: the open modal dialog, else the active
    // window, else the main window while it shows; null before any (the
    // start-up boxes). Never the splash, which closes on its own.
    QWidget* Owner() const;

    // Runs the box modally and gives the standard button pressed; empty:
    // exec(). Tests answer the boxes here.
    std::function<int(QMessageBox&)> run;

private:
    QPointer<QWidget> main_;
};

}  // namespace rp
