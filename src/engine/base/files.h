#pragma once

// Reading and writing whole files, as functions: no class.

#include <optional>
#include <string>
#include <string_view>

// Nothing when the file is missing or can't be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file by way of a temporary one, a sync and a rename, so that whenever the process or the machine stops,
// the file holds either its old bytes or the new ones. A failure is logged, leaves the old file and returns false.
bool WriteFile(const std::string& path, std::string_view bytes);
