#pragma once

// The game's glue to the publisher's own ad layer.

#include "platform/behaviour.h"

class ADManager {
public:
    static ADManager Instance() { return mInstance ? *mInstance : ADManager{}; }

    /// Asks for an interstitial. A failure of the service is only logged.
    void ShowBlackAd() const;
    /// Asks for the treasure box.
    void ShowBox() const;

    static inline const ADManager* mInstance = nullptr;
};

/// On each of the publisher's canvases. While any is up, the game draws no interface.
class CanvasFix : public platform::Component {
public:
    static bool IsAdEnabled() { return adc > 0; }

private:
    void onAttached() override { onActiveChanged(object().activeInHierarchy()); }
    void onActiveChanged(bool active) override;
    void onDestroy() override { onActiveChanged(false); }

    static inline int adc = 0;  ///< the canvases that are up
    bool counted = false;
};

/// Hides the publisher's loading panel and log once the game's scene stands.
class GameScene : public platform::Behaviour {
public:
    void start() override;
};

// The actions of controls on the publisher's own screens

class BlackAdButton : public platform::Component {
public:
    void OnClick() const { ADManager::Instance().ShowBlackAd(); }
};

class PlaySceneGame : public platform::Component {
public:
    /// Leaves the publisher's start scene for the game's loading scene.
    void PlayBox() const;
};
