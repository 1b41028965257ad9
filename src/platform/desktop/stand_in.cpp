/*
 * Reads an optional JSON file for the desktop's services and turns each way of failing into a
 * warning and an answer on whether the path may be written. Callers keep the defaults they had set
 * before the call whenever `take` is not run.
 */
#include "platform/desktop/stand_in.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

bool ReadOptionalObject(const std::string& path, const std::function<void(const Json&)>& take) {
  const FileRead file = ReadDataFile(path, kLargestObjectFile);
  switch (file.outcome) {
    case FileRead::Outcome::Absent: return true;
    case FileRead::Outcome::Unreadable:
      Log::Warning("can't read {} now ({}), so its defaults apply and it is left as it is", path, file.problem);
      return false;
    case FileRead::Outcome::NotAFile: Log::Warning("{} is not a file, so its defaults apply", path); return true;
    case FileRead::Outcome::TooLarge: {
      const std::optional<std::string> aside = SetAside(path, ".too-large");
      if (!aside)
        Log::Warning("{} is too large ({}) and can't be set aside, so its defaults apply", path, file.problem);
      if (aside)
        Log::Warning("{} is too large ({}), so its defaults apply; it is kept as {}", path, file.problem, *aside);
      // Once the large file has moved away the path is free to write; if it could not be moved,
      // writing would destroy it.
      return aside.has_value();
    }
    case FileRead::Outcome::Read: break;
  }
  try {
    // `take` runs inside the try, so its own JsonError is caught too, but whatever it had stored
    // before throwing remains.
    const Json object = Json::Parse(file.bytes);
    object.Expect(Json::Kind::Object);
    take(object);
  } catch (const JsonError& error) {
    Log::Warning("{} is damaged, so its defaults apply: {}", path, error.what());
  }
  return true;
}
