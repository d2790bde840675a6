#!/usr/bin/env bash
# Sets everything up, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
if [ -x build/app/tavoli-chess ]; then
  exec build/app/tavoli-chess "$@"
fi
# The window arrives later; until then the engine's command-line face.
exec build/cli/tavoli-cli --help
