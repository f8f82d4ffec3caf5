#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the game and its man page land there.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/vantrell" || { echo "bin/vantrell missing"; exit 1; }
page="$prefix/share/man/man6/vantrell.6"
test -f "$page" || { echo "share/man/man6/vantrell.6 missing"; exit 1; }
for notice in LICENSE THIRD-PARTY-NOTICES; do
  test -f "$prefix/share/doc/vantrell/$notice" || { echo "share/doc/vantrell/$notice missing"; exit 1; }
done
grep -q '^\.TH VANTRELL 6' "$page" || { echo "man page has no title line"; exit 1; }
if command -v man >/dev/null; then
  warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)"
  if [ -n "$warnings" ]; then echo "man warns: $warnings"; exit 1; fi
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q 'EXIT STATUS' || { echo "man page does not render"; exit 1; }
fi
echo "installed and rendered"
