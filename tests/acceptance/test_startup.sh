# The real program shows its splash, then the name box; after a name and
# Enter the exercise screen stays, its title rotating.
. "$LIB"
start_kwibo
trap stop_kwibo EXIT

sleep 1  # after start_kwibo's half second
splash=$(pixel_color 640 512)
[ "$splash" = "#E0E0E0" ] || fail "no splash in the middle of the screen (saw $splash)"

answer_name "Zoë"
sleep 0.5
exercise=""
for id in $(xdotool search --onlyvisible --pid "$KWIBO_PID" 2>/dev/null); do
  case "$(xdotool getwindowname "$id")" in *KWIBO*1*) exercise=$id ;; esac
done
[ -n "$exercise" ] || fail "no exercise-1 window after the name was given"
first=$(xdotool getwindowname "$exercise")
sleep 2
second=$(xdotool getwindowname "$exercise")
[ "$first" != "$second" ] || fail "the title did not change within two seconds ('$first')"
kill -0 "$KWIBO_PID" || fail "the program ended"
echo "ok: splash, name box, exercise screen with a rotating title"
