#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/input/controls.h"
#include "engine/render/material.h"
#include "engine/scene/layers.h"
#include "gameplay/combatants/character_animation.h"
#include "gameplay/map/map_types.h"
#include "gameplay/settings/video_setting.h"
#include "gameplay/unlocks/item_unlock_settings.h"
#include "platforms/settings/font_order.h"

namespace Engine {
class AudioMixer;
class AudioSource;
class PhysicsMaterial;
class Sprite;
}  // namespace Engine

namespace Platforms {
class AchievementsConfig;
class AudioSettings;
class DefaultSettings;
class GlyphSet;
}  // namespace Platforms

namespace UI {
class ColorPalette;
}

namespace Gameplay {

class ClawMachineBoxSetting;
class ClawSetting;
class CurrencySetting;
class DifficultyModifierSetting;
class EnemySetting;
class FighterSetting;
class ItemEffectSetting;
class ItemMaterialSetting;
class LiquidSetting;
class LuckyWheelBoxSetting;
class MapSetting;
class MapTileset;
class PachinkoBoxSetting;
class PetSetting;
class PickupItemSetting;
class RoomSetting;
class SkinSetting;
class SlotMachineBoxSetting;
class StartConfiguration;
class StatSetting;
class StatusEffectSetting;
class TumblerBoxSetting;

/// The one asset through which the code reaches all content and tuning, as `Runtime::Configuration`.
class GameConfiguration final : public Engine::Asset {
    REFLECT(GameConfiguration, Engine::Asset);

public:
    // Everything there is
    std::vector<const ClawSetting*> Claws;
    std::vector<const PickupItemSetting*> Items;
    std::vector<const RoomSetting*> Rooms;
    std::vector<const MapSetting*> Maps;
    std::vector<const EnemySetting*> Enemies;
    std::vector<const PetSetting*> Pets;
    std::vector<const FighterSetting*> Fighters;
    std::vector<const StartConfiguration*> Decks;
    std::vector<const SkinSetting*> Skins;
    std::vector<const MapTileset*> TileSets;
    std::vector<const StatusEffectSetting*> StatusEffects;
    std::vector<const LiquidSetting*> Liquids;
    std::vector<const StatSetting*> Stats;
    std::vector<const ItemEffectSetting*> ItemEffects;
    std::vector<const ItemMaterialSetting*> ItemMaterials;
    std::vector<const CurrencySetting*> Currencies;
    std::vector<const Platforms::GlyphSet*> GlyphSets;
    std::vector<const DifficultyModifierSetting*> DifficultyLevels;  ///< From debt level 0 up.

    // The run
    int EndFloor = 0;                   ///< The floor of the last boss.
    float ScalingMultiplier = 0.0002f;  ///< How fast prices and enemies grow with the floor.
    float CombatDelay = 0.0f;           ///< Seconds between actions and turns.
    float TransitionDelay = 0.0f;       ///< Seconds that a turn's banner stays.
    const Platforms::AchievementsConfig* AchievementSetting = nullptr;
    /// Not content, but derived from it whenever the player's progress is loaded.
    std::shared_ptr<Gameplay::ItemUnlockSettings> ItemUnlockSettings = std::make_shared<Gameplay::ItemUnlockSettings>();
    bool AllItems = false;  ///< Starts every run with every perk, for trying them out.
    /// Switches for trying out content by hand, kept so that a configuration can carry them. The game reads none.
    bool ShowDebugSprites = false;
    const RoomSetting* TestRoom = nullptr;
    bool SkipRooms = false;

    // Prices on the first floor
    const CurrencySetting* MainCurrency = nullptr;
    float RerollCost = 0.0f;
    float PerkRerollCost = 0.0f;
    float UpgradeCost = 0.0f;
    float TransmutationCost = 0.0f;
    float RecycleCost = 0.0f;
    float PachinkoCost = 0.0f;
    double PachinkoRerollCost = 0.0;
    float SlotMachineCost = 0.0f;
    float LuckyWheelCost = 0.0f;

    // Content that the rules name
    const FighterSetting* EditorStartFighter = nullptr;  ///< Plays when the main scene is opened on its own.
    const FighterSetting* FirstPlaythroughFighter = nullptr;
    const PickupItemSetting* FluffSetting = nullptr;
    const PickupItemSetting* Spike = nullptr;
    const PickupItemSetting* HealingPotion = nullptr;
    const PickupItemSetting* MysteryChest = nullptr;
    const PickupItemSetting* RareMysteryChest = nullptr;
    const PickupItemSetting* MysteryPerk = nullptr;
    const PickupItemSetting* Coin = nullptr;
    const PickupItemSetting* NoTokenPerk = nullptr;
    const PickupItemSetting* DefaultDailyChallengePerk = nullptr;
    const ItemEffectSetting* ShrinkEffect = nullptr;
    const ItemEffectSetting* HauntedEffect = nullptr;
    const StatusEffectSetting* ShinyEnemyEffect = nullptr;
    const StatusEffectSetting* SoakedEffect = nullptr;
    const RoomSetting* KeeperBossfightRoom = nullptr;
    const SkinSetting* TopDebtSkin = nullptr;
    const SkinSetting* AllItemsSkin = nullptr;
    const SkinSetting* AllEnemiesSkin = nullptr;
    const SkinSetting* AllShiniesSkin = nullptr;
    const SkinSetting* AllPerksSkin = nullptr;

