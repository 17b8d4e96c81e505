/*
 * Keeps a platform web view together with the pixel rectangles of its title and close button,
 * which are worked out from the margins.
 */
#include "store/web_view.h"

#include <cmath>

#include "ui/reference_space.h"
#include "ui/textures.h"

namespace {

// Each value is cut toward zero on its own, after scaling: 10.6 becomes 10.
Rect inWholePixels(int x, int y, int width, int height) {
    const Rect rect = scaledRect(x, y, width, height);
    return {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
}

}  // namespace

webView::webView(const ZUQ_Textures* /*textures*/, const std::string& /*titleKey*/)
    : webViewObject(platform::createObject("WebView").add<platform::WebView>()) {}

void webView::setWebViewMargins(int left, int top, int right, int bottom) {
    webViewLeft = left;
    webViewTop = top;
    webViewRight = right;
    webViewBottom = bottom;
    // In reference units, right 10 and top 50 put the button at 281 to 311 across and 21 to 51
    // down; the title ends at 50, the page's top margin.
    rectCloseBtn = inWholePixels(291 - right, top - 29, 30, 30);
    rectTitlePos = inWholePixels(25, top - 35, 270, 35);
}

void webView::draw(const ZUQ_Textures* textures, const std::string& titleKey) const {
    if (webViewObject && webViewObject->enabled) textures->DrawTexture(titleKey, rectTitlePos);
}

void webView::OnClose() {
    if (!webViewObject) return;
    webViewObject->visibility = false;
    platform::destroy(webViewObject->object());
}

Task webView::LoadUrl(std::string /*url*/) {
    co_return;
}
