#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/assets/codecs.h"
#include "engine/assets/content_library.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/save_settings.h"
#include "support/platform_test.h"

/// Reads a value as content would write it, and fails the test if it is faulty.
template <class T>
T ReadContent(const std::string& yaml) {
    std::vector<Engine::ContentError> errors;
    T value{};
    Engine::Loader(Engine::Content(), errors).Load(value, Engine::ContentNode::Parse(yaml, "test", errors));
    for (const Engine::ContentError& error : errors) {
        ADD_FAILURE() << error.ToString();
    }
    return value;
}

/// A fresh run of the first fighter, with the platform layer but without a scene: nothing plays unless a test plays it.
class RunTest : public PlatformTest {
protected:
    RunTest();
    ~RunTest() override;

    template <class T>
    static const T* Named(std::string_view name) {
        const T* asset = Engine::Content().Find<T>(name);
        return asset ? asset : throw std::invalid_argument("no such asset: " + std::string(name));
    }

    static Gameplay::Game& TheGame() { return *Gameplay::Game::Instance; }
    static Gameplay::GameData& TheRun() { return *TheGame().Data; }
    static Platforms::SaveSettings& Choices();
    /// Starts over from `Choices`.
    static void StartFreshRun(int seed = 1);

    /// A kind of item from its fields, added to the configuration.
    const Gameplay::PickupItemSetting* AddKind(const std::string& id, const std::string& fields);
    std::shared_ptr<Gameplay::PickupItemData> GivePerk(const std::string& fields, int count = 1);

    /// A copy of the game's configuration, in force for this test only.
    Gameplay::GameConfiguration Rules;

private:
    std::deque<Gameplay::PickupItemSetting> _kinds;
};
