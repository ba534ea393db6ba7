#!/usr/bin/env bash
# Soak runs: the automated player plays on and on through kollo2-headless
# while the runner's memory is sampled every ten seconds: what it holds
# allocated (the runner's `memory` line) and its resident size (VmRSS).
#   1. headless: MINUTES minutes of game time on the recording device, as fast
#      as the machine goes, on the game clock;
#   2. OpenGL: GL_MINUTES minutes of real time through `--gl` at 1024 by 768
#      (under a private Xvfb when no display is set), on the wall clock.
# The gate is a leak: memory the runner holds allocated and never gives back
# raises the lowest of a minute's samples. The resident size is reported but
# not judged: through OpenGL the driver's working memory swings by several MB
# from one moment to the next, and the heap's free space comes and goes with
# it, so a two-minute run's resident growth is mostly chance.
# The player plays the largest level (the most filled cells) again and again:
# when a game leaves play (level complete, game over) a new game starts on it
# at once, so all of the time is play. Its first load is the high-water mark
# of level data, so memory that grows after the first minute is a leak, not a
# bigger level coming in. Writes BUILD/reports/soak.md
# and fails when the runner fails or when the memory it holds allocated grows
# by 5 MB or more after the first minute, in either run.
#
#     scripts/soak.sh [--build DIR] [--minutes N] [--gl-minutes N]
#                     (default: build, 60 game minutes, 10 real minutes)
#     scripts/soak.sh --minutes 3 --gl-minutes 2     (the short form: about 3 minutes)
set -euo pipefail

build=build
minutes=60
gl_minutes=10
part=all
out=
while (($#)); do
    case $1 in
    --build) build=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --gl-minutes) gl_minutes=$2; shift 2 ;;
    # Internal: one run only, its samples into a file (how the script runs
    # itself under xvfb-run).
    --part) part=$2; out=$3; shift 3 ;;
    *) echo "usage: scripts/soak.sh [--build DIR] [--minutes N] [--gl-minutes N]" >&2; exit 2 ;;
    esac
done
for n in "$minutes" "$gl_minutes"; do
    [[ $n =~ ^[0-9]+$ ]] && ((n >= 2)) || { echo "soak: minutes must be whole numbers of at least 2" >&2; exit 2; }
done

runner=$build/kollo2-headless
[[ -x $runner ]] || { echo "soak: $runner not built" >&2; exit 2; }
report=$build/reports/soak.md
limit_kb=$((5 * 1024))
sample_step=10
seed=4242

