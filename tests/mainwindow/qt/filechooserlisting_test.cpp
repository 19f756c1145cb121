// The file chooser lists a folder without opening any file in it: a file
// whose read waits (a kernel log under /proc) would otherwise freeze the
// program. Every open of a file in the folder is seen through inotify.
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/nonregularfiles.h"
#include "core/tempfolder.h"
#include "platform/qtfilechooser.h"

namespace rp {
namespace {

// The files of a watched folder opened or read since the watch began.
class OpenedFiles {
public:
    explicit OpenedFiles(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~OpenedFiles() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Watching() const { return fd_ >= 0; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        alignas(inotify_event) char buf[8192];
        ssize_t n = 0;
        while ((n = ::read(fd_, buf, sizeof buf)) > 0) {
            for (char* p = buf; p < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0 && !(e->mask & IN_ISDIR)) names.emplace_back(e->name);  // not the folders
                p += sizeof(inotify_event) + e->len;
            }
        }
        return names;
    }

private:
    int fd_;
};

TEST(QtFileChooserListing, ShowsAFolderWithoutOpeningItsFiles) {
    const test::HangGuard watchdog;  // a read that waits ends the run as a failure
    test::TempFolder tmp;
    test::WriteFile(tmp / "radio.dat", "plain words, which a look inside would call text\n");
    test::WriteFile(tmp / "notes.txt", "");
    std::filesystem::create_directory(tmp / "sub");
    std::filesystem::create_symlink("radio.dat", tmp / "link.dat");
    ASSERT_EQ(::mkfifo((tmp / "pipe.dat").c_str(), 0600), 0);  // no writer: a read waits for good
    const OpenedFiles opened(tmp.path());
    ASSERT_TRUE(opened.Watching());

    bool came = false;
    std::map<std::string, std::string> types;  // name -> Type column
    std::vector<std::string> noIcon;
    QTimer::singleShot(50, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        came = true;
        auto* view = dlg->findChild<QTreeView*>("treeView");
        auto* model = dlg->findChild<QFileSystemModel*>();
        if (view && model) {
            // Every listed entry with its type and icon worked out.
            auto listed = [&] {
                const QModelIndex root = view->rootIndex();
                types.clear();
                for (int row = 0; row < model->rowCount(root); ++row) {
                    const QString type = model->index(row, 2, root).data().toString();
                    if (type.isEmpty()) return false;
                    types[model->index(row, 0, root).data().toString().toStdString()] = type.toStdString();
                }
                return types.size() >= 4;
            };
            if (!QTest::qWaitFor(listed, 5000)) types["(the folder was not read whole)"] = "";
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < model->rowCount(root); ++row)
                if (model->index(row, 0, root).data(Qt::DecorationRole).value<QIcon>().isNull())
                    noIcon.push_back(model->index(row, 0, root).data().toString().toStdString());
            QApplication::processEvents();
        }
        dlg->reject();
    });
    QtFileChooser chooser;
    EXPECT_EQ(chooser.ChooseOpen({"", tmp.path(), ""}), std::nullopt);
    EXPECT_TRUE(came);
    EXPECT_EQ(opened.Names(), std::vector<std::string>{});
    EXPECT_TRUE(noIcon.empty()) << ::testing::PrintToString(noIcon);
    // The types the names give: the text inside radio.dat is not looked at.
    const QMimeDatabase mimes;
    const std::string unknown = mimes.mimeTypeForName("application/octet-stream").comment().toStdString();
    const std::string text = mimes.mimeTypeForName("text/plain").comment().toStdString();
    EXPECT_EQ(types["radio.dat"], unknown);
    EXPECT_EQ(types["link.dat"], unknown);
    EXPECT_EQ(types["notes.txt"], text);
    const QString folder = QApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms");
    EXPECT_EQ(types["sub"], folder.toStdString());
}

}  // namespace
}  // namespace rp
