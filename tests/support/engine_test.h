#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"

/// A fresh engine with the game's content, repeatable chance, and a virtual clock. A logged error fails the test.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineTest();
    ~EngineTest() override;

    /// Holds the data folder, and is removed after each test. It does not exist until something is written there.
    static std::filesystem::path ScratchFolder();

    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);
    /// False if the condition still does not hold after so many seconds.
    static bool RunUntil(const std::function<bool()>& condition, double seconds = 10.0);

    /// A live object made from a template's text.
    static Engine::SceneObject& Spawn(const std::string& yaml);

    /// Hands over the errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
};
