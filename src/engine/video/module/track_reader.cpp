/*
 * Demuxes and decodes a single stream of an MP4 through FFmpeg. The constructor opens the
 * container, picks the stream and opens its codec. After that, each Advance draws one frame out of
 * the codec and calls FeedDecoder for packets whenever the codec runs dry. Check turns negative
 * FFmpeg results into exceptions that name the file.
 */
#include "engine/video/module/track_reader.h"

#include <array>
#include <stdexcept>

namespace Engine {

TrackReader::TrackReader(const std::string& file, AVMediaType type) : _file(file) {
    AVFormatContext* format = nullptr;
    // The "file:" prefix keeps FFmpeg from taking a colon in the path for a protocol name.
    Check(avformat_open_input(&format, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr));
    // Owned only from here on, because avformat_open_input frees the context itself when it fails.
    _format.reset(format);
    Check(avformat_find_stream_info(format, nullptr));
    const AVCodec* decoder = nullptr;
    _track = Check(av_find_best_stream(format, type, -1, -1, &decoder, 0));
    _codec.reset(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(_codec.get(), Track().codecpar));
    _codec->pkt_timebase = Track().time_base;
    Check(avcodec_open2(_codec.get(), decoder, nullptr));
}

bool TrackReader::FileHas(AVMediaType type) const {
    return av_find_best_stream(_format.get(), type, -1, -1, nullptr, 0) >= 0;
}

bool TrackReader::Advance() {
    int result = 0;
    // EAGAIN means that the codec needs more input. One packet need not yield a frame, so this may
    // feed several.
    while ((result = avcodec_receive_frame(_codec.get(), _frame.get())) == AVERROR(EAGAIN)) {
        FeedDecoder();
    }
    // The end is tested before Check, which would otherwise throw for it.
    return result != AVERROR_EOF && Check(result) >= 0;
}

void TrackReader::FeedDecoder() {
    do {
        // Releases the previous packet, including one of another stream that the loop skipped.
        av_packet_unref(_packet.get());
        const int result = av_read_frame(_format.get(), _packet.get());
        if (result == AVERROR_EOF) {
            // No packet asks for the frames that the decoder still holds.
            Check(avcodec_send_packet(_codec.get(), nullptr));
            return;
        }
        Check(result);
    } while (_packet->stream_index != _track);
    Check(avcodec_send_packet(_codec.get(), _packet.get()));
}

int TrackReader::Check(int result) const {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av_strerror(result, reason.data(), reason.size());
        throw std::runtime_error(_file + ": " + reason.data());
    }
    return result;
}

}  // namespace Engine
