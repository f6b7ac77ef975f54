// Saving data files on disk: the file is replaced whole or not at all, and never through
// a link; a name that differs only in case replaces the listed file.
#include "sims/weather/weather_disk_folder.h"
#include "sims/weather/weather_records.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using qx::DayRecords;

// A fresh folder for each test, removed afterwards.
class DiskFolder : public ::testing::Test {
  protected:
    DiskFolder() {
        std::string pattern = (fs::temp_directory_path() / "weather-save-XXXXXX").string();
        // mkdtemp writes the folder's real name over the six X's, so it needs a writable string.
        dir = ::mkdtemp(pattern.data());
        folder = std::make_unique<qx::WeatherDiskFolder>(dir.string() + "/");
    }
    // Removing the tree takes full owner rights on the folder, so these are put back first in case
    // a test has reduced them.
    ~DiskFolder() override {
        ::chmod(dir.c_str(), 0700);
        fs::remove_all(dir);
    }
    void put(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // A missing file reads as an empty string, the same as an empty file.
    std::string contents(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Counts names of every kind, hidden ones too, so a leftover temporary shows up as an extra
    // entry.
    long entries() const {
        return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    }
    fs::path dir;
    std::unique_ptr<qx::WeatherDiskFolder> folder;
};

TEST_F(DiskFolder, SaveWritesTheFileAndLeavesNoTemporary) {
    const std::string text = qx::formatDataFile(DayRecords{});
    ASSERT_TRUE(folder->write("MYDATA", text).ok);
    EXPECT_EQ(contents("MYDATA.wwd"), text);
    EXPECT_EQ(entries(), 1);
}

TEST_F(DiskFolder, FailedWriteKeepsTheOldFile) {
    put("MYDATA.wwd", "old");
    // A file-size limit makes the write fail part way, as a full disk does.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Passing the limit raises SIGXFSZ, which ends the process by default; once it is ignored, the
    // write fails with an error instead.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again without privileges. It covers the whole
    // process, so it is lifted before the checks run.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const qx::DataFileWrite w = folder->write("MYDATA", qx::formatDataFile(DayRecords{}));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.error.empty());
    EXPECT_EQ(contents("MYDATA.wwd"), "old");
    EXPECT_EQ(entries(), 1);
}

TEST_F(DiskFolder, MissingFolderFailsTheSave) {
    qx::WeatherDiskFolder gone(dir.string() + "/gone/");
    const qx::DataFileWrite w = gone.write("MYDATA", "x");
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.error.empty());
}

TEST_F(DiskFolder, ALinkIsNeverWrittenThrough) {
    put("target.txt", "keep");
    fs::create_symlink(dir / "target.txt", dir / "LINKED.wwd");
    EXPECT_FALSE(folder->write("LINKED", "new").ok);
    EXPECT_EQ(contents("target.txt"), "keep");
    // Renaming a new file over the link would spare the target but lose the link; this check rules
    // that out too.
    EXPECT_TRUE(fs::is_symlink(dir / "LINKED.wwd"));
}

TEST_F(DiskFolder, ANameInAnotherCaseReplacesTheFileOnDisk) {
    put("lower.WWD", "old");
    ASSERT_TRUE(folder->write("LOWER", "new").ok);
    EXPECT_EQ(contents("lower.WWD"), "new");
    // On a case-sensitive disk, a separate LOWER.wwd would make this 2.
    EXPECT_EQ(entries(), 1);
}

} // namespace
