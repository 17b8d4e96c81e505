#pragma once

/// One letter of the word to find, and its cell on the run screen in pixels.
struct ZUQ_CharArray {
    char character = 0;
    bool isEnable = false;  ///< collected
    float X = 0, Y = 0;     ///< the top-left corner
    float fwidth = 0, fHeight = 0;
    int fFontSize = 0;
};
