#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

// What a device played during one recording, as left and right samples in turn at the mixer's rate.
struct Recording {
  std::vector<float> mix;
  // Empty where nothing tells the music apart, as in a tune alone.
  std::vector<float> music;
  // The share of frames on which the mixer's limiter held the sound down.
  double limited = 0;
  // Each frame's own work, the main thread's processor time, in milliseconds, from the recording's start.
  std::vector<double> frameWork;

  double Seconds() const { return static_cast<double>(mix.size()) / 2 / Mixer::kRate; }
};

struct Figures {
  double loudness = 0;         // LUFS, integrated
  double truePeak = 0;         // dBTP
  double above2k = 0;          // share of the energy
  double effectOverMusic = 0;  // LU, the most by which the effects' short-term loudness passes the music's, if known
};

Figures Measure(const Recording& recording);
void WriteWav(const std::string& file, std::span<const float> samples);
// Time across, frequency up on a scale of octaves, loudness as colour.
void WriteSpectrogram(const std::string& file, std::span<const float> samples);
