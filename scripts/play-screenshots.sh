#!/usr/bin/env bash
# Screenshots of the game in play for people to look at, drawn through OpenGL
# by the headless runner at 1024 by 768 into build/screenshots/play/: the
# first level of each world at its start, a monster and a flyer of level 21
# with their shadows, a blast breaking crates, five running bonuses, the level-complete
# and the time-over titles. Needs a built build/ (kollo2-headless and the game
# data); runs under a private Xvfb when no display is set.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runner=$build/kollo2-headless
out=$build/screenshots/play
mkdir -p "$out"

run() {
    if [ -n "${DISPLAY:-}" ]; then
        "$runner" --gl --size 1024x768 --seed 7 "$@"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$runner" --gl --size 1024x768 --seed 7 "$@"
    fi
}

# The cells of a level's map whose codes lie in a range (301: fuel
# containers; 101-199 monsters; 201-299 flyers), row and column a line.
cells() {
    awk -v low="$2" -v high="$3" '{ for (c = 1; c <= NF; ++c) if ($c >= low && $c <= high) print NR - 1, c - 1 }' \
        "$build/data/cfg/map$1.txt"
}

script=$(mktemp)
trap 'rm -f "$script"' EXIT

{
    for level in 1 11 21 31; do
        echo "new-game $level"
        echo "run 2.5" # the level's title has faded
        echo "shot $out/world_level${level}_start.png"
    done
    # The hero put beside the first monster, then the first flyer, of level 21.
    echo "new-game 21"
    echo "run 2.5"
    echo "hero $(cells 21 101 199 | head -n 1)"
    echo "run 0.5"
    echo "shot $out/level21_monster.png"
    echo "hero $(cells 21 201 299 | head -n 1)"
    echo "run 1"
    echo "shot $out/level21_flyer.png"

    # Level 1: a bomb between the crates of row 25; the god bonus keeps the
    # hero standing in its own blast.
    echo "new-game 1"
    echo "run 2.5"
    echo "hero 25 20"
    echo "bonus god.x 25 20"
    echo "frames 2"
    echo "hold space"
    echo "frames 1"
    echo "release"
    echo "run 2.05"
    echo "shot $out/blast_breaking_crates.png"

    # Five timed bonuses taken one after another on the hero's cell.
    echo "new-game 1"
    echo "run 2.5"
    echo "hero 25 20"
    for bonus in armour1.x superspeed.x god.x glue.x bomba+1.x; do
        echo "bonus $bonus 25 20"
        echo "frames 2"
    done
    echo "shot $out/five_active_bonuses.png"

    # Level 1 with every fuel container taken: the level-complete title grows.
    echo "new-game 1"
    echo "run 2.5"
    cells 1 301 301 | while read -r row col; do
        echo "hero $row $col"
        echo "frames 2"
    done
    echo "run 1.5"
    echo "shot $out/level_complete.png"

    # The level clock runs out.
    echo "new-game 1"
    echo "run 2.5"
    echo "clock 1"
    echo "run 2"
    echo "shot $out/time_over.png"
} >"$script"

run "$script"
echo "screenshots in $out"
