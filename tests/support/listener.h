#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/app/frame_loop.h"
#include "engine/audio/audio_output.h"

/// Stands in for the speakers: while it exists, sounds are really mixed.
class Listener {
public:
    /// Runs frames for so long, and gives the loudest sample of the last one.
    float PeakAfter(double seconds) {
        constexpr int kFramesPerSecond = 60;
        std::array<float, Engine::AudioOutput::kSampleRate / kFramesPerSecond * Engine::AudioOutput::kChannels>
            samples{};
        for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) {
            Engine::RunFrame(1.0 / kFramesPerSecond);
            _output->Render(samples);
        }
        return std::ranges::max(samples);
    }

private:
    std::shared_ptr<Engine::AudioOutput> _output = Engine::AudioOutput::Open();
};
