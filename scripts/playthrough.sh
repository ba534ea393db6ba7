#!/usr/bin/env bash
# The automated player plays every level with three fixed seeds, two games at
# a time, through kollo2-headless, then one whole game from level 1 with five
# lives. Writes BUILD/reports/playthrough.md and fails when a level is
# finished in fewer than two of its three seeds.
#
#     scripts/playthrough.sh [BUILD] [FIRST LAST]     (default: build, levels 1 to 40)
set -euo pipefail

build=${1:-build}
first=${2:-1}
last=${3:-40}
runner=$build/kollo2-headless
report=$build/reports/playthrough.md
seeds=(101 202 303)
lives=5
# A level's clock is 180 s and the level-complete screen follows 4 s after the
# last container; a little more shows a level that ran out of time.
level_seconds=190

[[ -x $runner ]] || { echo "playthrough: $runner not built" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# field NAME LINE: the first value of that name in a state line.
field() { grep -o "\"$1\":[^,}]*" <<<"$2" | head -n 1 | cut -d: -f2- | tr -d '"'; }

# play LEVEL SEED LIVES SECONDS: a new game at the level, the player at the
# keys; the state before and after go to $work/LEVEL-SEED.
play() {
    printf 'new-game %s %s\nstate\nbot %s\nstate\n' "$1" "$3" "$4" |
        "$runner" --seed "$2" >"$work/$1-$2" 2>"$work/$1-$2.err" || echo "runner failed: level $1 seed $2" >>"$work/$1-$2.err"
}
export -f play
export runner work

for level in $(seq "$first" "$last"); do
    for seed in "${seeds[@]}"; do echo "$level $seed"; done
done | xargs -P 2 -n 2 bash -c 'play "$0" "$1" '"$lives $level_seconds"

mkdir -p "$(dirname "$report")"
failed=()
{
    echo "# Playthrough"
    echo
    echo "The automated player on every level, a new game each (five lives), seeds ${seeds[*]}."
    echo "Time is game time from the start of the level to the screen that ended play."
    echo
    echo "| level | seed | completed | time (s) | lives lost | score | containers left |"
    echo "|---|---|---|---|---|---|---|"
    for level in $(seq "$first" "$last"); do
        done_count=0
        for seed in "${seeds[@]}"; do
            start=$(sed -n 1p "$work/$level-$seed")
            end=$(sed -n 2p "$work/$level-$seed")
            screen=$(field screen "$end")
            completed=no
            if [[ $screen == LevelComplete || $screen == YouWin ]]; then
                completed=yes
                done_count=$((done_count + 1))
            fi
            [[ -s $work/$level-$seed.err ]] && completed="no (runner: $(head -n 1 "$work/$level-$seed.err"))"
            used=$(awk -v a="$(field time "$start")" -v b="$(field time "$end")" 'BEGIN { printf "%.1f", b - a }')
            echo "| $level | $seed | $completed | $used | $((lives - $(field lives "$end"))) | $(field score "$end") | $(field fuel_left "$end") |"
        done
        ((done_count >= 2)) || failed+=("$level")
    done
} >"$report"

# One game from the first level with five lives, as a player has it: the
# player plays each level to its end, the level-complete screen's continue
# button starts the next. A game over (or the win) leaves no button to press:
# the run stops there, after the last state line.
{
    echo "new-game $first $lives"
    for level in $(seq "$first" "$last"); do
        echo "bot $((level_seconds * lives * 2))"
        echo "state"
        echo "press continue.int"
        echo "frames 3"
    done
} >"$work/game.script"
"$runner" --seed "${seeds[0]}" "$work/game.script" >"$work/game" 2>/dev/null || true
end=$(tail -n 1 "$work/game")
reached=$(field level "$end")
left=$(field lives "$end")
screen=$(field screen "$end")
{
    echo
    echo "## One game from level $first with $lives lives"
    echo
    if [[ $screen == YouWin ]]; then
        echo "Won: every level completed, $left lives left, score $(field score "$end")."
    else
        echo "Ended on level $reached ($((reached - first)) levels completed), screen \"$screen\", $left lives left, score $(field score "$end")."
    fi
    echo
    if ((${#failed[@]})); then
        echo "Levels completed in fewer than two of three seeds: ${failed[*]}."
    else
        echo "Every level completed in at least two of three seeds."
    fi
} >>"$report"

cat "$report"
((${#failed[@]} == 0))
