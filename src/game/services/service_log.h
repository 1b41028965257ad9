#pragma once

#include <string_view>

// An information line under the maker's tag.
void ApiDebug(std::string_view content);
