#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

/// Another program that holds a database in a transaction of its own, as an SQLite shell left in one
/// does, until it is told to stop or `most` has passed. A process forked without a new program
/// meanwhile, such as a life of the game, keeps it from hearing the stop until that process ends.
class OutsideTransaction {
public:
    OutsideTransaction(const std::filesystem::path& file, const char* sql,
                       std::chrono::milliseconds most = std::chrono::milliseconds::max());
    OutsideTransaction(const OutsideTransaction&) = delete;
    ~OutsideTransaction() { stop(); }

    bool isHolding() const { return holding_; }
    /// Rolls the transaction back, and waits for the program to end.
    void stop();

private:
    pid_t child_ = -1;
    int stop_[2] = {-1, -1};
    bool holding_ = false;
};
