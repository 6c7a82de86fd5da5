#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_library.h"
#include "playtest/harness/sandbox.h"

namespace Gameplay {
class Game;
class RoomSetting;
enum class EMapTileType;
}  // namespace Gameplay

/// Short cuts into the middle of a run, for the tour and for tests. The bot takes none of them.
namespace Playtest {

/// Throws if there is no such asset.
template <class T>
const T& Named(std::string_view name) {
    if (const T* asset = Engine::Content().Find<T>(name)) {
        return *asset;
    }
    throw std::invalid_argument("there is no asset '" + std::string(name) + "' of that type");
}

/// Opens the main scene with a fresh run in the first slot, and waits for the map. Without a name, the fighter is the
/// configuration's `EditorStartFighter`.
Gameplay::Game& StartRun(Sandbox& sandbox, std::string_view fighter = {}, int debt = 0);

/// From the map: puts the room on a tile beside the player, walks in, and waits until its phases have begun.
/// `enemies` replaces the ones that the room would draw.
void EnterRoom(Sandbox& sandbox, const Gameplay::RoomSetting& room, const std::vector<std::string>& enemies = {});
/// The same with the first room of a type.
void EnterRoom(Sandbox& sandbox, Gameplay::EMapTileType type, const std::vector<std::string>& enemies = {});

/// Adds items to the deck and perks to the run, by name.
void Give(const std::vector<std::string>& items, bool upgraded = false);

}  // namespace Playtest
