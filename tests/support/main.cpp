/*
 * Loads the game's content once, before the tests run and share it. Content errors do not stop the
 * program: the test here reports each as a failure.
 */
#include <gmock/gmock.h>

#include "engine/assets/content_library.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

TEST(GameContent, LoadsWithoutErrors) {
    for (const Engine::ContentError& error : Engine::Content().Errors()) {
        ADD_FAILURE() << error.ToString();
    }
}

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    Engine::Log::SetPrintLevel(Engine::ELogLevel::Error);
    Engine::Content().Load(Engine::Paths::Content(), Engine::Paths::Baked());
    return RUN_ALL_TESTS();
}
