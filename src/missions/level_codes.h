#pragma once

#include <array>

inline constexpr int kGeneratedLevelCount = 2000;

/// The levels after the predefined ones, each as mission kind x 5 + base level. The same in every
/// build, since saved games rely on it.
const std::array<int, kGeneratedLevelCount>& generatedLevelCodes();
