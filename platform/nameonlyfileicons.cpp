#include "platform/nameonlyfileicons.h"

namespace rp {

QMimeType NameOnlyFileIcons::TypeByName(const QFileInfo& info) const {
    const QList<QMimeType> byName = mimes_.mimeTypesForFileName(info.fileName());
    return byName.isEmpty() ? mimes_.mimeTypeForName("application/octet-stream") : byName.front();
}

QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const {
    if (info.isRoot()) return icon(Drive);
    if (info.isDir()) return icon(Folder);
    if (info.isFile()) {
        const QIcon themed = QIcon::fromTheme(TypeByName(info).iconName());
        if (!themed.isNull()) return themed;
    }
    return icon(File);
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const {
    // A folder, drive, link or special file is told by its kind, which the
    // base class finds without opening anything; a file by its name.
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType mime = TypeByName(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

}  // namespace rp
