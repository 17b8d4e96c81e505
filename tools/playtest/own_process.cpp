/*
 * Forks a child process for each job number, keeping at most half as many alive as there are
 * hardware threads, and returns the results in number order whichever ends first. Each child
 * writes its result as JSON into a temporary file opened before the fork, and the parent reads it
 * after reaping the child. An exception is turned into an error object by the child, a signal or a
 * non-zero exit status by the parent.
 */
#include "playtest/own_process.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <thread>

namespace playtest {
namespace {

using platform::Json;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A job that takes longer than this, in real time, hangs.
constexpr unsigned kLongestJobSeconds = 3600;

struct Child {
    int number;
    File result;
};

[[noreturn]] void work(const std::function<Json(int)>& job, const Child& child) {
    alarm(kLongestJobSeconds);
    Json result;
    try {
        result = job(child.number);
    } catch (const std::exception& error) {
        result = {{"error", error.what()}};
    }
    std::fputs(result.dump().c_str(), child.result.get());
    std::fflush(nullptr);
    // Ends without running destructors or exit handlers that were copied from the parent. It
    // flushes no streams either, hence the fflush before it.
    _exit(EXIT_SUCCESS);
}

Json resultOf(const Child& child, int status) {
    if (WIFSIGNALED(status)) return {{"error", strsignal(WTERMSIG(status))}};
    if (WEXITSTATUS(status) != 0) return {{"error", fmt::format("exit status {}", WEXITSTATUS(status))}};
    // Parent and child share one file offset, which the child's writing has left at the end.
    std::rewind(child.result.get());
    return Json::parse(child.result.get());
}

}  // namespace

std::vector<Json> runInOwnProcesses(int first, int last, const std::function<Json(int)>& job) {
    const std::size_t mostAtOnce = std::max(std::thread::hardware_concurrency() / 2, 1u);
    std::vector<Json> results(std::max(last - first + 1, 0));
    std::map<pid_t, Child> running;
    for (int next = first; next <= last || !running.empty();) {
        if (next <= last && running.size() < mostAtOnce) {
            Child child{next++, File(std::tmpfile(), std::fclose)};
            // Text still buffered at the fork would otherwise be printed by both processes.
            std::fflush(nullptr);
            const pid_t id = child.result ? fork() : -1;
            if (id < 0) throw std::runtime_error("cannot start a process");
            if (id == 0) work(job, child);
            running.emplace(id, std::move(child));
            continue;
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        const int number = ended.mapped().number;
        std::cout << number << ' ' << (results[number - first] = resultOf(ended.mapped(), status))
                  << std::endl;
    }
    return results;
}

int countErrors(const std::vector<Json>& results) {
    return std::ranges::count_if(results, [](const Json& result) { return result.contains("error"); });
}

Options freshProfile(Options options, int number) {
    options.dataFolder.clear();
    // Seed 2 and job 7 give 200013. Job numbers from 0 to 100002 never run into those of the next
    // seed.
    options.seed = options.seed * 100'003 + number;
    return options;
}

}  // namespace playtest
