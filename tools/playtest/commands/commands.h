#pragma once

#include "playtest/harness/options.h"

namespace Playtest {

// Each prints its result lines and answers whether all went well. `playtest --help` describes them.
bool RunCommand(const Options& options);
bool TourCommand(const Options& options);
bool ClawsCommand(const Options& options);
bool MonkeyCommand(const Options& options);
bool BenchCommand(const Options& options);
bool MemoryCommand(const Options& options);

}  // namespace Playtest
