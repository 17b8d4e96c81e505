#include "store/common_button.h"

#include "platform/clock.h"

namespace {

void fire(const std::function<void()>& event) {
    if (event) event();
}

}  // namespace

void CommonButton::awake() {
    m_CanvasGroup = object().getOrAdd<CanvasGroup>();
}

void CommonButton::update() {
    if (isDown) fire(m_OnlongPress);
}

void CommonButton::OnPointerDown(int button) {
    if (button != kPrimaryButton) return;
    fire(m_OnClick);
    isDown = true;
    _pointerEventData = button;
}

void CommonButton::OnPointerUp(int button) {
    if (button != kPrimaryButton) return;
    fire(m_OnTouchUp);
    isDown = false;
    _pointerEventData.reset();
}

void CommonButton::OnPointerEnter(int button) {
    if (button != kPrimaryButton) return;
    stopAllTasks();
    fire(m_OnHover);
}

void CommonButton::OnPointerExit(int button) {
    if (button != kPrimaryButton) return;
    stopAllTasks();
    startTask(fadeBackIn());
}

Task CommonButton::fadeBackIn() {
    const float from = m_CanvasGroup->alpha;
    for (float elapsed = 0; elapsed < FadeTime; elapsed += platform::frameTime()) {
        m_CanvasGroup->alpha = platform::lerpClamped(from, 1.0f, elapsed / FadeTime);
        co_await platform::nextFrame();
    }
    m_CanvasGroup->alpha = 1;
}
