#pragma once

#include <string>

/// One robber's line of "Info/objDetails". Probabilities are percentages.
struct ZUQ_AIPlayerData {
    std::string Name;       ///< also the name of his scene object
    int nIntelligence = 0;  ///< the chance that he takes the exit that leads away from the hero
    int nIndex = 0;
    /// Only recorded: he runs on the chosen hero's speeds.
    float BaseSpeed = 0, MinSpeed = 0, MaxSpeed = 0;
    float prevSpdProPortion = 0;
    float SpdAccelerationFactor = 0;
    float SpdDeAccelerationFactorPerSecond = 0;  ///< energy lost, or regained out of sight, each second
    float EnergyDecMinValue = 0, EnergyDecMaxVal = 0;
    float EnergyIncValWhileNotInVisible = 0;
    std::string EnergyPickingProbString;
    float fChasingTime = 0;
    float fChasingRadius = 0;  ///< the lead he keeps until he is hit

    // How busy the streets are while he runs
    int nStaticObjEnableDisableinPathVal = 0;
    std::string StaticObjPlacingArrStrting;  ///< three numbers joined by "-"
    int DynamicObj_Placing_Prob = 0;
    float DynamicObj_Kick_Throw_AdjFactor = 0;
    int nVehicle_Sel_Prob = 0;
    int nSurpriseAi_Sel_Prob = 0;
    int nSplpowers_Placing_Prob = 0;
    int nSplpowers_Positive_AdjFactor = 0, nSplpowers_Negative_AdjFactor = 0;
};
