/*
 * Gets a room ready in two separate steps. WarmUpRoom gathers the objects and sprites the current
 * tile is going to show and hands them to the renderer, without starting any of them. PrepareRoom
 * picks the music, resets the canvases and, through PrepareAttraction, initialises the one machine
 * or service that belongs to the tile. The RoomPhases it returns tells the caller which parts the
 * room uses. Both paths choose by tile type in their own switch, so a new type with an attraction
 * has to be added to both.
 */
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/item_look.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel_box.h"
#include "gameplay/machines/pachinko/pachinko_box.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/slot_machine/slot_machine_box.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/map/map_tile_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/npcs/npc_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/rooms/room.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/music_player.h"
#include "platforms/runtime.h"
#include "ui/hud/currency_list_display.h"
#include "ui/services/alchemist_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/services/recycle_ui.h"
#include "ui/services/secret_boss_door_ui.h"
#include "ui/services/upgrade_ui.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;

constexpr int kPerksInTumbler = 10;

// IsKeeperFight is looked at only for boss rooms, and IsCombat only for the rest, so a boss fight
// cannot fall into the ordinary fight playlist.
void PlayMusicOf(const RoomSetting& room) {
    const Platforms::AudioSettings& music = *Runtime::Configuration->AudioSettings;
    Platforms::MusicPlayer& player = *Runtime::Instance->MusicPlayer;
    if (!room.IsBossFight()) {
        player.StartPlaylist(room.IsCombat() ? music.FightPlaylist : music.RestingPlaylist);
    } else if (room.IsKeeperFight) {
        player.PlayStandaloneMusic(music.KeeperFightMusic, true);
    } else {
        player.StartPlaylist(music.BossFightPlaylist);
    }
}

}  // namespace

// Unlike PrepareRoom, this tolerates having no current room and then does nothing.
void Game::WarmUpRoom() const {
    const RoomSetting* room = GetCurrentRoom();
    if (!room) {
        return;
    }
    const GameConfiguration& configuration = *Runtime::Configuration;
    std::vector<const Engine::SceneObject*> parts{DungeonCanvas.Get(), &Dungeon->Owner()};
    // Checks the part before asking for its owner, so a missing template or machine is left out.
    // Canvases are pushed directly, and a null one is removed by the erase below.
    const auto add = [&parts](const auto& part) {
        if (part) {
            parts.push_back(&part->Owner());
        }
    };
    add(room->Template);
    using enum EMapTileType;
    switch (CurrentTile().Type) {
        case Fight:
        case HardFight:
        case Bossfight:
        case KeeperFight:
        // Healing and mystery rooms also use the claw machine, only filled with prizes in place of
        // the player's items, so they warm up the same objects as a fight.
        case Healing:
        case MysteryClawMachine:
            add(ClawMachine);
            add(configuration.ClawMachineBox->Template);
            parts.push_back(ClawMachineCanvas.Get());
            break;
        case Gambling:
            AddGamblingMachine(room->GamblingMachineType, parts);
            break;
        case PerkReward:
            add(TumblerMachine);
            parts.push_back(TumblerCanvas.Get());
            break;
        case Shredder:
            add(RecycleUI);
            break;
        case FortuneTeller:
            add(FortuneTellerUI);
            break;
        case UpgradeSmith:
            add(UpgradeUI);
            break;
        case Alchemist:
            add(AlchemistUI);
            break;
        case KeeperLair:
            add(SecretBossDoorUI);
            break;
        default:
            break;
    }
    std::erase(parts, nullptr);
    Engine::Renderer::WarmUp(parts, PicturesOfRoom(*room));
}

// Pointers are gathered freely and nulls are dropped once at the end, so callers get no null but
// may get the same sprite more than once. Two enemies of one kind add up to four entries, two for
// each.
std::vector<const Engine::Sprite*> Game::PicturesOfRoom(const RoomSetting& room) const {
    const GameConfiguration& configuration = *Runtime::Configuration;
    const SkinSetting& skin = *Data->Fighter->CurrentSkin;
    std::vector<const Engine::Sprite*> pictures{Dungeon->Shadow, skin.DefaultSprite, skin.IdleAnimation.EnemySprite};
    if (room.Template) {
        pictures.push_back(room.Template->GetRoomSprite(ERoomSpriteType::ForegroundFrame));
    }
    const std::vector<const EnemySetting*>& enemies = CurrentTile().Enemies;
    for (const EnemySetting* enemy : enemies) {
        pictures.insert(pictures.end(), {enemy->DefaultSprite, enemy->GetAnimation(EAnimation::Idle).EnemySprite});
    }
    // The intent icons are added as a fixed set whenever there is at least one enemy, since which
    // intents will come up is not looked at here.
    if (!enemies.empty()) {
        pictures.insert(pictures.end(), {configuration.AttackIntentSprite, configuration.BuffIntentSprite,
                                         configuration.DebuffIntentSprite, configuration.ChangeItemsIntentSprite,
                                         configuration.AddItemsIntentSprite, configuration.HealIntentSprite,
                                         configuration.BlockIntentSprite, configuration.SummonIntentSprite});
    }
    if (const NPCSetting* host = Room::HostOf(room)) {
        pictures.insert(pictures.end(), {host->DefaultSprite, host->HasStaticSprite ? host->StaticSprite : nullptr});
    }
    for (const ItemList* list : {&Data->Items, &Data->Perks}) {
        for (const std::shared_ptr<PickupItemData>& item : *list) {
            pictures.push_back(ItemLook::Of(*item).Picture);
        }
    }
    std::erase(pictures, nullptr);
    return pictures;
}

