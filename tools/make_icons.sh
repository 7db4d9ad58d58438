#!/bin/sh
# Draws the controls' icons into data/images/: a white symbol on a dark round
# plate, so each reads over the bright field as well as over a dark panel. Every
# icon is drawn here from shapes at four times its size and scaled down, so the
# files can be made again and changed without any outside material.
# Needs ImageMagick (Debian's imagemagick: /usr/bin/convert).
#   tools/make_icons.sh
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/data/images"
mkdir -p "$out"

size=192     # stored pixels; the controls draw them at about this size on a phone
big=768      # drawn at four times the size
convert=/usr/bin/convert  # ImageMagick itself, whatever else is called convert on the PATH
plate='#263238'
ink='#ffffff'

# icon NAME DRAW...: the plate, then the symbol drawn with the strokes and
# fills given (in the 768-pixel frame, centre 384,384), all kept to the plate.
icon() {
  name=$1
  shift
  "$convert" -size ${big}x${big} xc:none \
    -fill "$plate" -stroke none -draw "circle 384,384 384,8" \
    -fill "$ink" -stroke "$ink" "$@" \
    \( -size ${big}x${big} xc:none -fill white -draw "circle 384,384 384,8" \) -compose DstIn -composite \
    -resize ${size}x${size} -strip -define png:exclude-chunks=date,time \
    "PNG32:$out/$name.png"
}

# Curves are whole rings, cut by drawing the plate's colour over the part that
# goes (ImageMagick 6 closes an open curved stroke).
cut="-stroke none -fill $plate"

# A round arrow: most of a ring, running clockwise, its head at the open top.
icon retry -fill none -strokewidth 56 -draw "circle 384,400 384,230" \
  $cut -draw "polygon 384,400 250,150 520,150" \
  -fill "$ink" -draw "polygon 336,306 272,194 378,207"
# Back along a hook: round on the right, the head pointing left from its top end.
icon undo -fill none -strokewidth 56 -draw "ellipse 420,430 150,130 0,360" \
  $cut -draw "rectangle 150,250 420,620" \
  -fill none -stroke "$ink" -draw "line 290,300 420,300" -draw "line 420,560 290,560" \
  -stroke none -fill "$ink" -draw "polygon 300,200 170,300 300,400"
# Two heads forward, in the upper part; the factor is written below them.
icon speed -stroke none -draw "polygon 200,190 380,300 200,410" -draw "polygon 390,190 570,300 390,410"
# A gear: a ring with eight teeth.
icon settings -stroke none -draw "circle 384,384 384,184" \
  -draw "translate 384,384 rectangle -50,-260 50,260" \
  -draw "translate 384,384 rotate 45 rectangle -50,-260 50,260" \
  -draw "translate 384,384 rotate 90 rectangle -50,-260 50,260" \
  -draw "translate 384,384 rotate 135 rectangle -50,-260 50,260" \
  -fill "$plate" -draw "circle 384,384 384,310"
# The stage select: a grid of stages.
icon stages -stroke none \
  -draw "roundrectangle 200,200 360,360 24,24" -draw "roundrectangle 408,200 568,360 24,24" \
  -draw "roundrectangle 200,408 360,568 24,24" -draw "roundrectangle 408,408 568,568 24,24"
# A light bulb: the glass, its neck and the screw.
icon hint -stroke none -draw "circle 384,320 384,150" \
  -draw "polygon 300,420 468,420 440,510 328,510" \
  -draw "roundrectangle 320,530 448,570 16,16" -draw "roundrectangle 336,590 432,630 16,16"

# Music: two notes joined by a beam.
icon music -stroke none -draw "ellipse 290,540 74,56 0,360" -draw "ellipse 500,500 74,56 0,360" \
  -draw "rectangle 332,220 372,540" -draw "rectangle 542,180 582,500" \
  -draw "polygon 332,220 582,180 582,260 332,300"
# Sound effects: a speaker and two waves in front of it (whole rings, cut to a
# wedge on the right, then the speaker drawn over).
icon effects -fill none -strokewidth 36 -draw "circle 400,384 510,384" -draw "circle 400,384 600,384" \
  $cut -draw "polygon 400,384 657,78 768,78 768,0 0,0 0,768 768,768 768,690 657,690" \
  -fill "$ink" -draw "rectangle 170,310 270,458" -draw "polygon 260,310 400,200 400,568 260,458"

# Colour symbols: the four shapes the colours carry.
icon symbols -stroke none -draw "circle 290,290 290,200" -draw "polygon 478,196 568,370 388,370" \
  -draw "rectangle 206,398 374,566" -draw "polygon 478,388 570,482 478,576 386,482"
# Language: a globe, its rim, two meridians and the equator.
icon language -fill none -strokewidth 32 -draw "circle 384,384 384,184" \
  -draw "ellipse 384,384 90,200 0,360" -draw "line 184,384 584,384" \
  -draw "line 214,290 554,290" -draw "line 214,478 554,478"

# Vibration: a phone with a shake on each side.
icon vibration -fill none -strokewidth 32 -draw "roundrectangle 300,190 468,578 30,30" \
  -draw "line 230,300 230,468" -draw "line 170,340 170,428" -draw "line 538,300 538,468" -draw "line 598,340 598,428"

# The stars of a cleared stage: a white five-pointed star with no plate, tinted
# by its image's colour (gold when won, grey when not).
"$convert" -size ${big}x${big} xc:none -fill "$ink" -stroke none \
  -draw "polygon 384,40 471,280 726,289 525,446 596,691 384,548 172,691 243,446 42,289 297,280" \
  -resize ${size}x${size} -strip -define png:exclude-chunks=date,time "PNG32:$out/star.png"
