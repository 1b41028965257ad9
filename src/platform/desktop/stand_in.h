#pragma once

// What the desktop's stand-ins share, as functions: no class.

#include "engine/base/json.h"
#include "engine/scene/engine.h"

// What the desktop's stand-ins share.

// Calls back at the start of the next frame, as a real service would at the earliest.
template <class... Params, class... Args>
void AnswerLater(const Callback<Params...>& callback, Args... args) {
  Engine::Current().Post({callback.Owner(), [=] { callback(args...); }});
}

// Hands the file's JSON object to `take`. A missing file is no matter; one that is damaged, or makes `take` throw
// JsonError, costs a warning.
void ReadOptionalObject(const std::string& path, const std::function<void(const Json&)>& take);
