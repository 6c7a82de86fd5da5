/*
 * Rearranges the pachinko machine's controls: it adds a card that follows the reward item, gives
 * the machine a new drop button, and gathers the reroll, start and leave buttons in one row. The
 * card and the drop button are placed under the leave button's parent, so they have to be created
 * before that button moves into the row. Nothing happens without a game or a pachinko machine.
 */
#include "mobile/overwriters/pachinko_ui_overwriter.h"

#include "engine/assets/fields.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/run/game.h"
#include "ui/items/big_item_display.h"
#include "ui/widgets/buy_button.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using Engine::RowLayout;
using Engine::SceneObject;
using Engine::Vec2;
using Gameplay::Game;
using Gameplay::PachinkoMachine;

constexpr float kButtonSpacing = 20.0f;
constexpr float kLeaveButtonHeight = 100.0f;
constexpr float kLeaveButtonSidePadding = 50.0f;

SceneObject& CreateRowAt(const SceneObject& button) {
    SceneObject& row = SceneObject::Create("Button Parent", button.Parent());
    // Both anchors sit at the centre of the parent, so the row does not stretch with it and its
    // size is left to the fitter.
    row.Add<Engine::RectTransform>().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    row.SetPosition(button.Position());
    auto& fitter = row.Add<Engine::SizeFitter>();
    fitter.SetWidthFit(Engine::EFit::Preferred);
    fitter.SetHeightFit(Engine::EFit::Preferred);
    row.Add<RowLayout>().SetSpacing(kButtonSpacing);
    return row;
}

void EnlargeLeaveButton(SceneObject& button) {
    // Only the height is fixed, at 100; the width stays unset and is left to the layout.
    button.GetOrAdd<Engine::LayoutElement>().SetPreferred({Engine::LayoutElement::kUnset, kLeaveButtonHeight});
    if (auto* contents = button.Get<RowLayout>()) {
        Engine::Insets padding = contents->Padding();
        // Top and bottom keep the values that `LineUpButtons` has just written.
        padding.Left = padding.Right = kLeaveButtonSidePadding;
        contents->SetPadding(padding);
    }
}

}  // namespace

FIELDS(PachinkoUiOverwriter) {
    FIELD(_itemPreviewPosition);
    FIELD(_bigItemDisplayTemplate).Required();
    FIELD(_dropButtonPosition);
    FIELD(_dropButtonTemplate).Required();
    FIELD(_buttonPadding);
}

void PachinkoUiOverwriter::OverwriteUi() const {
    if (!Game::Instance || !Game::Instance->PachinkoMachine) {
        return;
    }
    PachinkoMachine& machine = *Game::Instance->PachinkoMachine;
    AddItemPreview(machine);
    // The parent is read while the leave button is still in its old place. After `LineUpButtons`
    // it would be the row, which would then lay the drop button out among the others.
    machine.DropButton = Engine::Instantiate(_dropButtonTemplate, machine.LeaveButton->Owner().Parent());
    MoveInWorld(machine.DropButton->Owner(), _dropButtonPosition);
    LineUpButtons(machine);
}

void PachinkoUiOverwriter::AddItemPreview(PachinkoMachine& machine) const {
    UI::BigItemDisplay* card = Engine::Instantiate(_bigItemDisplayTemplate, machine.LeaveButton->Owner().Parent());
    MoveInWorld(card->Owner(), _itemPreviewPosition);
    machine.OnRewardItemChanged.Subscribe(card, &UI::BigItemDisplay::DefaultInit);
    // The event reports later changes only, so an item that is already set has to be shown here.
    if (machine.RewardItem()) {
        card->Init(machine.RewardItem());
    }
}

void PachinkoUiOverwriter::LineUpButtons(const PachinkoMachine& machine) const {
    // Created first, because it takes its parent and position from the start button before that
    // button moves into it.
    SceneObject& row = CreateRowAt(machine.StartButton->Owner());
    // The order of this list is the order in which the buttons join the row.
    for (SceneObject* button :
         {&machine.RerollButton->Owner(), &machine.StartButton->Owner(), &machine.LeaveButton->Owner()}) {
        if (auto* contents = button->Get<RowLayout>()) {
            // Turns control on for the first axis and hands the second its present value back.
            contents->SetControls(true, contents->Controls(1));
            contents->SetPadding(_buttonPadding);
        }
        button->SetParent(&row, false);
    }
    // Has to follow the loop, whose padding would otherwise overwrite the wider sides of the leave
    // button.
    EnlargeLeaveButton(machine.LeaveButton->Owner());
}

}  // namespace Mobile
