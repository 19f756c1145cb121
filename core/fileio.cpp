#include "core/fileio.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rp {

namespace {

bool WriteAll(int fd, const std::uint8_t* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

mode_t DefaultFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Creates a fresh file beside `target` and writes bytes to it; returns its
// name, or "" on failure (nothing left behind, the reason in err).
std::string WriteTemporary(const std::string& target, const std::uint8_t* p, std::size_t n,
                           mode_t mode, int& err) {
    std::string name = target + ".tmpXXXXXX";
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        err = errno;
        return "";
    }
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, p, n) && ::fsync(fd) == 0;
    if (!ok) err = errno;
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(name.c_str());
        return "";
    }
    return name;
}

// A second name for the existing regular file `target`, so it can be put
// back after a failed replacement; "" on failure (the reason in err).
std::string MakeBackup(const std::string& target, int& err) {
    std::string name = target + ".bakXXXXXX";
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        err = errno;
        return "";
    }
    ::close(fd);
    ::unlink(name.c_str());
    if (::link(target.c_str(), name.c_str()) == 0) return name;
    // No hard links on this file system: keep a copy instead.
    std::vector<std::uint8_t> bytes;
    if (ReadFilePrefix(target, static_cast<std::size_t>(-1), bytes, &err) != ReadStatus::Ok)
        return "";
    struct stat st{};
    mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : DefaultFileMode();
    std::string copy = WriteTemporary(target, bytes.data(), bytes.size(), mode, err);
    if (copy.empty()) return "";
    if (::rename(copy.c_str(), name.c_str()) != 0) {
        err = errno;
        ::unlink(copy.c_str());
        return "";
    }
    return name;
}

// A target found before (FileToWrite::target) as it stands now: nothing, a
// regular file or a folder (left to the rename) is taken; anything else,
// a link included, was put there since and is refused.
bool CheckFoundTarget(const std::string& target, int& err) {
    struct stat st{};
    if (::lstat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return true;
    err = kNotRegularFile;
    return false;
}

// Step 0 of a set, from the last file to the first: the target of each
// file, refused when it is no regular file, or when it exists and the user
// may not write it, as writing it in place would be (the rename must not
// replace a read-only file). The index of the file refused, or files.size().
std::size_t FindWriteTargets(const std::vector<FileToWrite>& files, std::vector<std::string>& targets, int& err) {
    for (std::size_t i = files.size(); i-- > 0;) {
        if (files[i].target.empty() ? !FindWriteTarget(files[i].path, targets[i], err)
                                    : !CheckFoundTarget(targets[i] = files[i].target, err))
            return i;
        if (::access(targets[i].c_str(), F_OK) == 0 && ::access(targets[i].c_str(), W_OK) != 0) {
            err = errno;
            return i;
        }
    }
    return files.size();
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool FindWriteTarget(const std::string& path, std::string& target, int& err) {
    target = path;
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) return true;
    if (S_ISLNK(st.st_mode)) {
        char* named = ::realpath(path.c_str(), nullptr);
        if (!named) {
            err = errno == ENOENT ? kNotRegularFile : errno;
            return false;
        }
        target = named;
        std::free(named);
        if (::stat(target.c_str(), &st) != 0) {
            err = errno;
            return false;
        }
    }
    if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return true;
    err = kNotRegularFile;
    return false;
}

std::string FileNamePart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsRegularFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int OpenRegularFile(const std::string& path, int& err) {
    err = 0;
    // The kind first: opening a named pipe waits for a writer, opening a
    // device may act on it.
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        err = errno;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        err = kNotRegularFile;
        return -1;
    }
    // Something else may stand there by now: opened without waiting, and
    // checked again on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        err = errno;
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = kNotRegularFile;
    } else {
        // Reads stay non-blocking: a file on disk ignores the flag, and a
        // kernel file that would wait for data (/proc/kmsg) fails with
        // EAGAIN instead of freezing the program.
        return fd;
    }
    ::close(fd);
    return -1;
}

