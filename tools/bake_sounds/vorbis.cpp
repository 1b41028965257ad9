/*
 * Encodes a clip as an Ogg Vorbis stream in memory and then writes the file in one go. WriteVorbis
 * drives the Encoder in a fixed order: the headers, the frames block by block, then an empty call
 * that ends the stream. Encoder passes the frames through libvorbis and the packets through
 * libogg, adding finished pages to the caller's string. A loop is encoded with some of its own
 * sound on either side.
 */
#include "vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// How many frames go to the encoder at a time.
constexpr int kBlock = 4096;

// The encoder's state, torn down in the reverse order of its making.
class Encoder {
 public:
  Encoder(int channels, float quality, int serial) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, quality) != 0) {
      // The destructor doesn't run for a constructor that throws, and nothing else has been set up
      // yet.
      vorbis_info_clear(&info_);
      throw std::runtime_error("the encoder refuses " + std::to_string(channels) + " channels at this quality");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, serial);
  }
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // libvorbis keeps pointers between these structures, so a copy would point into the original.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void WriteHeaders(std::string& out) {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    for (ogg_packet* packet : {&identification, &comments, &codebooks}) ogg_stream_packetin(&stream_, packet);
    // The audio starts on a page of its own, as players expect.
    for (ogg_page page; ogg_stream_flush(&stream_, &page);) Append(page, out);
  }

  // No frames at all ends the stream.
  void Encode(const Channels& channels, size_t first, size_t count, std::string& out) {
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      for (size_t channel = 0; channel < channels.size(); ++channel) {
        std::copy_n(channels[channel].begin() + static_cast<ptrdiff_t>(first), count, buffer[channel]);
      }
    }
    // The library holds frames back until it has a whole block, so a call may add no bytes. A
    // count of 0 marks the end and brings out the rest.
    vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp_, &packet);) {
        ogg_stream_packetin(&stream_, &packet);
        for (ogg_page page; ogg_stream_pageout(&stream_, &page);) Append(page, out);
      }
    }
  }

 private:
  // Copies the page at once, as libogg reuses its memory.
  static void Append(const ogg_page& page, std::string& out) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

namespace {

Channels WithLoopContext(const Channels& channels, size_t context) {
  Channels padded;
  for (const Samples& channel : channels) {
    // A context of 2 turns 1 2 3 4 5 into 4 5 1 2 3 4 5 1 2, so the seam is encoded amid the sound
    // heard there. The context must not exceed the channel's length.
    Samples& samples = padded.emplace_back(channel.end() - static_cast<ptrdiff_t>(context), channel.end());
    samples.insert(samples.end(), channel.begin(), channel.end());
    samples.insert(samples.end(), channel.begin(), channel.begin() + static_cast<ptrdiff_t>(context));
  }
  return padded;
}

}  // namespace

size_t WriteVorbis(const std::filesystem::path& file, const Channels& clip, float quality, bool loop) {
  const size_t lead = loop ? std::min(kLoopContext, clip.front().size()) : 0;
  const Channels channels = lead > 0 ? WithLoopContext(clip, lead) : clip;
  const auto serial = static_cast<int>(std::hash<std::string>{}(file.filename().string()) & 0x7fffffff);
  Encoder encoder(static_cast<int>(channels.size()), quality, serial);
  std::string bytes;
  encoder.WriteHeaders(bytes);
  const size_t frames = channels.front().size();
  for (size_t first = 0; first < frames; first += kBlock) {
    encoder.Encode(channels, first, std::min<size_t>(kBlock, frames - first), bytes);
  }
  encoder.Encode(channels, frames, 0, bytes);
  // Opened only now, so a failed encoding leaves an older file as it was. The flush makes a write
  // error show in the test below.
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes << std::flush)) throw std::runtime_error(file.string() + ": can't be written");
  // The frame at which the loop itself starts in the file; 0 without context.
  return lead;
}
