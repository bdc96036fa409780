#!/usr/bin/env bash
# The load player briefly: both phases of a short run, a value out of range
# refused before anything starts, and a bound too short for the rounds asked.
set -uo pipefail
program=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

out=$("$program" --clients 2 --rounds 1 2>&1); code=$?
echo "$out"
[[ $code -eq 0 ]] || fail "--clients 2 --rounds 1 exited $code"
grep -q '^baseline: 1 client, 1 rounds played' <<<"$out" || fail "no baseline phase"
grep -q '^load: 2 clients, 2 rounds played' <<<"$out" || fail "no load phase"
grep -q '^ratio p95' <<<"$out" || fail "no p95 ratio"
grep -q '^ratio rounds/s per client' <<<"$out" || fail "no rate ratio"
folder=$(sed -n 's/.*; run folder \(.*\)$/\1/p' <<<"$out" | head -1)
tail -n 1 <<<"$out" | grep -q '^clean-up: every child stopped and reaped (3 clients and the server); run folder .* removed$' ||
  fail "the last line is not the clean-up"
[[ -n "$folder" && ! -e "$folder" ]] || fail "the run folder '$folder' is still there"

out=$("$program" --clients 65 2>&1); code=$?
echo "$out"
[[ $code -eq 1 ]] || fail "--clients 65 exited $code"
grep -q -- '--clients: Value 65 not in range' <<<"$out" || fail "no range line for --clients 65"
grep -q 'server:\|run folder' <<<"$out" && fail "--clients 65 started something"

out=$("$program" --seconds 10 --rounds 50 2>&1); code=$?
echo "$out"
[[ $code -eq 1 ]] || fail "--seconds 10 --rounds 50 exited $code"
grep -q '^FAILED: the bound of 10 s stopped the run' <<<"$out" || fail "the bound is not named"
tail -n 1 <<<"$out" | grep -q '^clean-up: every child stopped and reaped' || fail "the last line is not the clean-up"
folder=$(sed -n 's/.*; run folder \(.*\)$/\1/p' <<<"$out" | head -1)
[[ -n "$folder" && ! -e "$folder" ]] || fail "the run folder '$folder' is still there"

exit $failed
