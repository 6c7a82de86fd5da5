/*
 * Fills a prize wheel, turns it by a random angle and pays out the slices that stop nearest to the
 * pointers. CreateBox makes a box and calls its Init; FillWheel must follow before SpinAndWin.
 * During the spin Update keeps marking the nearest slices, but the prizes come from a last
 * FindWinners after the wheel has arrived. RewardItems collects the prizes as they drop, at most
 * two for each spin.
 */
#include "gameplay/machines/lucky_wheel/lucky_wheel_box.h"

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/physical_reward_item.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Gameplay {
namespace {

// Spins are in degrees: 800 is two full turns and 80 degrees more.
constexpr int kShortestSpin = 800;
constexpr int kLongestSpin = 2000;
constexpr float kSecondsOfLongestSpin = 10.0f;
constexpr float kSecondsBetweenPrizes = 0.2f;
constexpr float kPrizeSeconds = 1.0f;

}  // namespace

FIELDS(LuckyWheelBox) {
    FIELD(Slices).Required();
    FIELD(RewardItemTemplate).Required();
    FIELD(RewardSpawnPoint).Required();
    FIELD(Wheel).Required();
    FIELD(TargetPoint).Required();
    FIELD(SecondPeg).Required();
    FIELD(SecondTarget).Required();
}

void LuckyWheelBox::Init(const LuckyWheelBoxSetting* setting) {
    Setting = setting;
    // Read once for the box: a perk gained later does not add the second pointer to it.
    _hasSecondPeg = Game::HasSpecialPerk(ESpecialPerkEffect::ModifiedGambling);
    SecondPeg->SetActive(_hasSecondPeg);
}

void LuckyWheelBox::FillWheel(std::vector<LuckyWheelSliceSetting> slices, Engine::Random& random) {
    _isSpinning = false;
    _winningSlice = _secondWinningSlice = nullptr;
    // Shuffling comes before the cut to the number of slices, so with ten settings and eight
    // slices chance picks the two that drop out.
    Utils::ArrayUtils::Shuffle(slices, random);
    for (std::size_t i = 0; i < std::min(slices.size(), Slices.size()); ++i) {
        Slices[i]->Init(slices[i], random);
    }
}

Engine::Task LuckyWheelBox::SpinAndWin(Engine::Random& random) {
    _isSpinning = true;
    RewardItems.clear();
    const auto angle = static_cast<float>(random.Next(kShortestSpin, kLongestSpin));
    // The time grows with the angle, so that each spin has the same average speed: 800 degrees
    // take 4 seconds, 1000 take 5.
    co_await Engine::Tweens::FromTo(*Wheel, 0.0f, angle, angle / kLongestSpin * kSecondsOfLongestSpin,
                                    [wheel = Wheel](float degrees) { wheel->RotateTo(degrees); });
    // The winner must follow from the angle alone, so the wheel first arrives and is shown there.
    for (int step = 0; step < 2; ++step) {
        co_await Engine::NextPhysicsStep();
    }
    co_await Engine::NextFrame();
    FindWinners();

    bool hasWon = SpawnRewardItem(_winningSlice);
    co_await Engine::Seconds(kSecondsBetweenPrizes);
    // Without a second peg this slice is null, and nothing more is won.
    hasWon |= SpawnRewardItem(_secondWinningSlice);
    if (hasWon) {
        co_await Engine::Seconds(kPrizeSeconds);
    }
    _isSpinning = false;
}

void LuckyWheelBox::Update() {
    if (_isSpinning) {
        FindWinners();
    }
}

void LuckyWheelBox::FindWinners() {
    _winningSlice = NearestTo(*TargetPoint);
    _secondWinningSlice = _hasSecondPeg ? NearestTo(*SecondTarget) : nullptr;
    for (const Engine::Ref<LuckyWheelSlice>& slice : Slices) {
        slice->IsHighlighted = slice == _winningSlice || slice == _secondWinningSlice;
    }
}

Engine::Ref<LuckyWheelSlice> LuckyWheelBox::NearestTo(const Engine::SceneObject& target) const {
    // Needs at least one slice, since std::ranges::min has no result for an empty range; of two
    // equally near, the first in the list wins.
    return std::ranges::min(Slices, {}, [&target](const Engine::Ref<LuckyWheelSlice>& slice) {
        return glm::distance(slice->CheckPoint->Position(), target.Position());
    });
}

bool LuckyWheelBox::SpawnRewardItem(const LuckyWheelSlice* slice) {
    if (!slice || !slice->RewardItem) {
        return false;
    }
    // One slice can win twice, and the deck must not hold one item twice over.
    const bool isRepeat = !RewardItems.empty() && RewardItems.front() == slice->RewardItem;
    // Comparing with the front is enough, since a spin gives at most two prizes.
    RewardItems.push_back(isRepeat ? slice->RewardItem->CreateDuplicate() : slice->RewardItem);
    PhysicalRewardItem::Spawn(RewardItemTemplate, *this, RewardSpawnPoint->Position(), RewardItems.back());
    const Platforms::AudioSettings& sounds = *Platforms::Runtime::Configuration->AudioSettings;
    // Relies on the rarities being declared in rising order.
    const bool isBig = slice->RewardItem->Setting->Rarity >= EItemRarity::Rare;
    Platforms::AudioSystem::PlaySoundEffect(isBig ? sounds.LuckyWheelBigWin : sounds.LuckyWheelSmallWin);
    return true;
}

ItemList LuckyWheelBox::GetAllRewards() const {
    ItemList items;
    for (const Engine::Ref<LuckyWheelSlice>& slice : Slices) {
        if (slice->RewardItem) {
            items.push_back(slice->RewardItem);
        }
    }
    return items;
}

FIELDS(LuckyWheelBoxSetting) {
    FIELD(Template).Required();
}

Engine::Ref<LuckyWheelBox> LuckyWheelBoxSetting::CreateBox(const Engine::Component& machine) const {
    const Engine::Ref<LuckyWheelBox> box = Engine::Instantiate(Template, &machine.Owner());
    box->Init(this);
    return box;
}

}  // namespace Gameplay
