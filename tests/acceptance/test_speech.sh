#!/bin/sh
# The spoken guide reaches the sound card: with SDL's disk driver writing the
# mixed output to a file and the music switched off, there is sound within
# two seconds of pressing "Starten" and within two seconds of the answer
# frame opening, and silence in the moment before each.
set -eu
. "$LIB"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$KWIBO_DIR/mixed.raw"
open_exercise_screen "Noor"

# 44100 stereo frames of 16 bits a second.
BYTES_PER_SECOND=176400
audio_bytes() { stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0; }
# peak <from byte> <bytes>: the loudest sample in that stretch of the output.
peak() {
  od -An -v -t d2 -j "$1" -N "$2" "$SDL_DISKAUDIOFILE" |
    awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > p) p = v } } END { print p + 0 }'
}
# wait_for_audio <byte>: waits until the output file reaches that size.
wait_for_audio() {
  waited=0
  while [ "$(audio_bytes)" -lt "$1" ]; do
    [ "$waited" -lt 100 ] || fail "the audio output stopped growing"
    sleep 0.1; waited=$((waited + 1))
  done
}
QUIET=300

[ "$(audio_bytes)" -gt 0 ] || fail "SDL's disk driver wrote nothing"
# The music button of exercise 1 (1080, 7560; 630 x 630) switches the music off;
# then the greeting ("Klik op Starten ...") is let to end.
click_twips 1395 7875
sleep 5
start=$(audio_bytes)
quiet=$(peak $((start - BYTES_PER_SECOND / 2)) $((BYTES_PER_SECOND / 2)))
echo "before Starten: peak $quiet"
[ "$quiet" -lt "$QUIET" ] || fail "not silent before Starten (peak $quiet): is the music still on?"

click_twips 2467 1207
start=$(audio_bytes)
wait_for_audio $((start + 2 * BYTES_PER_SECOND))
spoken=$(peak "$start" $((2 * BYTES_PER_SECOND)))
echo "within 2 s of Starten: peak $spoken"
[ "$spoken" -gt 3000 ] || fail "no speech within two seconds of Starten (peak $spoken)"

wait_for_frame shown 20 || fail "the answer frame did not open"
opened=$(audio_bytes)
# "Kijk goed!" lasts a second of the six; the frame is seen a moment after it opened.
quiet=$(peak $((opened - 3 * BYTES_PER_SECOND)) $((BYTES_PER_SECOND * 3 / 2)))
echo "before the answer frame: peak $quiet"
[ "$quiet" -lt "$QUIET" ] || fail "not silent before the answer frame opened (peak $quiet)"
wait_for_audio $((opened + 2 * BYTES_PER_SECOND))
spoken=$(peak "$opened" $((2 * BYTES_PER_SECOND)))
echo "within 2 s of the answer frame: peak $spoken"
[ "$spoken" -gt 3000 ] || fail "no speech within two seconds of the answer frame opening (peak $spoken)"
echo "PASS: speech sounds within two seconds of Starten and of the answer frame"
