#pragma once

// The shipped files, as functions in a namespace: no class.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

// The shipped files, by their path under the assets folder ("config/pets.json"). Files baked by the build lie in a
// second folder and are found the same way. A missing or malformed file throws an error that names it.
namespace Assets {

bool Exists(std::string_view path);
// Where the file lies on this machine.
std::string Locate(std::string_view path);
std::string Read(std::string_view path);
Json ReadJson(std::string_view path);
// The paths of all files with that ending in a folder and the folders under it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

}  // namespace Assets
