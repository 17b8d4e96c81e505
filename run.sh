#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

source tools/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}"

[ -f build/build.ninja ] || cmake --preset release -DBRANKVEL_TESTS=OFF
cmake --build build --target brankvel
exec build/brankvel
