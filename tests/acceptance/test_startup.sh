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
# The desktop ties the window to its menu entry: the window's WM_CLASS
# carries the entry's name, and so does the entry's StartupWMClass.
entry=$(ls "$(dirname "$LIB")"/../../packaging/*.desktop)
name=$(basename "$entry" .desktop)
wm_class=$(xprop -id "$exercise" WM_CLASS)
case "$wm_class" in *\""$name"\"*) ;; *) fail "the exercise window's $wm_class does not name the menu entry $name" ;; esac
grep -qx "StartupWMClass=$name" "$entry" || fail "the menu entry's StartupWMClass is not $name"
echo "ok: splash, name box, exercise screen with a rotating title"
echo "ok: the exercise window's WM_CLASS names the menu entry"
