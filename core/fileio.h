#pragma once
// Small file layer for the data, channel, default-data and test-data files:
// bounded reads and an all-or-nothing write of a set of files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rp {

enum class ReadStatus { Ok, Missing, Error };

// An error number of the program's own beside the system's (which are all
// above 0): the path names something other than a regular file (a folder, a
// named pipe, a device, a socket), refused without being read.
inline constexpr int kNotRegularFile = -1;
// The files of one set that resolve to one file (a link to another file of
// the set, or a second name of it): `other` names the file it is.
inline constexpr int kSameFile = -2;
// A data file's link names a file whose name does not end in ".dat": its
// set would be named from a name the user never chose (`other`).
inline constexpr int kLinkNotDataFile = -3;

// Why a file could not be read or written: the file, and the system's error
// number (errno), kNotRegularFile, kSameFile or kLinkNotDataFile; 0 when the
// file was read but its contents are not usable. `other`: the file name the
// reason speaks of, where it speaks of one.
struct FileFailure {
    std::string path;
    int error = 0;
    std::string other = {};
};

// Opens the regular file at path for reading without ever waiting on it: its
// kind is checked before it is opened, and a pipe or device put in its place
// in between is refused too. The descriptor (close-on-exec, non-blocking reads:
// a file that would wait for data fails with EAGAIN),
// or -1 with the reason in err: the system's, or kNotRegularFile.
int OpenRegularFile(const std::string& path, int& err);

// Reads at most maxBytes from the start of the file at path into out.
// Missing: no such file. Error: it exists but cannot be read (not a regular
// file, no permission, an I/O error). out is empty unless the status is Ok.
// error, when given, receives the reason of a status other than Ok.
ReadStatus ReadFilePrefix(const std::string& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& out, int* error = nullptr);

// True when a regular file (or a link to one) exists at path.
bool IsRegularFile(const std::string& path);

// Where the bytes meant for `path` go, in target; false, with the reason in
// err, when a write there is refused. A symbolic link is followed to the
// file it names, which is then replaced beside itself: the link stays.
// Anything else that is not a regular file is refused (kNotRegularFile):
// the rename would put a file in place of a pipe, a socket or a device
// node. So is a link that names nothing, which would create a file wherever
// it points. A folder is left to the rename, which refuses it with the
// system's reason; a path that names nothing is created, and a folder
// missing on the way is told when it is written.
bool FindWriteTarget(const std::string& path, std::string& target, int& err);

struct FileToWrite {
    std::string path;  // as the user names it: messages give this name
    std::vector<std::uint8_t> bytes;
    // Where the bytes go when the caller found it already (FindWriteTarget):
    // taken as it is, not looked up again, so a link changed since cannot
    // send the file elsewhere; something other than a regular file, a
    // folder or nothing standing there now is refused (kNotRegularFile).
    // "": found from path.
    std::string target = {};
};

// Writes every file of the set in full to a temporary file in its own
// folder, then renames them over their targets in the given order (put the
// file that marks the set as saved last: the one the user chose). A target
// that is a symbolic link is followed: the file it names is replaced beside
// itself and the link kept. A target that is there but no regular file (a
// named pipe, a socket, a device, a link that names nothing) refuses the
// whole set with kNotRegularFile, and an existing target the user may not
// write (read-only) with the system's reason, before anything is written;
// a folder is refused by its rename, with the system's reason. Any failure
// puts back the targets already replaced, removes every temporary file and
// returns false; a target then holds exactly what it held before. Each
// target ends up with exactly the given bytes (an older, longer file does
// not keep its tail). why, when given, receives the file that failed (as
// given, not the file its link names) and the reason. The checks and
// temporary files go from the last file to the first, so a failure that
// concerns the folder (no permission, no space, no such folder) names the
// file the user chose.
bool WriteFileSetAtomically(const std::vector<FileToWrite>& files, FileFailure* why = nullptr);

// Whether the files of a set may be written, without writing, for a save
// to tell before it asks anything: the checks WriteFileSetAtomically makes
// before it writes (what stands there, whether an existing file may be
// written), then what its later steps would refuse: a folder where a file
// goes (EISDIR), and a folder the user may not create files in (the
// system's reason; a missing folder is left to the write). In the order
// the write checks them, from the last file to the first; false, with the
// file refused (as given) and the reason in why.
bool CheckWriteTargets(const std::vector<FileToWrite>& files, FileFailure* why = nullptr);
bool CheckWriteTargets(const std::vector<std::string>& paths, FileFailure* why = nullptr);

// The part of path after its last '/'.
std::string FileNamePart(const std::string& path);

}  // namespace rp
