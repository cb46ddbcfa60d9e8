#!/bin/sh
# The speech tool remakes the committed spoken phrases byte for byte, with the
# list of what each says: the files in assets/Geluid/spraak are its output and
# nothing else. It fails, instead of keeping a short phrase, when espeak-ng or
# sox writes only part of a file and still exits 0 (as espeak-ng does when the
# disk fills up).
#   test_speech_reproducible.sh <source folder>
set -eu
source="$1"
make_speech="$source/tools/assets/speech/make-speech"
fail() { echo "FAIL: $*" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A stand-in for each tool in turn runs the real one, then cuts every WAV file
# that the call made to half its length.
for tool in espeak-ng sox; do
  real=$(command -v "$tool") || fail "$tool is not installed"
  mkdir -p "$work/short-$tool/bin"
  cat > "$work/short-$tool/bin/$tool" <<EOF
#!/bin/sh
made=""
for argument in "\$@"; do
  case "\$argument" in *.wav) [ -e "\$argument" ] || made="\$made \$argument" ;; esac
done
"$real" "\$@"
for file in \$made; do truncate -s \$((\$(stat -c %s "\$file") / 2)) "\$file"; done
EOF
  chmod +x "$work/short-$tool/bin/$tool"
  if PATH="$work/short-$tool/bin:$PATH" "$make_speech" "$work/short-$tool" 2> "$work/short-$tool/errors"; then
    fail "make-speech kept a phrase that $tool wrote only half of"
  fi
  grep -q "shorter than its RIFF header says" "$work/short-$tool/errors" \
    || fail "make-speech did not say that $tool's output was short: $(cat "$work/short-$tool/errors")"
  echo "make-speech stops when $tool writes half a file: $(tail -n 1 "$work/short-$tool/errors")"
done

"$make_speech" "$work" || fail "make-speech failed"
committed="$source/assets/Geluid/spraak"
made="$work/spraak"
differences=0
for name in $( (ls "$committed"; ls "$made") | sort -u); do
  if [ ! -e "$committed/$name" ] || [ ! -e "$made/$name" ]; then
    echo "$name: only in $([ -e "$made/$name" ] && echo "what make-speech made" || echo "assets/Geluid/spraak")" >&2
  elif ! cmp -s "$committed/$name" "$made/$name"; then
    echo "$name: committed $(stat -c %s "$committed/$name") bytes, made $(stat -c %s "$made/$name") bytes;" \
      "$(cmp "$committed/$name" "$made/$name" 2>&1 | sed 's/^cmp: //')" >&2
  else
    continue
  fi
  differences=$((differences + 1))
done
[ "$differences" -eq 0 ] || fail "$differences files of assets/Geluid/spraak are not what make-speech makes"
count=$(ls "$made"/*.wav | wc -l)
[ "$count" -ge 10 ] || fail "only $count phrases made"
echo "PASS: make-speech remade the $count phrases and their list exactly"
