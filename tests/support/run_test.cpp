/*
 * Builds a run around the test's own copy of the configuration. The platform layer starts first,
 * then the runtime is pointed at the copy, and the choices made from it feed the run that is
 * generated last.
 */
#include "support/run_test.h"

#include "gameplay/fighters/fighter_setting.h"
#include "platforms/runtime.h"

using Platforms::Runtime;

RunTest::RunTest() : Rules(*Named<Gameplay::GameConfiguration>("configuration")) {
    Launch();
    Runtime::Configuration = &Rules;
    // StartFreshRun stores its data in this component, so it has to exist before the first run
    // starts.
    Engine::SceneObject::Create("Game").Add<Gameplay::Game>().SetEnabled(false);

    Runtime::ActiveSaveSettings = std::make_shared<Platforms::SaveSettings>();
    Choices().SaveSlot = 1;
    Choices().Fighter = Rules.EditorStartFighter;
    Choices().Deck = Choices().Fighter->StartConfiguration;
    Choices().Skin = Choices().Fighter->DefaultSkin;
    StartFreshRun();
}

RunTest::~RunTest() {
    // While the configuration that the scene uses is still there.
    Quit();
}

Platforms::SaveSettings& RunTest::Choices() {
    return *Runtime::ActiveSaveSettings;
}

void RunTest::StartFreshRun(int seed) {
    Engine::Random random(seed);
    TheGame().Data = std::make_shared<Gameplay::GameData>();
    TheRun().InitFreshGame(random);
    TheRun().PostLoad();
}

const Gameplay::PickupItemSetting* RunTest::AddKind(const std::string& id, const std::string& fields) {
    // Doubled braces come out single, so the given fields land inside one YAML map.
    _kinds.push_back(
        ReadContent<Gameplay::PickupItemSetting>(fmt::format("{{PersistentId: {}, Name: No Text, {}}}", id, fields)));
    // The deque never moves its elements when it grows at the back, so this pointer outlives later
    // additions.
    return Rules.Items.emplace_back(&_kinds.back());
}

std::shared_ptr<Gameplay::PickupItemData> RunTest::GivePerk(const std::string& fields, int count) {
    const auto perk = AddKind(fmt::format("perk_{}", _kinds.size()), "Type: Perk, " + fields)->GenerateData();
    perk->PerkCount = count;
    return TheRun().Perks.emplace_back(perk);
}
