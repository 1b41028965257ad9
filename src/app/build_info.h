#pragma once

// What the build system knows and the program does not.
extern const char* const kVersion;
extern const char* const kSourceAssetsDir;
extern const char* const kBakedAssetsDir;
