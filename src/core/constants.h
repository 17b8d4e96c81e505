#pragma once

#include "core/interface_texts.h"
#include "core/live_values.h"
#include "core/resource_paths.h"
#include "core/scene_names.h"
#include "core/service_ids.h"
#include "core/settings_keys.h"
#include "core/texture_paths.h"
#include "core/tuning_values.h"
#include "core/virtual_players.h"

/// Tuning values, storage keys, resource paths, the interface texts and the live balances. It
/// gathers the tables it inherits under one name.
struct ZUQ_Constants : SettingsKeys,
                       SceneNames,
                       ResourcePaths,
                       TexturePaths,
                       GameTuning,
                       LevelTuning,
                       Possessions,
                       RunClocks,
                       InterfaceTexts,
                       VirtualPlayers,
                       ServiceIds {
    static inline bool isButtonClicked = false;  ///< a button is being pressed
};
