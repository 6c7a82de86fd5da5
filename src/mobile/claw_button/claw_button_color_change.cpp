/*
 * Recolours the five images of a button to suit the current room. The colours come from setting
 * assets, each listing the room types it serves, with a default for rooms that none of them lists.
 * The component matches the room when it is enabled and again each time the game enters the
 * dungeon state.
 */
#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "mobile/game_state/game_state_interpreter.h"

namespace Mobile::ClawButton {
namespace {

/// The drop button's colours in some types of room.
class MapTypeButtonColorSetting final : public Engine::Asset {
    REFLECT(MapTypeButtonColorSetting, Engine::Asset);

    // A type may stand in several settings; the order in the component's list then decides.
    std::vector<Gameplay::EMapTileType> Types;
    Engine::Color TopBaseColor;
    Engine::Color BgBaseColor;
    Engine::Color BgMiddleColor;
    Engine::Color BgMiddlePatternColor;
    Engine::Color BgGlowColor;
};

/// Colours the drop button after the room, by the first setting that lists its type.
class ClawButtonColorChange final : public Engine::Component {
    REFLECT(ClawButtonColorChange, Engine::Component);

private:
    void OnEnable() override;
    // Pairs with the subscription in `OnEnable`, so enabling again does not leave two handlers.
    void OnDisable() override { GameStateInterpreter::OnStateEnter.Unsubscribe(this); }
    void MatchRoom() const;

    Engine::Ref<Engine::Image> _topBaseImage;
    Engine::Ref<Engine::Image> _bgBaseImage;
    Engine::Ref<Engine::Image> _bgMiddleImage;
    Engine::Ref<Engine::Image> _bgMiddlePatternImage;
    Engine::Ref<Engine::Image> _bgGlowImage;
    std::vector<const MapTypeButtonColorSetting*> _colorSettings;
    // May stay null; an unlisted room then leaves the colours as they are.
    const MapTypeButtonColorSetting* _default = nullptr;
};

FIELDS(MapTypeButtonColorSetting) {
    FIELD(Types);
    FIELD(TopBaseColor);
    FIELD(BgBaseColor);
    FIELD(BgMiddleColor);
    FIELD(BgMiddlePatternColor);
    FIELD(BgGlowColor);
}

FIELDS(ClawButtonColorChange) {
    FIELD(_topBaseImage).Required();
    FIELD(_bgBaseImage).Required();
    FIELD(_bgMiddleImage).Required();
    FIELD(_bgMiddlePatternImage).Required();
    FIELD(_bgGlowImage).Required();
    FIELD(_colorSettings);
    FIELD(_default);
}

void ClawButtonColorChange::OnEnable() {
    GameStateInterpreter::OnStateEnter.Subscribe(this, [this](GameState state) {
        if (state == GameState::Dungeon) {
            MatchRoom();
        }
    });
    // The dungeon state may have been entered before this was enabled, and the handler would not
    // hear of it.
    MatchRoom();
}

void ClawButtonColorChange::MatchRoom() const {
    const Gameplay::RoomSetting* room = Gameplay::Game::GetCurrentRoom();
    // Outside a room there is nothing to match, and the last colours stay.
    if (!room) {
        return;
    }
    const auto listed = std::ranges::find_if(
        _colorSettings, [room](const auto* setting) { return std::ranges::count(setting->Types, room->RoomType) > 0; });
    // `listed` may only be dereferenced once it is known not to be the end, which is also the case
    // that picks the default.
    if (const MapTypeButtonColorSetting* colors = listed != _colorSettings.end() ? *listed : _default) {
        _topBaseImage->Color = colors->TopBaseColor;
        _bgBaseImage->Color = colors->BgBaseColor;
        _bgMiddleImage->Color = colors->BgMiddleColor;
        _bgMiddlePatternImage->Color = colors->BgMiddlePatternColor;
        _bgGlowImage->Color = colors->BgGlowColor;
    }
}

}  // namespace
}  // namespace Mobile::ClawButton
