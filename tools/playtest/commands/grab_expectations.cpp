/*
 * Judges averaged grab figures against fixed limits, close ones for the first impression and a
 * bare minimum otherwise.
 */
#include "playtest/commands/grab_expectations.h"

namespace Playtest {
namespace {

constexpr double kNormalFewest = 2.0;
constexpr double kNormalMost = 5.0;
constexpr double kNormalEmptyShare = 0.1;
constexpr double kFewest = 1.0;

}  // namespace

bool MeetsExpectations(const GrabMeans& means, bool isFirstImpression) {
    if (!isFirstImpression) {
        return means.Items >= kFewest;
    }
    // Means of exactly 2 or 5 pass, but a share of exactly 0.1 fails.
    return means.CombatItems >= kNormalFewest && means.CombatItems <= kNormalMost &&
           means.NoCombatShare < kNormalEmptyShare;
}

}  // namespace Playtest
