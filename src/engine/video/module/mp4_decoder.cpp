/*
 * Decodes a video file through FFmpeg into RGBA pictures and interleaved 16-bit stereo sound.
 * `Advance` must succeed before a picture's end time or pixels are read, as both come from the
 * reader's current frame. Sound opens the file again with a reader of its own, so the two tracks
 * advance independently.
 */
#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/video/module/track_reader.h"
#include "engine/video/video_decoder.h"

namespace Engine {
namespace {

constexpr int kStereo = 2;
constexpr int kBytesPerPixel = 4;

class Mp4Sound final : public SampleStream {
public:
    explicit Mp4Sound(const std::string& file) : _reader(file, AVMEDIA_TYPE_AUDIO) {
        AVChannelLayout stereo{};
        av_channel_layout_default(&stereo, kStereo);
        AVChannelLayout source = _reader.Codec().ch_layout;
        SwrContext* converter = nullptr;
        // Only the sample format and channel layout change. The rate is the same on both sides, so
        // each frame yields as many samples per channel as it holds.
        swr_alloc_set_opts2(&converter, &stereo, AV_SAMPLE_FMT_S16, SampleRate(), &source, _reader.Codec().sample_fmt,
                            SampleRate(), 0, nullptr);
        // Owned before the check, so that it is freed if the constructor throws.
        _converter.reset(converter);
        if (converter == nullptr || swr_init(converter) < 0) {
            throw std::runtime_error(file + ": the sound cannot be converted");
        }
    }

    int Channels() const override { return kStereo; }
    int SampleRate() const override { return _reader.Codec().sample_rate; }

    size_t Read(std::span<int16_t> samples) override {
        // Counts single values, not stereo pairs. A frame of 1024 samples decodes to 2048 values;
        // if 1000 are wanted, 1048 wait for the next call. Fewer than asked come back only when
        // the reader cannot advance.
        while (_decoded.size() < samples.size() && _reader.Advance()) {
            Append(_reader.Frame());
        }
        const auto count = static_cast<ptrdiff_t>(std::min(samples.size(), _decoded.size()));
        std::copy_n(_decoded.begin(), count, samples.begin());
        _decoded.erase(_decoded.begin(), _decoded.begin() + count);
        return static_cast<size_t>(count);
    }

private:
    void Append(const AVFrame& frame) {
        const size_t start = _decoded.size();
        _decoded.resize(start + static_cast<size_t>(frame.nb_samples) * kStereo);
        // Taken after the resize, which may move the buffer. Interleaved output needs just this
        // one pointer.
        auto* target = reinterpret_cast<uint8_t*>(_decoded.data() + start);
        swr_convert(_converter.get(), &target, frame.nb_samples, const_cast<const uint8_t**>(frame.extended_data),
                    frame.nb_samples);
    }

    TrackReader _reader;
    AvPointer<SwrContext, swr_free> _converter;
    std::vector<int16_t> _decoded;
};

class Mp4Decoder final : public VideoDecoder {
public:
    explicit Mp4Decoder(std::string file)
        : _file(std::move(file)),
          _reader(_file, AVMEDIA_TYPE_VIDEO),
          _width(_reader.Codec().width),
          _height(_reader.Codec().height) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    bool Advance() override { return _reader.Advance(); }

    double PictureEndTime() const override {
        const AVFrame& frame = _reader.Frame();
        // Timestamps count in units of the track's time base: at 1/1000, a start of 2000 and a
        // duration of 40 end at 2.04 seconds.
        return static_cast<double>(frame.best_effort_timestamp + frame.pkt_duration) *
               av_q2d(_reader.Track().time_base);
    }

    void CopyPicture(std::span<uint8_t> rgba) override {
        const AVFrame& frame = _reader.Frame();
        // The call either returns the old context or frees it and makes another, so ownership is
        // released to it first. Frames of another size are scaled to the fixed width and height.
        _converter.reset(sws_getCachedContext(_converter.release(), frame.width, frame.height,
                                              static_cast<AVPixelFormat>(frame.format), _width, _height,
                                              AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!_converter) {
            throw std::runtime_error(_file + ": the picture cannot be converted");
        }
        // The converter writes whole vectors, and so a little past the last pixel.
        _padded.resize(rgba.size() + AV_INPUT_BUFFER_PADDING_SIZE);
        const std::array<uint8_t*, AV_NUM_DATA_POINTERS> planes{_padded.data()};
        // Rows are packed without gaps, so `rgba` must hold width * height * 4 bytes: 921600 for
        // 640 by 360.
        const std::array<int, AV_NUM_DATA_POINTERS> strides{_width * kBytesPerPixel};
        sws_scale(_converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
        std::copy_n(_padded.begin(), rgba.size(), rgba.begin());
    }

    std::unique_ptr<SampleStream> OpenSound() const override {
        return _reader.FileHas(AVMEDIA_TYPE_AUDIO) ? std::make_unique<Mp4Sound>(_file) : nullptr;
    }

private:
    // Declared before the reader, which is opened with it; the reader in turn comes before the
    // sizes read from it.
    std::string _file;
    TrackReader _reader;
    int _width;
    int _height;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> _converter{nullptr, sws_freeContext};
    std::vector<uint8_t> _padded;
};

}  // namespace
}  // namespace Engine

// The decoder is made with `new` and passes to the caller, who has to delete it. C linkage keeps
// the exported name unmangled, so it can be looked up by that name.
extern "C" [[gnu::visibility("default")]] Engine::VideoDecoder* TinTalonOpenVideo(const char* file) {
    // Failures reach the game's log as exceptions.
    av_log_set_level(AV_LOG_QUIET);
    return new Engine::Mp4Decoder(file);
}
