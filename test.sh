#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

source tools/packages.sh
install_missing "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake --preset release -DBRANKVEL_TESTS=ON
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
