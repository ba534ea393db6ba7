#!/usr/bin/env bash
# Screenshots of what the content shows a player, at 1024 by 768 and 640 by
# 480, into OUT/<size>/: the help page of bonuses; the opening view of the
# first level of each world as its title fades (start cell, title, hero and
# monster sizes); a pool, an oil slick and the blocks of the last world up
# close; a blast among crates and pillars. Needs BUILD/kollo2-headless and
# BUILD/data; runs under a private Xvfb when no display is set.
#
#     scripts/content-screenshots.sh [BUILD] [OUT]   (default: build, BUILD/screenshots/content-play)
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots/content-play}
runner=$build/kollo2-headless
[[ -x $runner ]] || { echo "content-screenshots: $runner not built" >&2; exit 2; }

# The first cell of a level's map whose code lies in a range, as "row col".
first_cell() {
    awk -v low="$2" -v high="$3" '{ for (c = 1; c <= NF; ++c) if ($c >= low && $c <= high) { print NR - 1, c - 1; exit } }' \
        "$build/data/cfg/map$1.txt"
}
# A free cell beside a cell ("row col"), as "row col".
beside() {
    awk -v row="$2" -v col="$3" 'NR - 1 >= row - 1 && NR - 1 <= row + 1 { for (c = col; c <= col + 2; ++c) if ($c == 0) cells[NR - 1] = cells[NR - 1] " " (c - 1) }
        END { for (r = row - 1; r <= row + 1; ++r) if (cells[r] != "") { split(cells[r], list, " "); print r, list[1]; exit } }' \
        "$build/data/cfg/map$1.txt"
}

script=$(mktemp)
trap 'rm -f "$script"' EXIT
for size in 1024x768 640x480; do
    dir=$out/$size
    mkdir -p "$dir"
    {
        echo "press help.int"
        echo "frames 3"
        echo "press next.int"
        echo "run 1.5"
        echo "shot $dir/help_bonuses.png"
        for level in 1 11 21 31; do
            echo "new-game $level"
            echo "run 1"
            echo "shot $dir/level${level}_opening_title.png"
            echo "run 1.5"
            echo "shot $dir/level${level}_opening.png"
        done
        echo "new-game 31"
        echo "run 2.5"
        echo "hero $(beside 31 $(first_cell 31 508 508))"
        echo "run 0.5"
        echo "shot $dir/level31_pool.png"
        echo "hero $(beside 31 $(first_cell 31 507 507))"
        echo "run 0.5"
        echo "shot $dir/level31_oil.png"
        # A bomb beside a pillar and crates of level 1, taken at the flash.
        echo "new-game 1"
        echo "run 2.5"
        echo "hero $(beside 1 $(first_cell 1 2 3))"
        echo "bonus god.x $(beside 1 $(first_cell 1 2 3))"
        echo "frames 2"
        echo "hold space"
        echo "frames 1"
        echo "release"
        echo "run 2.05"
        echo "shot $dir/level1_blast.png"
    } >"$script"
    if [ -n "${DISPLAY:-}" ]; then
        "$runner" --gl --size "$size" --seed 7 "$script" >/dev/null
    else
        xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$runner" --gl --size "$size" --seed 7 "$script" >/dev/null
    fi
done
echo "screenshots in $out"
