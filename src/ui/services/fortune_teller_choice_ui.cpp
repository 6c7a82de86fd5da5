/*
 * Puts a question with two answers, where one is picked first and then confirmed. Update keeps the
 * confirm button in step with the pick, and Decide writes the answer into the run's data.
 * Accepting just hides this panel, which lets the parent screen take input; declining ends the
 * visit through the parent, so Init must have set _parent by then. The portrait and its placement
 * depend on which character is being played.
 */
#include "ui/services/fortune_teller_choice_ui.h"

#include <utility>

#include "engine/assets/fields.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/npcs/npc_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/view/animated_character.h"
#include "ui/widgets/choice_button.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {

using Platforms::EControlScheme;
using Platforms::Runtime;

FIELDS(FortuneTellerChoiceUI) {
    FIELD(AcceptChoice).Required();
    FIELD(DeclineChoice).Required();
    FIELD(Seer).Required();
    FIELD(SeerCharacter).Required();
    FIELD(StandinNPC).Required();
    FIELD(StandinYPosition);
    FIELD(StandinScale);
    FIELD(SeerNPC).Required();
    FIELD(SeerYPosition);
    FIELD(SeerScale);
    FIELD(ConfirmButton).Required();
}

void FortuneTellerChoiceUI::Init(FortuneTellerUI* parent) {
    _justBecameActive = false;
    _parent = parent;
    for (ChoiceButton* choice : {AcceptChoice, DeclineChoice}) {
        choice->Init(false, [this](ChoiceButton& /*picked*/) { return CanSelect(); });
    }
    PlacePortrait();
    Seer->Init(NeedsStandin() ? StandinNPC : SeerNPC);
    if (Runtime::CurrentControlScheme == EControlScheme::Gamepad) {
        AcceptChoice->Select();
    }
}

void FortuneTellerChoiceUI::OnLayerSelected() {
    // Reads the mark and clears it, so that only the first selection after OnEnable counts as an
    // arrival, unless Init has cleared it before. A gamepad gets its focus on arrival and return,
    // the keyboard only on return, the mouse on neither.
    const bool isReturn = !std::exchange(_justBecameActive, false);
    if (Runtime::CurrentControlScheme == EControlScheme::Gamepad ||
        (Runtime::CurrentControlScheme == EControlScheme::Keyboard && isReturn)) {
        AcceptChoice->Select();
    }
}

void FortuneTellerChoiceUI::OnMessage(std::string_view name) {
    if (name == NavigationLayer::kSelectedMessage) {
        OnLayerSelected();
    }
}

void FortuneTellerChoiceUI::OnEnable() {
    // Set before OnLayerSelected, which uses it up.
    _justBecameActive = true;
    if (Runtime::CurrentControlScheme == EControlScheme::Gamepad) {
        OnLayerSelected();
    }
}

void FortuneTellerChoiceUI::Update() {
    PlacePortrait();
    // The portrait disappears while another navigation layer is in front.
    Seer->Owner().SetActive(NavigationLayer::IsCurrentLayer(Owner()));
    const bool isPicked = AcceptChoice->IsPicked || DeclineChoice->IsPicked;
    ConfirmButton->Interactable = isPicked;
    // The pick is tested together with the click, because without one Decide would be given false
    // and take it for a refusal.
    if (ConfirmButton->Clicked() && isPicked) {
        Decide(AcceptChoice->IsPicked);
    }
}

// Refuses nothing. It serves to clear both marks, so that the button being picked ends up as the
// only one.
bool FortuneTellerChoiceUI::CanSelect() const {
    AcceptChoice->IsPicked = false;
    DeclineChoice->IsPicked = false;
    return true;
}

bool FortuneTellerChoiceUI::NeedsStandin() const {
    return Gameplay::Game::Instance->Data->Fighter->Setting == SeerCharacter;
}

void FortuneTellerChoiceUI::PlacePortrait() const {
    const bool isStandin = NeedsStandin();
    Engine::SceneObject& portrait = Seer->Owner();
    // Only the height differs between the two hosts; x stays as it was laid out.
    portrait.SetLocalPosition({portrait.LocalPosition().x, isStandin ? StandinYPosition : SeerYPosition});
    portrait.SetLocalScale(Engine::Vec2(isStandin ? StandinScale : SeerScale));
}

void FortuneTellerChoiceUI::Decide(bool acceptsTokens) const {
    Gameplay::GameData& run = *Gameplay::Game::Instance->Data;
    // Set for either answer, so that the parent's Init does not ask again in this run.
    run.MadeFortuneTokenDecision = true;
    run.HasFortuneTokens = acceptsTokens;
    if (acceptsTokens) {
        // The parent's Update waits as long as this panel is active, so hiding it is what opens
        // the card selection.
        Owner().SetActive(false);
    } else {
        run.AddNewPerk(Runtime::Configuration->NoTokenPerk->GenerateData());
        _parent->LeaveRoom();
    }
}

}  // namespace UI
