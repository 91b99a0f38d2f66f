#!/bin/bash
# The screen of each program after a fixed number of ticks at the speed
# bar's fast end, for two builds, and whether the two compare equal.
#
#   bench/ui_screens.sh DISPLAY_NUMBER OUT_DIR BIN_DIR_A BIN_DIR_B
#
# Same set-up as ui_cpu.sh; ORV_TICK_STOP pauses each run after its N-th
# tick, the screen is taken once everything has settled. PROGS chooses the
# programs (the first five of ui_lib.sh's rows by default).
set -u
disp=$1 out=$2
shift 2
source "$(dirname "$0")/ui_lib.sh" "$disp"
mkdir -p "$out"

shoot() {  # dir prog window how arrow-x arrow-y go-x go-y ticks tag
    local dir=$1 prog=$2 win=$3 how=$4 ax=$5 ay=$6 gx=$7 gy=$8 n=$9 tag=${10}
    ORV_TICK_STOP=$n "$dir/$prog" >/dev/null 2>&1 &
    local pid=$!
    sleep 3
    start_run "$win" "$how" "$ax" "$ay" "$gx" "$gy" 1
    sleep 4
    import -window root "$out/$prog-$tag.png"
    kill "$pid"; wait "$pid" 2>/dev/null
    sleep 1
}

for prog in ${PROGS:-twinsun moonpair multiorb ballistic binstar}; do
    IFS='|' read -r win how ax ay gx gy <<<"$(program_row "$prog")"
    n=600
    # Runs there end after a few hundred ticks; periodlaw's bar stays at
    # 20 ms here, so its pause comes before the screen is taken.
    case $prog in binstar | arealaw) n=200 ;; periodlaw) n=100 ;; esac
    i=0
    for dir in "$@"; do
        shoot "$dir" "$prog" "$win" "$how" "$ax" "$ay" "$gx" "$gy" "$n" "$i"
        i=$((i + 1))
    done
    ae=$(compare -metric AE "$out/$prog-0.png" "$out/$prog-1.png" /dev/null 2>&1)
    echo "$prog after $n ticks: $ae pixels differ"
done
