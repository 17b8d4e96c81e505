/*
 * Gives tests a live chase on a street that holds only what they put there. SetUp starts the run,
 * waits until it is live and then empties the street, since clearing needs the walker that the run
 * sets up. The put functions append a record to one of the walker's lists, redraw and return the
 * object's distance, which is what runTo expects.
 */
#pragma once

#include "core/constants.h"
#include "core/hero.h"
#include "support/fixtures.h"
#include "track/obj_placing.h"
#include "track/placement_rules.h"
#include "ui/game_view.h"

/// A chase on its first street, which is cleared for each test's own objects.
class ClearedStreet : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ZUQ_GameView::Chase_ButtonEvents();
        ASSERT_TRUE(playtest::reachScreen(game, Screen_GameScreen));
        ASSERT_TRUE(game.waitUntil([] { return ZUQ_Hero::isRunLive(); }, 10));
        hero().PartialObjPlacement_curStep = ZUQ_Constants::PartialObjPlacement_MaxStep;
        walker().DestroyAllTypesofObjects(true);
        placed().pCoinDatas.clear();
        show();
        ZUQ_Constants::nNoOfCollectedCoins = 0;
    }

    static ZUQ_PathInfo& walker() { return *hero().PlayerObj; }
    static ZUQ_Objects& placed() { return *walker().pObj; }
    static float here() { return walker().fDistFrmStrtPnt; }

    // Tests also call this on its own when they need a redraw with no new object.
    static void show() {
        for (const int step :
             {OPT_DynamicObj_DestructionOfOldObj_Draw, OPT_EnergyObj_DestructionOfOldObj_Draw})
            walker().objplaceInfo(step);
        ZUQ_ObjPlacing::splPowersPlacing(placed().splPowersObj_PlacedDetails);
    }

    /// Gives its distance along the street.
    static float putAhead(ObjInfoList& list, const ZUQ_ObjInfo& kind, float ahead, float lane = 0) {
        list.push_back(placedAt(walker(), kind, walker().currentPathIndex, here() + ahead, lane));
        show();
        return here() + ahead;
    }
    static float putObstacle(int code, float ahead, float lane = 0) {
        return putAhead(placed().objFrDraw, walker().getDynamicObjDatasBasedonObjIndex(code)->record, ahead,
                        lane);
    }
    static float putCoin(float ahead, float lane = 0) {
        return putAhead(placed().pCoinDatas, energyLines()[0].record, ahead, lane);
    }
    // Takes a line of the object table (Line_...), not an object code (Code_...) as putObstacle
    // does.
    static float putPower(int line, float ahead) {
        return putAhead(placed().splPowersObj_PlacedDetails, objectLine(line).record, ahead);
    }

    /// False when he crashes on the way.
    bool runTo(float distance) {
        // The crash is part of the condition because a crashed hero may never reach the distance.
        game.waitUntil([=] { return here() >= distance || ZUQ_Hero::bGameOver; }, 20);
        return !ZUQ_Hero::bGameOver;
    }
};
