#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Sound read from its first frame on, a block at a time, as 16-bit samples, left and right in turn when there are two
// channels. It belongs to one thread at a time.
class SampleStream {
 public:
  virtual ~SampleStream() = default;

  virtual int Channels() const = 0;
  virtual int Rate() const = 0;
  // Fills `out` with whole frames, as far as the sound goes, and returns how many frames that was: 0 at its end.
  virtual size_t Read(std::span<int16_t> out) = 0;
  // Back to the first frame.
  virtual void Rewind() = 0;
};
