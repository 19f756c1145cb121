#pragma once
// The icons and types a file chooser shows, worked out from each entry's
// kind and name alone. Qt's own provider reads a file's first bytes to tell
// its type, on the window's thread; a file whose read waits (a kernel log
// under /proc, a file on a stalled network mount) would then freeze the
// program for good. No file is ever opened here.
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace rp {

class NameOnlyFileIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    // The type a file's name suggests; application/octet-stream when none.
    QMimeType TypeByName(const QFileInfo& info) const;

    QMimeDatabase mimes_;
};

}  // namespace rp
