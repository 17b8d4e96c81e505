#!/usr/bin/env bash
# Bakes the sources in art/ into assets/. Usage: art/bake.sh [STAGE...]; no stage means all.
set -euo pipefail
cd "$(dirname "$0")"

source ../tools/packages.sh
install_missing "${ART_PACKAGES[@]}" "${FONT_PACKAGES[@]}"

stages=("$@")
[ $# -gt 0 ] || stages=(town things characters pictures sound texts)
for stage in "${stages[@]}"; do
    echo "Baking $stage"
    /usr/bin/python3 -B -m "$stage.bake"
done
