#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"

namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

bool WriteAndSync(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes) && fsync(file) == 0;
  return close(file) == 0 && written;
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

bool WriteFile(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  if (WriteAndSync(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  Log::Error("can't write {}: {}", path, std::strerror(errno));
  unlink(temporary.c_str());
  return false;
}
