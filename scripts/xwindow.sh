# shellcheck shell=bash
# Finding a window on the test's X display, sourced by the scripts that try
# a build through its window. xdotool gives up with an X error when a window
# it looks at closes during the search (Wine opens and closes several while
# it starts), so each search is made again until the time is up.

# wait_for_window NAME SECONDS: prints the first window whose name matches
# the pattern NAME, once there is one; fails after SECONDS.
wait_for_window() {
  local window
  for _ in $(seq $(($2 * 2))); do
    window=$(xdotool search --name "$1" 2>/dev/null | head -n1) || true
    if [[ -n $window ]]; then
      echo "$window"
      return 0
    fi
    sleep 0.5
  done
  return 1
}

# wait_for_no_window NAME SECONDS: returns once no window's name matches.
wait_for_no_window() {
  for _ in $(seq $(($2 * 2))); do
    [[ -z $(xdotool search --name "$1" 2>/dev/null) ]] && return 0
    sleep 0.5
  done
  return 1
}
