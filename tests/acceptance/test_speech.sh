#!/bin/sh
# The spoken guide reaches the sound card: with SDL's disk driver writing the
# mixed output to a file and the music switched off, there is sound within
# two seconds of pressing "Starten" and within two seconds of the answer
# frame opening, and before each the output rests: nothing sounds.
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
[ "$(audio_bytes)" -gt 0 ] || fail "SDL's disk driver wrote nothing"
# The device rests while nothing sounds: closed, it writes nothing, and the
# next sound opens it again, which starts the output file anew. SDL's disk
# driver says so in the program's output at each opening.
openings() { grep -c "Writing to file" "$KWIBO_DIR/out.log"; }
# at_rest: the output has not grown for a second.
at_rest() { rest_bytes=$(audio_bytes); sleep 1; [ "$(audio_bytes)" = "$rest_bytes" ]; }
opened_again() { [ "$(openings)" -gt "$1" ]; }
two_seconds_or_rest() { [ "$(audio_bytes)" -ge $((2 * BYTES_PER_SECOND)) ] || at_rest; }
# spoken_on_opening <openings before> <what>: the device opens again within
# two seconds, and the first two seconds of the new output hold speech.
spoken_on_opening() {
  poll 2 opened_again "$1" || fail "the audio device did not open within two seconds of $2"
  poll 10 two_seconds_or_rest || fail "the audio output stopped growing"
  spoken=$(peak 0 $((2 * BYTES_PER_SECOND)))
  echo "within 2 s of $2: peak $spoken"
  [ "$spoken" -gt 3000 ] || fail "no speech within two seconds of $2 (peak $spoken)"
}

# The music button of exercise 1 (1080, 7560; 630 x 630) switches the music off;
# once the greeting ("Klik op Starten ...") has ended, nothing sounds.
click_twips 1395 7875
poll 30 at_rest || fail "the audio output did not rest once the music was off and the greeting had ended"

before=$(openings)
click_twips 2467 1207
spoken_on_opening "$before" "Starten"

# "Kijk goed!" lasts a second of the six of memorising: the output rests
# before the answer frame opens with the next phrase.
before=$(openings)
poll 3 at_rest || fail "the audio output did not rest between \"Kijk goed!\" and the answer frame"
[ "$(frame_pixel)" != "$FRAME_COLOR" ] && [ "$(openings)" -eq "$before" ] ||
  fail "the answer frame opened before the output had rested"
wait_for_frame shown 40 || fail "the answer frame did not open"
spoken_on_opening "$before" "the answer frame"
echo "PASS: speech sounds within two seconds of Starten and of the answer frame, and the output rests before each"
