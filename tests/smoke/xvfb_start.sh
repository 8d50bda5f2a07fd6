#!/usr/bin/env bash
# The runs under Xvfb stop at once, saying why, when the server does not come
# up: here an Xvfb that complains and ends, as one does with no free display.
# Usage: xvfb_start.sh SOURCE_DIR
set -euo pipefail
source="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
mkdir "$root/bin"
printf '#!/bin/sh\necho "Fatal server error: no screens found" >&2\nexit 1\n' >"$root/bin/Xvfb"
chmod +x "$root/bin/Xvfb"
set +e
out=$(PATH="$root/bin:$PATH" bash -c '. "$1/tests/smoke/xvfb.sh"; trap stop_xvfb EXIT; start_xvfb "$1"; echo "went on"' _ "$source" 2>&1)
status=$?
set -e
[ "$status" -ne 0 ] || { echo "FAIL: start_xvfb went on without a server: $out"; exit 1; }
case "$out" in
  *"went on"*) echo "FAIL: start_xvfb returned without a server"; exit 1 ;;
  *"Xvfb did not start"*"no screens found"*) echo ok ;;
  *) echo "FAIL: no message naming the server and its complaint: $out"; exit 1 ;;
esac
