#!/bin/sh
# Figures for the analysis searchers: the analysis panel's depth reached in
# 10 seconds and its nodes per second on the opening and three middlegames,
# against the rate `tavoli-cli bench` prints (the panel runs the same
# thinking loop on a searcher of its own, as `tavoli-cli analyse` does); then
# the whole-game analysis of an 80-ply game (bench/game80.pgn, one that
# Fairy-Stockfish won against our engine) at depth 6 through the command
# line, timed whole by farm-bench when it is installed; then, with a display
# (xvfb-run serves) or QT_QPA_PLATFORM=offscreen, the window's event loop
# while the panel analyses and during the window's own game analysis.
# Usage: tools/analysis-figures.sh [build-dir] [seconds] [depth]
set -eu
build=${1:-build}
seconds=${2:-10}
depth=${3:-6}
cli="$build/cli/tavoli-cli"
game="$(dirname "$0")/../bench/game80.pgn"
for fen in \
  "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w" \
  "2bakab2/9/2n1c1n2/p1p1p1p1p/4r4/2P3R2/P3P1P1P/2N1C1N2/9/2BAKAB2 w" \
  "r2akab2/4n4/b1n1c2c1/p1p3p1p/4p4/6P2/P1P1P3P/1CN1B1NC1/4A4/R2AK1B1R w" \
  "r3kab2/4a4/2n1b2c1/p1p1p3p/6p2/2P6/P3P1P1P/1C2B1N2/4A4/R2AK1B1R b"; do
  last=$(nice "$cli" analyse "$fen" --depth 254 --seconds "$seconds" | grep '^depth' | tail -1)
  echo "$fen: $(echo "$last" | awk '{print "depth", $2, "nodes", $7, "nps", $9}')"
done
echo "bench: $(nice "$cli" bench | tail -1)"

echo "whole game, $(nice "$cli" pgn "$game" | grep -cE '^[a-i][0-9][a-i][0-9]$') plies at depth $depth:"
nice "$cli" analyse "$game" --depth "$depth" | awk '{ if (NF > 8) marks = marks " " $1 $9 } END { print "  marks" marks }'
if command -v farm-bench >/dev/null 2>&1; then
  nice farm-bench -n 3 --warmup 0 --timeout 900 -- "$cli" analyse "$game" --depth "$depth"
fi

gui="$build/bench/tavoli_bench_gui"
if [ -x "$gui" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; }; then
  nice "$gui" panel "$seconds"
  nice "$gui" game-analysis "$game" "$depth"
fi
