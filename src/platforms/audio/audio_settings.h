/*
 * Gathers the music, playlists and shared sound effects in one asset that holds data and has no
 * behaviour of its own. Single pieces and playlists have the types that MusicPlayer takes, and the
 * sound effects have the type that AudioSystem takes. The pointers refer to other assets, which
 * this class does not delete.
 */
#pragma once

#include "engine/assets/asset.h"
#include "platforms/audio/music_setting.h"

namespace Platforms {

// A declaration is enough for the pointers below, whereas PlaylistSetting is held by value and
// needs its full definition.
class SoundEffectSetting;

/// The game's music and the sounds that no item or character brings along. Any of them may be left out.
class AudioSettings final : public Engine::Asset {
    REFLECT(AudioSettings, Engine::Asset);

public:
    // Null is a valid value to hand to MusicPlayer, where it fades out the current music and
    // starts nothing.
    const MusicSetting* MainTheme = nullptr;
    // MusicPlayer recognises a playlist by its address and not by its tracks. Two playlists with
    // equal tracks therefore count as different, and the same playlist at a new address would
    // start afresh instead of going on.
    PlaylistSetting MapPlaylist;
    PlaylistSetting RestingPlaylist;
    PlaylistSetting FightPlaylist;
    PlaylistSetting BossFightPlaylist;
    // A single piece has no next track to move on to, so it repeats only if it is started with
    // `loop` set.
    const MusicSetting* KeeperFightMusic = nullptr;
    float IntroVolume = 1.0f;  ///< Of the videos, times the player's music volume.

    // AudioSystem answers a null setting with an empty handle, so these members can be passed on
    // unchecked, but the handle that comes back must be checked before use.
    const SoundEffectSetting* SlotMachineSpinningLoop = nullptr;
    const SoundEffectSetting* SlotMachineLeverPull = nullptr;
    const SoundEffectSetting* SlotMachineNoPriceSound = nullptr;
    const SoundEffectSetting* SlotMachineSmallPriceSound = nullptr;
    const SoundEffectSetting* SlotMachineLockInSound = nullptr;
    const SoundEffectSetting* SlotMachineJackpotSound = nullptr;
    const SoundEffectSetting* LuckyWheelSpinClick = nullptr;
    const SoundEffectSetting* LuckyWheelBigWin = nullptr;
    const SoundEffectSetting* LuckyWheelSmallWin = nullptr;

    const SoundEffectSetting* ClawMoveSound = nullptr;
    const SoundEffectSetting* ClawDropSound = nullptr;
    const SoundEffectSetting* MagnetClawSound = nullptr;
    const SoundEffectSetting* AntiGraviySound = nullptr;
    const SoundEffectSetting* HarpoonClawShootSound = nullptr;
    // Whether a sound repeats is not part of its setting: StartSoundLoop repeats it and
    // PlaySoundEffect plays it once.
    const SoundEffectSetting* SlingshotLoopSound = nullptr;
    const SoundEffectSetting* SlingshotShootSound = nullptr;
    const SoundEffectSetting* SlingshotBounceSound = nullptr;
    // These are separate settings, not one with several clips, so each has its own volume and
    // pitch, and the choice among them lies with the caller.
    const SoundEffectSetting* SlingshotHitSound1 = nullptr;
    const SoundEffectSetting* SlingshotHitSound2 = nullptr;
    const SoundEffectSetting* SlingshotHitSound3 = nullptr;
    const SoundEffectSetting* PropellerClawSound = nullptr;
    const SoundEffectSetting* CaneSpikesActivateSound = nullptr;
    const SoundEffectSetting* CaneSpikesRetreatSound = nullptr;

    const SoundEffectSetting* GetCoinSound = nullptr;
    const SoundEffectSetting* LoseCoinSound = nullptr;
    const SoundEffectSetting* BuffSound = nullptr;
    const SoundEffectSetting* HealSound = nullptr;
    const SoundEffectSetting* IncreaseBlockSound = nullptr;
    const SoundEffectSetting* AttackSound = nullptr;
    const SoundEffectSetting* DebuffSound = nullptr;
    const SoundEffectSetting* DamageBlockedSound = nullptr;
    const SoundEffectSetting* FluffCollectSound = nullptr;

    // Enemy sounds come in pairs by size, so a further size needs two members here and two entries
    // in the field list.
    const SoundEffectSetting* SmallEnemyHitSound = nullptr;
    const SoundEffectSetting* SmallEnemyDeadSound = nullptr;
    const SoundEffectSetting* MediumEnemyHitSound = nullptr;
    const SoundEffectSetting* MediumEnemyDeadSound = nullptr;
    const SoundEffectSetting* LargeEnemyHitSound = nullptr;
    const SoundEffectSetting* LargeEnemyDeadSound = nullptr;
    const SoundEffectSetting* PlayerHitSoundMale = nullptr;
    const SoundEffectSetting* PlayerHitSoundFemale = nullptr;
    const SoundEffectSetting* PlayerDeathSoundMale = nullptr;
    const SoundEffectSetting* PlayerDeathSoundFemale = nullptr;

    const SoundEffectSetting* MapMoveSound = nullptr;
    const SoundEffectSetting* MapEnterDoorSound = nullptr;
    const SoundEffectSetting* PachinkoBounceSound = nullptr;
    const SoundEffectSetting* ShredderSound = nullptr;
    const SoundEffectSetting* UpgradeSound = nullptr;
    const SoundEffectSetting* TransmuteSound = nullptr;
    const SoundEffectSetting* TumblerSoundLoop = nullptr;
    const SoundEffectSetting* EpicItemSound = nullptr;

    const SoundEffectSetting* VictorySound = nullptr;
    const SoundEffectSetting* DefeatSound = nullptr;
    const SoundEffectSetting* PlayerTurnSound = nullptr;
    const SoundEffectSetting* EnemyTurnSound = nullptr;
    const SoundEffectSetting* ClickSound = nullptr;
};

}  // namespace Platforms
