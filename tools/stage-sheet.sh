#!/usr/bin/env bash
# A contact sheet of every stage's first frame waiting for lines, at 1080x1920,
# into docs/screens/stage_sheet.png (eight a row, each with its number).
# ImageMagick is called by its Debian path, past any other `convert` on PATH.
#   tools/stage-sheet.sh [--screen WxH] [--out FILE] [--stages "I J ..."]
# --stages takes "Stage_Index" values (0 is stage 1); the default is every stage.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh

screen=1080x1920
out=docs/screens/stage_sheet.png
stages=""
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --stages) stages=$2; shift 2 ;;
    *) echo "stage-sheet.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth imagemagick
# The game as players get it (the Release build ./run.sh plays).
game=$(tools/release-build.sh | tail -1)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "$stages" ] || stages=$(seq 0 $(($(ls data/gameplay/stages/stage[0-9][0-9].json | wc -l) - 1)))
for i in $stages; do
  mkdir -p "$work/save$i"
  printf '{"Stage_Index": %d}\n' "$i" >"$work/save$i/store.json"
  # 150 frames: the helicopters have flown in and wait for lines.
  xvfb-run -a -s "-screen 0 1280x2400x24" "$game" --screenshot "$work/$i.png" --frames 150 \
    --screen "$screen" --save-dir "$work/save$i" --log "$work/$i.log" >/dev/null 2>&1 ||
    { echo "stage-sheet.sh: stage $((i + 1)) failed:" >&2; tail -3 "$work/$i.log" >&2; exit 1; }
  /usr/bin/convert "$work/$i.png" -resize 270x -gravity north -background white -splice 0x40 \
    -font data/fonts/VelluraSans.ttf -pointsize 28 -annotate +0+4 "stage $((i + 1))" "$work/tile$(printf %02d "$i").png"
done
count=$(echo $stages | wc -w)
/usr/bin/montage "$work"/tile*.png -tile "$((count < 8 ? count : 8))x" -geometry +6+6 -background white "$out"
echo "$out: $count stages at $screen"
