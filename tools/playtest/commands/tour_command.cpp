/*
 * Runs the chapters of the tour as separate jobs, each with its own Tour on the first seed, and
 * passes if the jobs do.
 */
#include <fmt/format.h>

#include "playtest/commands/commands.h"
#include "playtest/harness/workers.h"
#include "playtest/tour/tour.h"

namespace Playtest {

bool TourCommand(const Options& options) {
    if (options.Out.empty()) {
        throw std::invalid_argument("the tour needs --out DIR");
    }
    // Only the opposite edition is ruled out, so a chapter bound to neither is visited in both.
    const EEdition otherEdition = options.Phone ? EEdition::Desktop : EEdition::Phone;
    std::vector<Job> jobs;
    for (const TourChapter* chapter : TourChapter::All()) {
        if (chapter->Edition == otherEdition || chapter->Name.find(options.Only) == std::string_view::npos) {
            continue;
        }
        const auto visit = [&options, chapter] {
            Tour tour(options, options.Seeds.front());
            chapter->Visit(tour);
            return tour.HasPassed();
        };
        // The job's name is the option that runs this chapter alone.
        jobs.push_back({fmt::format("--only {}", chapter->Name), visit,
                        JsonLine().Text("screen", chapter->Name).Text("outcome", "error")});
    }
    return RunJobs(jobs, options.Jobs);
}

}  // namespace Playtest
