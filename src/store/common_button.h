#pragma once

#include <functional>
#include <optional>

#include "core/types.h"
#include "platform/behaviour.h"

/// The opacity of a control on one of the publisher's canvases. Hiding the control resets it.
class CanvasGroup : public platform::Component {
public:
    float alpha = 1;

private:
    void onActiveChanged(bool active) override {
        if (!active) alpha = 1;
    }
};

/// The button on the treasure-box ad. Its canvas hands it the pointer's events.
class CommonButton : public platform::Behaviour {
public:
    static constexpr float FadeTime = 0.3f;
    static constexpr float OnHoverAlpha = 0.7f, OnClickAlpha = 0.6f;
    static constexpr int kPrimaryButton = 0;  ///< the pointer's other buttons are ignored

    void awake() override;
    void update() override;

    void OnPointerDown(int button);
    void OnPointerUp(int button);
    void OnPointerEnter(int button);
    void OnPointerExit(int button);

    std::function<void()> m_OnHover, m_OnClick, m_OnTouchUp;
    std::function<void()> m_OnlongPress;  ///< every frame while held

private:
    Task fadeBackIn();

    Ref<CanvasGroup> m_CanvasGroup;
    bool isDown = false;
    std::optional<int> _pointerEventData;  ///< the pointer button that holds it
};
