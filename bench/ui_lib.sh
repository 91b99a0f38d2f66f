# Helpers of the on-screen measurements (sourced): DISPLAY, the X server's
# pid, CPU times, the programs' windows and how each is set running.
#   source bench/ui_lib.sh DISPLAY_NUMBER
export DISPLAY=:$1
HZ=$(getconf CLK_TCK)
xpid=$(pgrep -f "Xvfb :$1( |$)" | head -1)
[ -n "$xpid" ] || { echo "no Xvfb on :$1" >&2; exit 1; }

# User plus system CPU of a process, in clock ticks.
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Client origin of the visible window whose name matches.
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

# A program's window, how it is kept running, its speed bar's right arrow
# and its Go button (offsets in its client area at its first placement on
# a 1280x1024 screen), separated by "|".
# ok: the settings panel's Ok first; auto: Auto Launch on (the Options
# menu's last item), which starts the run; again: a run that ends is started
# again by Alt+G (while running the button reads "&Pause").
program_row() {
    case $1 in
    twinsun) echo "^ Twinsun$|ok|336|14|38|19" ;;
    moonpair) echo "^ Moonpair$|ok|336|14|38|19" ;;
    multiorb) echo "Multiorb  --|none|361|23|43|19" ;;
    ballistic) echo "^ Ballistic$|auto|219|14|36|19" ;;
    binstar) echo "^ Binstar$|again|219|14|36|19" ;;
    arealaw) echo "^ Arealaw$|again|336|14|38|19" ;;
    ellipselaw) echo "^  Ellipselaw$|again|568|14|359|19" ;;
    velcurve) echo "^ Velcurve vector$|again|396|10|192|15" ;;
    periodlaw) echo "^ Periodlaw$|again|275|21|39|19" ;;
    esac
}

# Sets the speed bar (1: its fast end) and starts the run.
start_run() {  # window how arrow-x arrow-y go-x go-y speed
    local win=$1 how=$2
    [ "$how" = ok ] && click_at "Settings" 539 307
    sleep 0.5
    [ "$7" = 1 ] && click_at "$win" "$3" "$4" 15
    if [ "$how" = auto ]; then
        xdotool key alt+o; sleep 0.3; xdotool key Up; sleep 0.3; xdotool key Return
    else
        click_at "$win" "$5" "$6"
    fi
}
