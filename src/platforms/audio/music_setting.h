#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace Engine

namespace Platforms {

struct MusicLayer {
    REFLECT_STRUCT(MusicLayer);

    const Engine::AudioClip* Clip = nullptr;
    const Engine::AudioMixerGroup* Group = nullptr;
    float Volume = 1.0f;
};

/// A piece of music, as layers that play together.
class MusicSetting final : public Engine::Asset {
    REFLECT(MusicSetting, Engine::Asset);

public:
    std::vector<MusicLayer> Layers;
};

struct PlaylistSetting {
    REFLECT_STRUCT(PlaylistSetting);

    std::vector<const MusicSetting*> MusicTracks;
};

}  // namespace Platforms
