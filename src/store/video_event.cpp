/*
 * Requests a rewarded video under a fresh id and ties its grant callback to a scene object. The
 * callback is registered when a VideoEvent is built, before Invoke() asks for the ad, so the
 * handler is in place first. A component on the host removes it when the host is destroyed.
 */
#include "store/video_event.h"

#include "platform/channel.h"
#include "platform/random.h"

namespace {

/// Runs an action when its object is destroyed.
class CallbackRelease : public platform::Component {
public:
    void OnInit(std::function<void()> action) { UnRegisterEvent = std::move(action); }

private:
    void onDestroy() override {
        if (UnRegisterEvent) UnRegisterEvent();
    }

    std::function<void()> UnRegisterEvent;
};

std::string newGuid() {
    platform::Random random;
    // Only the x places are filled; the fixed 4 and a mark a random GUID of version 4.
    std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : guid)
        if (digit == 'x') digit = "0123456789abcdef"[random.range(0, 16)];
    return guid;
}

}  // namespace

void EventUnRegister::releaseWith(SceneObject host) const {
    // Hands over a copy of the action, since the registration itself is gone once the VideoEvent's
    // constructor ends.
    host.add<CallbackRelease>()->OnInit(UnRegisterEvent);
}

VideoEvent::VideoEvent(SceneObject host, GrantCallback callback) : id(newGuid()) {
    EventEx::RegisterEvent(id, std::move(callback))->releaseWith(host);
}

VideoEvent& VideoEvent::Invoke() {
    EventEx::SendVedioEvent(id);
    return *this;
}

VideoEvent EventEx::InvokVideoEvent(SceneObject host, GrantCallback callback) {
    return VideoEvent(host, std::move(callback)).Invoke();
}

std::unique_ptr<IUnRegister> EventEx::RegisterEvent(const std::string& id, GrantCallback callback) {
    platform::channel::registerHandler(id, std::move(callback));
    auto registration = std::make_unique<EventUnRegister>();
    registration->UnRegisterEvent = [id] { platform::channel::removeHandler(id); };
    return registration;
}

void EventEx::SendVedioEvent(const std::string& id) {
    platform::channel::ShowRewardedVideoAd(id);
}
