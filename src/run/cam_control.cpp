/*
 * Hands the camera to the run or, on the map screen, to the map; lateUpdate does nothing until
 * _Start has built both movers.
 */
#include "run/cam_control.h"

#include "missions/map_level_cam_move.h"
#include "ui/game_view.h"

ZUQ_CamControl::ZUQ_CamControl() = default;
// Defined here because destroying the unique_ptr needs the full MapLevelCamMove, which the header
// only declares.
ZUQ_CamControl::~ZUQ_CamControl() = default;

void ZUQ_CamControl::_Start() {
    pCamFollow = std::make_unique<CamFollow>();
    pCamFollow->initCamFollow();
    pMapCamMove = std::make_unique<MapLevelCamMove>();
    bSetPos = false;
}

void ZUQ_CamControl::lateUpdate() {
    if (!pCamFollow) return;
    if (ZUQ_GameView::nScreenMode != Screen_MapScreen) {
        bSetPos = false;
        pCamFollow->_FollowStep();
        return;
    }
    pCamFollow->useRunLens();
    if (ZUQ_GameView::bNoMoreLiveAlert || ZUQ_GameView::bHS_asklife) return;
    if (!bSetPos) pMapCamMove->setCameraStartPos();
    bSetPos = true;
    pMapCamMove->checkCamStep();
}
