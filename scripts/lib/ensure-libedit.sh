# Sourced by scripts/test and scripts/play. Line editing at the word prompts needs libedit:
# ensureLibedit installs it where apt-get can run unattended (scripts/install-packages), and
# otherwise says what to install and lets the build go on without it.
ensureLibedit() {
  pkg-config --exists libedit 2>/dev/null && return 0
  "$(dirname "${BASH_SOURCE[0]}")/../install-packages" libedit-dev pkg-config || true
  pkg-config --exists libedit 2>/dev/null && return 0
  echo "Building without line editing: to have it, run sudo apt-get install libedit-dev pkg-config" >&2
}
