#!/bin/sh
# A stand-in UCI Xiangqi engine for tests: it answers from a table instead of
# thinking, and can misbehave on purpose.
#
#   fake_uci_engine.sh [deaf] MODE [PLIES:MOVE ...]
#
# MODE  play     answers `go` with the table's move for the number of moves
#                in the last `position` (none listed: "(none)"), after two
#                info lines of one depth (a changed mind), that move the line
#       illegal  answers a move no side can ever play (e0e5)
#       garbage  answers text that is no move at all
#       slow     answers `go` only when told `stop` (as play does)
#       hang     never answers `go`, not even after `stop`
#       crash    dies of a segmentation fault on `go`
#       nouciok  never ends its `uci` answer with uciok
# deaf  it ignores `quit` and SIGTERM; only a kill ends it.
set -f
deaf=0
if [ "$1" = deaf ]; then
  deaf=1
  trap '' TERM
  shift
fi
mode=$1
shift
table="$*"
plies=0

answer() {
  for entry in $table; do
    case "$entry" in
      "$plies":*) echo "${entry#*:}"; return ;;
    esac
  done
  echo "(none)"
}

while IFS= read -r line; do
  case "$line" in
    uci)
      echo "id name Fake $mode"
      echo "id author Tavoli tests"
      echo "option name UCI_Variant type combo default xiangqi var xiangqi"
      echo "option name Skill type spin default 5 min 0 max 10"
      [ "$mode" = nouciok ] || echo "uciok"
      ;;
    isready) echo "readyok" ;;
    setoption*) echo "info string got $line" ;;
    position*)
      plies=0
      counting=0
      for word in $line; do
        [ "$counting" = 1 ] && plies=$((plies + 1))
        [ "$word" = moves ] && counting=1
      done
      ;;
    go*)
      case "$mode" in
        hang | slow) ;;
        crash) kill -SEGV $$ ;;
        illegal) echo "bestmove e0e5" ;;
        garbage) echo "bestmove !?" ;;
        *)
          move=$(answer)
          echo "info depth 3 seldepth 5 score cp 15 nodes 60 pv $move"
          echo "info depth 3 seldepth 5 score cp 21 nodes 100 pv $move"
          echo "bestmove $move"
          ;;
      esac
      ;;
    stop)
      if [ "$mode" = slow ]; then
        echo "bestmove $(answer)"
      fi
      ;;
    quit) [ "$deaf" = 1 ] || exit 0 ;;
  esac
done
