#!/bin/sh
# The installed program, in a read-only tree with a fresh home folder, plays a
# turn and saves its top-10 (ten records, Noor among them when the turn
# scored) in the home folder; the installed tree is unchanged.
set -eu
. "$LIB"
open_exercise_screen "Noor"
# Root writes into read-only folders, so the check means something only when
# the program runs as another user.
[ "$(stat -c %u "/proc/$KWIBO_PID")" -ne 0 ] || fail "the program runs as root"
play_turn

scores="$HOME/.local/share/kwibo/scores1.dat"
wait_for_records "$scores" 10
[ ! -s "$STAGE/usr/share/kwibo/Data/scores1.dat" ] || fail "the installed table was written"
echo "PASS: a turn of the read-only installed program lands in $scores"
