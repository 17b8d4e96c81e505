#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

/// A coroutine that the frame loop resumes on the main thread, after the frame's updates. It does
/// nothing until Behaviour::startTask or another task's `co_await` runs it.
///
/// A task outlives the call that made it: take parameters by value, and never write one as a
/// capturing lambda.
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::function<bool()> canResume;
        std::exception_ptr failure;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }

    /// Runs on to the next wait if the current one is over. True once the task has ended.
    bool advance();

    bool await_ready() { return advance(); }
    void await_suspend(Handle waiting) {
        waiting.promise().canResume = [this] { return advance(); };
    }
    void await_resume() {}

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// `co_await` it to sleep for at least a frame, until the condition holds.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() { return false; }
    void await_suspend(Task::Handle waiting);
    void await_resume() {}

private:
    std::function<bool()> condition_;
};

WaitUntil nextFrame();
WaitUntil waitSeconds(float seconds);

/// Runs `call` between this frame and the next: how services report back.
void callBetweenFrames(std::function<void()> call);

}  // namespace platform
