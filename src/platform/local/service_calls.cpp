/*
 * Hands each service call's outcome to its callback between frames; a planned failure is used up
 * when the call is made, while reachability is read when the answer runs.
 */
#include "platform/local/service_calls.h"

#include <map>

#include "platform/http.h"
#include "platform/task.h"

namespace platform::local {
namespace {

std::map<Call, int> failuresLeft;

}  // namespace

void failNext(Call call, int times) {
    failuresLeft[call] = times;
}

void answerLater(Call call, std::function<void(bool)> answer) {
    const bool fails = failuresLeft[call] > 0;
    if (fails) --failuresLeft[call];
    callBetweenFrames([answer = std::move(answer), fails] { answer(!fails && http::isReachable()); });
}

}  // namespace platform::local
