#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "mobile/game_state/game_state.h"
#include "mobile/tutorial/hint_text.h"
#include "mobile/tutorial/tutorial_state.h"

namespace Mobile {

/// The steps of one screen, in the order in which they are taught.
struct TutorialStateChain {
    GameState Screen;
    std::vector<TutorialState> States;
};

/// The first chain of a screen; null for a screen without hints. Its first step introduces the screen.
const TutorialStateChain* ChainOf(GameState screen);
/// What follows the fight's first chain for those who play by touch.
const TutorialStateChain& DungeonTouchChain();
/// The step that points at the button to the screen which `introduction` introduces, or `None`.
TutorialState CompanionOf(TutorialState introduction);

/// What a hint expects.
enum class EHintKind {
    Gesture,       ///< Something done to the map or the claw.
    Notice,        ///< To be read and accepted, while the game is veiled.
    Task,          ///< A tap on its target.
    OptionalTask,  ///< The same, or the accept button, since the task may cost something.
    Remark,        ///< Something done to a screen, with no target to show.
};

enum class EHintPlace { Lower, Upper, Center, BesideBackpack, BesideMachineButton, BesideFightButton, BesideExit };

struct Hint {
    TutorialState State;
    std::string_view Key;  ///< Below "Mobile/Tutorial/".
    EHintKind Kind;
    EHintPlace Place;
    ExpectedMobileAction Action = ExpectedMobileAction::None;
    Platforms::InputActionIds InputAction = Platforms::InputActionIds::None;

    bool HasCatcher() const { return Kind == EHintKind::Notice; }
    bool HasAcceptButton() const { return Kind == EHintKind::Notice || Kind == EHintKind::OptionalTask; }
    bool HasTapGuide() const { return Kind == EHintKind::Task || Kind == EHintKind::OptionalTask; }
};

std::span<const Hint> AllHints();
/// Null for `None` and for the steps that only wait.
const Hint* HintOf(TutorialState state);

}  // namespace Mobile
