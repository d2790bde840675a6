#!/usr/bin/env bash
# Refreshes one translation file from the interface texts in the sources:
# new texts are added unfinished, texts no longer in the sources are dropped,
# finished translations stay. Only the named language's file changes, so each
# translator refreshes their own file without touching anyone else's.
#
# Usage: tools/update-translation.sh <zh_CN|zh_TW|vi> [file.ts]
#   file.ts defaults to translations/tavoli_<lang>.ts; the tests name a
#   temporary file to list every text the program uses now.
# Exits 77 when lupdate is not installed (package qt6-l10n-tools).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

lang="${1:-}"
case "$lang" in
  zh_CN | zh_TW | vi) ;;
  *)
    echo "usage: $0 <zh_CN|zh_TW|vi> [file.ts]" >&2
    exit 2
    ;;
esac
ts="${2:-$root/translations/tavoli_$lang.ts}"

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      lupdate="$candidate"
      break
    fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "lupdate not found: install qt6-l10n-tools (or set LUPDATE)" >&2
  exit 77
fi

# The window and the game layer hold every interface text; the engine and the
# command line write data and protocol text, which stays English. No line
# numbers in the file, so edits elsewhere in the code leave it unchanged.
cd "$root"
exec "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
  -I "$root" -I "$root/engine" -source-language en -target-language "$lang" \
  app game -ts "$ts"
