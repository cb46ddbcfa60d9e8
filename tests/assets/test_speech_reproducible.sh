#!/bin/sh
# The speech tool remakes the committed spoken phrases byte for byte, with the
# list of what each says: the files in assets/Geluid/spraak are its output and
# nothing else.
#   test_speech_reproducible.sh <source folder>
set -eu
source="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$source/tools/assets/speech/make-speech" "$work" || fail "make-speech failed"
diff -r "$source/assets/Geluid/spraak" "$work/spraak" || fail "assets/Geluid/spraak is not what make-speech makes"
count=$(ls "$work/spraak"/*.wav | wc -l)
[ "$count" -ge 10 ] || fail "only $count phrases made"
echo "PASS: make-speech remade the $count phrases and their list exactly"
