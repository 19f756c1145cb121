#include "platform/messagebox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace rp {

namespace {

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The answer of the box closed without a button (Escape, close box).
MsgAnswer EscapeAnswer(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Cancel;
    }
}

// Qt's styles draw a title bar's text in bold and cut it at the label's
// room less this margin.
constexpr int kTitleTextMargin = 14;
// Qt's own widest message box before it wraps the text.
constexpr int kWidestForTitle = 500;

// The width a title bar over `box` needs to show its title whole. Qt widens a
// box for its title by a fixed 50 pixels, less than the icon and buttons of a
// window manager's title bar take: over a short message ("Read completed!")
// the title came out as "KE…R", in Chinese as "…". The room is the style's
// own title bar (bold title; the window's icon, minimise, maximise and close
// buttons beside it, as window managers show on dialogs too), with half that
// room beside the title again for the larger buttons and padding of a window
// manager's theme.
int TitleBarWidth(const QMessageBox& box) {
    QStyleOptionTitleBar opt;
    opt.initFrom(&box);
    opt.text = box.windowTitle();
    opt.titleBarFlags = box.windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const int wide = 1000;
    opt.rect = QRect(0, 0, wide, box.style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, &box));
    const QRect label = box.style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, &box);
    const int beside = wide - label.width() + kTitleTextMargin;
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(opt.text) + beside * 3 / 2;
}

// Makes `box`'s layout at least as wide as its title bar needs: Qt sizes a
// message box by its layout's minimum width whenever it shows or changes.
void WidenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins inner = grid->contentsMargins();
    const QMargins outer = box.contentsMargins();
    const int width = std::min(TitleBarWidth(box), kWidestForTitle) - inner.left() - inner.right() -
                      outer.left() - outer.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                            const std::string& title, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(IconOf(icon),
                                             QString::fromStdString(title.empty() ? std::string(kAppTitle) : title),
                                             QString::fromStdString(text), ButtonsOf(buttons), parent);
    WidenForTitle(*box);
    return box;
}

QWidget* MessageBoxNotifier::Owner() const {
    auto usable = [](QWidget* w) { return w && w->isVisible() && w->windowType() != Qt::SplashScreen; };
    if (QWidget* modal = QApplication::activeModalWidget(); usable(modal)) return modal;
    if (QWidget* active = QApplication::activeWindow(); usable(active)) return active;
    if (usable(main_.data())) return main_.data();
    return nullptr;
}

MsgAnswer MessageBoxNotifier::Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                   const std::string& title) {
    // The box goes with its parent should that close while it is up.
    const QPointer<QMessageBox> box = MakeMessageBox(text, icon, buttons, title, Owner()).release();
    const int r = run ? run(*box) : box->exec();
    delete box.data();
    switch (r) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    default: return EscapeAnswer(buttons);
    }
}

}  // namespace rp
