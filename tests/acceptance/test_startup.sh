# The real program shows its splash, then the name box; after a name and
# Enter the exercise screen stays, its title rotating.
. "$LIB"
start_kwibo
trap stop_kwibo EXIT

wait_for_splash 30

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
