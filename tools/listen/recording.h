#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

// An effect that began during a recording: its key, and when, in seconds from the recording's start.
struct Cue {
  std::string sound;
  double seconds = 0;
  double length = 0;  // the clip's, in seconds
};

// What a device played during one recording, as left and right samples in turn at the mixer's rate.
struct Recording {
  std::vector<float> mix;
  // The two groups that the mix sums, each as it is heard in it; both empty in a tune alone.
  std::vector<float> music;
  std::vector<float> effects;
  // The gain by which the music made room for the effects, a value a frame.
  std::vector<float> musicGain;
  // The effects heard near, at full volume or nearly, as they began.
  std::vector<Cue> cues;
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
  // LUFS, integrated, of the effects alone (all that is not music) and of the music alone, as heard, if known.
  double effects = 0;
  double music = 0;
  // How the music made room for the effects: on what share of frames by 1 dB or more, and by how much at most, in dB.
  double ducked = 0;
  double deepestDuck = 0;
};

// How far the effects stand over the music at the moments that reward or warn the player, in LU, one value a moment.
struct Moments {
  std::vector<double> shortTerm;  // the loudest 3 s of the effects after a cue, against the music's then
  std::vector<double> momentary;  // the same over 0.4 s
  // The same over 0.4 s, against the tune as it stands before it makes room, as it would be heard without the effects.
  std::vector<double> overTune;
  // Which cue each moment was.
  std::vector<Cue> cues;
};

// The loudest moment of a jingle against the loudest of the play before it, in LUFS.
struct Jingle {
  double loudest = -HUGE_VAL;      // momentary, over the jingle
  double playLoudest = -HUGE_VAL;  // momentary, over the play before it
};

Figures Measure(const Recording& recording);
// At each cue of one of the `sounds` that `recording` heard.
Moments MeasureMoments(const Recording& recording, const std::vector<std::string>& sounds);
// At the first cue of `sound`; nothing if it wasn't heard.
Jingle MeasureJingle(const Recording& recording, const std::string& sound);
// A clip's loudest stretch of `seconds` and its true peak, as the baker measures them, in LUFS and dBTP.
struct Level {
  double loudest = 0;
  double truePeak = 0;
};
Level MeasureClip(const Pcm& pcm, double seconds);

// The share of the bars of `frames` of stereo samples that repeat an earlier bar literally, wave for wave.
double RepeatedBarShare(std::span<const float> samples, double barFrames);

void WriteWav(const std::string& file, std::span<const float> samples);
// Time across, frequency up on a scale of octaves, loudness as colour.
void WriteSpectrogram(const std::string& file, std::span<const float> samples);
