#pragma once

// The services' log line, as a function: no class.

#include <string_view>

// An information line under the maker's tag.
void ApiDebug(std::string_view content);
