#include "engine/base/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace {

constexpr char kTemporaryEnding[] = ".tmp";

// More than anyone sets aside by hand; past it, something keeps damaging the file and one more copy tells nothing new.
constexpr int kMostSetAside = 1000;

// Closes the file when it goes out of scope.
class OpenFile {
 public:
  explicit OpenFile(int file) : file_(file) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (file_ >= 0) close(file_);
  }
  int Get() const { return file_; }
  // Returns whether the close succeeded, which is when written bytes are known to have reached the system.
  bool Close() { return close(std::exchange(file_, -1)) == 0; }

 private:
  int file_;
};

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// The temporary is always made anew: whatever stands at its name, a link planted there included, is never followed.
bool WriteAndSync(const std::string& path, std::string_view bytes) {
  unlink(path.c_str());
  OpenFile file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (file.Get() < 0) return false;
  const bool written = WriteAll(file.Get(), bytes) && fsync(file.Get()) == 0;
  return file.Close() && written;
}

// A rename is only kept through a power cut once the folder that holds the name has reached the disk.
bool SyncFolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  OpenFile file(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return file.Get() >= 0 && fsync(file.Get()) == 0;
}

FileRead Failed(FileRead::Outcome outcome, std::string problem) {
  return {.outcome = outcome, .problem = std::move(problem)};
}

FileRead Unreadable() { return Failed(FileRead::Outcome::Unreadable, std::strerror(errno)); }

FileRead TooLarge(size_t largest) {
  return Failed(FileRead::Outcome::TooLarge, fmt::format("it holds more than {} bytes", largest));
}

FileReader dataFileReader = ReadBounded;

// The process that a temporary's name gives, or 0 when the name gives none.
pid_t WriterOf(const std::string& name) {
  const std::string_view stem = std::string_view(name).substr(0, name.size() - std::strlen(kTemporaryEnding));
  const std::string_view digits = stem.substr(stem.rfind('.') + 1);
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
  return error == std::errc() && end == digits.data() + digits.size() ? writer : 0;
}

// This process writes nothing while it tidies up, so its own name is among those of the ended ones (a process of an
// earlier launch may have had the same number).
bool IsRunning(pid_t process) {
  return process > 0 && process != getpid() && (kill(process, 0) == 0 || errno == EPERM);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char block[16384];
  while (const size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
  const bool failed = std::ferror(file);
  std::fclose(file);
  return failed ? std::nullopt : std::optional(std::move(bytes));
}

FileRead ReadBounded(const std::string& path, size_t largest) {
  // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
  OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) {
    return errno == ENOENT || errno == ENOTDIR ? FileRead{} : Unreadable();
  }
  struct stat facts {};
  if (fstat(file.Get(), &facts) != 0) return Unreadable();
  if (!S_ISREG(facts.st_mode)) return Failed(FileRead::Outcome::NotAFile, "it is not a file");
  if (static_cast<size_t>(facts.st_size) > largest) return TooLarge(largest);

  FileRead read{.outcome = FileRead::Outcome::Read};
  // One byte more than allowed tells a file that grew since its size was taken. The room starts at the size taken,
  // and a byte, so that a launch's many small saves don't each clear a whole allowance of memory, and grows only for
  // a file that grew.
  const size_t mostRoom = largest + 1;
  read.bytes.resize(std::min(static_cast<size_t>(facts.st_size) + 1, mostRoom));
  size_t filled = 0;
  while (filled < mostRoom) {
    if (filled == read.bytes.size()) read.bytes.resize(std::min(2 * read.bytes.size(), mostRoom));
    const ssize_t count = ::read(file.Get(), read.bytes.data() + filled, read.bytes.size() - filled);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return Unreadable();
    if (count > 0) filled += count;
  }
  if (filled > largest) return TooLarge(largest);
  read.bytes.resize(filled);
  read.bytes.shrink_to_fit();
  return read;
}

FileRead ReadDataFile(const std::string& path, size_t largest) { return dataFileReader(path, largest); }

void UseDataFileReader(FileReader reader) { dataFileReader = reader; }

std::string TemporaryOf(const std::string& path) { return fmt::format("{}.{}{}", path, getpid(), kTemporaryEnding); }

bool WriteFile(const std::string& path, std::string_view bytes) {
  const std::string temporary = TemporaryOf(path);
  if (!WriteAndSync(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    Log::Error("can't write {}: {}", path, std::strerror(error));
    return false;
  }
  if (!SyncFolderOf(path)) {
    Log::Error("can't be sure that {} is kept: its folder can't be synced: {}", path, std::strerror(errno));
    return false;
  }
  return true;
}

void RemoveStrayTemporaries(const std::string& folder) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename();
    if (name.ends_with(kTemporaryEnding) && !IsRunning(WriterOf(name))) unlink(entry.path().c_str());
  }
}

std::optional<std::string> SetAside(const std::string& path, std::string_view ending) {
  const fs::path stem = fs::path(path).replace_extension();
  for (int copy = 0; copy < kMostSetAside; ++copy) {
    const std::string aside =
        copy == 0 ? fmt::format("{}{}", stem.string(), ending) : fmt::format("{}.{}{}", stem.string(), copy, ending);
    // Only where nothing stands yet, so no earlier copy is ever replaced.
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}
