#include "store/task_host.h"

#include "core/types.h"
#include "platform/behaviour.h"

namespace {

class TaskRunner : public platform::Behaviour {};

Task runThenDestroy(Task task, SceneObject host) {
    // A guard, so that a task that fails takes its host along too.
    struct Guard {
        SceneObject host;
        ~Guard() { platform::destroy(host); }
    } guard{host};
    co_await task;
}

}  // namespace

void startTaskWithoutOwner(Task task) {
    const SceneObject host = platform::createObject("TaskHost");
    host.add<TaskRunner>()->startTask(runThenDestroy(std::move(task), host));
}
