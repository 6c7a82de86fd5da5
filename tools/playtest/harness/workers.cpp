/*
 * Spreads jobs over forked processes and gathers their verdicts from the exit codes. `RunSeeds`
 * turns seeds into jobs; `RunJobs` launches them up to a limit and reaps one whenever it may not
 * or need not launch more. A child ends with success, with `kJobFailed`, or in some other way that
 * counts as a crash. One failure does not stop the remaining jobs, but makes the total false.
 */
#include "playtest/harness/workers.h"

#include <cstdlib>
#include <map>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Playtest {
namespace {

/// Not 1, with which the sanitizers exit.
constexpr int kJobFailed = 3;

bool Work(const Job& job) {
    try {
        return job.Work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", job.Name, error.what());
        // An exception that escapes is handled here, in the job's own process. The result becomes
        // `kJobFailed`, so the parent does not print the same line again.
        job.IfCrashed.Print();
        return false;
    }
}

pid_t Launch(const Job& job) {
    // Text still buffered would be copied into the child and come out twice.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (process == 0) {
        // The child must end here; returning would let it carry on with the parent's loop and
        // launch jobs itself.
        std::exit(Work(job) ? EXIT_SUCCESS : kJobFailed);
    }
    return process;
}

bool Conclude(const Job& job, bool succeeded) {
    if (!succeeded) {
        fmt::print(stderr, "FAILED: {}\n", job.Name);
    }
    return succeeded;
}

bool AwaitOne(std::map<pid_t, const Job*>& running) {
    int status = 0;
    const auto finished = running.extract(wait(&status));
    if (!finished) {
        return true;
    }
    const Job& job = *finished.mapped();
    // A process killed by a signal, such as the sandbox's alarm, has no exit code and gets -1. It
    // could not print its own result, so the parent does.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code != EXIT_SUCCESS && code != kJobFailed) {
        job.IfCrashed.Print();
    }
    return Conclude(job, code == EXIT_SUCCESS);
}

}  // namespace

bool RunJobs(const std::vector<Job>& jobs, int parallel) {
    if (jobs.empty()) {
        throw std::invalid_argument("there is nothing to run");
    }
    if (jobs.size() == 1) {
        return Conclude(jobs.front(), Work(jobs.front()));
    }
    // `hardware_concurrency` may answer 0 when the number is unknown, and a limit of 0 would
    // launch nothing.
    const std::size_t limit = parallel > 0 ? parallel : std::max(1U, std::thread::hardware_concurrency());
    std::map<pid_t, const Job*> running;
    bool allSucceeded = true;
    // With five jobs and a limit of two, two start, and each one reaped makes room for the next.
    // Once none is left to start, the loop goes on until the map is empty.
    for (auto next = jobs.begin(); next != jobs.end() || !running.empty();) {
        if (next != jobs.end() && running.size() < limit) {
            running.emplace(Launch(*next), &*next);
            ++next;
        } else {
            allSucceeded &= AwaitOne(running);
        }
    }
    return allSucceeded;
}

bool RunSeeds(const Options& options, const std::function<bool(int seed)>& work) {
    std::vector<Job> jobs;
    for (const int seed : options.Seeds) {
        // The seed is captured by value because each job needs its own. `work` can be a reference,
        // since `RunJobs` returns only after the jobs are done.
        jobs.push_back({fmt::format("--seeds {}", seed), [&work, seed] { return work(seed); },
                        JsonLine().Number("seed", seed).Text("outcome", "error")});
    }
    return RunJobs(jobs, options.Jobs);
}

}  // namespace Playtest
