#!/usr/bin/env bash
# The difficulty curve from two runs of scripts/playthrough.sh: per level the
# mean time the automated player took over its seeds (a level not finished
# counts with the time it ran), the lives lost over all seeds and the seeds
# that finished, before and after a change. Writes OUT/difficulty.md (the
# table) and OUT/difficulty.svg (the plot).
#
#     scripts/difficulty-curve.sh BEFORE.md AFTER.md [OUT]     (default OUT: build/reports)
set -euo pipefail

before=$1
after=$2
out=${3:-build/reports}
mkdir -p "$out"

# level mean-time lives-lost finished seeds, one line per level, from a playthrough report.
summarise() {
    awk -F'|' '$2 ~ /^ *[0-9]+ *$/ && NF >= 8 {
        level = $2 + 0; seeds[level]++; time[level] += $5; lost[level] += $6
        if ($4 ~ /yes/) done[level]++
        if (level > last) last = level
    }
    END { for (l = 1; l <= last; ++l) if (seeds[l]) printf "%d %.1f %d %d %d\n", l, time[l] / seeds[l], lost[l], done[l], seeds[l] }' "$1"
}

join <(summarise "$before" | sort -k1,1) <(summarise "$after" | sort -k1,1) | sort -n >"$out/difficulty.tsv"

{
    echo "# Difficulty curve"
    echo
    echo "Mean time to the end of play over the seeds (s), lives lost over all seeds, seeds finished."
    echo
    echo "| level | time before | time after | lives lost before | lives lost after | finished before | finished after |"
    echo "|---|---|---|---|---|---|---|"
    awk '{ printf "| %d | %s | %s | %d | %d | %d/%d | %d/%d |\n", $1, $2, $6, $3, $7, $4, $5, $8, $9 }' "$out/difficulty.tsv"
} >"$out/difficulty.md"

# The plot: time on the left scale (0..200 s), lives lost as bars on the right (0..15);
# lives lost may be negative where the player won more lives than it lost.
awk -v width=960 -v height=420 '
function x(level) { return 60 + (level - 1) * (width - 120) / (levels - 1) }
function yt(t) { return height - 50 - t * (height - 100) / 200 }
function yl(l) { return height - 50 - (l > 0 ? l : 0) * (height - 100) / 15 } # a life won draws no bar
{ level[NR] = $1; tb[NR] = $2; lb[NR] = $3; ta[NR] = $6; la[NR] = $7; levels = NR }
END {
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" font-size=\"12\">\n", width, height
    printf "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n"
    printf "<text x=\"60\" y=\"24\" font-size=\"15\">Automated player per level: mean time (lines, s) and lives lost over the seeds (bars)</text>\n"
    for (t = 0; t <= 200; t += 50) {
        printf "<line x1=\"60\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>", width - 60, yt(t), yt(t)
        printf "<text x=\"52\" y=\"%.1f\" text-anchor=\"end\">%d</text>\n", yt(t) + 4, t
    }
    for (l = 0; l <= 15; l += 5)
        printf "<text x=\"%d\" y=\"%.1f\">%d</text>\n", width - 52, yl(l) + 4, l
    for (i = 1; i <= levels; ++i) {
        printf "<rect x=\"%.1f\" y=\"%.1f\" width=\"5\" height=\"%.1f\" fill=\"#f4a6a6\"/>", x(i) - 6, yl(lb[i]), yl(0) - yl(lb[i])
        printf "<rect x=\"%.1f\" y=\"%.1f\" width=\"5\" height=\"%.1f\" fill=\"#c0392b\"/>", x(i) + 1, yl(la[i]), yl(0) - yl(la[i])
        if (level[i] % 5 == 0 || level[i] == 1)
            printf "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%d</text>", x(i), height - 32, level[i]
        printf "\n"
    }
    for (pass = 0; pass < 2; ++pass) {
        printf "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"%s\" points=\"", pass ? "#1f5fbf" : "#9ab"
        for (i = 1; i <= levels; ++i) printf "%.1f,%.1f ", x(i), yt(pass ? ta[i] : tb[i])
        printf "\"/>\n"
    }
    printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">level</text>\n", width / 2, height - 12
    printf "<text x=\"70\" y=\"46\" fill=\"#9ab\">before: time</text><text x=\"170\" y=\"46\" fill=\"#1f5fbf\">after: time</text>"
    printf "<text x=\"270\" y=\"46\" fill=\"#f4a6a6\">before: lives lost</text><text x=\"400\" y=\"46\" fill=\"#c0392b\">after: lives lost</text>\n"
    printf "</svg>\n"
}' "$out/difficulty.tsv" >"$out/difficulty.svg"
rm -f "$out/difficulty.tsv"
cat "$out/difficulty.md"
echo "plot: $out/difficulty.svg"
