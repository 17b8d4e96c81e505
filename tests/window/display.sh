# For tests of the real program: a display and a profile of its own, cleared away at the end.
# Nothing here counts on the machine's speed; every wait is for something that can be seen.

set -euo pipefail

PATIENCE_SECONDS=120

work=$(mktemp -d)
game_pid='' display_pid=''
trap 'kill -KILL $game_pid 2>/dev/null || true; kill $display_pid 2>/dev/null || true; wait; rm -rf "$work"' EXIT

export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work LC_ALL=C SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER LANG LANGUAGE

fail() {
    echo "FAILED: $*" >&2
    [ ! -f "$work/log" ] || tail -n 20 "$work/log" >&2
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + PATIENCE_SECONDS))
    shift
    until "$@"; do
        [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || fail "the game ended before $what"
        [ $SECONDS -lt $deadline ] || fail "waited in vain for $what"
        sleep 0.1
    done
    echo "ok: $what"
}

# So small that the window has its least size, which is quick to draw.
start_display() {
    Xvfb -displayfd 3 -screen 0 360x640x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    display_pid=$!
    await "the display" test -s "$work/display"
    export DISPLAY=:$(<"$work/display")
}

# expect_refusal PROGRAM TEXT: it ends with status 1 and one message, which holds the text.
expect_refusal() {
    local status=0 message
    timeout $PATIENCE_SECONDS "$1" 2>"$work/refusal" || status=$?
    message=$(grep -E 'cannot go on|Fault' "$work/refusal" || true)
    [[ $status = 1 && $message = *"cannot go on"*"$2"* && $message != *$'\n'* ]] ||
        fail "expected one message about $2, but got status $status and: $(<"$work/refusal")"
    echo "ok: $message"
}
