/*
 * Fills the machine with items and takes them out again. Item data waits in _spawnableItems, to be
 * drawn from the front, or in _reusableItems until its cooldown is over; CurrentItems lists the
 * objects lying in the machine. Most ways of adding items end in the SpawnItems overload that
 * takes a list, which looks for free places and waits between items. Since effects can run during
 * those waits, lists are copied or emptied before a wait and the box is checked after it.
 */
#include "engine/physics/collider.h"
#include "gameplay/abilities/effect_target.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;

constexpr float kDealDelay = 0.01f;
constexpr float kSpawnScatter = 0.5f;
// Tries made within one frame. With 11 rounds, 110 places must be found occupied before an item is
// forced in.
constexpr int kTriesPerRound = 10;
/// After so many frames without a free place, an item is squeezed in.
constexpr int kSpawnRounds = 11;

// Generates separate data for each item. A count of zero gives an empty list.
ItemList GenerateItems(const PickupItemSetting& setting, int count, bool upgraded) {
    ItemList items;
    std::generate_n(std::back_inserter(items), count, [&] { return setting.GenerateData(upgraded); });
    return items;
}

// The chances of all such perks add up: 10 and 15 make 25, which wins against a roll of 0 to 24.
// Without a perk no number is drawn, so the generator's sequence stays as it was.
bool RollUpgrade(Engine::Random& random) {
    const auto perks = Game::GetAllSpecialPerks(ESpecialPerkEffect::AutomaticallyUpgradeItems);
    double chance = 0.0;
    for (const SpecialPerkEffectData& perk : perks) {
        chance += perk.Effect->UpgradeChance->GetValue(Game::Instance->Data->Fighter.get(), perk.BaseValues);
    }
    return !perks.empty() && chance > random.Next(0, 100);
}

}  // namespace

Engine::Task ClawMachine::SpawnItems(int maxCount, bool forceLimit) {
    if (!ClawMachineBox) {
        co_return;
    }
    ClawMachineBox->BottomBorderWall->SetEnabled(true);
    const auto isCooled = [](const auto& item) { return item->Cooldown <= 0; };
    ItemList cooled;
    std::ranges::copy_if(_reusableItems, std::back_inserter(cooled), isCooled);
    // With 4 spawnable and 3 cooled items the target is 7. A limit of 5 lowers it to 5, and a
    // limit of 20 leaves it at 7.
    std::ptrdiff_t target = std::ssize(_spawnableItems) + std::ssize(cooled);
    if (_hasItemLimit || forceLimit) {
        target = std::clamp<std::ptrdiff_t>(maxCount, 0, target);
    }
    // The reusable pool is touched only when the spawnable items fall short. Then all cooled items
    // move over, not just the missing ones, and line up behind those still waiting, which are
    // therefore drawn first.
    if (std::ssize(_spawnableItems) < target) {
        Utils::ArrayUtils::Shuffle(cooled, _randomGenerator);
        std::ranges::move(cooled, std::back_inserter(_spawnableItems));
        // Removes exactly the entries copied above. There is no wait in between, so no cooldown
        // can change and leave an entry in both pools or in neither.
        std::erase_if(_reusableItems, isCooled);
    }
    // The flag is cleared before the wait, so a pass that starts meanwhile does not spawn the
    // fluff again.
    if (std::exchange(_spawnFluff, false)) {
        const int count = Game::Instance->Data->FluffSpawnCount;
        co_await SpawnItems(GenerateItems(*Runtime::Configuration->FluffSetting, count, false), kDealDelay, false);
    }
    // Another pass may have drawn from the pool while the fluff fell.
    const auto end = _spawnableItems.begin() + std::min(target, std::ssize(_spawnableItems));
    ItemList drawn(_spawnableItems.begin(), end);
    // The drawn entries leave the pool before the wait below; otherwise an overlapping pass could
    // spawn them a second time.
    _spawnableItems.erase(_spawnableItems.begin(), end);
    co_await SpawnItems(std::move(drawn), kDealDelay, true);
    // Cleared after the first pass has finished, so TryToSpawnItem does not report the items of
    // that pass to the dungeon.
    _isInitialSpawn = false;
}

