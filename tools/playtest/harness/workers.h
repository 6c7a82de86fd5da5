#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/harness/json_line.h"
#include "playtest/harness/options.h"

namespace Playtest {

/// One piece of work, which prints its own result lines.
struct Job {
    std::string Name;  ///< Says how to repeat it, such as "seed 7".
    std::function<bool()> Work;
    JsonLine IfCrashed;  ///< Printed in its place if its process dies or hangs.
};

/// Runs each job in a process of its own, `parallel` at a time (0: one for each core), and names those that fail.
/// A single job runs in this process, where a debugger can follow it.
bool RunJobs(const std::vector<Job>& jobs, int parallel);
/// One job for each seed of `options`. A crash is reported as the outcome "error".
bool RunSeeds(const Options& options, const std::function<bool(int seed)>& work);

}  // namespace Playtest
