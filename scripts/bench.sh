#!/usr/bin/env bash
# Furrow's benchmark report: the micro-benchmarks, the instructions one frame tick of
# the running game costs, and the start-up time against a bare SDL program.
# Usage: scripts/bench.sh [BUILD_DIR]   (default build/release; `make bench` builds it)
# The numbers are for reading, not gating: nothing here fails on a slow result.
set -euo pipefail

build=${1:-build/release}
furrow=$build/furrow
bare=$build/bench/bare_sdl_first_frame
startup_runs=15
warmup_frames=60
short_frames=200
long_frames=1200

work=$(mktemp -d)
xvfb_pid=
failed=0
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

section() { printf '\n== %s ==\n' "$1"; }
fail() { echo "  FAILED: $*"; failed=1; }

# Shows the last lines a failed run printed, indented under the report line.
show_log() { tail -n 20 "$1" | sed 's/^/    | /'; }

# 1,234,567 for 1234567, so large counts read at a glance.
grouped() { LC_ALL=C printf '%s' "$1" | sed ':a; s/\B[0-9]\{3\}\>/,&/; ta'; }

micro_benchmarks() {
    section "Micro-benchmarks (Google Benchmark)"
    if [[ ! -x $build/bench/furrow_bench ]]; then
        echo "  skipped: no benchmarks yet (bench/ has no benchmark files)"
        return
    fi
    "$build/bench/furrow_bench" || fail "furrow_bench exited with $?"
}

# Instructions of a headless run of the game scene: the warm-up, then FRAMES frames.
# Each run starts a new game in its own data folder with the same seed, so two runs
# differ only in the number of frames. Prints the count; the run's output is in its log.
instructions_for() {
    local frames=$1 dir=$work/ticks-$1
    mkdir -p "$dir/data"
    printf 'frames %s\nframes %s\n' "$warmup_frames" "$frames" >"$dir/script"
    valgrind -q --tool=callgrind --callgrind-out-file="$dir/callgrind.out" \
        "$furrow" --headless --data-dir "$dir/data" --seed 1 --script "$dir/script" \
        >"$dir/log" 2>&1 || return 1
    awk '/^summary:/ { print $2; found = 1 } END { exit !found }' "$dir/callgrind.out"
}

frame_tick_cost() {
    section "Instructions per frame tick (\"MainGame\" headless, callgrind)"
    if [[ ! -x $furrow ]]; then fail "no game binary at $furrow"; return; fi
    if ! command -v valgrind >/dev/null; then fail "valgrind is not installed"; return; fi
    local frames count=()
    for frames in "$short_frames" "$long_frames"; do
        count+=("$(instructions_for "$frames")") || {
            fail "furrow --headless, $frames frames"
            show_log "$work/ticks-$frames/log"
            return
        }
        printf '  %-24s %s instructions\n' "$warmup_frames + $frames frames:" "$(grouped "${count[-1]}")"
    done
    # Both runs share start-up and warm-up, so the difference is the extra frames alone.
    local per_frame=$(( (count[1] - count[0]) / (long_frames - short_frames) ))
    printf '  %-24s %s instructions\n' "per frame tick:" "$(grouped "$per_frame")"
    printf '  %-24s at most 50,000 instructions per frame tick (%s)\n' "goal:" \
        "$( (( per_frame <= 50000 )) && echo met || echo NOT met)"
}

# Picks a video driver for the start-up runs: SDL's offscreen driver renders without a
# display; where SDL lacks it, a private Xvfb server stands in for the screen.
choose_display() {
    export SDL_AUDIODRIVER=dummy
    if SDL_VIDEODRIVER=offscreen "$bare" >/dev/null 2>&1; then
        export SDL_VIDEODRIVER=offscreen
        echo "  video: SDL offscreen driver"
        return
    fi
    if ! command -v Xvfb >/dev/null; then
        fail "no SDL offscreen driver and no Xvfb"
        return 1
    fi
    Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    if [[ ! -s $work/display ]]; then
        fail "Xvfb did not start"
        show_log "$work/xvfb.log"
        return 1
    fi
    export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11
    echo "  video: Xvfb on $DISPLAY"
}

# Wall time of one run in microseconds, from before the exec to the exit.
time_run() {
    local start end
    start=$(date +%s%N)
    "$@" >>"$work/startup.log" 2>&1 || return 1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
as_ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }

startup_time() {
    section "Start-up to the first drawn frame ($startup_runs runs each, medians)"
    if [[ ! -x $furrow ]]; then fail "no game binary at $furrow"; return; fi
    if [[ ! -x $bare ]]; then fail "no bare SDL program at $bare"; return; fi
    choose_display || return
    local game=("$furrow" --exit-after-first-frame --data-dir "$work/startup-data")
    mkdir -p "$work/startup-data"
    # One untimed run of each fills the file cache; then the two alternate, so that a
    # change in machine load touches both alike.
    if ! "${game[@]}" >"$work/startup.log" 2>&1; then
        fail "furrow --exit-after-first-frame"
        show_log "$work/startup.log"
        return
    fi
    "$bare" >/dev/null 2>&1 || true
    local t game_times=() bare_times=()
    for _ in $(seq "$startup_runs"); do
        t=$(time_run "$bare") || { fail "bare_sdl_first_frame"; show_log "$work/startup.log"; return; }
        bare_times+=("$t")
        t=$(time_run "${game[@]}") || { fail "furrow --exit-after-first-frame"; show_log "$work/startup.log"; return; }
        game_times+=("$t")
    done
    local game_us bare_us ratio
    game_us=$(printf '%s\n' "${game_times[@]}" | median)
    bare_us=$(printf '%s\n' "${bare_times[@]}" | median)
    ratio=$(awk -v g="$game_us" -v b="$bare_us" 'BEGIN { printf "%.2f", g / b }')
    printf '  %-24s %s\n' "furrow:" "$(as_ms "$game_us")"
    printf '  %-24s %s\n' "bare SDL program:" "$(as_ms "$bare_us")"
    printf '  %-24s %sx\n' "ratio:" "$ratio"
    printf '  %-24s start-up within 1.5x the bare SDL program (%s)\n' "goal:" \
        "$(awk -v r="$ratio" 'BEGIN { print (r <= 1.5 ? "met" : "NOT met") }')"
}

echo "Furrow benchmark report — $(date '+%Y-%m-%d %H:%M'), build $build, $(nproc) cores"
micro_benchmarks
frame_tick_cost
startup_time
echo
exit "$failed"
