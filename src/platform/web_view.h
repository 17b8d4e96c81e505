#pragma once

#include "platform/scene.h"

namespace platform {

/// An embedded browser. This platform has none, so it never shows a page.
class WebView : public Component {
public:
    WebView() { enabled = false; }

    /// Whether the page finds that app on the device.
    bool isAppInstalled(std::string_view /*app*/) const { return false; }

    bool visibility = false;
};

}  // namespace platform
