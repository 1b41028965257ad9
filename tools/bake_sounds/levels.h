#pragma once

#include "samples.h"

// Loudness as the broadcast standard measures it: through the ear's weighting, in LUFS (loudness units below full
// scale, which step like decibels), with quiet stretches gated out of the whole.
float IntegratedLoudness(const Channels& channels);
// The loudest stretch of that many seconds, on the same scale. Short sounds are judged over about 0.15 s, as the ear
// takes them in.
float LoudestStretch(const Channels& channels, float seconds);
// The highest level that the wave reaches between its samples as well as on them, in dB below full scale.
float TruePeak(const Channels& channels);
// The share of the energy above 2 kHz, from 0 to 1.
float BrightShare(const Channels& channels);

// Turns down the moments that would rise above `ceiling` (dB, true peak), looking ahead so that it never clips and
// letting go within `release` seconds. A loop is limited as it plays, so that its end leads into its start. The wave
// can rise a little between samples, so the samples are held `margin` dB lower still, and more until the peaks
// between them are under the ceiling too. Returns the margin that was needed, which a second try can start from.
float LimitPeaks(Channels& channels, float ceiling, float release, bool loops, float margin = 0);
