#!/bin/sh
# Runs the include checker on a small source tree: it must pass the clean tree
# and fail each bad one, which is the clean tree plus the files of bad/<case>/,
# printing exactly bad/<case>.expected.
# Usage: test_checker.sh <check-includes>
set -eu
checker="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

if ! output="$("$checker" "$here/clean")" || [ -n "$output" ]; then
  echo "clean tree: expected a pass without output, got:"
  echo "$output"
  status=1
fi

for case in "$here"/bad/*/; do
  name="$(basename "$case")"
  tree="$work/$name"
  cp -R "$here/clean" "$tree"
  cp -R "$case." "$tree"
  if output="$("$checker" "$tree")"; then
    echo "$name: the checker passed it"
    status=1
  fi
  if [ "$output" != "$(cat "$here/bad/$name.expected")" ]; then
    echo "$name: expected"
    cat "$here/bad/$name.expected"
    echo "got"
    echo "$output"
    status=1
  fi
done
exit $status
