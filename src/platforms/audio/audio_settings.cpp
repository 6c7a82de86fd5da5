/*
 * Registers the members of AudioSettings with the engine's field reflection, so that an asset can
 * fill them by name. The entries follow the order of the declarations in the header, and a new
 * member needs an entry here as well as its declaration. None is marked Required, in keeping with
 * members that start out null, empty or 1.
 */
#include "platforms/audio/audio_settings.h"

#include "engine/assets/fields.h"
#include "platforms/audio/sound_effect_setting.h"

namespace Platforms {

FIELDS(AudioSettings) {
    FIELD(MainTheme);
    // The playlists are structs held by value, so their contents are described by the field list
    // of PlaylistSetting.
    FIELD(MapPlaylist);
    FIELD(RestingPlaylist);
    FIELD(FightPlaylist);
    FIELD(BossFightPlaylist);
    FIELD(KeeperFightMusic);
    FIELD(IntroVolume);
    // From here on the entries are pointers to sound effects, whose type the header merely
    // declares; the include above supplies its definition.
    FIELD(SlotMachineSpinningLoop);
    FIELD(SlotMachineLeverPull);
    FIELD(SlotMachineNoPriceSound);
    FIELD(SlotMachineSmallPriceSound);
    FIELD(SlotMachineLockInSound);
    FIELD(SlotMachineJackpotSound);
    FIELD(LuckyWheelSpinClick);
    FIELD(LuckyWheelBigWin);
    FIELD(LuckyWheelSmallWin);
    FIELD(ClawMoveSound);
    FIELD(ClawDropSound);
    FIELD(MagnetClawSound);
    FIELD(AntiGraviySound);
    FIELD(HarpoonClawShootSound);
    FIELD(SlingshotLoopSound);
    FIELD(SlingshotShootSound);
    FIELD(SlingshotBounceSound);
    FIELD(SlingshotHitSound1);
    FIELD(SlingshotHitSound2);
    FIELD(SlingshotHitSound3);
    FIELD(PropellerClawSound);
    FIELD(CaneSpikesActivateSound);
    FIELD(CaneSpikesRetreatSound);
    FIELD(GetCoinSound);
    FIELD(LoseCoinSound);
    FIELD(BuffSound);
    FIELD(HealSound);
    FIELD(IncreaseBlockSound);
    FIELD(AttackSound);
    FIELD(DebuffSound);
    FIELD(DamageBlockedSound);
    FIELD(FluffCollectSound);
    FIELD(SmallEnemyHitSound);
    FIELD(SmallEnemyDeadSound);
    FIELD(MediumEnemyHitSound);
    FIELD(MediumEnemyDeadSound);
    FIELD(LargeEnemyHitSound);
    FIELD(LargeEnemyDeadSound);
    FIELD(PlayerHitSoundMale);
    FIELD(PlayerHitSoundFemale);
    FIELD(PlayerDeathSoundMale);
    FIELD(PlayerDeathSoundFemale);
    FIELD(MapMoveSound);
    FIELD(MapEnterDoorSound);
    FIELD(PachinkoBounceSound);
    FIELD(ShredderSound);
    FIELD(UpgradeSound);
    FIELD(TransmuteSound);
    FIELD(TumblerSoundLoop);
    FIELD(EpicItemSound);
    FIELD(VictorySound);
    FIELD(DefeatSound);
    FIELD(PlayerTurnSound);
    FIELD(EnemyTurnSound);
    FIELD(ClickSound);
}

}  // namespace Platforms
