/*
 * Runs the life of behaviours: awake when first active, start once live, then their coroutine
 * tasks and repeating calls. Each behaviour gets a Schedule when it first needs one, and
 * runSchedules goes through those that exist. A task runs until it waits, leaving in its promise a
 * condition that Task::advance tests before resuming it. Game code is called through guarded.
 */
#include "platform/engine/behaviours.h"

#include <algorithm>
#include <list>
#include <map>
#include <utility>

#include "platform/clock.h"

namespace platform {
namespace {

std::map<std::string, void (*)(SceneObject), std::less<>> registered;
std::vector<std::function<void()>> deferredCalls;

}  // namespace

/// One behaviour's tasks and repeating calls. They may start and stop each other while they run, so
/// stopping only marks them, and run() sweeps.
class engine::Schedule {
public:
    struct RunningTask {
        Task task;
        bool stopped = false;
    };
    struct RepeatingCall {
        std::string name;
        float due, period;
        std::function<void()> call;
        bool stopped = false;
    };

    static void resume(const Behaviour& owner, RunningTask& running) {
        // Stays false when the task throws, so a failed task counts as over just like a finished
        // one.
        bool waiting = false;
        guarded(owner, [&] { waiting = !running.task.advance(); });
        if (!waiting) running.stopped = true;
    }

    void run(const Behaviour& owner) {
        visitExisting(calls, owner, [&](RepeatingCall& repeating) {
            if (gameTime() < repeating.due) return;
            // Both fields are set before the call, so that a call which cancels itself is not
            // revived. Missed periods are not made up: due at 1.0 with period 0.5, a run at 2.2
            // calls once and sets the next for 2.2, not 1.5. A period of zero or less means a
            // single call.
            repeating.due = std::max(repeating.due + repeating.period, gameTime());
            repeating.stopped = repeating.period <= 0;
            guarded(owner, repeating.call);
        });
        visitExisting(tasks, owner, [&](RunningTask& running) { resume(owner, running); });
    }

    std::list<RunningTask> tasks;
    std::list<RepeatingCall> calls;

private:
    template <class Entry, class Visit>
    static void visitExisting(std::list<Entry>& entries, const Behaviour& owner, Visit visit) {
        // The count is taken beforehand, so entries added during the visit wait for the next run.
        // A list keeps the current entry in place while others are added.
        auto entry = entries.begin();
        for (std::size_t left = entries.size(); left > 0 && owner.lifeline().alive(); --left, ++entry)
            if (!entry->stopped) visit(*entry);
        entries.remove_if([](const Entry& each) { return each.stopped; });
    }
};

// Returns true once the task is over, and false while it waits.
bool Task::advance() {
    if (!handle_ || handle_.done()) return true;
    promise_type& promise = handle_.promise();
    if (promise.canResume && !promise.canResume()) return false;
    // Cleared before resuming, because the task may set a new condition at its next wait.
    promise.canResume = nullptr;
    handle_.resume();
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return handle_.done();
}

void WaitUntil::await_suspend(Task::Handle waiting) {
    // The frame number is compared first, so a task does not resume in the frame in which it began
    // to wait, even if the condition already holds. nextFrame relies on this alone.
    waiting.promise().canResume = [condition = std::move(condition_), frame = frameCount()] {
        return frameCount() > frame && condition();
    };
}

WaitUntil nextFrame() {
    return WaitUntil([] { return true; });
}

WaitUntil waitSeconds(float seconds) {
    return WaitUntil([until = gameTime() + seconds] { return gameTime() >= until; });
}

void callBetweenFrames(std::function<void()> call) {
    deferredCalls.push_back(std::move(call));
}

void engine::runDeferredCalls() {
    // The list is emptied first, so calls queued by these calls wait for the next round.
    for (const auto& call : std::exchange(deferredCalls, {})) guarded(call, call);
}

Behaviour::Behaviour() = default;
// The original's tasks and repeating calls are not copied.
Behaviour::Behaviour(const Behaviour& original) : Component(original) {}
Behaviour::~Behaviour() = default;

engine::Schedule& Behaviour::schedule() {
    if (!schedule_) schedule_ = std::make_unique<engine::Schedule>();
    return *schedule_;
}

void Behaviour::onAttached() {
    // The flag is set before awake runs, so awake happens once, and it stays unset while the
    // object is inactive.
    if (object().activeInHierarchy() && !std::exchange(awoken_, true))
        engine::guarded(*this, [this] { awake(); });
}

void Behaviour::onActiveChanged(bool active) {
    if (active)
        onAttached();
    else
        stopAllTasks();
}

void Behaviour::startTask(Task task) {
    schedule().tasks.push_back({std::move(task)});
    // Runs the task at once up to its first wait. It is stored beforehand, so it can already be
    // stopped from within.
    engine::Schedule::resume(*this, schedule_->tasks.back());
}

void Behaviour::stopAllTasks() {
    if (!schedule_) return;
    for (auto& running : schedule_->tasks) running.stopped = true;
}

void Behaviour::startRepeating(std::string name, float delay, float period, std::function<void()> call) {
    schedule().calls.push_back({std::move(name), gameTime() + delay, period, std::move(call)});
}

void Behaviour::cancelRepeating(std::string_view name) {
    // Marks each call of that name, since a name may be used more than once; earlier marks are
    // kept.
    for (auto& repeating : schedule().calls) repeating.stopped |= repeating.name == name;
}

void Behaviour::cancelAllRepeating() {
    for (auto& repeating : schedule().calls) repeating.stopped = true;
}

bool Behaviour::isRepeating(std::string_view name) const {
    return schedule_ && std::ranges::any_of(schedule_->calls, [&](const auto& repeating) {
               // Stopped calls stay in the list until the next sweep, so they must be passed over.
               return !repeating.stopped && repeating.name == name;
           });
}

void registerBehaviour(std::string name, void (*addTo)(SceneObject)) {
    // Registering a name again replaces the earlier function.
    registered[std::move(name)] = addTo;
}

namespace engine {

void Behaviours::startIfNew(Behaviour& behaviour) {
    if (behaviour.started_ || !behaviour.isLive()) return;
    // Set before start runs, so a behaviour is not started twice.
    behaviour.started_ = true;
    guarded(behaviour, [&] { behaviour.start(); });
}

void Behaviours::startNew() {
    const auto& all = componentList<Behaviour>();
    // Goes by index and reads the size anew each time, because start may add behaviours and so
    // move the list's storage.
    for (std::size_t i = 0; i < all.size(); ++i) startIfNew(*all[i]);
}

void Behaviours::runSchedules() {
    const auto& all = componentList<Behaviour>();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->schedule_) all[i]->schedule_->run(*all[i]);
}

bool Behaviours::addByName(SceneObject object, std::string_view name) {
    const auto entry = registered.find(name);
    if (entry == registered.end()) return false;
    entry->second(object);
    return true;
}

}  // namespace engine
}  // namespace platform
