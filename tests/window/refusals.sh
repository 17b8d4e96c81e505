#!/usr/bin/env bash
# With no display, or with a missing or malformed asset, the real program says why and ends.
# usage: refusals.sh BRANKVEL

source "$(dirname "$0")/display.sh"
assets=$(realpath "$(dirname "$1")/assets")

# The program looks for its assets beside itself, so a copy of it can have spoilt ones.
cp "$1" "$work/brankvel"
cp -rs "$assets" "$work/assets"

remove() { :; }
halve() { head -c $(($(stat -c %s "$1") / 2)) "$1" >"$2"; }
garble() { echo 'not what it should be' >"$2"; }

# spoil HOW ASSET
spoil() {
    rm "$work/assets/$2"
    $1 "$assets/$2" "$work/assets/$2"
    expect_refusal "$work/brankvel" "${2%%.*}"
    ln -sf "$assets/$2" "$work/assets/$2"
}

expect_refusal "$work/brankvel" "No usable display"
DISPLAY=:nowhere expect_refusal "$work/brankvel" "No usable display"

start_display

# Something by the name of a file in the player's folder that is read at every start.
saves=$XDG_DATA_HOME/brankvel
mkdir -p "$saves/config.json"
expect_refusal "$work/brankvel" "config.json"
rmdir "$saves/config.json"
mkfifo "$saves/config.json"
expect_refusal "$work/brankvel" "config.json"
rm "$saves/config.json"

spoil remove config.json
spoil halve Images/LoadingScreen_BG2.png
spoil halve Scenes/game.scene.json
spoil halve "$(cd "$assets" && ls Town/Terrain/*.glb | head -n 1)"
spoil remove Info/MapPoint.txt
spoil garble Info/objDetails.txt
spoil halve Info/TranslationDATAS.xml
