#!/usr/bin/env bash
# Furrow's benchmark report: the micro-benchmarks, the instructions one frame tick of
# the running game costs, the start-up and exit against a small SDL game, the save
# record codec against the .NET runtime's BinaryFormatter, a frame drawn in software
# against its floor, and the browser build's download size, first frame over a phone's
# network and frame callback time against the desktop's frame.
# Usage: scripts/bench.sh [BUILD_DIR] [WEB_DIST]
#        (default build/release and build/web/dist; `make bench` builds both)
# The numbers are for reading, not gating: nothing here fails on a slow result.
set -euo pipefail

build=${1:-build/release}
web_dist=${2:-build/web/dist}
furrow=$build/furrow
bare=$build/bench/bare_sdl_first_frame
small_game=$build/bench/sdl_game_first_frame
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
    # The tutorial is closed first: while it is open the game stands still.
    printf 'tap Tutorial Close\nframes %s\nframes %s\n' "$warmup_frames" "$frames" >"$dir/script"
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
    printf '  %-24s at most 20,000 instructions per frame tick (%s)\n' "goal:" \
        "$( (( per_frame <= 20000 )) && echo met || echo NOT met)"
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
    start_xvfb || return 1
    export SDL_VIDEODRIVER=x11
    echo "  video: Xvfb on $DISPLAY"
}

# A private Xvfb server as the screen (once; later calls reuse it); sets DISPLAY.
start_xvfb() {
    [[ -n $xvfb_pid ]] && return 0
    if ! command -v Xvfb >/dev/null; then
        fail "no Xvfb"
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
    export DISPLAY=":$(cat "$work/display")"
}

# Wall time of one run in microseconds, from before the exec to the exit. The run's
# output goes to $work/run.out.
time_run() {
    local start end
    start=$(date +%s%N)
    "$@" >"$work/run.out" 2>>"$work/startup.log" || return 1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
}

