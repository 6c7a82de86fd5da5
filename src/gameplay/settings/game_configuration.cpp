/*
 * Registers the fields of the central configuration, numbers its content lists and finds the
 * pictures for input elements. PreLoadInit gives the assets their Index, which depends on list
 * order, and connects text parameters to TextLinks. GetGlyph narrows the glyph sets step by step:
 * first by device or controller GUID, then by the default set, and at last by the controller's
 * name, which can replace the set found so far. It reads the player's settings through the
 * runtime, so these must exist before it is called.
 */
#include "gameplay/settings/game_configuration.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics_settings.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/liquid/liquid_setting.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/settings/currency_setting.h"
#include "gameplay/settings/difficulty.h"
#include "gameplay/settings/start_configuration.h"
#include "gameplay/settings/stat_setting.h"
#include "gameplay/text/text_links.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/input/glyph_set.h"
#include "platforms/runtime.h"
#include "platforms/settings/default_settings.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/color_palette.h"
#include "utils/loca_helper.h"

namespace Gameplay {

namespace {

using Platforms::GlyphSet;

// Numbers a list from 0 in its order, so an Index is unique within its own list but not across
// lists. Reordering a list changes the numbers. An asset listed twice ends up with its later
// place, and entries must not be null. The counter has 16 bits, so it would wrap to 0 after 65,536
// entries. Index is mutable, which is why this works on const assets.
void SetIDs(const auto& assets) {
    std::uint16_t index = 0;
    for (const PersistentAsset* asset : assets) {
        asset->Index = index++;
    }
}

/// The first keyboard set when asking for a key, or the first gamepad set that `servesGamepad`.
template <typename Test>
const GlyphSet* FindSet(const std::vector<const GlyphSet*>& sets, bool keyboard, Test servesGamepad) {
    // For a keyboard the first keyboard set wins and the test is not consulted. For a gamepad,
    // keyboard sets are skipped before the test runs.
    const auto found = std::ranges::find_if(
        sets, [&](const GlyphSet* set) { return set->IsKeyboard ? keyboard : !keyboard && servesGamepad(*set); });
    return found != sets.end() ? *found : nullptr;
}

}  // namespace

// NOLINTNEXTLINE(readability-function-size): one line for each field.
FIELDS(GameConfiguration) {
    FIELD(Claws);
    FIELD(Items);
    FIELD(Rooms);
    FIELD(Maps);
    FIELD(Enemies);
    FIELD(Pets);
    FIELD(Fighters);
    FIELD(Decks);
    FIELD(Skins);
    FIELD(TileSets);
    FIELD(StatusEffects);
    FIELD(Liquids);
    FIELD(Stats);
    FIELD(ItemEffects);
    FIELD(ItemMaterials);
    FIELD(Currencies);
    FIELD(GlyphSets);
    // Order carries meaning here: the position is the debt level, and MaxDifficultyLevel is the
    // size less one. Five entries mean levels 0 to 4, and inserting one in the middle shifts those
    // after it.
    FIELD(DifficultyLevels);
    FIELD(EndFloor);
    FIELD(ScalingMultiplier);
    FIELD(CombatDelay);
    FIELD(TransitionDelay);
    FIELD(AchievementSetting);
    // When set, StartConfiguration::GeneratePerks ignores its own perk rules and hands out the
    // whole range of perks.
    FIELD(AllItems);
    FIELD(ShowDebugSprites);
    FIELD(TestRoom);
    FIELD(SkipRooms);
    FIELD(MainCurrency);
    FIELD(RerollCost);
    FIELD(PerkRerollCost);
    FIELD(UpgradeCost);
    FIELD(TransmutationCost);
    FIELD(RecycleCost);
    FIELD(PachinkoCost);
    FIELD(PachinkoRerollCost);
    FIELD(SlotMachineCost);
    FIELD(LuckyWheelCost);
    FIELD(EditorStartFighter);
    FIELD(FirstPlaythroughFighter);
    FIELD(FluffSetting);
    FIELD(Spike);
    FIELD(HealingPotion);
    FIELD(MysteryChest);
    FIELD(RareMysteryChest);
    FIELD(MysteryPerk);
    FIELD(Coin);
    FIELD(NoTokenPerk);
    FIELD(DefaultDailyChallengePerk);
    FIELD(ShrinkEffect);
    FIELD(HauntedEffect);
    FIELD(ShinyEnemyEffect);
    FIELD(SoakedEffect);
    FIELD(KeeperBossfightRoom);
    FIELD(TopDebtSkin);
    FIELD(AllItemsSkin);
    FIELD(AllEnemiesSkin);
    FIELD(AllShiniesSkin);
    FIELD(AllPerksSkin);
    FIELD(ClawMachineBox);
    FIELD(PachinkoBox);
    FIELD(SlotMachineBox);
    FIELD(LuckyWheelBox);
    FIELD(TumblerBox);
    FIELD(DefaultLiquid);
    FIELD(DefaultPhysicsMaterial);
    FIELD(ItemsLayerMask);
    FIELD(ClawCollisionLayer);
    FIELD(ClawNoCollisionLayer);
    FIELD(DungeonLayer);
    FIELD(DefaultSettings);
    FIELD(AudioSettings);
    FIELD(MainMixer);
    FIELD(SoundEffectTemplate);
    FIELD(MusicTemplate);
    FIELD(MusicCrossFadeTime);
    FIELD(Videos);
    FIELD(ItemSpriteMaterial);
    FIELD(EnemyMaterial);
    FIELD(DefaultEnemyAnimations);
    FIELD(RegularFontOrder);
    FIELD(BoldFontOrder);
    FIELD(UIColors);
    FIELD(NormalTextColor);
    FIELD(RareTextColor);
    FIELD(EpicTextColor);
    FIELD(LuckyTextColor);
    FIELD(NormalBubbleColor);
    FIELD(RareBubbleColor);
    FIELD(EpicBubbleColor);
    FIELD(NormalBackgroundColor);
    FIELD(RareBackgroundColor);
    FIELD(EpicBackgroundColor);
    FIELD(EtherealSprite);
    FIELD(LuckySprite);
    FIELD(StackableSprite);
    FIELD(UpgradeableSprite);
    FIELD(TransmutedSprite);
    FIELD(CooldownSprite);
    FIELD(AttackIntentSprite);
    FIELD(BuffIntentSprite);
    FIELD(DebuffIntentSprite);
    FIELD(ChangeItemsIntentSprite);
    FIELD(AddItemsIntentSprite);
    FIELD(HealIntentSprite);
    FIELD(BlockIntentSprite);
    FIELD(SummonIntentSprite);
    FIELD(ItemBackground);
    FIELD(PerkBackground);
    FIELD(LuckyPawBackground);
    FIELD(FortuneCardBackground);
    FIELD(MapIcons);
    FIELD(DifficultyLevelSprites);
}

// Each list passed to number is counted separately from 0. A list left out would keep its assets
// at the default Index of 0, so a new kind of persistent content has to be added here. The element
// type must be fully defined in this source file for the conversion to PersistentAsset, which is
// one reason for its many includes.
void GameConfiguration::PreLoadInit() const {
    const auto number = [](const auto&... lists) { (SetIDs(lists), ...); };
    number(Claws, Items, Rooms, Enemies, Fighters, StatusEffects, Maps, TileSets, Liquids, Stats, ItemEffects,
           Currencies, ItemMaterials, Pets, GlyphSets, Skins, DifficultyLevels, Decks);
    Utils::LocaHelper::SetGlobalParameterSource(&TextLinks::TryGetGlobalParameter);
}

// Returns null when keyboard glyphs are not wanted or no set fits, so callers must be ready for
// that. The GUID and the axis range matter for different steps: the first selects a set, the
// second goes to that set together with the element's identifier.
const Engine::Sprite* GameConfiguration::GetGlyph(bool keyboard, bool alwaysShowGlyph, std::string_view joystickGuid,
                                                  int elementIdentifierId, Engine::EAxisRange axisRange) const {
    const bool wantsKeys = Platforms::Runtime::Settings->ActiveSettings.ShowKeyboardHotkeys == Platforms::OnOff::On;
    // The player's setting affects keys alone; a gamepad glyph passes this check in any case.
    if (keyboard && !alwaysShowGlyph && !wantsKeys) {
        return nullptr;
    }
    // The GUID has to match an entry exactly. If several gamepad sets list it, the earliest in
    // GlyphSets is used.
    const GlyphSet* set = FindSet(GlyphSets, keyboard, [joystickGuid](const GlyphSet& candidate) {
        return std::ranges::count(candidate.ControllerGUIDs, joystickGuid) > 0;
    });
    // A controller whose GUID no set lists gets the first default gamepad set. For a keyboard this
    // repeats the same search, as the test plays no part there.
    if (!set) {
        set = FindSet(GlyphSets, keyboard, [](const GlyphSet& candidate) { return candidate.IsDefault(); });
    }
    if (!set) {
        Engine::Log::Info("{}", elementIdentifierId);
        return nullptr;
    }
    // The lookup by name happens once: the replacement's own name entries are not followed.
    // Without a replacement the set found above is kept.
    const GlyphSet* named = GetSetByName(set);
    return (named ? named : set)->GetGlyph(elementIdentifierId, axisRange);
}

// The name comes from the controller last active, not from the GUID given to GetGlyph. It must
// equal an entry's name exactly, and the first match counts. Null covers a missing origin, a set
// that does not use names, no active controller and no matching entry.
const GlyphSet* GameConfiguration::GetSetByName(const GlyphSet* origin) {
    const std::optional<Engine::Controller>& controller = Engine::Input::LastActiveController();
    if (!origin || !origin->UseNameAsIdentifier || !controller) {
        return nullptr;
    }
    const auto entry = std::ranges::find(origin->NameEntries, controller->Name, &Platforms::GlyphSetNameEntry::Name);
    return entry != origin->NameEntries.end() ? entry->GlyphSet : nullptr;
}

}  // namespace Gameplay
