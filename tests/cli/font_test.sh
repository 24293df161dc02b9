#!/usr/bin/env bash
# The glyph font is ours or none: a font that only carries the name
# "Vexlo04d" in ~/.fonts (another font renamed, or a copy of ours with one
# glyph changed) changes nothing in the picture and is named once on
# standard error; with no font for the read-outs at all the drawing commands
# say so in one line.
set -u
CLI="$1"
OUR_FONT="$2"
source "$(dirname "$0")/../support/checks.sh"
make_work_dir cd
export XDG_CACHE_HOME="$work/cache"

"$CLI" render 2012-12-21 --png reference.png
"$CLI" glyphs --png - >reference-sheet.png

remark="quoravel-cli render: note: the installed font 'Vexlo04d' ($work/home/.fonts/Vexlo04d.ttf) does not draw the program's day signs; the program's own copy is used"

# Renders with a home whose ~/.fonts holds only `font` as Vexlo04d.ttf; what
# standard error must hold.
render_with_home_font() {  # label, font file, stderr
  rm -rf home && mkdir -p home/.fonts && cp "$2" home/.fonts/Vexlo04d.ttf
  HOME="$work/home" "$CLI" render 2012-12-21 --png "$1.png" 2>"$1.err"; rc=$?
  check "$1 as Vexlo04d in ~/.fonts: status and stderr" "0:$3" "$rc:$(cat "$1.err")"
  check "$1 as Vexlo04d in ~/.fonts: the picture unchanged" "same" \
    "$(cmp -s reference.png "$1.png" && echo same || echo differs)"
  HOME="$work/home" "$CLI" glyphs --png - >"$1-sheet.png" 2>/dev/null
  check "$1 as Vexlo04d in ~/.fonts: the glyph sheet unchanged" "same" \
    "$(cmp -s reference-sheet.png "$1-sheet.png" && echo same || echo differs)"
}

dejavu=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
if [ -r "$dejavu" ] && /usr/bin/python3 -c 'import fontTools' 2>/dev/null; then
  # DejaVu Sans as Vexlo04d, every advance that of a day sign, and an
  # outline where the day signs' U+00A0 is.
  /usr/bin/python3 - "$dejavu" renamed.ttf <<'PY'
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
for record in font["name"].names:
    if record.nameID in (1, 3, 4, 6, 16):
        record.string = "Vexlo04d"
for name, (advance, bearing) in list(font["hmtx"].metrics.items()):
    font["hmtx"].metrics[name] = (2000, bearing)
for table in font["cmap"].tables:
    if table.isUnicode():
        table.cmap[0xA0] = table.cmap[ord("A")]
font.save(sys.argv[2])
PY
  # Our own font with one point of one day sign moved.
  /usr/bin/python3 - "$OUR_FONT" doctored.ttf <<'PY'
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
glyf = font["glyf"]
glyph = glyf[font.getBestCmap()[ord("v")]]
# A sign drawn of parts (the shared frame and its own drawing) is doctored
# in the part that is its own.
while glyph.isComposite():
    glyph = glyf[glyph.components[-1].glyphName]
glyph.coordinates[0] = (glyph.coordinates[0][0] + 40, glyph.coordinates[0][1])
font.save(sys.argv[2])
PY
  check "the renamed DejaVu Sans is listed as Vexlo04d" "Vexlo04d" \
    "$(mkdir -p h/.fonts && cp renamed.ttf h/.fonts/ && HOME="$work/h" fc-list : family | grep -x Vexlo04d)"
  render_with_home_font "renamed-dejavu" renamed.ttf "$remark"
  render_with_home_font "doctored" doctored.ttf "$remark"
  render_with_home_font "our-own" "$OUR_FONT" ""
else
  echo "no DejaVu Sans or no fontTools: the renamed-font case is skipped"
fi
head -c 6000 "$OUR_FONT" >truncated.ttf
render_with_home_font "truncated" truncated.ttf "$remark"

# A cache folder fontconfig cannot write: its warning for every font folder
# is one note.
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig><dir>/usr/share/fonts</dir><cachedir>/proc/no-cache</cachedir></fontconfig>\n' >no-cache.conf
FONTCONFIG_FILE="$work/no-cache.conf" "$CLI" render 2012-12-21 --png no-cache.png 2>no-cache.err; rc=$?
check "an unwritable fontconfig cache: status and one note" "0:1:yes" \
  "$rc:$(wc -l <no-cache.err):$(grep -qE '^quoravel-cli render: note: Fontconfig error: No writable cache directories( \([0-9]+ times\))?$' no-cache.err && echo yes)"

# No font at all for the read-outs: one line, exit 1, no PNG.
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n' >empty.conf
for command in "render 2012-12-21" "glyphs"; do
  # shellcheck disable=SC2086
  out=$(FONTCONFIG_FILE="$work/empty.conf" "$CLI" $command --png nofont.png 2>&1); rc=$?
  check "$command without fonts: status and one line" \
    "1:quoravel-cli ${command%% *}: no installed font draws the digits and letters of the read-outs; install one, such as DejaVu Sans" \
    "$rc:$out"
  check "$command without fonts: no file" "no" "$([ -e nofont.png ] && echo yes || echo no)"
done

finish_checks
