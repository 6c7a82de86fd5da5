/*
 * Plays the fighter's part in a room: it applies items as abilities, shows their pictures and
 * animations, and handles being hit and dying. Use runs the full display through UseOnce, whereas
 * UseFillerItem applies abilities without pictures, animations or pets; both share the repetition
 * count and the lucky roll. These are coroutines that suspend between steps, so pets, enemies or
 * the fighter itself may change in the meantime. Init must run first, with data that already has a
 * skin.
 */
#include "gameplay/fighters/fighter.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/combatants/character_animator.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/item_look.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/pets/pet.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/hud/combatants/combat_number_display.h"

namespace Gameplay {
namespace {

using Platforms::AudioSystem;
using Platforms::Runtime;

constexpr float kActionImageGap = 0.3f;
constexpr float kActionImageSize = 50.0f;
constexpr float kActionImageSeconds = 1.0f;
// In seconds; UseFillerItem waits a random part of this before it acts.
constexpr double kLongestFillerDelay = 0.2;

// Returns a reference, not a copy, so the list must stay alive through the caller's loop,
// including its suspensions.
const std::vector<Ability>& AbilitiesOf(const PickupItemData& item, bool lucky) {
    return lucky ? item.GetLuckyAbilities() : item.Setting->Abilities;
}

}  // namespace

FIELDS(Fighter) {}

void Fighter::Init(Engine::Ref<Gameplay::Dungeon> dungeon, std::shared_ptr<Gameplay::FighterData> data) {
    // Taken before `data` is moved away in the next call. CurrentSkin must not be null here, and
    // FighterSetting::GenerateData leaves it unset, so it has to be chosen in between.
    const SkinSetting& skin = *data->CurrentSkin;
    Combatant::Init(dungeon, std::move(data), skin.DefaultSprite);
    // Worked out once from the height at this moment: bounds 2 high put the picture at a y offset
    // of 2.3.
    ActionImagePosition = Owner().Position() + Engine::Vec2(0.0f, Renderer->Bounds().Height() + kActionImageGap);
    Animator()->StartIdle(skin.IdleAnimation, skin.DefaultSprite);
}

FighterData* Fighter::FighterData() const {
    // Yields null if Data holds another type; Init accepts only fighter data, which is why callers
    // use the result unchecked. Inside this class the method's name hides the type, hence the
    // qualified name in the cast.
    return dynamic_cast<Gameplay::FighterData*>(Data.get());
}

Engine::Task Fighter::Use(std::shared_ptr<PickupItemData> item, Engine::Random& rnd) {
    Game::Instance->Data->LastUsedItem = item;
    // Count and luck are settled once, before the loop, so every repetition of one use is lucky or
    // none is.
    const int repetitions = CountRepetitions(*item);
    const bool lucky = RollLucky(*item);
    // Exists is asked again before each repetition, because the fighter may be gone after the
    // awaits of the last one. A count of zero or less skips the loop, yet the item is still
    // recorded as last used.
    for (int i = 0; i < repetitions && Exists(); ++i) {
        ShowItem(*item);
        const double start = Engine::Time::Now();
        co_await UseOnce(item, lucky, rnd);
        // Only gaps between repetitions are waited for: three repetitions pause twice. Passing the
        // start time lets the time already spent in UseOnce count towards the delay.
        if (i + 1 < repetitions) {
            co_await Engine::Seconds(Dungeon::RemainingDelay(Runtime::Configuration->CombatDelay, start));
        }
    }
    Dungeon->UpdateIntents();
}

// Takes the item by value so the coroutine shares ownership across its suspensions. The fighter
// finishes its abilities first, then the pets mirror them, then the lucky trigger fires, once per
// repetition.
Engine::Task Fighter::UseOnce(std::shared_ptr<PickupItemData> item, bool lucky, Engine::Random& rnd) {
    const SkinSetting& skin = *FighterData()->CurrentSkin;
    for (const Ability& ability : AbilitiesOf(*item, lucky)) {
        StartAnimation(ability.IsAttack() ? skin.AttackAnimation : skin.PerformAbilityAnimation);
        ability.PlaySoundEffect(this);
        co_await ability.Use(PrepareItemAbility(item, rnd));
    }
    for (const Ability& ability : AbilitiesOf(*item, lucky)) {
        // Loops over a copy because Mirror suspends and the list may change meanwhile, which would
        // invalidate iterators. The copy is renewed for each ability, so later abilities see pets
        // that have joined since.
        for (const Engine::Ref<Pet>& pet : std::vector(Dungeon->Pets)) {
            // A pet in the copy may have been destroyed during an earlier await.
            if (pet) {
                co_await pet->Mirror(&ability, item, rnd);
            }
        }
    }
    if (lucky) {
        co_await ExecuteStatusEffects(AbilityTriggerType::OnLuckyAbilityTriggered, rnd);
    }
}

Engine::Task Fighter::UseFillerItem(std::shared_ptr<PickupItemData> item, Engine::Random& rnd) {
    co_await Engine::Seconds(rnd.NextDouble() * kLongestFillerDelay);
    if (item->Setting->Group == EItemGroup::Fluff && item->Setting->HasAbilities()) {
        AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->FluffCollectSound);
    }
    // Read after the delay, so values that changed while waiting are taken into account.
    const int repetitions = CountRepetitions(*item);
    const bool lucky = RollLucky(*item);
    for (int i = 0; i < repetitions; ++i) {
        for (const Ability& ability : AbilitiesOf(*item, lucky)) {
            co_await ability.Use(PrepareItemAbility(item, rnd));
        }
    }
    // Fires once after all repetitions, unlike Use, where each repetition fires it.
    if (lucky) {
        co_await ExecuteStatusEffects(AbilityTriggerType::OnLuckyAbilityTriggered, rnd);
    }
}

