# Sourced by scripts/test and scripts/play. Line editing at the word prompts needs libedit:
# ensureLibedit installs it where apt-get can run unattended, and otherwise says what to
# install and lets the build go on without it.
ensureLibedit() {
  pkg-config --exists libedit 2>/dev/null && return 0
  local asRoot=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then asRoot="sudo -n"; else asRoot="no"; fi
  fi
  if [ "$asRoot" != no ] && command -v apt-get >/dev/null; then
    echo "Installing libedit-dev and pkg-config for line editing..." >&2
    local install=($asRoot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q libedit-dev pkg-config)
    "${install[@]}" >/dev/null 2>&1 ||
      { $asRoot env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null 2>&1 && "${install[@]}" >/dev/null; } ||
      true
  fi
  pkg-config --exists libedit 2>/dev/null && return 0
  echo "Building without line editing: to have it, run sudo apt-get install libedit-dev pkg-config" >&2
}
