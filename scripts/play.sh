#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the game.
# Without a display the game runs headless and says so. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
JOBS=${JOBS:-$(nproc)}
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" --target popcorn
exec build/release/apps/popcorn/popcorn "$@"
