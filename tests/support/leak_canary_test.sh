#!/usr/bin/env bash
# The sanitizer run reports a leak made inside a Qt timer's callback: the
# leak suppressions spare only named caches, not whole libraries.
set -uo pipefail
canary=$1
suppressions=$2
output=$(ASAN_OPTIONS="detect_leaks=1" LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
         QT_QPA_PLATFORM=offscreen "$canary" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  echo "FAIL the planted leak went unreported"
  exit 1
fi
if ! grep -q "LeakSanitizer: detected memory leaks" <<<"$output" || ! grep -q "400 byte" <<<"$output"; then
  echo "FAIL no report of the 400 bytes lost:"
  echo "$output" | head -20
  exit 1
fi
echo "the planted leak of 400 bytes is reported"
