/*
 * Starts a sparring fight through the playtest sandbox and gives tests control over what lies in
 * the claw machine. Kind makes an item setting from text, and Put or Hang places one such item in
 * the box.
 */
#include "support/machine_test.h"

#include "engine/assets/codecs.h"
#include "engine/physics/body.h"

using namespace Gameplay;

void MachineTest::Spar(const std::vector<std::string>& claws) {
    TheRun().Items.clear();
    TheRun().Perks.clear();
    Playtest::StartSparring(Box, claws);
    // Loops over a separate list, because destroying items changes the machine's own.
    for (const Engine::Ref<PickupItem>& fluff : PickupList(Machine().CurrentItems)) {
        Engine::RunSynchronously(Machine().DestroyItem(fluff, false, nullptr));
    }
}

void MachineTest::Refill(const ItemList& deck, bool itemLimit, bool fluff) {
    Machine().Init(TheBox().Setting, TheRun().Claws, deck, itemLimit, fluff, nullptr);
}

void MachineTest::Play(Engine::Task task) {
    const Engine::TaskHandle running = Machine().StartTask(std::move(task));
    Box.Await("the task", [&running] { return !running.IsRunning(); });
}

const PickupItemSetting& MachineTest::Kind(const std::string& fields) {
    std::vector<Engine::ContentError> errors;
    // A deque keeps earlier elements in place as it grows, so references handed out before stay
    // valid.
    PickupItemSetting& kind = _kinds.emplace_back();
    const std::string yaml =
        "{Name: Items/marble/Name, Description: Items/marble/Description, Image: items/marble, "
        "Material: metal, CircleColliderRadius: 0.25, " +
        fields + "}";
    Engine::Loader(Engine::Content(), errors).Load(kind, Engine::ContentNode::Parse(yaml, "test", errors));
    // Errors fail the test without stopping it, and the setting is returned as far as it was
    // loaded.
    for (const Engine::ContentError& error : errors) {
        ADD_FAILURE() << error.ToString();
    }
    return kind;
}

void MachineTest::GivePerk(const std::string& specialEffect) {
    TheGame().AddNewPerk(Kind("Type: Perk, SpecialPerkEffects: [" + specialEffect + "]").GenerateData());
}

PickupItem& MachineTest::Put(const PickupItemSetting& kind, Engine::Vec2 position) {
    // Finishes before returning, so the last current item is the one just added.
    Engine::RunSynchronously(Machine().AddItemsAtPosition(&kind, 1, 0, false, position));
    return *Machine().CurrentItems.back();
}

PickupItem& MachineTest::Hang(const PickupItemSetting& kind, Engine::Vec2 position) {
    PickupItem& item = Put(kind, position);
    // Without gravity the item stays up, though contacts can still push it.
    item.RigidBody->SetGravityScale(0.0f);
    return item;
}