Engine::Task ClawMachine::SpawnItems(ItemList items, float delay, bool isItemFromDeck) {
    const Engine::Ref<Gameplay::ClawMachineBox> box = ClawMachineBox;
    // Compares with the box seen at the start. A box that was destroyed or replaced during a wait
    // ends the pass, as the positions belong to the old one.
    const auto isRoomOver = [this, box] { return !box || box.Get() != ClawMachineBox.Get(); };
    if (items.empty() || isRoomOver()) {
        co_return;
    }
    std::vector<Engine::Vec2> positions;
    std::ranges::transform(box->ItemSpawnPoints, std::back_inserter(positions), &Engine::SceneObject::Position);
    Utils::ArrayUtils::Shuffle(positions, _randomGenerator);

    // Kept across items and moved on even after a success, so successive items start from
    // different points.
    std::size_t point = 0;
    for (std::size_t i = 0; i < items.size() && !isRoomOver(); ++i) {
        const Engine::Ref<PickupItem> item = CreatePickup(items[i], isItemFromDeck);
        for (int failedRounds = 0; !isRoomOver();) {
            const bool isPlaced = TryToSpawnItem(*item, point, positions, false);
            point = (point + 1) % positions.size();
            if (isPlaced) {
                co_await Engine::Seconds(delay);
                break;
            }
            // The first ten failed rounds each wait a frame, which gives the items below time to
            // settle; the eleventh forces the item in at once.
            if (++failedRounds == kSpawnRounds) {
                TryToSpawnItem(*item, point, positions, true);
                break;
            }
            co_await Engine::NextFrame();
        }
    }
}

// An upgrade rolled here applies to the new object alone. DeckItem keeps the original entry, which
// ReturnToPool puts back in place of the upgraded one.
Engine::Ref<PickupItem> ClawMachine::CreatePickup(const std::shared_ptr<PickupItemData>& entry, bool isItemFromDeck) {
    const bool isUpgraded = entry->CanBeUpgraded() && RollUpgrade(_randomGenerator);
    const Engine::Ref<PickupItem> item = (isUpgraded ? entry->GenerateUpdate() : entry)->CreateItem(this);
    item->DeckItem = entry;
    item->RemoveUpgradeWhenCollected = isUpgraded;
    item->RemoveWhenCollected = !isItemFromDeck;
    return item;
}

// Moves currentSpawnPoint on after each occupied place, so the caller's next round continues from
// there. With force the first place is taken without a check.
bool ClawMachine::TryToSpawnItem(PickupItem& item, std::size_t& currentSpawnPoint,
                                 const std::vector<Engine::Vec2>& spawnPositions, bool force) {
    // One hit is enough to show that a place is occupied.
    const Engine::QueryFilter anyItem{.Layers = Runtime::Configuration->ItemsLayerMask, .MaxResults = 1};
    for (int i = 0; i < kTriesPerRound; ++i) {
        const Engine::Vec2 place =
            spawnPositions[currentSpawnPoint] + Engine::Random::Shared().InsideUnitCircle() * kSpawnScatter;
        if (force || Engine::Physics::OverlapCircle(place, item.Radius, anyItem).empty()) {
            Place(item, place);
            if (!_isInitialSpawn) {
                Game::Instance->Dungeon->OnItemAddedToClawMachine();
            }
            return true;
        }
        currentSpawnPoint = (currentSpawnPoint + 1) % spawnPositions.size();
    }
    return false;
}

// Position and rotation are set while the item is not yet activated by this method, so it does not
// first appear elsewhere. HasSpawned comes last, when the item is listed and active.
void ClawMachine::Place(PickupItem& item, Engine::Vec2 position) {
    item.Owner().SetPosition(position);
    item.Owner().SetRotation(static_cast<float>(_randomGenerator.Next(0, 360)));
    CurrentItems.emplace_back(&item);
    item.Owner().SetActive(true);
    item.HasSpawned();
}

Engine::Task ClawMachine::AddItem(std::shared_ptr<PickupItemData> item, float delay) {
    return SpawnItems({std::move(item)}, delay, false);
}

