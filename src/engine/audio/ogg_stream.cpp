/*
 * Reads an Ogg Vorbis file through vorbisfile as 16-bit samples in the machine's byte order. The
 * constructor accepts only files with a single logical stream, so channels and rate hold for the
 * whole sound. A looping stream rewinds itself inside `Read`, so its caller sees no end.
 */
#include "engine/audio/ogg_stream.h"

#include <bit>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {
namespace {

void Close(OggVorbis_File* file) {
    ov_clear(file);
    delete file;
}

}  // namespace

OggStream::OggStream(const std::filesystem::path& file, bool loop) : _file(new OggVorbis_File{}, Close), _loop(loop) {
    // The later tests need an opened file, so their order matters. `_file` already owns the struct
    // and cleans up on a throw.
    if (ov_fopen(file.c_str(), _file.get()) != 0 || ov_streams(_file.get()) != 1 || Channels() > 2) {
        throw std::runtime_error(file.string() + " is not a mono or stereo Ogg Vorbis file");
    }
}

int OggStream::Channels() const {
    return ov_info(_file.get(), -1)->channels;
}

int OggStream::SampleRate() const {
    return static_cast<int>(ov_info(_file.get(), -1)->rate);
}

size_t OggStream::Read(std::span<int16_t> samples) {
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int kSigned = 1;
    size_t filled = 0;
    // Two reads in a row without data end the loop, or an empty looping file would rewind forever.
    bool hasJustRewound = false;
    while (filled < samples.size()) {
        const std::span<int16_t> rest = samples.subspan(filled);
        // One call may decode less than was asked for, hence the loop.
        const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), kBigEndian, sizeof(int16_t), kSigned, nullptr);
        if (bytes > 0) {
            filled += static_cast<size_t>(bytes) / sizeof(int16_t);
        } else if (!_loop || hasJustRewound || ov_pcm_seek(_file.get(), 0) != 0) {
            break;
        }
        hasJustRewound = bytes <= 0;
    }
    return filled;
}

size_t OggStream::SampleCount() const {
    // The library counts frames: one second of stereo at 48 kHz is 96,000 samples.
    return static_cast<size_t>(ov_pcm_total(_file.get(), -1) * Channels());
}

float OggStream::Seconds() const {
    return static_cast<float>(ov_time_total(_file.get(), -1));
}

void OggStream::Seek(float seconds) {
    ov_time_seek(_file.get(), seconds);
}

}  // namespace Engine
