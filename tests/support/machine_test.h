#pragma once

#include <deque>

#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "playtest/harness/machine_staging.h"
#include "support/scene_test.h"

/// The real claw machine in a fight, for a fighter without perks.
class MachineTest : public SceneTest {
protected:
    static Gameplay::ClawMachine& Machine() { return *TheGame().ClawMachine; }
    static Gameplay::ClawMachineBox& TheBox() { return *Machine().ClawMachineBox; }

    /// With the first of these claws ready, over an empty box.
    void Spar(const std::vector<std::string>& claws = {"normal", "normal"});
    /// Prepares the machine anew, behind the back of the run, which goes on waiting for the first claw.
    static void Refill(const Gameplay::ItemList& deck, bool itemLimit = false, bool fluff = false);
    /// Runs frames until the task has ended.
    void Play(Engine::Task task);

    /// A round combat item with further fields.
    const Gameplay::PickupItemSetting& Kind(const std::string& fields = {});
    void GivePerk(const std::string& specialEffect);
    static Gameplay::PickupItem& Put(const Gameplay::PickupItemSetting& kind, Engine::Vec2 position);
    /// The same, but it hangs there.
    static Gameplay::PickupItem& Hang(const Gameplay::PickupItemSetting& kind, Engine::Vec2 position);

private:
    /// The run holds pointers into it until the sandbox is gone.
    static inline std::deque<Gameplay::PickupItemSetting> _kinds;
};
