#!/usr/bin/env bash
# orvex-host under a virtual X display, driven by key events as a person would: the income
# statement, a period typed, the preview, its close, the window's close, then the host's quit.
# Exits 77 (skipped) with the reason where no X server can be started.
#   host_xvfb_test.sh ORVEX_HOST ORVEX_REPORT
set -uo pipefail
host=$1
report=$2

skip() {
  echo "SKIPPED: $*"
  exit 77
}
fail() {
  echo "FAILED: $*" >&2
  [ -f "$work/host.log" ] && sed 's/^/host: /' "$work/host.log" >&2
  exit 1
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/bootstrap installs it)"
command -v xdotool >/dev/null || skip "xdotool is not installed (scripts/bootstrap installs it)"

work=$(mktemp -d)
xvfb_pid=""
host_pid=""
cleanup() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || skip "no X server could be started: $(head -c 300 "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# The windows remember their last parameters per user: start from none.
export XDG_CONFIG_HOME="$work/config"

"$report" demo-db "$work/db" >/dev/null 2>&1 || fail "the demo database could not be created"

# Waits for a visible window whose title matches, focuses it and prints its id.
window() {
  local id
  id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [ -n "$id" ] || fail "no window '$1' appeared"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.3
  echo "$id"
}
# Waits until no visible window matches the title.
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$1' did not close"
}

QT_QPA_PLATFORM=xcb "$host" --db "$work/db" >"$work/host.log" 2>&1 &
host_pid=$!

window "^Orvex — host" >/dev/null
xdotool key ctrl+d
window "^Demonstrativo do Resultado do Exercício$" >/dev/null
xdotool type --delay 30 "01012025"
xdotool key Tab
xdotool type --delay 30 "31122025"
xdotool key Tab
xdotool type --delay 30 "1"
xdotool key alt+v
window "^Visualização$" >/dev/null
sleep 1
xdotool key Escape
gone "^Visualização$"
window "^Demonstrativo do Resultado do Exercício$" >/dev/null
xdotool key alt+s
gone "^Demonstrativo do Resultado do Exercício$"
window "^Orvex — host" >/dev/null
xdotool key ctrl+q

for _ in $(seq 200); do
  kill -0 "$host_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$host_pid" 2>/dev/null && fail "orvex-host did not quit"
wait "$host_pid"
status=$?
host_pid=""
[ "$status" -eq 0 ] || fail "orvex-host ended with status $status"
echo "orvex-host: statement previewed and closed, host quit cleanly"