field() { grep -o "\"$1\":[^,}]*" <<<"$2" | head -n 1 | cut -d: -f2- | tr -d '"'; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# The level whose map has the most non-empty cells.
largest_level() {
    for n in $(seq 1 40); do
        awk -v n="$n" '{ for (c = 1; c <= NF; ++c) filled += $c != 0 } END { print filled, n }' "$build/data/cfg/map$n.txt"
    done | sort -n | tail -n 1 | cut -d' ' -f2
}

# soak CLOCK MINUTES FILE [RUNNER OPTIONS...]: the player plays until MINUTES
# minutes have passed on CLOCK ("game": the state line's frame time; "real":
# the wall clock). FILE gets one line per sample, "SECOND RSS_KB HEAP_KB", every
# sample_step seconds from second 0 once the first game is in play. Fails
# when the runner does.
soak() {
    local clock=$1 total=$(($2 * 60)) file=$3
    shift 3
    local errors=$file.err
    coproc RUNNER { exec "$runner" --seed "$seed" "$@" 2>"$errors"; }
    local pid=$RUNNER_PID to=${RUNNER[1]} from=${RUNNER[0]}
    local level line mark=0 now=0 started=$SECONDS
    level=$(largest_level)
    ask() { # a command, then the state line after it
        echo "$1" >&"$to"
        echo state >&"$to"
        read -r -t 900 -u "$from" line || { echo "soak: the runner stopped answering" >&2; return 1; }
    }
    heap_kb() {
        local reply
        echo memory >&"$to"
        read -r -t 900 -u "$from" reply || { echo "soak: the runner stopped answering" >&2; return 1; }
        field heap_kb "$reply"
    }
    clock_now() {
        if [[ $clock == game ]]; then now=$(field time "$line"); else now=$((SECONDS - started)); fi
    }
    : >"$file"
    ask "new-game $level 5" || return 1
    started=$SECONDS
    while :; do
        clock_now
        if awk -v t="$now" -v m="$mark" 'BEGIN { exit !(t >= m) }'; then
            local heap
            heap=$(heap_kb) || return 1
            echo "$mark $(rss_kb "$pid") $heap" >>"$file"
            ((mark >= total)) && break
            mark=$((mark + sample_step))
        fi
        if [[ $(field mode "$line") != play ]]; then
            ask "new-game $level 5" || return 1
            continue
        fi
        # Up to the next sample on the game clock; short turns on the wall
        # clock, so the sample lands near its mark.
        if [[ $clock == game ]]; then
            ask "bot $(awk -v t="$now" -v m="$mark" 'BEGIN { print m - t }')" || return 1
        else
            ask "bot 1" || return 1
        fi
    done
    exec {to}>&-
    local status=0
    wait "$pid" || status=$?
    if ((status != 0)); then
        echo "soak: the runner ended with status $status: $(head -n 3 "$errors")" >&2
        return 1
    fi
}

if [[ $part == headless ]]; then
    soak game "$minutes" "$out"
    exit
elif [[ $part == gl ]]; then
    soak real "$gl_minutes" "$out" --gl --size 1024x768
    exit
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
soak game "$minutes" "$work/headless" || failed=1
if [[ -n ${DISPLAY:-} ]]; then
    soak real "$gl_minutes" "$work/gl" --gl --size 1024x768 || failed=1
else
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        "$0" --build "$build" --gl-minutes "$gl_minutes" --part gl "$work/gl" || failed=1
fi

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
# minutes FILE: one line per minute, "MINUTE RSS_MEDIAN RSS_LOW RSS_HIGH
# HEAP_LOW" in KB: minute 0 is the first sample, minute m the samples after
# minute m - 1 up to m.
minutes() {
    awk '{ m = $1 == 0 ? 0 : int(($1 + 59) / 60); print m, $2, $3 }' "$1" | sort -k1,1n -k2,2n | awk '
        function flush() {
            if (n) print minute, (n % 2 ? v[(n + 1) / 2] : int((v[n / 2] + v[n / 2 + 1]) / 2)), v[1], v[n], heap
        }
        NR == 1 || $1 != minute { flush(); minute = $1; n = 0; heap = $3 }
        { v[++n] = $2; if ($3 < heap) heap = $3 }
        END { flush() }'
}
# summary NAME FILE: one table row; notes a leak at or over the limit.
summary() {
    local rows
    rows=$(minutes "$2")
    # column COLUMN MINUTE: that column of that minute's row ("end": the last).
    column() { awk -v c="$1" -v m="$2" 'm == "end" { v = $c } $1 == m { v = $c } END { print v }' <<<"$rows"; }
    local rss_start rss_one rss_end heap_one heap_end
    rss_start=$(column 2 0) rss_one=$(column 2 1) rss_end=$(column 2 end)
    heap_one=$(column 5 1) heap_end=$(column 5 end)
    if [[ -z $rss_start || -z $rss_one || -z $heap_one ]]; then
        echo "| $1 | no samples | | | | | |"
        failed=1
        return
    fi
    local leak=$((heap_end - heap_one)) verdict=ok
    ((leak >= limit_kb)) && { verdict="leaks"; failed=1; }
    echo "| $1 | $(mb "$rss_start") | $(mb "$rss_one") | $(mb "$rss_end") | $(mb "$heap_one") | $(mb "$heap_end") | $(mb "$leak") | $verdict |"
}

mkdir -p "$(dirname "$report")"
{
    echo "# Soak"
    echo
    echo "Memory of kollo2-headless (MB) while the automated player plays; a new game on the largest"
    echo "level whenever one ends; a sample every $sample_step seconds. Resident: the median of a minute's"
    echo "samples (VmRSS), reported. Held: the lowest of a minute's samples of what the runner holds"
    echo "allocated; the limit is its growth after the first minute, under 5 MB."
    echo
    echo "| run | resident at start | resident after 1 min | resident at end | held after 1 min | held at end | held growth | verdict |"
    echo "|---|---|---|---|---|---|---|---|"
    summary "headless, $minutes game minutes" "$work/headless"
    summary "OpenGL 1024x768, $gl_minutes real minutes" "$work/gl"
    echo
    echo "Every minute (minute: resident median (lowest to highest sample), held lowest, MB):"
    echo
    for run in headless gl; do
        echo "- $run: $(minutes "$work/$run" 2>/dev/null |
            awk '{ printf "%s%d: %.1f (%.1f-%.1f) %.1f", (NR > 1 ? ", " : ""), $1, $2 / 1024, $3 / 1024, $4 / 1024, $5 / 1024 }')"
    done
    ((failed == 0)) || { echo; echo "FAILED: see above and the runner's messages."; }
} >"$report"

cat "$report"
exit "$failed"
