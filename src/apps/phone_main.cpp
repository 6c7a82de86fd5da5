/*
 * Plays the phone game in a window; platform and scenes must be chosen before `RunInWindow`, which
 * returns when play is over.
 */
#include "engine/app/application.h"
#include "engine/app/shell.h"
#include "engine/scene/scenes.h"

int main() {
    constexpr Engine::Vec2Int kPhoneOnItsSide{1560, 720};
    Engine::Application::SetPlatform(Engine::ERunningPlatform::Android);
    Engine::Scenes::UsePhoneScenes(true);
    return Engine::RunInWindow(kPhoneOnItsSide);
}
