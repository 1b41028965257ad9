#pragma once

#include "engine/base/json.h"
#include "playtest/driver.h"

// Carries out one line of the playtest language (docs/playtest.md) and answers {"ok":true,...} or
// {"ok":false,"error":"..."}.
Json RunCommand(Driver& driver, std::string_view line);
