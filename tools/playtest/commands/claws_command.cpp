/*
 * Measures how well claws grab by playing one real grab per seed against each of three piles.
 * ClawsCommand turns each pairing of claw and pile that the options select into a job. Measure
 * then runs Grab once per seed in a fresh sandbox, adds the outcomes into one Tally, prints the
 * means and lets MeetsExpectations judge them. A haul is not read off the claw but worked out from
 * counts taken before and after the grab, so the pile must be prepared before the first count.
 */
#include <array>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/grab_expectations.h"
#include "playtest/harness/machine_staging.h"
#include "playtest/harness/staging.h"
#include "playtest/harness/workers.h"

namespace Playtest {
namespace {

using Gameplay::ClawMachine;
using Gameplay::ClawSetting;

constexpr std::array<std::string_view, 3> kPiles{"first_fight", "flooded", "crowded"};
// The target for the whole box, not the number poured in: with 60 items already there, PreparePile
// adds 90.
constexpr std::size_t kCrowd = 150;
constexpr std::array kCrowdKinds{"tin_sword", "star_shield", "fluff", "coin", "squeaky_mallet", "felt_heart"};
// Bounds the bot's aiming and then, separately, the wait for the next claw, so a player's grab can
// take close to twice this long.
constexpr double kLongestGrab = 90.0;
constexpr double kLandingSeconds = 2.0;

// Cheap to copy into a job, since it owns nothing: the claw belongs to the loaded content, and the
// pile's name is a view into `kPiles`, which lasts as long as the program.
struct Trial {
    const ClawSetting* Claw;
    std::string_view Pile;

    bool IsEnemy() const { return !Claw->CanBeUsedByPlayer; }
    std::string Name() const { return fmt::format("{} {}", Claw->AssetName(), Pile); }
    // Shared by the measured line and the stuck line of the job, so that both start with the same
    // keys.
    JsonLine Heading() const {
        return JsonLine()
            .Text("claw", Claw->AssetName())
            .Text("user", IsEnemy() ? "enemy" : "player")
            .Text("pile", Pile);
    }
};

/// A number of items, and how many of those are combat items rather than fluff and the like.
struct Haul {
    int Items = 0;
    int CombatItems = 0;

