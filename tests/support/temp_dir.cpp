#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// In memory where possible: every save is synced, which is slow on a disk.
TempDir::TempDir() {
  for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
    path_ = parent / "pimbolo-XXXXXX";
    if (mkdtemp(path_.data())) return;
  }
  throw std::runtime_error("can't make a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}
