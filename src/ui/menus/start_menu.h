/*
 * Declares a component that holds references to four screens of the title menu and adds no
 * behaviour of its own.
 */
#pragma once

#include "engine/scene/component.h"

namespace UI {

class MenuScreen;
class SelectSaveSlotScreen;

/// The title screen.
class StartMenu final : public Engine::Component {
    REFLECT(StartMenu, Engine::Component);

public:
    Engine::Ref<SelectSaveSlotScreen> SaveSlotScreen;
    Engine::Ref<MenuScreen> OptionsMenu;
    Engine::Ref<MenuScreen> CreditsScreen;
    Engine::Ref<MenuScreen> CompendiumScreen;
};

}  // namespace UI
