#!/usr/bin/env bash
# quoravel-cli worksheet: the pupils' pages hide the answers that the
# answer pages hold, every page names all twenty day signs, a list of days
# skips a line that is no day and says which, and bad files and values are
# refused.
set -u
CLI="$1"
source "$(dirname "$0")/../support/checks.sh"
make_work_dir cd

pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
# A page's text, each drawn run whole (turned names come out a letter a
# line, so blanks are taken out for looking names up).
page_text() { pdftotext -raw -f "$2" -l "$2" "$1" -; }
signs_named() {  # file, page: how many of the twenty names the page holds
  local squeezed count=0
  squeezed=$(page_text "$1" "$2" | tr -d ' \n')
  for sign in Imix Ik Akbal Kan Chicchan Cimi Manik Lamat Muluc Oc Chuen Eb Ben Ix Men Cib Caban Eznab Cauac Ahau; do
    case "$squeezed" in *"$sign"*) count=$((count + 1)) ;; esac
  done
  echo "$count"
}

"$CLI" worksheet 2012-12-21 0683-08-29 "9.9.2.4.8 5 Lamat 1 Mol" --pdf w.pdf --language en
check "three days: three pupils' pages and three answer pages" "0 6" "$? $(pages w.pdf)"
task=$(page_text w.pdf 1)
answer=$(page_text w.pdf 4)
for text in "The Maya Calendar Round" "Which Tzolk'in day does the ring show where the gears meet?" \
  "Which Haab' day" "What is the Long Count of this day?" "Which day is it in the Gregorian calendar?"; do
  check "the pupils' page holds '$text'" "yes" "$(grep -qF "$text" <<<"$task" && echo yes || echo no)"
done
for answer_text in "4 Ahau" "3 Kankin" "13.0.0.0.0" "December 21, 2012"; do
  check "the pupils' page hides '$answer_text'" "no" "$(grep -qF "$answer_text" <<<"$task" && echo yes || echo no)"
  check "the answer page holds '$answer_text'" "yes" "$(grep -qF "$answer_text" <<<"$answer" && echo yes || echo no)"
done
check "the third answer page: the Long Count read" "yes" \
  "$(page_text w.pdf 6 | grep -qF "9.9.2.4.8" && echo yes || echo no)"
named=""
for p in 1 2 3 4 5 6; do named="$named $(signs_named w.pdf $p)"; done
check "every page names all twenty day signs" " 20 20 20 20 20 20" "$named"

# In German, two days a page, and reference sheets without answer pages.
"$CLI" worksheet 2012-12-21 2000-01-01 2024-03-30 --per-page 2 --pdf two.pdf --language de
check "two days a page: two pupils' pages, two answer pages" "4" "$(pages two.pdf)"
check "in German" "yes" "$(page_text two.pdf 1 | grep -qF "Die Kalenderrunde der Maya" && echo yes || echo no)"
"$CLI" worksheet 2012-12-21 --reference --paper letter --landscape --pdf ref.pdf --language en
check "a reference sheet: one page, on Letter, wide" "1 792 x 612" \
  "$(pages ref.pdf) $(pdfinfo ref.pdf | awk '/^Page size:/ {print $3, $4, $5}')"
check "the reference sheet holds the answers" "yes" \
  "$(page_text ref.pdf 1 | grep -qF "4 Ahau" && echo yes || echo no)"

# Thirty lines, one of them no day, some with a name; blank lines ignored.
{
  for d in $(seq 1 28); do printf '2011-05-%02d, Pupil %d\n' "$d" "$d"; done
  echo "2011-02-30, Ghost"
  echo ""
  echo "9.12.11.5.18 6 Eznab 11 Yax"
} >days.txt
"$CLI" worksheet --dates-from days.txt --no-answers --pdf list.pdf --language en 2>err
check "a line that is no day: status 1, the others written" "1 29" "$? $(pages list.pdf)"
check "the line is named by its number" "yes" "$(grep -q "line 29:" err && echo yes || echo no)"
check "one line on standard error" "1" "$(wc -l <err)"
check "the pupil's name on the page" "yes" "$(page_text list.pdf 3 | grep -qF "Pupil 3" && echo yes || echo no)"
printf '2012-12-21, Ana\n' | "$CLI" worksheet --dates-from - --pdf stdin.pdf --language es
check "the list from standard input" "0 2" "$? $(pages stdin.pdf)"

refused() {  # status, message, arguments...
  local status="$1" message="$2"
  shift 2
  "$CLI" "$@" >out 2>err
  check "$*: status and message" "$status:$message" "$?:$(cat err)"
}
refused 1 "quoravel-cli worksheet: cannot write 'missing/w.pdf': No such file or directory" \
  worksheet 2012-12-21 --pdf missing/w.pdf
refused 2 "quoravel-cli worksheet: --per-page takes 1, 2 or 4, not '3'" worksheet 2012-12-21 --per-page 3 --pdf x.pdf
refused 2 "quoravel-cli worksheet: --language takes de, en or es, not 'fr'" worksheet 2012-12-21 --language fr --pdf x.pdf
refused 2 "quoravel-cli worksheet: --pdf FILE is required" worksheet 2012-12-21
refused 2 "quoravel-cli worksheet: no day: give DAY arguments or --dates-from FILE" worksheet --pdf x.pdf
check "nothing written when refused" "no" "$([ -e x.pdf ] && echo yes || echo no)"

finish_checks