ReadStatus ReadFilePrefix(const std::string& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& out, int* error) {
    int ignored = 0;
    int& err = error ? *error : ignored;
    out.clear();
    const int fd = OpenRegularFile(path, err);
    if (fd < 0) return err == ENOENT ? ReadStatus::Missing : ReadStatus::Error;
    std::uint8_t buf[8192];
    while (out.size() < maxBytes) {
        std::size_t want = maxBytes - out.size();
        if (want > sizeof buf) want = sizeof buf;
        ssize_t r = ::read(fd, buf, want);
        if (r < 0) {
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            out.clear();
            return ReadStatus::Error;
        }
        if (r == 0) break;
        out.insert(out.end(), buf, buf + r);
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool WriteFileSetAtomically(const std::vector<FileToWrite>& files, FileFailure* why) {
    const std::size_t n = files.size();
    int err = 0;
    auto fail = [&](const std::string& path) {
        if (why) *why = {path, err};
        return false;
    };
    std::vector<std::string> temps(n), backups(n);
    std::vector<bool> existed(n, false);
    mode_t fresh = DefaultFileMode();

    auto dropTemps = [&](std::size_t from) {
        for (std::size_t i = from; i < n; ++i)
            if (!temps[i].empty()) ::unlink(temps[i].c_str());
    };
    auto dropBackups = [&] {
        for (auto& b : backups)
            if (!b.empty()) ::unlink(b.c_str());
    };

    // Steps 0 to 2 go from the last file to the first: the last is the one
    // the user chose, and a failure of the folder is then told by its name.
    // Messages name the files as given, not the files their links name.
    // 0. Every target found and checked before anything is written.
    std::vector<std::string> targets(n);
    if (const std::size_t refused = FindWriteTargets(files, targets, err); refused < n) return fail(files[refused].path);

    // 1. Everything written in full before any target is touched.
    for (std::size_t i = n; i-- > 0;) {
        struct stat st{};
        mode_t mode = fresh;
        if (::stat(targets[i].c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
        temps[i] = WriteTemporary(targets[i], files[i].bytes.data(), files[i].bytes.size(), mode, err);
        if (temps[i].empty()) {
            dropTemps(0);
            return fail(files[i].path);
        }
    }
    // 2. A second name for each existing target, so a failure can put it back.
    for (std::size_t i = n; i-- > 0;) {
        struct stat st{};
        if (::lstat(targets[i].c_str(), &st) != 0) continue;
        existed[i] = true;
        if (S_ISDIR(st.st_mode)) continue;  // rename will refuse it
        if (!S_ISREG(st.st_mode))
            err = kNotRegularFile;  // put there since step 0, refused as there
        else
            backups[i] = MakeBackup(targets[i], err);
        if (backups[i].empty()) {
            dropTemps(0);
            dropBackups();
            return fail(files[i].path);
        }
    }
    // 3. Renames in order; on failure undo the ones done.
    for (std::size_t i = 0; i < n; ++i) {
        if (::rename(temps[i].c_str(), targets[i].c_str()) == 0) {
            temps[i].clear();
            continue;
        }
        err = errno;
        for (std::size_t j = i; j-- > 0;) {
            if (!backups[j].empty()) {
                if (::rename(backups[j].c_str(), targets[j].c_str()) == 0) backups[j].clear();
            } else if (!existed[j]) {
                ::unlink(targets[j].c_str());
            }
        }
        dropTemps(i);
        dropBackups();
        return fail(files[i].path);
    }
    dropBackups();
    return true;
}

bool CheckWriteTargets(const std::vector<FileToWrite>& files, FileFailure* why) {
    std::vector<std::string> targets(files.size());
    int err = 0;
    const std::size_t n = files.size();
    std::size_t refused = FindWriteTargets(files, targets, err);
    // As the write's later steps meet them: its temporary files from the
    // last file to the first, then its renames from the first.
    for (std::size_t i = n; refused == n && i-- > 0;) {
        if (::access(FolderOf(targets[i]).c_str(), W_OK | X_OK) != 0 && errno != ENOENT) {
            err = errno;
            refused = i;
        }
    }
    for (std::size_t i = 0; refused == n && i < n; ++i) {
        struct stat st{};
        if (::stat(targets[i].c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            err = EISDIR;
            refused = i;
        }
    }
    if (refused == n) return true;
    if (why) *why = {files[refused].path, err};
    return false;
}

bool CheckWriteTargets(const std::vector<std::string>& paths, FileFailure* why) {
    std::vector<FileToWrite> files;
    for (const std::string& p : paths) files.push_back({p, {}});
    return CheckWriteTargets(files, why);
}

}  // namespace rp