int Fighter::CountRepetitions(const PickupItemData& item) const {
    if (!item.Setting->RepeatAbilities) {
        return 1;
    }
    return Engine::ToInt(item.Setting->NumberOfAbilityRepetitions->GetValue(Data.get(), item.BaseValues));
}

bool Fighter::RollLucky(const PickupItemData& item) const {
    if (!item.Setting->HasProperty(EItemProperty::Lucky)) {
        return false;
    }
    // Only the share from status effects is truncated: 10 + 5 + 7.9 becomes 22, so rolls of 0 to
    // 21 succeed. A sum of 100 or more always succeeds, and 0 or less never does.
    const double chance = Game::Instance->Data->LuckyChance + item.AdditionalLuckyChance +
                          std::trunc(Data->CalculateLuckyChanceIncreasePercentageFromStatusEffects());
    // Uses the unseeded generator, so luck does not consume draws from the `rnd` handed to the
    // abilities.
    return Engine::Random::Unseeded().Next(100) < chance;
}

void Fighter::ShowItem(const PickupItemData& item) const {
    const ItemLook look = ItemLook::Of(item);
    Dungeon->NumberDisplay->Show(ActionImagePosition, look.Picture, look.Tint, kActionImageSize, kActionImageSize,
                                 kActionImageSeconds, false);
}

CombatantList Fighter::GetFriends() const {
    CombatantList friends = Dungeon->PetList();
    // Puts the fighter ahead of the pets; callers receive the list in that order.
    friends.insert(friends.begin(), Dungeon->Fighter);
    return friends;
}

CombatantList Fighter::GetEnemies() const {
    return Dungeon->EnemiesFromFront();
}

void Fighter::GetTooltip(std::string& title, std::string& description) const {
    title = FighterData()->Setting->Name.ToString();
    description = FighterData()->Setting->FighterPerk->GetDescription();
}

float Fighter::PlayGetHitEffect() {
    const FighterSetting& setting = *FighterData()->Setting;
    const Platforms::AudioSettings& sounds = *Runtime::Configuration->AudioSettings;
    const auto* voice = setting.FemaleSounds ? sounds.PlayerHitSoundFemale : sounds.PlayerHitSoundMale;
    // With CustomSounds set the setting's own sound is used even if it is null; the shared voice
    // is no fallback.
    AudioSystem::PlaySoundEffect(setting.CustomSounds ? setting.GetHitSound : voice, Owner().Position());
    return StartAnimation(FighterData()->CurrentSkin->GetHitAnimation);
}

Engine::Task Fighter::DeathSequence() {
    const FighterSetting& setting = *FighterData()->Setting;
    const Platforms::AudioSettings& sounds = *Runtime::Configuration->AudioSettings;
    const auto* voice = setting.FemaleSounds ? sounds.PlayerDeathSoundFemale : sounds.PlayerDeathSoundMale;
    AudioSystem::PlaySoundEffect(setting.CustomSounds ? setting.DeathSound : voice, Owner().Position());
    Animator()->StartFinalAnimation(FighterData()->CurrentSkin->DeathAnimation);
    // The dungeon hears of the death only once the animation is over. Destroying the owner comes
    // last, since the call before it still passes `this`.
    co_await Animator()->UntilFinished();
    Dungeon->OnFighterDied(this);
    Engine::Destroy(Owner());
}

Engine::Task Fighter::Vanish() {
    // Removes nothing: it only waits one frame to fulfil the override.
    co_await Engine::NextFrame();
}

}  // namespace Gameplay
