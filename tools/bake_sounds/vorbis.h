#pragma once

#include <filesystem>

#include "samples.h"

// The frames that a loop's file holds on either side of the loop, so that the encoder sees it run on over its seam.
constexpr size_t kLoopContext = 2048;

// Writes the clip as an Ogg Vorbis file. `quality` runs from 0 (small) to 1 (near the original); the stream's serial
// number comes from the file's name, so that the same recipe always bakes the same bytes. A loop is written with
// kLoopContext frames of its end before its start, and as many of its start after its end, which a player skips.
// Returns how many frames come before the clip.
size_t WriteVorbis(const std::filesystem::path& file, const Channels& channels, float quality, bool loop);
