#pragma once

#include "core/types.h"
#include "platform/input.h"
#include "ui/reference_space.h"

class ZUQ_Button;

class ButtonClickListner {
public:
    virtual void OnButtonClick(ZUQ_Button& button) = 0;

protected:
    ~ButtonClickListner() = default;
};

/// How a button arrives when its screen appears. The slides run from fSrcPos to fTarPos.
enum ButtonEntrance : int {
    Entrance_None,
    Entrance_Grow,
    Entrance_FromTop,
    Entrance_FromBottom,
    Entrance_FromLeft,
    Entrance_FromRight,
};

/// How a button calls for attention, once every period.
enum ButtonAttention : int { Attention_None, Attention_PopUp, Attention_Pulse, Attention_Spin };

/// A rectangle in GUI pixels that reports clicks, with an optional picture and animations.
/// Without a picture it is a bare hit area.
class ZUQ_Button {
public:
    ZUQ_Button() = default;
    /// An animated button, the only kind that Draw shows.
    ZUQ_Button(Rect buttonDimension, Texture img, int id, int index, bool bsameRatio, float rotAngle,
               Vec2 rotPivot, int startAnimType, float strtupAnimTotTime, int staticAnimType,
               float staticAnimTotTime, float gapBTWstaticAnim);
    /// A bare hit area.
    ZUQ_Button(int id, float x, float y, float w, float h);
    /// A still picture, for the plain draws. Its current and original rectangles stay empty.
    ZUQ_Button(Texture img, int id, float x, float y, float w, float h);
    ZUQ_Button(Texture img, int id, int index, float x, float y, float w, float h);

    /// Offers one touch event, y from the top. A touch that begins and ends inside an enabled
    /// button clicks it, and the listener runs before this returns.
    void checkBounce(float TouchX, float TouchY, platform::TouchPhase touchPhase);
    /// Hears of every button that is offered a touch, which is how a tool learns what can be pressed.
    static inline void (*onOffered)(const ZUQ_Button& button) = nullptr;

    /// Draws with the entrance, attention and press animations, and advances them.
    void Draw();
    void drawButtonWithAnimtion(float x, float y, float w, float h);
    // The plain draws: inset while pressed, and no animation.
    void Draw_Button() const;              ///< dimmed while disabled
    void Draw_ButtonModify() const;        ///< as Draw_Button, turned by fRotationAngle
    void Draw_Button_CenterPoint() const;  ///< with the same-ratio height
    void Draw_Button_RotateByAngle(float angle, Vec2 pivot) const;

    /// Releases the button and plays its entrance again from the next Draw.
    void ResetAnimationDatas();
    void startUpAnimFinshed();
    /// Despite their names, both are true while the entrance is still running.
    bool isStartupAnimFinished() const { return bStartupAnim; }
    bool getStartupAnimFinished() const { return bStartupAnim; }

    void setListener(ButtonClickListner* listener) { pButtonClickListner = listener; }
    void setAnimProperties(float srcPos, float tarPos, float rotSpd) {
        fSrcPos = srcPos;
        fTarPos = tarPos;
        fRotSpd = rotSpd;
    }
    void setAnimRotSpeed(float spd) { fRotSpd = spd; }
    void resetRotationAngle() { fRotationAngle = 0; }
    void setSameRatioBasedOnHeight() { isWidthBased = false; }
    void setAngle_Pivot(float ang, Vec2 pivot) {
        fRotationAngle = ang;
        RotationPivot = pivot;
    }
    void changeButtonTexture(const Texture& img) { pTexture = img; }
    void setEnable(bool enable) { isEnable = enable; }

    int getID() const { return ID; }
    int getID_Index() const { return ID_index; }
    float getX() const { return X; }
    float getY() const { return Y; }
    float getWidth() const { return Width; }
    float getHeight() const { return Height; }
    Rect hitArea() const { return {X, Y, Width, Height}; }
    bool contains(Vec2 point) const { return isOnOrInside(hitArea(), point); }
    Rect getOriginalDimension() const { return OriginalDimensions; }
    Rect getCurrentDimension() const { return CurrentButtonDimensions; }

    /// Moves the hit area and leaves CurrentButtonDimensions alone; the four below move both.
    void setDimensions(float x, float y, float w, float h) {
        X = x;
        Y = y;
        Width = w;
        Height = h;
    }
    void setX(float x) { X = CurrentButtonDimensions.x = x; }
    void setY(float y) { Y = CurrentButtonDimensions.y = y; }
    void setWidth(float w) { Width = CurrentButtonDimensions.width = w; }
    void setHeight(float h) { Height = CurrentButtonDimensions.height = h; }

    ButtonClickListner* pButtonClickListner = nullptr;
    int ID = 0;
    int ID_index = 0;  ///< tells apart buttons that share an id
    float X = 0, Y = 0, Width = 0, Height = 0;
    Texture pTexture;
    bool isBtnDown = false;
    bool isBtnUp = false;
    bool isEnable = true;
    bool isSameRatio = false;   ///< drawn in the picture's proportions ...
    bool isWidthBased = false;  ///< ... keeping the width, or else the height
    float fRotationAngle = 0;   ///< degrees clockwise
    Vec2 RotationPivot{};       ///< fractions of the size, from the top left

    int nStartupAnimationType = Entrance_None;
    float fStartUpAnimTotTime = 0;
    int nStaticAnimationType = Attention_None;
    float fStaticAnimTotTime = 0;
    float fStaticAnimGap = 0;  ///< the attention period: its duration plus the pause
    float fAnimCurTime = 0;
    float fStaicAnimStartTime = 0;    ///< -1 while waiting for the first period
    float fEndAnimCurTime = 0;        ///< clock of the landing wobble
    float fStartUpAnimStartTime = 0;  ///< -1 to start at the next Draw
    float fStartUpAnimEndTime = 0;
    bool bStartupAnim = false;       ///< the entrance is running
    bool bStaticAnim = false;        ///< the entrance is over
    bool bEndingAnimStart = false;   ///< a slide has landed and wobbles
    Rect CurrentButtonDimensions{};  ///< where Draw last put the picture; captions follow it
    Rect OriginalDimensions{};
    float fSrcPos = 0, fTarPos = 0;
    float fRotSpd = 0;  ///< turns in one spin
};
