#!/bin/sh
# Builds data/fonts/VelluraSans.ttf: a small subset of Noto Sans CJK JP holding
# Latin text, the Japanese labels of the developer screens and every character
# of the player's texts (data/texts/*.json), so the game ships
# one small font instead of the 16 MB collection. The outlines are converted to
# TrueType (quadratic) curves: the renderer's distance-field glyphs are made by
# stb_truetype, which reads cubic (CFF) outlines but cannot make fields of them.
# Needs the Debian packages fonts-noto-cjk and python3-fonttools.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
src=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
out="$here/data/fonts/VelluraSans.ttf"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Debian's fontTools lives with the system interpreter, not a pyenv one.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# Kanji seen on the developer screens and their log lines, the days of the
# week, and a few words a developer label is likely to need.
kanji='中了処功動名失成支敗枚柱理用画発目示移箱終表起遷開非面'
kanji="$kanji"'日月火水木金土曜'
kanji="$kanji"'無有設定戻次前後数字時間始止再選択確認全一二三四五六七八九十上下左右押'

# Basic Latin, Latin-1, general punctuation, arrows and maths signs, CJK
# punctuation, hiragana, katakana and the full-width forms.
unicodes='U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-205E,U+2070-209F,U+2190-2193,U+2212,U+221A,U+2264,U+2265,U+3000-303F,U+3041-3096,U+3099-30FF,U+FF01-FF5E'

# Every character of every language's texts; rerun this after adding a text with
# a new kanji (the test texts_cover_the_font names any that is missing).
printf '%s' "$kanji" > "$tmp/text.txt"
"$python" - "$here"/data/texts/*.json >> "$tmp/text.txt" <<'PY'
import json, sys
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        sys.stdout.write("".join(json.load(f).values()))
PY

"$python" -m fontTools.subset "$src" --font-number=0 \
  --unicodes="$unicodes" --text-file="$tmp/text.txt" \
  --layout-features='' --no-hinting --desubroutinize \
  --name-IDs='0,1,2,3,4,5,6,13,14' --drop-tables+=VORG,vhea,vmtx,BASE,GDEF,GPOS,GSUB \
  --output-file="$tmp/subset.otf"

"$python" - "$tmp/subset.otf" "$out" <<'PY'
import sys
from fontTools.ttLib import TTFont, newTable
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen

font = TTFont(sys.argv[1])
order = font.getGlyphOrder()
charstrings = font["CFF "].cff[0].CharStrings
glyf = newTable("glyf")
glyf.glyphOrder = order
glyf.glyphs = {}
for name in order:
    pen = TTGlyphPen(None)
    # 1 unit of error in a 1000-unit em; TrueType winds outer contours clockwise.
    charstrings[name].draw(Cu2QuPen(pen, 1.0, reverse_direction=True))
    glyf.glyphs[name] = pen.glyph()
font["glyf"] = glyf
font["loca"] = newTable("loca")
del font["CFF "]
font.sfntVersion = "\x00\x01\x00\x00"
font["head"].glyphDataFormat = 0
maxp = font["maxp"]
maxp.tableVersion = 0x00010000
for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
              "maxStackElements", "maxSizeOfInstructions", "maxComponentElements", "maxComponentDepth"):
    setattr(maxp, field, 0)
maxp.maxZones = 1
post = font["post"]
post.formatType = 2.0
post.extraNames = []
post.mapping = {}
post.glyphOrder = order
font.save(sys.argv[2])
PY
echo "wrote $out ($(wc -c < "$out") bytes)"
# The font's licence (SIL Open Font License) travels with the subset.
cp /usr/share/doc/fonts-noto-cjk/copyright "$here/data/fonts/VelluraSans.LICENSE"
