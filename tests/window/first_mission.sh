#!/usr/bin/env bash
# Plays the real program with the mouse from launch into the first mission. playtest takes the same
# way first, and the window has to show what its pictures do.
# usage: first_mission.sh BRANKVEL PLAYTEST

source "$(dirname "$0")/display.sh"
brankvel=$1 playtest=$2

WIDTH=324 HEIGHT=576
# Taps use the layout's 320x480 units; the areas that tell the screens apart are in pixels.
MISSIONS='160 390' NICKNAME_FIELD='160 226' NICKNAME_OK='160 258' MIDDLE='160 240'
declare -A AREA=([home]=324x200+0+376 [nickname]=180x140+72+194 [named]=180x140+72+194 [map]=324x300+0+276
    [goal]=324x200+0+190 [run]=324x40+0+0)

level_one=$(cd "$work" && "$playtest" --size ${WIDTH}x$HEIGHT script - 2>log <<END
home
shot home.png
tap $MISSIONS
wait 2
shot nickname.png
tap $NICKNAME_FIELD
type Tester
wait 1
shot named.png
tap $NICKNAME_OK
wait 2
shot map.png
find 1
level 1
wait 4
shot goal.png
tap $MIDDLE
until 21
wait 1
shot run.png
END
) || fail "playtest cannot reach the first mission"

find_window() {
    window=$(xdotool search --onlyvisible --name '^Brankvel$')
}

capture() {
    xwd -silent -id "$window" -out "$work/$1"
}

# How far two pictures differ in an area, from 0 to 100. Shrunk first, so that small movements pass.
difference() {
    convert "$work/$1" "$work/$2" -alpha off -crop "$3" +repage -scale '12x12!' \
        -compose difference -composite -format '%[fx:round(100 * (mean.r + mean.g + mean.b) / 3)]' info:
}

shows() {
    capture now.xwd && [ "$(difference now.xwd "$1.png" "${AREA[$1]}")" -le 3 ]
}

click() {
    xdotool mousemove --window "$window" $(($1 * WIDTH / 320)) $(($2 * HEIGHT / 480)) click 1
}

# tap_through FROM X Y TO. A screen that is still settling may ignore a tap, so it is repeated, but
# only while that screen stays.
tap_through() {
    shows "$4" && return
    if [ $SECONDS -ge $next_tap ] && shows "$1"; then
        click "$2" "$3"
        next_tap=$((SECONDS + 5))
    fi
    return 1
}

go() {
    next_tap=0
    await "the $4 screen" tap_through "$@"
}

# Unsteered, the policeman soon crashes, and the lesson then waits for another tap.
has_moved_on() {
    tap_through goal $MIDDLE run && [ "$(difference now.xwd before.xwd 324x300+0+150)" -ge 5 ]
}

start_display
"$brankvel" 2>"$work/log" &
game_pid=$!
await "the window" find_window
await "the home screen" shows home
go home $MISSIONS nickname
click $NICKNAME_FIELD
xdotool type --delay 50 Tester
await "the typed name" shows named
go named $NICKNAME_OK map
go map $level_one goal
go goal $MIDDLE run
cp "$work/now.xwd" "$work/before.xwd"
await "the street to pass by" has_moved_on

# Last, because its window takes the focus, and there is no window manager to give it back.
expect_refusal "$brankvel" "already running"

kill -TERM $game_pid
wait $game_pid || fail "the game did not end cleanly"
game_pid=''
! grep Fault "$work/log" || fail "the game reported a fault"
grep -q kgetnickname "$XDG_DATA_HOME/brankvel/preferences.db" || fail "the nickname was not saved"