    void Add(const Gameplay::PickupItemSetting& kind, int count) {
        Items += count;
        CombatItems += kind.Type == Gameplay::EPickupItemType::Combat ? count : 0;
    }
    Haul operator+(const Haul& other) const { return {Items + other.Items, CombatItems + other.CombatItems}; }
    Haul operator-(const Haul& other) const { return {Items - other.Items, CombatItems - other.CombatItems}; }
};

// Sums over the seeds of one trial. `Escaped` counts items, whereas `Empty`, `WithoutCombatItem`
// and `Stuck` count grabs, so one grab can add several to the first but at most one to each of the
// others.
struct Tally {
    Haul Caught;
    int Empty = 0;
    int WithoutCombatItem = 0;
    int Escaped = 0;
    int Stuck = 0;
};

/// Every pick-up is also an encounter.
Haul CountPickUps() {
    // The encounters are totals of the whole progress, not of one grab, so a result is of use only
    // when compared with an earlier one.
    Haul haul;
    for (const auto* kind : Engine::Content().All<Gameplay::PickupItemSetting>()) {
        haul.Add(*kind, Platforms::Runtime::Progress->ProgressData.GetEncounters(kind));
    }
    return haul;
}

Haul CountPile(const ClawMachine& machine) {
    Haul haul;
    for (const Gameplay::PickupItem* item : machine.CurrentItems) {
        haul.Add(*item->Data->Setting, 1);
    }
    return haul;
}

// An item has escaped when it is active, its position lies outside the machine's bounds and it
// does not touch the drop zone. The last test spares items that are outside the bounds but in the
// drop zone.
int CountEscaped(const ClawMachine& machine) {
    const Gameplay::ClawMachineBox& box = *machine.ClawMachineBox;
    return static_cast<int>(std::ranges::count_if(machine.CurrentItems, [&box](const Gameplay::PickupItem* item) {
        return item->IsActiveAndEnabled() && !box.MachineBounds->Bounds().Contains(item->Position()) &&
               !box.DropZoneTrigger->IsTouching(*item->MainCollider);
    }));
}

// `first_fight` matches neither branch and leaves the pile as the fight dealt it.
void PreparePile(Sandbox& sandbox, const ClawMachine& machine, std::string_view pile) {
    if (pile == "flooded") {
        Flood(sandbox, "water");
    } else if (pile == "crowded") {
        std::vector<std::string> crowd;
        // Nothing is poured in until the list is complete, so its own length has to count towards
        // the target. The remainder cycles through the six kinds: entry 6 is a tin sword again.
        while (machine.CurrentItems.size() + crowd.size() < kCrowd) {
            crowd.emplace_back(kCrowdKinds.at(crowd.size() % kCrowdKinds.size()));
        }
        PourIn(sandbox, crowd);
    }
}

/// The bot aims, and a second claw keeps the turn open while the load lands.
Haul GrabAsPlayer(Sandbox& sandbox, const ClawMachine& machine) {
    const Haul before = CountPickUps();
    const double deadline = sandbox.Seconds() + kLongestGrab;
    Bot(sandbox).PlayUntil([&] { return !machine.ClawMovementAllowed() || sandbox.Seconds() > deadline; });
    // Movement alone would also hold while the first claw is still being aimed, as when the
    // deadline has run out, so `LastRound` is asked as well.
    sandbox.Await("the next claw", [&] { return machine.LastRound() && machine.ClawMovementAllowed(); }, kLongestGrab);
    sandbox.RunSeconds(kLandingSeconds);
    return CountPickUps() - before;
}

// Counts what vanished from the pile and the pick-ups taken together. With 60 in the pile and 10
// picked up before, then 55 and 12 after, the enemy has 70 - 67 = 3, and the 2 that fell to the
// player are left out.
Haul GrabAsEnemy(Sandbox& sandbox, const ClawMachine& machine, const ClawSetting& claw) {
    // What the enemy knocks into the tray is the player's.
    const auto accountedFor = [&machine] { return CountPile(machine) + CountPickUps(); };
    const Haul before = accountedFor();
    const Engine::TaskHandle grab = StartEnemyGrab(claw.AssetName());
    sandbox.Await("the enemy's grab", [&grab] { return !grab.IsRunning(); }, kLongestGrab);
    sandbox.RunSeconds(kLandingSeconds);
    return before - accountedFor();
}

// Plays one seed and books it in the tally. A `StuckError` from the staging or the grab adds to
// `Stuck` alone, but a logged error is noticed only after the haul is booked, so that grab counts
// in both.
void Grab(const Trial& trial, const Options& options, int seed, Tally& tally) {
    Sandbox sandbox(options, seed);
    try {
        StartRun(sandbox);
        // For an enemy's claw the player holds two normal ones; otherwise the claw under test
        // comes first and a normal one follows it.
        const ClawMachine& machine =
            StartSparring(sandbox, {trial.IsEnemy() ? "normal" : trial.Claw->AssetName(), "normal"});
        PreparePile(sandbox, machine, trial.Pile);
        const Haul haul = trial.IsEnemy() ? GrabAsEnemy(sandbox, machine, *trial.Claw) : GrabAsPlayer(sandbox, machine);
        tally.Caught = tally.Caught + haul;
        tally.Empty += haul.Items == 0 ? 1 : 0;
        tally.WithoutCombatItem += haul.CombatItems == 0 ? 1 : 0;
        if (const int escaped = CountEscaped(machine)) {
            fmt::print(stderr, "{}, seed {}: {} escaped\n", trial.Name(), seed, escaped);
            tally.Escaped += escaped;
        }
        if (!sandbox.Errors().empty()) {
            throw StuckError(sandbox.Errors().front());
        }
    } catch (const StuckError& error) {
        fmt::print(stderr, "{}, seed {}: {}\n", trial.Name(), seed, error.what());
        ++tally.Stuck;
    }
}

bool Measure(const Trial& trial, const Options& options) {
    Tally tally;
    for (const int seed : options.Seeds) {
        Grab(trial, options, seed, tally);
    }
    // A double, so that the divisions below keep their fractions: 3 items over 2 seeds make 1.5.
    // Stuck grabs stay in the divisor and pull the means down.
    const auto grabs = static_cast<double>(options.Seeds.size());
    const GrabMeans means{.Items = tally.Caught.Items / grabs,
                          .CombatItems = tally.Caught.CombatItems / grabs,
                          .EmptyShare = tally.Empty / grabs,
                          .NoCombatShare = tally.WithoutCombatItem / grabs};
    trial.Heading()
        .Number("mean_items", means.Items)
        .Number("mean_combat_items", means.CombatItems)
        .Number("empty_share", means.EmptyShare)
        .Number("empty_combat_share", means.NoCombatShare)
        .Number("escaped", tally.Escaped)
        .Number("stuck", tally.Stuck)
        .Print();
    // Only this one trial faces the strict limits. A single escaped item or stuck grab fails a
    // trial however good its means are.
    const bool isFirstImpression = trial.Claw->AssetName() == "normal" && trial.Pile == kPiles.front();
    return MeetsExpectations(means, isFirstImpression) && tally.Escaped == 0 && tally.Stuck == 0;
}

}  // namespace

bool ClawsCommand(const Options& options) {
    std::vector<Job> jobs;
    for (const ClawSetting* claw : Engine::Content().All<ClawSetting>()) {
        for (const std::string_view pile : kPiles) {
            const Trial trial{claw, pile};
            if (trial.Name().find(options.Only) != std::string::npos) {
                // The trial is copied because it ends with this turn of the loop, whereas
                // `options` belongs to the caller and outlasts the jobs.
                jobs.push_back({trial.Name(), [trial, &options] { return Measure(trial, options); },
                                trial.Heading().Number("stuck", 1)});
            }
        }
    }
    return RunJobs(jobs, options.Jobs);
}

}  // namespace Playtest