# Microseconds from the game's quit request (the time it printed) to the end of its process.
quit_latency() {
    local requested end
    "$@" >"$work/quit.out" 2>>"$work/startup.log" || return 1
    end=$(date +%s%N)
    requested=$(sed -n 's/^quit requested at \([0-9]*\) ns$/\1/p' "$work/quit.out")
    [[ -n $requested ]] || return 1
    echo $(( (end - requested) / 1000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
as_ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
ratio_text() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

startup_time() {
    section "Start-up to the first drawn frame and exit ($startup_runs runs each, medians)"
    local program
    for program in "$furrow" "$bare" "$small_game"; do
        [[ -x $program ]] || { fail "no program at $program"; return; }
    done
    choose_display || return
    local game=("$furrow" --exit-after-first-frame --data-dir "$work/startup-data")
    mkdir -p "$work/startup-data"
    # One untimed run of each fills the file cache; then they alternate, so that a
    # change in machine load touches all alike.
    if ! "${game[@]}" >"$work/startup.log" 2>&1; then
        fail "furrow --exit-after-first-frame"
        show_log "$work/startup.log"
        return
    fi
    "$bare" >/dev/null 2>&1 || true
    "$small_game" >/dev/null 2>&1 || true
    local t game_times=() bare_times=() small_times=() quit_times=()
    for _ in $(seq "$startup_runs"); do
        t=$(time_run "$bare") || { fail "bare_sdl_first_frame"; show_log "$work/startup.log"; return; }
        bare_times+=("$t")
        t=$(time_run "$small_game") || { fail "sdl_game_first_frame"; show_log "$work/startup.log"; return; }
        small_times+=("$t")
        t=$(time_run "${game[@]}") || { fail "furrow --exit-after-first-frame"; show_log "$work/startup.log"; return; }
        game_times+=("$t")
        t=$(quit_latency "${game[@]}") || { fail "furrow printed no quit request"; show_log "$work/startup.log"; return; }
        quit_times+=("$t")
    done
    local game_us bare_us small_us quit_us ratio
    game_us=$(printf '%s\n' "${game_times[@]}" | median)
    bare_us=$(printf '%s\n' "${bare_times[@]}" | median)
    small_us=$(printf '%s\n' "${small_times[@]}" | median)
    quit_us=$(printf '%s\n' "${quit_times[@]}" | median)
    ratio=$(ratio_text "$game_us" "$small_us")
    printf '  %-24s %s\n' "furrow:" "$(as_ms "$game_us")"
    printf '  %-24s %s (furrow %sx)\n' "small SDL game:" "$(as_ms "$small_us")" "$ratio"
    printf '  %-24s %s (furrow %sx)\n' "bare SDL program:" "$(as_ms "$bare_us")" "$(ratio_text "$game_us" "$bare_us")"
    printf '  %-24s %s\n' "quit request to exit:" "$(as_ms "$quit_us")"
    printf '  %-24s start and exit within 1.3x the small SDL game (%s); quit within 10 ms (%s)\n' "goal:" \
        "$(awk -v r="$ratio" 'BEGIN { print (r <= 1.3 ? "met" : "NOT met") }')" \
        "$( (( quit_us <= 10000 )) && echo met || echo NOT met)"
}

# One benchmark's mean wall time in microseconds, and one of its counters, out of Google
# Benchmark's JSON report (one key a line).
bench_field() {
    awk -v name="$2" -v key="$3" '
        $1 == "\"name\":" { current = $2; gsub(/[",]/, "", current) }
        current == name && $1 == "\"time_unit\":" { unit = $2; gsub(/[",]/, "", unit) }
        current == name && $1 == "\"" key "\":" { value = $2; sub(/,$/, "", value) }
        END {
            if (value == "") exit 1
            if (key == "real_time") value /= (unit == "ns" ? 1000 : unit == "ms" ? 0.001 : unit == "s" ? 0.000001 : 1)
            printf "%.3f\n", value
        }' "$1"
}
# A JSON number field of a one-line object.
json_number() { sed -n "s/.*\"$2\":\([-0-9.eE+]*\).*/\1/p" "$1"; }
ratio_of() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
# fastest_of_rounds ROUNDS READER PREFIX ARGS...: the least that `READER PREFIX-N.json
# ARGS...` prints over the rounds N = 1..ROUNDS; fails when one round has no value.
fastest_of_rounds() {
    local rounds=$1 reader=$2 prefix=$3 n values=()
    shift 3
    for n in $(seq "$rounds"); do values+=("$("$reader" "$prefix-$n.json" "$@")") || return 1; done
    printf '%s\n' "${values[@]}" | sort -g | head -n 1
}

# Our save record codec beside the .NET runtime's BinaryFormatter (under Mono) on the same
# records: our own file of the bench's record, and the same farm as the runtime writes it
# (bench/peer_record.sav). The peer of the interop tests times its Serialize and Deserialize.
save_versus_binary_formatter() {
    section "Save record against the .NET BinaryFormatter (Mono)"
    local tool=$build/furrow-save bench_bin=$build/bench/furrow_bench
    local source_dir own=$work/save_record.sav peer=$work/SavePeer.exe
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    local peer_file=$source_dir/bench/peer_record.sav
    if [[ ! -x $tool || ! -x $bench_bin ]]; then fail "no furrow-save or furrow_bench in $build"; return; fi
    if ! command -v mcs >/dev/null || ! command -v mono >/dev/null; then
        fail "Mono is not installed (mono-mcs, mono-runtime; scripts/install-deps.sh installs them)"
        return
    fi
    if ! "$tool" from-json "$source_dir/bench/save_record.json" "$own" 2>"$work/save.log"; then
        fail "furrow-save from-json bench/save_record.json"; show_log "$work/save.log"; return
    fi
    if ! mcs -nologo -optimize+ -out:"$peer" "$source_dir/tests/interop/SavePeer.cs" >"$work/save.log" 2>&1; then
        fail "mcs SavePeer.cs"; show_log "$work/save.log"; return
    fi
    # Both sides take turns, a few rounds, and each keeps its fastest: the machine's speed
    # drifts by half over minutes here, so what one side met in a slow moment does not
    # decide, and neither does a busy moment within a side's own repetitions.
    local round rounds=3 record
    for round in $(seq "$rounds"); do
        for record in own peer; do
            local file=$own
            [[ $record == peer ]] && file=$peer_file
            if ! mono "$peer" bench "$file" 20000 >"$work/peer-$record-$round.json" 2>"$work/save.log"; then
                fail "SavePeer.exe bench $file"; show_log "$work/save.log"; return
            fi
        done
        if ! "$bench_bin" --benchmark_filter='^BM_SaveRecord(Encode|Decode|DecodeFresh)/' --benchmark_format=json \
                --benchmark_repetitions=5 --benchmark_report_aggregates_only=true >"$work/ours-$round.json" \
                2>"$work/save.log"; then
            fail "furrow_bench (save record)"; show_log "$work/save.log"; return
        fi
    done
    local ratios=()
    for record in own peer; do
        local peer_encode peer_decode our_encode our_decode our_fresh fresh_alloc bytes
        peer_encode=$(fastest_of_rounds "$rounds" json_number "$work/peer-$record" serializeMicros) &&
            peer_decode=$(fastest_of_rounds "$rounds" json_number "$work/peer-$record" deserializeMicros) &&
            our_encode=$(fastest_of_rounds "$rounds" bench_field "$work/ours" "BM_SaveRecordEncode/${record}_min" real_time) &&
            our_decode=$(fastest_of_rounds "$rounds" bench_field "$work/ours" "BM_SaveRecordDecode/${record}_min" real_time) &&
            our_fresh=$(fastest_of_rounds "$rounds" bench_field "$work/ours" "BM_SaveRecordDecodeFresh/${record}_min" real_time) &&
            fresh_alloc=$(bench_field "$work/ours-1.json" "BM_SaveRecordDecodeFresh/${record}_median" allocBytesPerFileByte) &&
            bytes=$(json_number "$work/peer-$record-1.json" bytes) ||
            { fail "the save benchmarks reported no times"; return; }
        local encode_ratio decode_ratio fresh_ratio
        encode_ratio=$(ratio_of "$peer_encode" "$our_encode")
        decode_ratio=$(ratio_of "$peer_decode" "$our_decode")
        fresh_ratio=$(ratio_of "$peer_decode" "$our_fresh")
        ratios+=("$encode_ratio" "$fresh_ratio")
        if [[ $record == own ]]; then echo "  our file of the bench's record ($bytes bytes):"
        else echo "  the same farm as the runtime writes it (bench/peer_record.sav, $bytes bytes):"; fi
        printf '    %-22s ours %s us, BinaryFormatter %s us: %sx\n' "encode:" "$our_encode" \
            "$(awk -v v="$peer_encode" 'BEGIN { printf "%.3f", v }')" "$encode_ratio"
        printf '    %-22s ours %s us, BinaryFormatter %s us: %sx\n' "decode, a new record:" "$our_fresh" \
            "$(awk -v v="$peer_decode" 'BEGIN { printf "%.3f", v }')" "$fresh_ratio"
        printf '    %-22s ours %s us: %sx\n' "decode, reused record:" "$our_decode" "$decode_ratio"
        printf '    %-22s %s bytes allocated per byte of file\n' "a new record allocates:" "$fresh_alloc"
    done
    printf '  %-24s encode and decode into a new record at least 50x faster on both records (%s)\n' "goal:" \
        "$(printf '%s\n' "${ratios[@]}" | awk '$1 < 50 { low = 1 } END { print (low ? "NOT met" : "met") }')"
}

# A frame of "MainGame" drawn by SDL's software renderer, as where there is no GPU,
# beside its floor: one copy of a picture at the art's resolution filling the screen.
# The offscreen driver with no GPU behind the window's pixels leaves only the drawing.
software_frame() {
    section "A frame drawn in software (SDL's software renderer, offscreen window)"
    local tool=$build/bench/desktop_frame_time
    [[ -x $tool ]] || { fail "no desktop_frame_time in $build"; return; }
    mkdir -p "$work/software-frames"
    if ! SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
            SDL_RENDER_VSYNC=0 "$tool" "$work/software-frames" >"$work/software.json" 2>"$work/software.log"; then
        fail "desktop_frame_time (software)"; show_log "$work/software.log"; return
    fi
    local frame floor ratio
    frame=$(json_number "$work/software.json" medianMs)
    floor=$(json_number "$work/software.json" floorMedianMs)
    ratio=$(awk -v f="$frame" -v b="$floor" 'BEGIN { printf "%.2f", f / b }')
    printf '  %-24s %s\n' "frame, \"MainGame\":" "$(awk -v v="$frame" 'BEGIN { printf "%.2f ms", v }') (median of 600)"
    printf '  %-24s %s\n' "floor:" "$(awk -v v="$floor" 'BEGIN { printf "%.2f ms", v }') (one 427x240 picture scaled to the screen)"
    printf '  %-24s %sx the floor\n' "frame ratio:" "$ratio"
    printf '  %-24s within 5x the floor (%s)\n' "goal:" "$(awk -v r="$ratio" 'BEGIN { print (r <= 5 ? "met" : "NOT met") }')"
}

# Processor time per real second of the farm at the pause screen's two frame rates, 60
# and 30, with the frame rate each run reached: the desktop game in a window (its own
# getrusage over the measured seconds, audio thread included), the browser build in
# headless chromium (every process of the browser, from /proc, and the page's main
# thread alone). The game steps at 60 Hz at both rates, so only the drawing halves.
frame_rate_cost() {
    section "Frame rate 30 against 60 (processor time per real second, the farm)"
    local source_dir rate dir line fps cpu
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    declare -A desktop_fps desktop_cpu
    if ! start_xvfb; then return; fi
    for rate in 60 30; do
        dir=$work/rate-$rate
        mkdir -p "$dir"
        printf '{"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": [], "reducedMotion": false, "frameRate": %s, "vibration": true}\n' \
            "$rate" >"$dir/settings.json"
        SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$furrow" --data-dir "$dir" --measure-seconds 6 >"$dir/out" 2>"$dir/log" &
        local game_pid=$!
        sleep 1.5
        xdotool mousemove 640 512 click 1 2>>"$dir/log" || true  # Start, on the title
        wait "$game_pid" || { fail "furrow --measure-seconds at $rate"; show_log "$dir/log"; return; }
        line=$(grep '^measured' "$dir/out") || { fail "furrow printed no measurement"; return; }
        desktop_fps[$rate]=$(sed -n 's/.* \([0-9.]*\) frames a second.*/\1/p' <<<"$line")
        desktop_cpu[$rate]=$(sed -n 's/.*, \([0-9.]*\) s a second$/\1/p' <<<"$line")
        printf '  %-24s %s frames a second, %s s of processor time a second\n' "desktop at $rate:" "${desktop_fps[$rate]}" "${desktop_cpu[$rate]}"
    done
    local desktop_ratio web_ratio=
    desktop_ratio=$(ratio_text "${desktop_cpu[30]}" "${desktop_cpu[60]}")
    printf '  %-24s %s\n' "desktop 30/60:" "$desktop_ratio"
    if [[ -f $web_dist/furrow.wasm ]] && node "$source_dir/bench/web_frame_rate.mjs" "$web_dist" "$build/furrow" >"$work/rate.json" 2>"$work/rate.log"; then
        local busy
        for rate in 60 30; do
            fps=$(json_number "$work/rate.json" "fps$rate")
            cpu=$(json_number "$work/rate.json" "cpu$rate")
            busy=$(json_number "$work/rate.json" "busy$rate")
            printf '  %-24s %.1f frames a second, %.3f s of processor time a second (main thread %.3f s)\n' \
                "web at $rate:" "$fps" "$cpu" "$busy"
        done
        web_ratio=$(ratio_text "$(json_number "$work/rate.json" cpu30)" "$(json_number "$work/rate.json" cpu60)")
        printf '  %-24s %s (main thread %s)\n' "web 30/60:" "$web_ratio" \
            "$(ratio_text "$(json_number "$work/rate.json" busy30)" "$(json_number "$work/rate.json" busy60)")"
    else
        fail "bench/web_frame_rate.mjs (make web first)"; show_log "$work/rate.log"
    fi
    printf '  %-24s at 30 at most 0.6x the processor time of 60: desktop (%s), web (%s)\n' "goal:" \
        "$(awk -v r="$desktop_ratio" 'BEGIN { print (r <= 0.6 ? "met" : "NOT met") }')" \
        "$(awk -v r="${web_ratio:-9}" 'BEGIN { print (r <= 0.6 ? "met" : "NOT met") }')"
}

# The browser build in headless chromium beside the desktop build in a window with
# SDL's accelerated renderer (OpenGL, on llvmpipe where there is no GPU): the download,
# the first frame over a phone's network, and the time the game's frame takes on the
# page's main thread against the desktop's frame, both the game's own code from the
# frame's start to its end.
browser_build() {
    section "The browser build (headless chromium, WebGL 2 on SwiftShader)"
    local source_dir desktop=$build/bench/desktop_frame_time
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    if [[ ! -f $web_dist/furrow.wasm ]]; then fail "no browser build in $web_dist (make web)"; return; fi
    local file bytes=0 brotli=0
    for file in "$web_dist"/*; do
        [[ $file == *.gz || $file == *.br ]] && continue
        bytes=$(( bytes + $(gzip -9c "$file" | wc -c) ))
        [[ -f $file.br ]] && brotli=$(( brotli + $(stat -c %s "$file.br") ))
    done
    if ! node "$source_dir/bench/web_bench.mjs" "$web_dist" >"$work/web.json" 2>"$work/web.log"; then
        fail "bench/web_bench.mjs"; show_log "$work/web.log"; return
    fi
    mkdir -p "$work/desktop-frames"
    if ! start_xvfb || ! SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_VSYNC=0 \
            "$desktop" "$work/desktop-frames" >"$work/desktop.json" 2>"$work/desktop.log"; then
        fail "desktop_frame_time"; show_log "$work/desktop.log"; return
    fi
    local first median p95 desktop_median desktop_p95 renderer
    first=$(json_number "$work/web.json" firstFrameFast4gMs)
    median=$(json_number "$work/web.json" callbackMedianMs)
    p95=$(json_number "$work/web.json" callbackP95Ms)
    desktop_median=$(json_number "$work/desktop.json" medianMs)
    desktop_p95=$(json_number "$work/desktop.json" p95Ms)
    renderer=$(sed -n 's/.*"renderer":"\([^"]*\)".*/\1/p' "$work/desktop.json")
    printf '  %-24s %s gzip -9 (%s as the brotli copies)\n' "download, all of dist:" \
        "$(awk -v b="$bytes" 'BEGIN { printf "%.0f KB", b / 1000 }')" "$(awk -v b="$brotli" 'BEGIN { printf "%.0f KB", b / 1000 }')"
    printf '  %-24s %s\n' "first frame, Fast 4G:" "$(awk -v v="$first" 'BEGIN { printf "%.0f ms", v }') (title, from navigation start, fastest of 5 loads, cache off)"
    printf '  %-24s %s ms\n' "each load:" "$(sed -n 's/.*"firstFramesFast4gMs":\[\([^]]*\)\].*/\1/p' "$work/web.json" | sed 's/,/, /g')"
    printf '  %-24s median %s, p95 %s (600 frames of "MainGame")\n' "frame callback:" \
        "$(awk -v v="$median" 'BEGIN { printf "%.2f ms", v }')" "$(awk -v v="$p95" 'BEGIN { printf "%.2f ms", v }')"
    printf '  %-24s median %s, p95 %s (SDL renderer "%s", present included)\n' "desktop frame:" \
        "$(awk -v v="$desktop_median" 'BEGIN { printf "%.2f ms", v }')" "$(awk -v v="$desktop_p95" 'BEGIN { printf "%.2f ms", v }')" "$renderer"
    printf '  %-24s dist within 500 KB gzipped (%s), first frame within 1.5 s (%s)\n' "goal:" \
        "$(awk -v b="$bytes" 'BEGIN { print (b <= 500000 ? "met" : "NOT met") }')" \
        "$(awk -v v="$first" 'BEGIN { print (v <= 1500 ? "met" : "NOT met") }')"
}

echo "Furrow benchmark report — $(date '+%Y-%m-%d %H:%M'), build $build, $(nproc) cores"
micro_benchmarks
frame_tick_cost
startup_time
save_versus_binary_formatter
software_frame
browser_build
frame_rate_cost
echo
exit "$failed"
