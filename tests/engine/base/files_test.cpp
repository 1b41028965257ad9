/*
 * Checks reads that are held to a size limit, writes that go through a temporary, and the clearing
 * away of temporaries left behind. The tests use real files, pipes, links and processes, since the
 * kind of a file and the life of a process come from the system. The tests that write each work in
 * a TempDir of their own.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Outcome = FileRead::Outcome;

constexpr size_t kLimit = 1024;

TEST(Files, OnlyARegularFileWithinTheLimitIsRead) {
  TempDir folder;
  WriteFile(folder / "small", "bytes");
  WriteFile(folder / "full", std::string(kLimit, 'x'));
  WriteFile(folder / "over", std::string(kLimit + 1, 'x'));
  // Sparse: as large as a save that took every byte of memory, yet made at once.
  WriteFile(folder / "huge", "");
  fs::resize_file(folder / "huge", size_t{100} << 20);
  fs::create_directory(folder / "folder");
  // Opening a pipe that has no writer would block a plain read for good, so its kind has to be
  // found out first.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  ASSERT_EQ(symlink("/dev/zero", (folder / "device").c_str()), 0);

  // The limit itself still fits: 1024 bytes are read and 1025 are not. "small/under" leads through
  // a regular file, which also counts as absent.
  const std::vector<std::pair<std::string, Outcome>> cases = {
      {"small", Outcome::Read},      {"full", Outcome::Read},       {"over", Outcome::TooLarge},
      {"huge", Outcome::TooLarge},   {"folder", Outcome::NotAFile}, {"pipe", Outcome::NotAFile},
      {"device", Outcome::NotAFile}, {"missing", Outcome::Absent},  {"small/under", Outcome::Absent}};
  for (const auto& [name, outcome] : cases) {
    const FileRead read = ReadBounded(folder / name, kLimit);
    EXPECT_EQ(read.outcome, outcome) << name;
    EXPECT_EQ(read.bytes.size(), name == "small" ? 5 : name == "full" ? kLimit : 0) << name;
  }
}

// Such a file tells no size, as one that grows after its size is taken tells too small a one.
TEST(Files, AFileLargerThanItSaysIsReadWholeOrFoundTooLarge) {
  const std::string status = "/proc/self/status";
  ASSERT_EQ(fs::file_size(status), 0u);
  const FileRead whole = ReadBounded(status, size_t{1} << 20);
  EXPECT_EQ(whole.outcome, Outcome::Read);
  EXPECT_NE(whole.bytes.find("VmRSS:"), std::string::npos);
  // The reported size of 0 would pass any check made beforehand, so the limit has to hold during
  // the reading too.
  EXPECT_EQ(ReadBounded(status, 16).outcome, Outcome::TooLarge);
}

TEST(Files, ALinkPlantedAtTheTemporaryIsReplacedNotFollowed) {
  TempDir folder;
  const std::string target = folder / "precious", path = folder / "save";
  WriteFile(target, "precious");
  ASSERT_EQ(symlink(target.c_str(), TemporaryOf(path).c_str()), 0);
  EXPECT_TRUE(WriteFile(path, "new"));
  EXPECT_EQ(ReadFile(target), "precious");
  EXPECT_EQ(ReadFile(path), "new");
  // The status is that of the link itself: following a dangling link would report nothing there
  // although the link remained.
  EXPECT_FALSE(fs::exists(fs::symlink_status(TemporaryOf(path))));
}

// Those of ended processes and of earlier builds go; a running process's may still be renamed into place.
TEST(Files, StrayTemporariesGoAndThoseOfARunningProcessStay) {
  TempDir folder;
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  // Until it is waited for, an ended child keeps its process number and may still look alive.
  waitpid(ended, nullptr, 0);
  const std::string running = folder / "a.dat.1.tmp";
  // This process's own temporary goes as well, although it is running; process 1 stands for
  // another that runs.
  for (const std::string& name : {folder / "a.dat.tmp", folder / ("a.dat." + std::to_string(ended) + ".tmp"),
                                  TemporaryOf(folder / "b.dat"), running, folder / "a.dat"}) {
    WriteFile(name, "half");
  }
  RemoveStrayTemporaries(folder.Path());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.Path())) left.push_back(entry.path().filename());
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"a.dat", "a.dat.1.tmp"}));
}

}  // namespace
