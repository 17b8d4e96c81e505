#pragma once

#include "platform/scene.h"

namespace platform {

/// An embedded browser. This platform has none, so it never shows a page.
class WebView : public Component {
public:
    WebView() { enabled = false; }

    bool visibility = false;
};

}  // namespace platform
