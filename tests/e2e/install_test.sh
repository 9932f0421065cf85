#!/usr/bin/env bash
# Installs the build into a scratch folder, moves that, and plays the game there from its own assets.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
cd /

"$scratch/moved/bin/vantoly" --version
test -f "$scratch/moved/share/applications/vantoly.desktop"
test -f "$scratch/moved/share/icons/hicolor/scalable/apps/vantoly.svg"
test -z "$(find "$scratch/moved" -type l)"

# Beside the game, playtest finds the same assets, and it needs no window.
cp "$build/bin/playtest" "$scratch/moved/bin/"
printf 'start\nstate\n' | "$scratch/moved/bin/playtest" --data-dir "$scratch/save" - | grep '"errors":0' >/dev/null