// The machine's template must be set, because its owner is taken without a check. The later erase
// in WarmUpRoom can only remove a null canvas.
void Game::AddGamblingMachine(EGamblingMachineType machine, std::vector<const Engine::SceneObject*>& parts) const {
    const GameConfiguration& configuration = *Runtime::Configuration;
    switch (machine) {
        case EGamblingMachineType::SlotMachine:
            parts.insert(parts.end(), {&configuration.SlotMachineBox->Template->Owner(), SlotMachineCanvas.Get()});
            break;
        case EGamblingMachineType::LuckyWheel:
            parts.insert(parts.end(), {&configuration.LuckyWheelBox->Template->Owner(), LuckyWheelCanvas.Get()});
            break;
        case EGamblingMachineType::Pachinko:
            parts.insert(parts.end(), {&configuration.PachinkoBox->Template->Owner(), PachinkoCanvas.Get()});
            break;
    }
}

Game::RoomPhases Game::PrepareRoom() {
    const RoomSetting& room = *GetCurrentRoom();
    PlayMusicOf(room);
    // All three gambling canvases go dark before PrepareAttraction, which lights only the one this
    // room needs. Switching them off later would hide it again.
    PachinkoCanvas->SetActive(false);
    LuckyWheelCanvas->SetActive(false);
    SlotMachineCanvas->SetActive(false);
    CurrencyDisplay->Owner().SetActive(true);
    UpdateFloorLabel();
    UpdatePerks();
    PreEnteringRoom();
    return PrepareAttraction(room);
}

// Machine rooms return their own flags from the switch. Service rooms break out of it and share
// the HasShop result at the end, and any other tile gets an empty result.
Game::RoomPhases Game::PrepareAttraction(const RoomSetting& room) {
    using enum EMapTileType;
    switch (CurrentTile().Type) {
        case Fight:
        case HardFight:
        case Bossfight:
        case KeeperFight:
            // A fight plays with the run's own claws and items, while PreparePrizeMachine builds
            // separate ones for the room.
            ClawMachine->Init(Runtime::Configuration->ClawMachineBox, Data->Claws, Data->Items, true, true, nullptr);
            return {.HasClawMachine = true, .HasCombat = true, .HasOverviewButton = true};
        case Healing:
            return PrepareHealingMachine(room);
        case MysteryClawMachine:
            return PreparePrizeMachine(room, room.ClawOrder, room.DefaultLiquid);
        case Gambling:
            return PrepareGamblingMachine(room.GamblingMachineType);
        case PerkReward:
            TumblerMachine->Init(Runtime::Configuration->TumblerBox, GetRandomPerkRewards(kPerksInTumbler),
                                 Data->MaxPerkChoiceCount);
            return {.HasTumbler = true};
        case Shredder:
            RecycleUI->Init();
            break;
        case FortuneTeller:
            FortuneTellerUI->Init();
            break;
        case UpgradeSmith:
            UpgradeUI->Init();
            break;
        case Alchemist:
            AlchemistUI->Init();
            break;
        case KeeperLair:
            SecretBossDoorUI->Init();
            break;
        default:
            return {};
    }
    return {.HasShop = true};
}

// Fills the machine with RewardClawCount claws, all of the same kind. A perk found by
// GetFirstSpecialPerk replaces both the claw and the liquid; without it the default claw is used
// with no liquid.
Game::RoomPhases Game::PrepareHealingMachine(const RoomSetting& room) {
    const std::optional<SpecialPerkEffectData> perk = GetFirstSpecialPerk(ESpecialPerkEffect::SpecialRewardRoomClaw);
    // The clamp comes before the cast, since a count of -1 would otherwise turn into an enormous
    // size. A count of 3 gives three equal entries, and 0 or less gives none.
    const std::vector claws(static_cast<std::size_t>(std::max(Data->RewardClawCount, 0)),
                            perk ? perk->Effect->RewardRoomClaw : Data->DefaultClaw);
    return PreparePrizeMachine(room, claws, perk ? perk->Effect->RewardRoomLiquid : nullptr);
}

Game::RoomPhases Game::PreparePrizeMachine(const RoomSetting& room, const std::vector<const ClawSetting*>& clawOrder,
                                           const LiquidSetting* liquid) {
    const ItemList prizes = GetClawMachineStartItems(room, _randomGenerator);
    std::vector<std::shared_ptr<ClawData>> claws;
    // GenerateData runs once per entry, so a setting listed twice yields two claws, and the given
    // order is kept.
    for (const ClawSetting* claw : clawOrder) {
        claws.push_back(claw->GenerateData());
    }
    ClawMachine->Init(Runtime::Configuration->ClawMachineBox, claws, prizes, false, false, liquid);
    return {.HasClawMachine = true, .HasOverviewButton = true};
}

Game::RoomPhases Game::PrepareGamblingMachine(EGamblingMachineType machine) {
    const GameConfiguration& configuration = *Runtime::Configuration;
    switch (machine) {
        case EGamblingMachineType::SlotMachine:
            SlotMachine->Init(configuration.SlotMachineBox);
            SlotMachineCanvas->SetActive(true);
            break;
        case EGamblingMachineType::LuckyWheel:
            LuckyWheel->Init(configuration.LuckyWheelBox);
            LuckyWheelCanvas->SetActive(true);
            break;
        case EGamblingMachineType::Pachinko:
            PachinkoMachine->Init(configuration.PachinkoBox);
            PachinkoCanvas->SetActive(true);
            break;
    }
    // EnterRoom shows the overview button from this flag alone, so the wheel and pachinko get it
    // without HasClawMachine, and the slot machine goes without.
    return {.HasGambling = true, .HasOverviewButton = machine != EGamblingMachineType::SlotMachine};
}

}  // namespace Gameplay
