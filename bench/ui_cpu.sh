#!/bin/bash
# CPU of the programs on screen at the speed bar's default (20 ms) and fast
# end (1 ms), against a reference desktop physics simulator (Debian's `step`
# running its solar-system example), with the X server's CPU under each.
#
#   bench/ui_cpu.sh DISPLAY_NUMBER BIN_DIR [BIN_DIR ...]
#
# Needs Xvfb 1280x1024x24 with openbox running on :DISPLAY_NUMBER, xdotool
# and step. Each program runs SECS (10) s per setting and build, the builds
# one after the other for each program, ROUNDS (1) times over; CPU from
# /proc/PID/stat, ticks per second of running from ORV_TICK_COUNT, picture
# paints per second from ORV_PAINT_COUNT. PROGS and SPEEDS choose the
# programs (the first five of ui_lib.sh's rows) and intervals (20 1). With
# IDLE=1 the bar is set but nothing is started: the program's CPU with no
# run going.
set -u
disp=$1
shift
source "$(dirname "$0")/ui_lib.sh" "$disp"
SECS=${SECS:-10}
ROUNDS=${ROUNDS:-1}
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

# CPU of pid and of the X server over SECS: "prog% x%".
sample() {
    local p0 x0 p1 x1
    p0=$(cpu "$1"); x0=$(cpu "$xpid")
    sleep "$SECS"
    p1=$(cpu "$1"); x1=$(cpu "$xpid")
    awk -v a="$p0" -v b="$p1" -v c="$x0" -v d="$x1" -v s="$SECS" -v hz="$HZ" \
        'BEGIN { printf "%.2f %.2f", 100 * (b - a) / hz / s, 100 * (d - c) / hz / s }'
}

# Rate of a counter within the last SECS of a log: ticks ("ticks N at MS
# running MS") per second of running, paints ("picture paints N at MS") per
# second.
rate() {
    awk -v what="$2" -v s="$SECS" '$1 == what {
            if (what == "ticks") { v[n] = $2; t[n] = $4; r[n] = $6 }
            else { v[n] = $3; t[n] = $5; r[n] = $5 }
            n++ }
        END { if (n < 2) { print "-"; exit }
              last = n - 1; first = last
              while (first > 0 && t[last] - t[first - 1] <= s * 1000 + 500) first--
              if (r[last] == r[first]) { print "-"; exit }
              printf "%.0f", 1000 * (v[last] - v[first]) / (r[last] - r[first]) }' "$1"
}

peer() {
    step /usr/share/step/examples/solar.step >/dev/null 2>&1 &
    local pid=$!
    sleep 6
    click_at "solar.step" 605 18  # Simulate
    sleep 2
    echo "peer - $(sample "$pid") - -"
    kill "$pid"; wait "$pid" 2>/dev/null
    sleep 1
}

run() {  # dir prog speed
    local dir=$1 prog=$2 speed=$3 win how ax ay gx gy presser=
    IFS='|' read -r win how ax ay gx gy <<<"$(program_row "$prog")"
    ORV_TICK_COUNT=1 ORV_PAINT_COUNT=1 "$dir/$prog" 2>"$log/err" >/dev/null &
    local pid=$!
    sleep 3
    if [ -n "${IDLE:-}" ]; then
        [ "$speed" = 1 ] && click_at "$win" "$ax" "$ay" 15
    else
        start_run "$win" "$how" "$ax" "$ay" "$gx" "$gy" "$speed"
    fi
    if [ "$how" = again ] && [ -z "${IDLE:-}" ]; then
        (while :; do xdotool key alt+g; sleep 0.2; done) &
        presser=$!
    fi
    sleep 2
    local s
    s=$(sample "$pid")
    [ -n "$presser" ] && kill "$presser"
    echo "$prog $speed $s $(rate "$log/err" ticks) $(rate "$log/err" picture) $dir"
    kill "$pid"; wait "$pid" 2>/dev/null
    sleep 1
}

echo "# program interval program% X% ticks/s paints/s build"
for _ in $(seq "$ROUNDS"); do
    peer
    for prog in ${PROGS:-twinsun moonpair multiorb ballistic binstar}; do
        for speed in ${SPEEDS:-20 1}; do
            for dir in "$@"; do run "$dir" "$prog" "$speed"; done
        done
    done
done
peer
