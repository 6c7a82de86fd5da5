#pragma once

#include <string>
#include <vector>

#include "engine/input/controls.h"
#include "gameplay/settings/persistent_asset.h"
#include "platforms/platform.h"

namespace Engine {
class Sprite;
}

namespace Platforms {

class GlyphSet;

struct GlyphSetNameEntry {
    REFLECT_STRUCT(GlyphSetNameEntry);

    std::string Name;
    const Platforms::GlyphSet* GlyphSet = nullptr;
};

/// The picture of one key or gamepad element.
struct ButtonGlyph {
    REFLECT_STRUCT(ButtonGlyph);

    Engine::EGamepadElement ElementIdentifierId = Engine::EGamepadElement::None;
    Engine::EKey Key = Engine::EKey::None;
    const Engine::Sprite* Glyph = nullptr;
    bool IsAxis = false;
    const Engine::Sprite* GlyphPos = nullptr;
    const Engine::Sprite* GlyphNeg = nullptr;

    bool IsKey() const { return Key != Engine::EKey::None; }
    const Engine::Sprite* GetGlyph(Engine::EAxisRange axisRange) const;
};

/// The pictures of the keyboard, or of one family of gamepads.
class GlyphSet final : public Gameplay::PersistentAsset {
    REFLECT(GlyphSet, Gameplay::PersistentAsset);

public:
    bool IsKeyboard = false;
    std::vector<std::string> ControllerGUIDs;
    bool UseNameAsIdentifier = false;  ///< `NameEntries` may pick a better set by the gamepad's name.
    std::vector<GlyphSetNameEntry> NameEntries;
    std::vector<ButtonGlyph> Glyphs;

    /// Whether it serves unknown gamepads on this platform.
    bool IsDefault() const;
    /// `elementIdentifierId` is an `Engine::EKey` for the keyboard and an `Engine::EGamepadElement` otherwise.
    const Engine::Sprite* GetGlyph(int elementIdentifierId, Engine::EAxisRange axisRange) const;

private:
    std::vector<EPlatform> _defaultOnPlatforms;
};

}  // namespace Platforms
