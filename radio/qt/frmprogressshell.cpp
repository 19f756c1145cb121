#include "radio/qt/frmprogressshell.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include "widgets/shellparts.h"
#include "widgets/twips.h"

namespace rp {

ProgressDialog::ProgressDialog(AppData& d, long commMode, QWidget* parent)
    : FormDialog(std::make_unique<FrmProgress>(d, commMode), parent) {
    progressForm().Form_Load();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* lay = new QGridLayout(this);
    auto* bar = bar_ = Named<QProgressBar>(this, progress::Bar);
    bar->setRange(0, 100);
    bar->setTextVisible(false);  // the label beside it shows the percentage
    // Drawn as plain rectangles: the application style's bar has diagonal
    // stripes whose fill Qt hands to helper threads and waits for; on a
    // loaded machine that wait can hold the paint, and the reply behind it,
    // for tens of milliseconds.
    if (QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"))) {
        plain->setParent(bar);
        bar->setStyle(plain);
    }
    bar->setMinimumWidth(TwipsToPixelsX(this, 4200));
    // The prompt ends just before the percentage.
    QLabel* label1 = SideLabel(this, progress::Prompt);
    auto* label2 = Named<QLabel>(this, progress::Percent);
    label2->setMinimumWidth(TwipsToPixelsX(this, 600));
    lay->addWidget(bar, 0, 0, 1, 2);
    lay->addWidget(label1, 1, 0);
    lay->addWidget(label2, 1, 1);
    lay->setHorizontalSpacing(TwipsToPixelsX(this, 10));
    lay->setColumnStretch(0, 1);
    Bind();
}

// Called from the serial handler before the next frame goes out: the bar
// is painted once the handler has returned, while that frame crosses the
// line, so painting never delays the transfer; updates that come before
// that paint are shown together.
void ProgressDialog::SetProgressValue(int percent) {
    progressForm().SetProgressValue(percent);
    ShowLater();
}

void ProgressDialog::SetProgressChecking(bool checking) {
    progressForm().SetProgressChecking(checking);
    ShowLater();
}

void ProgressDialog::ShowLater() {
    if (syncPending_) return;
    syncPending_ = true;
    QTimer::singleShot(0, this, [this] {
        syncPending_ = false;
        // The bar would repaint at once on a new value, and the percentage
        // after it: held, both are painted in one pass.
        bar_->setUpdatesEnabled(false);
        if (binder()) binder()->Sync();
        bar_->setUpdatesEnabled(true);
        emit valueShown(progressForm().C(progress::Bar).value);
    });
}

void ProgressDialog::Finish() {
    progressForm().TransferRunning = false;
    done(QDialog::Accepted);
}

void ProgressDialog::reject() {
    if (progressForm().TransferRunning) return;
    FormDialog::reject();
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
    if (progressForm().TransferRunning) {
        event->ignore();
        return;
    }
    FormDialog::closeEvent(event);
}

}  // namespace rp
