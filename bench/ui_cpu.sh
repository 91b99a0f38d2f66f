#!/bin/bash
# CPU of the programs on screen at the speed bar's default and fast end,
# against a reference desktop physics simulator (Debian's `step` running its
# solar-system example) and the X server's CPU under each.
#
#   bench/ui_cpu.sh DISPLAY_NUMBER BIN_DIR [BIN_DIR ...]
#
# Needs Xvfb 1280x1024x24 with openbox already running on :DISPLAY_NUMBER,
# xdotool and step. Each program runs 10 s at 20 ms and at 1 ms (the speed
# bar's right arrow clicked until it stops), CPU from /proc/PID/stat, ticks
# a second from ORV_TICK_COUNT, picture paints from ORV_PAINT_COUNT.
# The click offsets are those of the programs' windows at their first
# placement on a 1280x1024 screen.
set -u
disp=$1
shift
export DISPLAY=:$disp
SECS=${SECS:-10}
HZ=$(getconf CLK_TCK)
xpid=$(pgrep -f "Xvfb :$disp( |$)" | head -1)
[ -n "$xpid" ] || { echo "no Xvfb on :$disp" >&2; exit 1; }
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Window id and client origin of the visible window whose name matches.
origin() {
    local w
    for _ in $(seq 50); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$w" ] && break
        sleep 0.2
    done
    xdotool getwindowgeometry "$w" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}'
}

click_at() {  # window-name x y [times]
    local o x y
    o=($(origin "$1"))
    x=$((o[0] + $2)); y=$((o[1] + $3))
    for _ in $(seq "${4:-1}"); do
        xdotool mousemove "$x" "$y" click 1
        sleep 0.05
    done
}

# Samples CPU of pid and of the X server over SECS; prints "prog% x%".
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
    click_at "solar.step" 605 18   # Simulate
    sleep 2
    echo "peer $(sample $pid)"
    kill "$pid"; wait "$pid" 2>/dev/null
    sleep 1
}

# program: name, window, how it keeps running, arrow x y, Go x y.
# ok: the settings panel's Ok first; auto: Auto Launch on (Options menu,
# its last item, which starts the run); again: Alt+G five times a second starts a run that has
# ended (while running the button reads "&Pause").
run() {
    local dir=$1 prog=$2 win=$3 how=$4 ax=$5 ay=$6 gx=$7 gy=$8 speed
    for speed in 20 1; do
        ORV_TICK_COUNT=1 ORV_PAINT_COUNT=1 "$dir/$prog" 2>"$log/$prog.err" >/dev/null &
        local pid=$!
        sleep 3
        [ "$how" = ok ] && click_at "Settings" 539 307
        sleep 0.5
        [ "$speed" = 1 ] && click_at "$win" "$ax" "$ay" 15
        if [ "$how" = auto ]; then  # turning it on starts the run
            xdotool key alt+o; sleep 0.3; xdotool key Up; sleep 0.3; xdotool key Return
        else
            click_at "$win" "$gx" "$gy"
        fi
        local presser=
        if [ "$how" = again ]; then
            (while :; do xdotool key alt+g; sleep 0.2; done) &
            presser=$!
        fi
        sleep 2
        local s
        s=$(sample $pid)
        [ -n "$presser" ] && kill "$presser"
        echo "$prog $speed $s $(rate "$log/$prog.err" ticks) $(rate "$log/$prog.err" picture)"
        kill "$pid"; wait "$pid" 2>/dev/null
        sleep 1
    done
}

echo "# what interval program% X% ticks/s paints/s (peer: program% X%)"
peer
for dir in "$@"; do
    echo "# $dir"
    run "$dir" twinsun "^ Twinsun$" ok 336 14 38 19
    run "$dir" moonpair "^ Moonpair$" ok 336 14 38 19
    run "$dir" multiorb "Multiorb  --" none 361 23 43 19
    run "$dir" ballistic "^ Ballistic$" auto 219 14 36 19
    run "$dir" binstar "^ Binstar$" again 219 14 36 19
done
peer
