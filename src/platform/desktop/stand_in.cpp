#include "platform/desktop/stand_in.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

void ReadOptionalObject(const std::string& path, const std::function<void(const Json&)>& take) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return;
  try {
    const Json object = Json::Parse(*text);
    object.Expect(Json::Kind::Object);
    take(object);
  } catch (const JsonError& error) {
    Log::Warning("{} is damaged, so its defaults apply: {}", path, error.what());
  }
}
