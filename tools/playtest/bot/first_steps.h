#pragma once

namespace Playtest {

class Bot;

/// Starts a phone player's very first run, and has the bot play one room of every kind that the tutorial explains.
void TakeFirstSteps(Bot& bot);

}  // namespace Playtest
