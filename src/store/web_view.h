#pragma once

#include <string>

#include "core/types.h"
#include "platform/web_view.h"

class ZUQ_Textures;

/// The frame of the more-games page.
class webView {
public:
    webView(const ZUQ_Textures* textures, const std::string& titleKey);

    /// Reference units from the screen's edges.
    void setWebViewMargins(int left, int top, int right, int bottom);
    void draw(const ZUQ_Textures* textures, const std::string& titleKey) const;
    bool isVisible() const { return webViewObject && webViewObject->visibility; }
    /// Hides the page for good.
    void OnClose();
    /// There is no page to show yet, so this loads nothing.
    Task LoadUrl(std::string url);

    Rect rectTitlePos, rectCloseBtn;  ///< pixels
    Ref<platform::WebView> webViewObject;
    int webViewLeft = 0, webViewTop = 0, webViewRight = 0, webViewBottom = 0;
};
