#pragma once

#include <memory>

#include "playtest/autoplay.h"

// Does as the guide says: walks to the lesson's objective whenever it has the stick, and works the task.
std::unique_ptr<Bot> MakeLessonBot();
