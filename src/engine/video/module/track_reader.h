#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Engine {

template <typename T, void (*Release)(T**)>
struct AvDeleter {
    void operator()(T* object) const { Release(&object); }
};

/// Owns an FFmpeg object whose release function takes the address of the pointer.
template <typename T, void (*Release)(T**)>
using AvPointer = std::unique_ptr<T, AvDeleter<T, Release>>;

/// Decodes one track of an MP4 file. Picture and sound each have a reader, so neither waits for the other.
class TrackReader {
public:
    /// Throws `std::runtime_error` when the file does not open or has no such track.
    TrackReader(const std::string& file, AVMediaType type);

    bool FileHas(AVMediaType type) const;
    const AVCodecContext& Codec() const { return *_codec; }
    const AVStream& Track() const { return *_format->streams[_track]; }
    /// Valid after `Advance` answered true.
    const AVFrame& Frame() const { return *_frame; }
    /// False at the end of the track; throws when it is damaged.
    bool Advance();

private:
    void FeedDecoder();
    int Check(int result) const;

    std::string _file;
    AvPointer<AVFormatContext, avformat_close_input> _format;
    AvPointer<AVCodecContext, avcodec_free_context> _codec;
    AvPointer<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    AvPointer<AVFrame, av_frame_free> _frame{av_frame_alloc()};
    int _track = 0;
};

}  // namespace Engine
