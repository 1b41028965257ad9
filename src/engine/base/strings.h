#pragma once

// Text helpers, as functions: no class.

#include <optional>
#include <string_view>
#include <vector>

// The views that these return point into `text`.
std::string_view Trim(std::string_view text);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);

// The whole text must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
