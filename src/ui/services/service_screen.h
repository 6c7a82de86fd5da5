#pragma once

#include "engine/scene/component.h"
#include "gameplay/items/special_perk_effect_type.h"

namespace UI {

/// The screen of a room that offers a service. Its `Init` opens it, and the room then waits on `ShowAndWait`. Whatever
/// the player does on it is written into the run at once.
class ServiceScreen : public Engine::Component {
    REFLECT(ServiceScreen, Engine::Component);

public:
    /// Ends when the player has finished here.
    Engine::Task ShowAndWait();
    void FinishButtonClicked() { _finished = true; }

protected:
    void Open();
    /// Called when the wait ends.
    virtual void Close() { Owner().SetActive(false); }
    /// Whether the items here may listen to keys and the gamepad: not under a popup, nor until the press that closed it
    /// is over. To be asked every frame.
    bool TrackFocus();

    static int CountCoupons(Gameplay::ESpecialPerkEffect coupon);
    /// A deck that is upgraded throughout wins one host over as a fighter, and one transmuted throughout another.
    static void CheckTinkerUnlock();
    static void CheckTransmuterUnlock();

private:
    bool _finished = false;
    bool _hasFocus = false;
};

}  // namespace UI
