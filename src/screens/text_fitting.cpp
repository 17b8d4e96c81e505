/*
 * Places text and picks font sizes, either guessed from the number of characters or, in
 * CalculateFontSize, measured against the room. The measuring works on the shared customlabel and
 * leaves its size and anchor changed.
 */
#include <algorithm>

#include "platform/text.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

Rect ZUQ_GameView::adj_drawrect(Rect base_rect, Rect cur_rect, int flag) {
    // Flag 0 centres vertically only, 1 horizontally only, and any other value both ways.
    if (flag != 1) cur_rect.y = base_rect.y + base_rect.height * 0.5f - cur_rect.height * 0.5f;
    if (flag != 0) cur_rect.x = base_rect.x + base_rect.width * 0.5f - cur_rect.width * 0.5f;
    return cur_rect;
}

float ZUQ_GameView::StringFontSize(int str_length) {
    if (str_length <= 5) return sx(14);
    if (str_length <= 8) return sx(13);
    // Nine characters give 11 units; from twelve on it stays at 8.
    return sx(std::max(20 - str_length, 8));
}

float ZUQ_GameView::PurchaseScreen_fontSize(int str_length) {
    if (str_length <= 12) return sx(15);
    if (str_length <= 24) return sx(14);
    return sx(std::clamp(42 - str_length, 11, 15));
}

int ZUQ_GameView::CalculateFontSize(Rect Ref_rect, float ScaleFactor, const std::string& Text, int MinSize,
                                    int MaxSize, float GapPercent) {
    constexpr int kMostSteps = 75;
    const float room = Ref_rect.width - Ref_rect.width * GapPercent * 2;
    const int step = static_cast<int>(sy(1));

    int& size = customlabel.fontSize;
    size = static_cast<int>(Ref_rect.height * ScaleFactor);
    customlabel.anchor = platform::TextAnchor::MiddleCenter;
    // The step limit ends the loop even if the text never fits.
    for (int i = 0; i < kMostSteps && gui::measure(Text, customlabel).x > room; ++i) size -= step;
    // MaxSize is applied last and wins over MinSize, while MinSize may bring back a size too wide
    // for the room.
    size = std::min(std::max(size, MinSize), MaxSize);
    return size;
}

std::string ZUQ_GameView::ReplaceWord(const std::string& line, const std::string& wordToReplace,
                                      const std::string& new_Word) {
    return platform::replaced(line, wordToReplace, new_Word);
}
