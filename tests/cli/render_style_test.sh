#!/usr/bin/env bash
# render --style print draws the worksheet in greys on white, --numerals
# bar-dot changes only the Long Count glyph line, and bad values are refused
# with what is accepted.
set -u
CLI="$1"
source "$(dirname "$0")/../support/checks.sh"
make_work_dir cd

"$CLI" render 2012-12-21 --png colour.png
"$CLI" render 2012-12-21 --style colour --png colour-named.png
check "--style colour is the default" "0" "$(compare -metric AE colour.png colour-named.png null: 2>&1)"

# Every pixel grey (red = green = blue), at least 85 % white.
grey_white() {
  /usr/bin/python3 - "$1" <<'PY'
import sys
from PIL import Image
pixels = list(Image.open(sys.argv[1]).convert("RGB").getdata())
grey = all(r == g == b for r, g, b in pixels)
white = sum(p == (255, 255, 255) for p in pixels) / len(pixels)
print("grey" if grey else "coloured", "white" if white >= 0.85 else "dark %.3f" % white)
PY
}
"$CLI" render 2012-12-21 --style print --png print.png
check "--style print: grey on white" "grey white" "$(grey_white print.png)"
"$CLI" render 2012-12-21 --style print --sign-names --scale 2 --png names.png
check "--style print --sign-names at scale 2: grey on white" "grey white" "$(grey_white names.png)"
check "the colour picture is not grey" "coloured" "$(grey_white colour.png | cut -d" " -f1)"

# The glyph line's cells: from (40, H - 90), five advances of the glyph font
# at 26 points (2000/2048 of 35 pixels), as tall as its ascent and descent
# ((2189 + 555)/2048 of 35 pixels).
"$CLI" render 2012-12-21 --numerals bar-dot --png bar-dot.png
changed=$(/usr/bin/python3 - colour.png bar-dot.png <<'PY'
import sys
from PIL import Image, ImageChops
box = ImageChops.difference(Image.open(sys.argv[1]).convert("RGB"),
                            Image.open(sys.argv[2]).convert("RGB")).getbbox()
left, top = 40, 651 - 90
right, bottom = left + 5 * 2000 / 2048 * 35, top + (2189 + 555) / 2048 * 35
inside = box and box[0] >= left and box[1] >= top and box[2] <= right + 1 and box[3] <= bottom + 1
print("inside the glyph line" if inside else "changed at %s" % (box,))
PY
)
check "--numerals bar-dot changes only the glyph line" "inside the glyph line" "$changed"
"$CLI" render 2012-12-21 --numerals day-signs --png day-signs.png
check "--numerals day-signs is the default" "0" "$(compare -metric AE colour.png day-signs.png null: 2>&1)"

refused() {  # message, arguments...
  local message="$1"
  shift
  "$CLI" "$@" >out 2>err
  check "$*: status and message" "2:$message" "$?:$(cat err)"
  check "$*: no file" "no" "$([ -e x.png ] && echo yes || echo no)"
}
refused "quoravel-cli render: --style takes colour or print, not 'color'" render --style color --png x.png
refused "quoravel-cli render: --numerals takes day-signs or bar-dot, not 'dots'" render --numerals dots --png x.png

# The names in colour too.
"$CLI" render 2012-12-21 --sign-names --png colour-names.png
check "--sign-names in colour: coloured" "coloured" "$(grey_white colour-names.png | cut -d" " -f1)"
check "--sign-names in colour adds ink" "yes" \
  "$([ "$(compare -metric AE colour.png colour-names.png null: 2>&1)" -gt 1000 ] && echo yes || echo no)"

# A day in any form; the print style fit for A4 at 300 dpi: the names'
# 11-pixel font at least 24 pixels high.
"$CLI" render "9.12.11.5.18 6 Eznab 11 Yax" --style print --sign-names --png long-count.png
"$CLI" render 0683-08-29 --style print --sign-names --png gregorian.png
check "a Long Count with its Calendar Round draws its day" "0" \
  "$(compare -metric AE long-count.png gregorian.png null: 2>&1)"
width=$(identify -format %w long-count.png)
check "--style print: names at least 24 pixels high" "yes" "$([ $((width * 11)) -ge $((984 * 24)) ] && echo yes || echo no)"

finish_checks
