#pragma once

#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game.h"
#include "playtest/harness/staging.h"

/// A fresh run in the real main scene, standing on the map. A logged error fails the test.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() { Playtest::StartRun(Box); }
    ~SceneTest() override { EXPECT_THAT(Box.Errors(), ExpectedErrors); }

    static Gameplay::Game& TheGame() { return *Gameplay::Game::Instance; }
    static Gameplay::GameData& TheRun() { return *TheGame().Data; }
    static Gameplay::MapData& TheFloor() { return *TheRun().MapData; }

    /// Presses a key, and leaves time for a step on the map.
    void Tap(Engine::EKey key) {
        Engine::InputFeed::TapKey(key);
        Box.RunSeconds(0.2);
    }

    Playtest::Sandbox Box;
    ::testing::Matcher<const std::vector<std::string>&> ExpectedErrors = ::testing::IsEmpty();
};
