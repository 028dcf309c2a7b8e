#!/usr/bin/env bash
# scripts/wine-run.sh against a stand-in for wine that fails as Wine does
# under load (or as a test does by itself): what is repeated, what is not,
# and that every repeat is logged with its reason.
set -euo pipefail
runner=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The stand-in runs the "program" it is given, a shell snippet, with the
# number of the attempt in $n.
cat >"$work/bin/wine" <<'STANDIN'
#!/usr/bin/env bash
count=$WINEPREFIX/count
n=$(($(cat "$count" 2>/dev/null || echo 0) + 1))
echo "$n" >"$count"
eval "$1"
STANDIN
chmod +x "$work/bin/wine"

failures=0
# case NAME SNIPPET EXPECTED-STATUS EXPECTED-ATTEMPTS EXPECTED-LOG-PATTERN
# (the log's lines joined; empty: nothing logged)
case_() {
  local name=$1 snippet=$2 want_status=$3 want_attempts=$4 want_log=$5 status=0
  export WINEPREFIX=$work/$name CIV_WINE_REPEAT_LOG=$work/$name.log CIV_WINE_EXIT_GRACE=1
  mkdir -p "$WINEPREFIX"
  : >"$CIV_WINE_REPEAT_LOG"
  PATH=$work/bin:$PATH "$runner" "$snippet" >"$work/$name.out" 2>"$work/$name.err" || status=$?
  local attempts log
  attempts=$(cat "$WINEPREFIX/count")
  log=$(paste -sd' ' "$CIV_WINE_REPEAT_LOG")
  if [[ $status != "$want_status" || $attempts != "$want_attempts" ]] ||
    { [[ -z $want_log ]] && [[ -n $log ]]; } || ! [[ $log =~ $want_log ]]; then
    echo "FAILED $name: status $status (want $want_status), attempts $attempts (want $want_attempts)"
    sed 's/^/  log: /' "$CIV_WINE_REPEAT_LOG"
    sed 's/^/  err: /' "$work/$name.err"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

passed='echo "[  PASSED  ] 1 test."'
failed='echo "[  FAILED  ] 1 test, listed below:"'
client_error='echo "wine client error:0: recvmsg: Connection reset by peer" >&2; exit 1'

case_ passes "$passed" 0 1 ''
case_ real-failure "$failed; exit 1" 1 1 ''
case_ crash-without-wine-message "echo 'Running main()'; exit 3" 3 1 ''
case_ silent-failure-then-pass "if ((n == 1)); then exit 1; fi; $passed" 0 2 \
  "REPEATED once, Wine's fault: it ended with status 1 before printing anything.*the repeat passed"
case_ client-error-then-pass "if ((n == 1)); then $client_error; fi; $passed" 0 2 \
  "REPEATED once, Wine's fault: it ended with status 1 after Wine's 'wine client error:0: recvmsg.*the repeat passed"
case_ wineserver-message-then-real-failure \
  "if ((n == 1)); then echo 'wine: could not connect to wineserver' >&2; exit 1; fi; $failed; exit 1" 1 2 \
  "REPEATED once.*wineserver.*the repeat failed with status 1"
case_ client-error-twice "$client_error" 1 2 "the repeat failed by Wine's fault again"
# A failure of its own comes first: Wine's message after it changes nothing.
case_ own-failure-and-client-error "$failed; $client_error" 1 1 ''
case_ hangs-after-passing "if ((n == 1)); then $passed; exec sleep 30; fi; $passed" 0 2 \
  "REPEATED once, Wine's fault: it printed its result \('\[  PASSED  \] 1 test.'\) and had not ended 1 s later.*the repeat passed"
case_ hangs-after-failing "$failed; exec sleep 30" 124 1 "ended it \(its own failure, not repeated\)"

# Standard output stays apart from standard error: ctest lists the cases
# from the first alone.
export WINEPREFIX=$work/streams
mkdir -p "$WINEPREFIX"
unset CIV_WINE_REPEAT_LOG
out=$(PATH=$work/bin:$PATH "$runner" 'echo listed; echo noise >&2' 2>/dev/null)
if [[ $out != listed ]]; then
  echo "FAILED streams: standard output was '$out'"
  failures=$((failures + 1))
fi
if WINEPREFIX= "$runner" true 2>/dev/null; then
  echo "FAILED: ran without a WINEPREFIX"
  failures=$((failures + 1))
fi
exit $((failures > 0))
