#pragma once

// A rewarded video from the publisher's layer, paired with what it grants.

#include <functional>
#include <memory>
#include <string>

#include "core/types.h"

/// Gets the id of the request that earned its reward.
using GrantCallback = std::function<void(const std::string& id)>;

/// A registration that can be taken back.
class IUnRegister {
public:
    virtual ~IUnRegister() = default;
    /// Takes it back when that object is destroyed.
    virtual void releaseWith(SceneObject host) const = 0;

    std::function<void()> UnRegisterEvent;
};

class EventUnRegister : public IUnRegister {
public:
    void releaseWith(SceneObject host) const override;
};

/// One request. Its callback stays registered for as long as the host lives.
class VideoEvent {
public:
    VideoEvent(SceneObject host, GrantCallback callback);
    /// Asks for the video.
    VideoEvent& Invoke();

    std::string id;  ///< a GUID
};

struct EventEx {
    static VideoEvent InvokVideoEvent(SceneObject host, GrantCallback callback);
    static std::unique_ptr<IUnRegister> RegisterEvent(const std::string& id, GrantCallback callback);
    static void SendVedioEvent(const std::string& id);
};
