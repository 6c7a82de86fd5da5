#pragma once

namespace Playtest {

/// What the grabs of one claw brought up, each figure averaged over the grabs.
struct GrabMeans {
    double Items = 0.0;          ///< Every item that reached the tray, fluff and coins included.
    double CombatItems = 0.0;    ///< Only the items that act in the fight.
    double EmptyShare = 0.0;     ///< Grabs that brought up nothing at all.
    double NoCombatShare = 0.0;  ///< Grabs that brought up no combat item, perhaps only fluff.
};

/// Whether a player would be content with the claw. The first claw in the first fight must bring up 2 to 5 combat
/// items, and none in fewer than one grab of ten, since fluff fights for nobody; any claw anywhere must bring up at
/// least one item a grab.
bool MeetsExpectations(const GrabMeans& means, bool isFirstImpression);

}  // namespace Playtest
