/*
 * Walks the content as a graph, starting from what the rules hand out, and records the assets,
 * mechanics and action types it meets. Entering an asset visits its fields, and these visits come
 * back through the three On... callbacks, which note names and queue further assets. The
 * constructor runs the walk until the queue is empty; after that the object just answers
 * questions. The configuration's unlock list must be ready beforehand, as its entries are among
 * the starting points.
 */
#include "content_check/survey.h"

#include <fmt/format.h>

#include "content_check/texts.h"
#include "engine/assets/localization.h"
#include "engine/core/enums.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/abilities/item_effects/machine_effect.h"
#include "gameplay/abilities/item_effects/proximity_effect.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/map_tile_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/start_configuration.h"
#include "gameplay/unlocks/item_unlock_settings.h"

namespace ContentCheck {
namespace {

using namespace Gameplay;

/// The object as a `Base`, or null if it is none.
template <class Base>
const Base* As(const Engine::TypeInfo& type, void* object) {
    // Climbs the chain of bases one step at a time. The cast from void* is valid only when the
    // pointer has exactly this type, so ToBase adjusts it at each step: a base may lie at another
    // address within the object.
    if (&type == &Base::StaticType()) {
        return static_cast<const Base*>(object);
    }
    return type.Base ? As<Base>(*type.Base, type.ToBase(object)) : nullptr;
}

/// Nothing for a record that is no action.
std::optional<bool> IsActionEnabled(const Engine::TypeInfo& type, void* object) {
    // The three kinds of action each have their own `Enabled`, so they are tried in turn. An empty
    // result differs from false: it means the record has no such switch.
    if (const auto* action = As<AbilityAction>(type, object)) {
        return action->Enabled;
    }
    if (const auto* action = As<MachineAction>(type, object)) {
        return action->Enabled;
    }
    if (const auto* action = As<ProximityAction>(type, object)) {
        return action->Enabled;
    }
    return std::nullopt;
}

// One match is enough. An item that fails all four can still be reached by another route, such as
// an unlock or an asset that refers to it.
bool IsDealtByTheRules(const PickupItemSetting& item) {
    return item.CanDrop(false) || item.IsCaptiveKey || item.Type == EPickupItemType::SecretDoorItem ||
           item.Type == EPickupItemType::DailyChallengePerk;
}

/// Registries list everything, and an item's related things are only explained beside it.
bool OnlyMentions(const Engine::TypeInfo& type, const std::string& field) {
    static const std::set<std::string> kRegistries{"Claws",   "Items",       "Rooms", "Enemies",
                                                   "Pets",    "Decks",       "Skins", "StatusEffects",
                                                   "Liquids", "ItemEffects", "Spike", "ItemMaterials"};
    // The registry names count only on the configuration itself; a field called "Items" in another
    // type is followed. If the registries were followed, everything listed in them would count as
    // reached.
    return field.starts_with("Related") || (&type == &GameConfiguration::StaticType() && kRegistries.contains(field));
}

}  // namespace

Survey::Survey(const GameConfiguration& configuration) {
    // Empty records show every action there is, all disabled.
    Ability ability;
    MachineEffect machineEffect;
    ProximityEffect proximityEffect;
    Ability::StaticType().Visit(&ability, *this);
    MachineEffect::StaticType().Visit(&machineEffect, *this);
    ProximityEffect::StaticType().Visit(&proximityEffect, *this);
    // The blank records have also noted their own types and default values, which would pass for
    // use by real content. The action types stay, since they are the list that coverage compares
    // against.
    _mechanics.clear();

    StartFrom(configuration);
    // Ends even when assets refer to each other in a circle, because OnAsset queues an asset once.
    // The order of the visits does not affect the resulting sets.
    while (!_toEnter.empty()) {
        const Engine::Asset* asset = _toEnter.back();
        _toEnter.pop_back();
        Enter(*asset);
    }
}

void Survey::StartFrom(const GameConfiguration& configuration) {
    // Entering the configuration skips its registries, so the loops below pick from them what is
    // really handed out.
    OnAsset(configuration);
    for (const PickupItemSetting* item : configuration.Items) {
        if (IsDealtByTheRules(*item)) {
            OnAsset(*item);
        }
    }
    for (const StartConfiguration* deck : configuration.Decks) {
        if (deck->UseAsDailyChallengeDeck) {
            OnAsset(*deck);
        }
    }
    // An unlockable item counts as reachable whatever its condition. The condition is visited as
    // well, so its type and contents count as used.
    for (const ItemUnlockSetting& unlock : configuration.ItemUnlockSettings->RuntimeUnlocks) {
        Engine::VisitRecord(*unlock.Condition, *this);
        OnAsset(*unlock.Item);
    }
    // Gathers the tile types that occur in the layout of any map. A room is then a starting point
    // only if its type is among them, so a room for a tile that no map contains stays out unless
    // something else refers to it.
    std::set<EMapTileType> tiles;
    for (const MapSetting* map : configuration.Maps) {
        const Grid<EMapTileType> layout = map->Layout();
        tiles.insert(layout.begin(), layout.end());
    }
    for (const EMapTileType tile : tiles) {
        OnEnum(Engine::DescribeEnum<EMapTileType>(), static_cast<std::int64_t>(tile));
    }
    for (const RoomSetting* room : configuration.Rooms) {
        if (tiles.contains(room->RoomType)) {
            OnAsset(*room);
        }
    }
}

void Survey::Enter(const Engine::Asset& asset) {
    const Engine::TypeInfo& type = asset.GetType();
    // The reflection interface takes mutable pointers, hence the cast; the survey itself does not
    // write through them.
    void* object = type.FromRecord(const_cast<Engine::Asset*>(&asset));
    for (const Engine::FieldInfo& field : type.Fields) {
        if (!OnlyMentions(type, field.Key)) {
            field.Ops->Visit(field.Locate(object), *this);
        }
    }
}

// A token "se:Burn" is noted as "link se". One without a colon is kept whole, as in "link Damage",
// which matches none of the prefixes that coverage asks about. A key without a text notes nothing.
void Survey::NoteLinks(const std::string& key) {
    if (const std::string* text = Engine::Localization::Find(key)) {
        for (const std::string& token : TokensOf(*text)) {
            _mechanics.insert("link " + token.substr(0, token.find(':')));
        }
    }
}

void Survey::OnRecord(const Engine::TypeInfo& type, void* object) {
    const std::optional<bool> isEnabled = IsActionEnabled(type, object);
    if (isEnabled) {
        _actionTypes.emplace(type.Name);
    }
    // A disabled action is known as a type but not as used, so it is reported unless an enabled
    // one turns up elsewhere. Records that are no action have no switch and always count.
    if (isEnabled.value_or(true)) {
        _mechanics.emplace(type.Name);
    }
    if (const auto* term = As<Utils::TranslationTerm>(type, object)) {
        NoteLinks(term->Term);
    }
    // A slot that names no enemy can be filled by any of the possible ones, so all of them are
    // reached.
    if (const auto* slot = As<EnemySpawnSetting>(type, object); slot && !slot->SpecificEnemy) {
        for (const EnemySetting* enemy : MapTileData::GetPossibleEnemies(*slot)) {
            OnAsset(*enemy);
        }
    }
}

void Survey::OnAsset(const Engine::Asset& asset) {
    // insert tells whether the asset is new, which keeps it from being queued twice.
    if (_assets.insert(&asset).second) {
        _toEnter.push_back(&asset);
    }
}

void Survey::OnEnum(const Engine::EnumInfo& info, std::int64_t value) {
    // A value without a name of its own is read as a set of flags. With entries A = 1, B = 2 and C
    // = 4, the value 3 notes A and B, while 2 is a named value and notes B alone.
    const bool isCombination = info.NameOf(value).empty();
    for (const Engine::EnumInfo::Entry& entry : info.Entries) {
        if (entry.Value == value || (isCombination && (entry.Value & value) != 0)) {
            _mechanics.insert(fmt::format("{}::{}", info.Name, entry.Name));
        }
    }
}

}  // namespace ContentCheck
