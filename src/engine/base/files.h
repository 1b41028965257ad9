#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Nothing when the file is missing or can't be read.
std::optional<std::string> ReadFile(const std::string& path);

// What came of reading a file that comes from outside, which may be of any size and any kind.
struct FileRead {
  enum class Outcome {
    Read,
    Absent,
    NotAFile,    // A folder, a pipe or a device.
    TooLarge,    // Larger than allowed; none of it was read.
    Unreadable,  // There, but it can't be opened or read now: it may well be sound at the next launch.
  };
  Outcome outcome = Outcome::Absent;
  std::string bytes;    // When read.
  std::string problem;  // Otherwise, for the log.
};

// Reads a regular file of at most `largest` bytes. It never blocks on a pipe or a device, and never takes more memory
// than the limit.
FileRead ReadBounded(const std::string& path, size_t largest);

using FileReader = FileRead (*)(const std::string& path, size_t largest);
// What the application reads from its data folder goes through this: ReadBounded, unless a test has put in its place
// a reader that fails as a busy machine would (nothing else does).
FileRead ReadDataFile(const std::string& path, size_t largest);
void UseDataFileReader(FileReader reader);

// Replaces the file by way of a temporary one, a sync, a rename and a sync of the folder, so that whenever the process
// or the machine stops, the file holds either its old bytes or the new ones. The temporary is named after the process,
// so that two processes never write into the same one. A failure is logged and returns false; the old file stays
// unless only the folder's sync failed.
bool WriteFile(const std::string& path, std::string_view bytes);

// Where WriteFile writes the bytes before they take the file's place.
std::string TemporaryOf(const std::string& path);

// Removes what an interrupted WriteFile left in the folder: every temporary except those of processes still running.
void RemoveStrayTemporaries(const std::string& folder);

// Moves the file to its name with `ending` in place of its extension, or with a number before the ending when that is
// taken (X.damaged, X.1.damaged, ...), so that a copy set aside never replaces an earlier one. Returns the new path.
std::optional<std::string> SetAside(const std::string& path, std::string_view ending);
