#pragma once
// A temporary folder for a test, removed with everything in it afterwards,
// and small file helpers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

namespace rp::test {

class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rp-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view rel) const { return path_ + "/" + std::string(rel); }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, std::string_view contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What `attempt` returns (0 to 99) when run as a user who may not open what
// its owner shut: as the test itself, or, since root may open anything, in a
// child process as an unprivileged user. -1 when that child could not
// become that user or did not end by itself.
inline int AsUnprivilegedUser(const std::function<int()>& attempt) {
    if (geteuid() != 0) return attempt();
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
        _exit(attempt());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100) return -1;
    return WEXITSTATUS(status);
}

// Runs `check` as AsUnprivilegedUser does: an expectation of it that fails
// in the child process is printed there and fails the test here.
inline void ExpectAsUnprivilegedUser(const std::function<void()>& check) {
    const ::testing::TestResult& r = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int before = r.total_part_count();
    const int result = AsUnprivilegedUser([&] {
        check();
        for (int i = before; i < r.total_part_count(); ++i)
            if (r.GetTestPartResult(i).failed()) return 1;
        return 0;
    });
    ASSERT_NE(result, -1) << "could not run as an unprivileged user";
    EXPECT_EQ(result, 0) << "an expectation failed as an unprivileged user (above)";
}

}  // namespace rp::test
