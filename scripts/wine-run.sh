#!/usr/bin/env bash
# Runs one Windows program under Wine, as the tests' emulator and for the
# Windows scripts, and repeats it once when it failed by Wine's own fault:
#   - it ended with a failure after one of Wine's messages about its server
#     (`wine client error:...`, `wineserver...`) and before reporting any
#     failure of its own, or
#   - it ended with a failure without printing anything at all, on either
#     stream: it never reached its own code (every test prints first), and
#     Wine, quiet with WINEDEBUG=-all, said nothing either, or
#   - it printed its result (a line matching CIV_WINE_RESULT, by default
#     GoogleTest's summary) and had not ended CIV_WINE_EXIT_GRACE seconds
#     later; only a passing result is repeated, a failing one stays failed.
# Every repeat is said on standard error with its reason, and appended to
# $CIV_WINE_REPEAT_LOG when that is set, so a passing repeat shows in the
# run's log too. Anything else, a real failure included, is returned as it
# came, once.
# Needs WINEPREFIX (scripts/windows-env.sh's civ_wine_prefix makes one), so
# that nothing runs in the home's own prefix.
# Usage: scripts/wine-run.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

if [[ -z ${WINEPREFIX:-} ]]; then
  echo "wine-run: WINEPREFIX is not set; run through scripts/test-windows.sh" >&2
  exit 2
fi
result_pattern=${CIV_WINE_RESULT:-'^\[  (PASSED|FAILED)  \] [0-9]+ tests?[.,]'}
own_failure_pattern=${CIV_WINE_FAILED:-'^\[  FAILED  \]'}
wine_fault_pattern='^wine client error:|wineserver|^wine: .*server'
grace=${CIV_WINE_EXIT_GRACE:-15}

pid=
tails=()
work=$(mktemp -d "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'kill -KILL "${pid:-}" "${tails[@]}" 2>/dev/null; rm -rf "$work"' EXIT
# ctest ends a test that runs over its time with SIGTERM or SIGKILL: take
# the program with it.
trap 'exit 143' TERM INT

what="$(basename "$1")${2:+ ${*:2}}"

say() {
  echo "wine-run: $what: $*" >&2
  if [[ -n ${CIV_WINE_REPEAT_LOG:-} ]]; then
    echo "wine-run: $what: $*" >>"$CIV_WINE_REPEAT_LOG"
  fi
}

# One run; sets status and, when it was Wine's fault, fault.
attempt() {
  local out=$work/out err=$work/err printed=
  : >"$out"
  : >"$err"
  fault=
  # Into files, passed on as they grow: a process Wine leaves behind then
  # holds no pipe of the caller's open.
  wine "$@" >"$out" 2>"$err" </dev/null &
  pid=$!
  tails=()
  tail -n +1 -s 0.1 -f --pid="$pid" "$out" &
  tails+=($!)
  tail -n +1 -s 0.1 -f --pid="$pid" "$err" >&2 &
  tails+=($!)
  while kill -0 "$pid" 2>/dev/null; do
    if [[ -z $printed ]] && grep -Eq "$result_pattern" "$out"; then
      printed=$SECONDS
    fi
    if [[ -n $printed ]] && ((SECONDS - printed >= grace)); then
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      wait "${tails[@]}" 2>/dev/null
      status=124
      local line
      line=$(grep -Em1 "$result_pattern" "$out")
      if grep -Eq "$own_failure_pattern" "$out"; then
        say "printed its result ('$line') and had not ended ${grace} s later; ended it (its own failure, not repeated)"
      else
        fault="it printed its result ('$line') and had not ended ${grace} s later"
      fi
      return
    fi
    sleep 0.1
  done
  wait "$pid"
  status=$?
  pid=
  wait "${tails[@]}" 2>/dev/null
  if ((status != 0)) && ! grep -Eq "$own_failure_pattern" "$out"; then
    local line
    line=$(cat "$out" "$err" | grep -Em1 "$wine_fault_pattern")
    if [[ -n $line ]]; then
      fault="it ended with status $status after Wine's '$line'"
    elif [[ ! -s $out && ! -s $err ]]; then
      fault="it ended with status $status before printing anything"
    fi
  fi
}

attempt "$@"
if [[ -z $fault ]] && ((status != 0)); then
  echo "wine-run: $what: ended with status $status" >&2
elif [[ -n $fault ]]; then
  say "REPEATED once, Wine's fault: $fault"
  attempt "$@"
  if [[ -n $fault ]]; then
    say "the repeat failed by Wine's fault again: $fault"
    ((status == 0)) && status=1
  elif ((status == 0)); then
    say "the repeat passed"
  else
    say "the repeat failed with status $status"
  fi
fi
exit "$status"