    // Machines
    const ClawMachineBoxSetting* ClawMachineBox = nullptr;
    const PachinkoBoxSetting* PachinkoBox = nullptr;
    const SlotMachineBoxSetting* SlotMachineBox = nullptr;
    const LuckyWheelBoxSetting* LuckyWheelBox = nullptr;
    const TumblerBoxSetting* TumblerBox = nullptr;
    const LiquidSetting* DefaultLiquid = nullptr;
    const Engine::PhysicsMaterial* DefaultPhysicsMaterial = nullptr;
    Engine::LayerMask ItemsLayerMask;
    int ClawCollisionLayer = 0;
    int ClawNoCollisionLayer = 0;
    int DungeonLayer = 0;

    // Platform and sound
    std::vector<const Platforms::DefaultSettings*> DefaultSettings;
    const Platforms::AudioSettings* AudioSettings = nullptr;
    const Engine::AudioMixer* MainMixer = nullptr;
    Engine::Ref<Engine::AudioSource> SoundEffectTemplate;
    Engine::Ref<Engine::AudioSource> MusicTemplate;
    float MusicCrossFadeTime = 0.0f;
    std::vector<VideoSetting> Videos;

    // Look
    Engine::Material ItemSpriteMaterial;
    Engine::Material EnemyMaterial;
    std::vector<AnimationOverride> DefaultEnemyAnimations;
    Platforms::FontOrder RegularFontOrder;
    Platforms::FontOrder BoldFontOrder;
    mutable const UI::ColorPalette* UIColors = nullptr;  ///< `ColorPalette::SwitchPalette` changes it.
    Engine::Color NormalTextColor;
    Engine::Color RareTextColor;
    Engine::Color EpicTextColor;
    Engine::Color LuckyTextColor;
    Engine::Color NormalBubbleColor;
    Engine::Color RareBubbleColor;
    Engine::Color EpicBubbleColor;
    Engine::Color NormalBackgroundColor;
    Engine::Color RareBackgroundColor;
    Engine::Color EpicBackgroundColor;

    // Pictures
    const Engine::Sprite* EtherealSprite = nullptr;
    const Engine::Sprite* LuckySprite = nullptr;
    const Engine::Sprite* StackableSprite = nullptr;
    const Engine::Sprite* UpgradeableSprite = nullptr;
    const Engine::Sprite* TransmutedSprite = nullptr;
    const Engine::Sprite* CooldownSprite = nullptr;
    const Engine::Sprite* AttackIntentSprite = nullptr;
    const Engine::Sprite* BuffIntentSprite = nullptr;
    const Engine::Sprite* DebuffIntentSprite = nullptr;
    const Engine::Sprite* ChangeItemsIntentSprite = nullptr;
    const Engine::Sprite* AddItemsIntentSprite = nullptr;
    const Engine::Sprite* HealIntentSprite = nullptr;
    const Engine::Sprite* BlockIntentSprite = nullptr;
    const Engine::Sprite* SummonIntentSprite = nullptr;
    const Engine::Sprite* ItemBackground = nullptr;
    const Engine::Sprite* PerkBackground = nullptr;
    const Engine::Sprite* LuckyPawBackground = nullptr;
    const Engine::Sprite* FortuneCardBackground = nullptr;
    Engine::OrderedMap<EMapTileType, const Engine::Sprite*> MapIcons;
    std::vector<const Engine::Sprite*> DifficultyLevelSprites;

    /// Gives every listed asset its `Index`, and lets texts link to them.
    void PreLoadInit() const;

    int MaxDifficultyLevel() const { return static_cast<int>(DifficultyLevels.size()) - 1; }
    float GetCombatDelay() const { return CombatDelay; }
    float GetTransitionDelay() const { return TransitionDelay; }

    /// The picture of a key or a gamepad element. Keys have one only if the player wants them, or `alwaysShowGlyph`.
    const Engine::Sprite* GetGlyph(bool keyboard, bool alwaysShowGlyph, std::string_view joystickGuid,
                                   int elementIdentifierId, Engine::EAxisRange axisRange) const;
    /// The set that `origin` names for the controller in use; null when it names none.
    static const Platforms::GlyphSet* GetSetByName(const Platforms::GlyphSet* origin);
};

}  // namespace Gameplay