Engine::Task ClawMachine::AddItems(const PickupItemSetting* item, int count, float delay, bool upgraded,
                                   bool setMaterial, const ItemMaterialSetting* material) {
    ItemList items = GenerateItems(*item, count, upgraded);
    for (const auto& added : items) {
        // The material changes only if setMaterial is true and a material is given; otherwise the
        // item keeps its own.
        added->Material = setMaterial && material ? material : added->Material;
    }
    return SpawnItems(std::move(items), delay, false);
}

Engine::Task ClawMachine::AddRandomItems(int count, Engine::Random& rnd, float delay, bool upgraded) {
    return SpawnItems(Game::Instance->GetRandomItemRewards(count, {}, &rnd, upgraded), delay, false);
}

Engine::Task ClawMachine::AddRandomItemsFromDeck(int count) {
    // Forces the limit, because a machine without an item limit would otherwise pour out its whole
    // pool instead of count items.
    return count > 0 ? SpawnItems(count, true) : Engine::Task();
}

Engine::Task ClawMachine::AddItemsAtPosition(const PickupItemSetting* item, int count, int delay, bool upgraded,
                                             Engine::Vec2 position) {
    for (int i = 0; i < count && ClawMachineBox; ++i) {
        // Goes straight to Place, so no free spot is looked for and the dungeon is not notified.
        Place(*item->GenerateData(upgraded)->CreateItem(this), position);
        co_await Engine::Seconds(delay);
    }
}

bool ClawMachine::Holds(const Engine::Ref<PickupItem>& item) const {
    return item && std::ranges::find(CurrentItems, item.Get(), &Engine::Ref<PickupItem>::Get) != CurrentItems.end();
}

// Takes the item off the list but leaves its object alive; destroying it is up to the caller. The
// cooldown is not restarted here, unlike in ReturnToPool.
void ClawMachine::RemoveItem(const Engine::Ref<PickupItem>& item, bool addToSpawnList) {
    // `item` may be an element of the list.
    const PickupItem* leaving = item;
    // Two effects can claim one item in the same frame; it still returns to the pool only once.
    const bool wasHeld =
        std::erase_if(CurrentItems, [leaving](const PickupItem* other) { return other == leaving; }) > 0;
    if (wasHeld && addToSpawnList) {
        _reusableItems.push_back(leaving->Data);
    }
}

Engine::Task ClawMachine::DestroyItem(Engine::Ref<PickupItem> itemToRemove, bool addToSpawnList,
                                      Engine::Ref<Engine::ParticleSystem> particles) {
    if (itemToRemove && !itemToRemove->IsDestroyed()) {
        RemoveItem(itemToRemove, addToSpawnList);
        itemToRemove->PlayParticles(particles);
        Engine::Destroy(itemToRemove->Owner());
    }
    co_await Engine::NextFrame();
}

Engine::Task ClawMachine::RemoveRandomItems(const EffectTarget& filter, double percentage,
                                            Engine::Ref<Engine::ParticleSystem> particles, bool dontRespawn) {
    // A copy, because DestroyItem changes CurrentItems while the loop below is running.
    PickupList candidates = CurrentItems;
    std::erase_if(candidates, [&filter](const Engine::Ref<PickupItem>& item) { return !filter.IsTarget(item); });
    Utils::ArrayUtils::Shuffle(candidates, _randomGenerator);
    // In single precision, as content writes its shares: a widened 0.1 of ten items would round up to two.
    const int count = Engine::CeilToInt(static_cast<float>(percentage) * static_cast<float>(candidates.size()));
    // A share of 0.25 of 10 items gives 2.5, rounded up to 3. Negative shares end at 0 and shares
    // above 1 at the full list.
    candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(std::max(count, 0))));
    for (const Engine::Ref<PickupItem>& item : candidates) {
        // Each removal waits a frame, in which another effect may have taken the next candidate.
        if (Holds(item)) {
            // Items from outside the deck do not return to the pool. Fluff is the exception,
            // though it too is spawned as an item from outside; dontRespawn overrides both.
            const bool belongs = !item->RemoveWhenCollected || item->Data->Setting->Group == EItemGroup::Fluff;
            co_await DestroyItem(item, !dontRespawn && belongs, particles);
        }
    }
}

}  // namespace Gameplay
