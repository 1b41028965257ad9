#pragma once

#include "engine/base/json.h"
#include "engine/scene/engine.h"

// What the desktop's stand-ins share.

// Calls back at the start of the next frame, as a real service would at the earliest.
template <class... Params, class... Args>
void AnswerLater(const Callback<Params...>& callback, Args... args) {
  Engine::Current().Post({callback.Owner(), [=] { callback(args...); }});
}

// A thousand times the largest of the data folder's JSON files that play makes.
constexpr size_t kLargestObjectFile = size_t{4} << 20;

// Hands the file's JSON object to `take`. A missing file is no matter. One that is damaged, makes `take` throw
// JsonError, or is a folder, a pipe or a device, costs a warning; one too large is set aside under ".too-large" unread.
// Returns false when the file is there but can't be read now: it must then not be written over in this run.
bool ReadOptionalObject(const std::string& path, const std::function<void(const Json&)>& take);
