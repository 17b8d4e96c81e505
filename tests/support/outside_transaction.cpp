/*
 * Forks a child that opens the database and runs the given SQL, with one pipe to report success
 * and another whose closing tells it to roll back. The constructor returns once the child has
 * reported or ended, so isHolding is settled by then.
 */
#include "support/outside_transaction.h"

#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

OutsideTransaction::OutsideTransaction(const std::filesystem::path& file, const char* sql,
                                       std::chrono::milliseconds most) {
    int ready[2];
    // Not left open in a program started meanwhile, which would keep it from hearing the stop.
    if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(stop_, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    child_ = fork();
    if (child_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The child drops its own copy of the write end, or poll would never see the parent close
        // it.
        close(stop_[1]);
        sqlite3* database = nullptr;
        const bool holding = sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
                             sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!holding || write(ready[1], "!", 1) != 1) _exit(1);
        const bool forever = most == std::chrono::milliseconds::max();
        pollfd stopped{.fd = stop_[0], .events = POLLIN};
        poll(&stopped, 1, forever ? -1 : static_cast<int>(most.count()));
        _exit(sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
    }
    close(ready[1]);
    close(stop_[0]);
    char byte = 0;
    holding_ = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
}

void OutsideTransaction::stop() {
    if (child_ < 0) return;
    close(stop_[1]);
    waitpid(child_, nullptr, 0);
    // Makes a second call do nothing, such as the destructor's after an explicit stop.
    child_ = -1;
}
