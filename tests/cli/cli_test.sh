#!/usr/bin/env bash
# Runs quoravel-cli as a user would and checks its output, exit codes and errors.
set -u
CLI="$1"
failed=0
passed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {  # name, expected, actual
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
  fi
}

run() {  # args...: sets out, err, rc
  out=$("$CLI" "$@" 2>"$work/stderr"); rc=$?
  err=$(cat "$work/stderr")
}

# A command that succeeds: exit 0, this stdout, nothing on stderr.
prints() {  # expected stdout, args...
  local expected="$1"; shift
  run "$@"
  check "$* : stdout" "$expected" "$out"
  check "$* : exit status" "0" "$rc"
  check "$* : stderr" "" "$err"
}

# A refused or failed command: this exit status, nothing on stdout, and one
# line on stderr, equal to the message given (or containing it after "~").
refused() {  # status, message, args...
  local status="$1" message="$2"; shift 2
  run "$@"
  check "$* : exit status" "$status" "$rc"
  check "$* : stdout" "" "$out"
  check "$* : one line on stderr" "1" "$(printf '%s\n' "$err" | grep -c .)"
  if [[ "$message" == "~"* ]]; then
    check "$* : message" "yes" "$([[ "$err" == *"${message#"~"}"* ]] && echo yes || echo no)"
  else
    check "$* : message" "$message" "$err"
  fi
}

# --- the read-outs, both spellings -------------------------------------------
prints "Tzolkin 4 Ahau
Haab 3 Kankin
2012-12-21
13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin" date 2012-12-21
prints "Tzolkin 4 Ajaw
Haab 3 K'ank'in
2012-12-21
13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin" date 2012-12-21 --spelling modern

json=$("$CLI" date 2000-01-01 --json)
for field in '"date": "2000-01-01"' '"serial": 36526' '"julian_date": 2451544.5' \
             '"tzolkin_number": 11' '"tzolkin_sign": 1' '"tzolkin_sign_name": "Ik"' \
             '"haab_day": 10' '"haab_month": 13' '"haab_month_name": "Kankin"' '"baktun": 12' \
             '"katun": 19' '"tun": 6' '"uinal": 15' '"kin": 2' '"gear_angle": -44.29645'; do
  check "date --json has $field" "yes" "$(grep -qF "$field" <<<"$json" && echo yes || echo no)"
done
check "date --json --spelling modern" "yes" \
  "$("$CLI" date 2000-01-01 --json --spelling=modern | grep -qF '"tzolkin_sign_name": "Ik'"'"'"' && echo yes || echo no)"
check "date defaults to today" "$(date +%F)" "$("$CLI" date | sed -n 3p)"

# --- table --------------------------------------------------------------------
prints "date,serial,julian_date,tzolkin,haab,long_count
2012-12-21,41264,2456282.5,4 Ahau,3 Kankin,13.0.0.0.0
2012-12-22,41265,2456283.5,5 Imix,4 Kankin,13.0.0.0.1" table 2012-12-21 2012-12-22
prints "date,serial,julian_date,tzolkin,haab,long_count
2012-12-21,41264,2456282.5,4 Ajaw,3 K'ank'in,13.0.0.0.0" table --spelling modern 2012-12-21 2012-12-21

table="$work/table.csv"
"$CLI" table 0001-01-01 9999-12-31 >"$table"
check "table: whole range row count" "3652060" "$(wc -l <"$table" | tr -d ' ')"
check "table: first row" "0001-01-01,-693593,1721425.5,11 Akbal,11 Mol,7.17.18.13.3" "$(sed -n 2p "$table")"
check "table: last row" "9999-12-31,2958465,5373483.5,5 Imix,19 Pop,13.5.3.6.1" "$(tail -n 1 "$table")"
check "table: Haab year turnover" "2024-03-29,45380,2460398.5,12 Cib,4 Uayeb,13.0.11.7.16
2024-03-30,45381,2460399.5,13 Caban,0 Pop,13.0.11.7.17" "$(grep -E '^2024-03-(29|30),' "$table")"
check "table: Baktun wrap" "4772-10-12,1049263,3464281.5,9 Cauac,12 Yaxkin,19.19.19.17.19
4772-10-13,1049264,3464282.5,10 Ahau,13 Yaxkin,0.0.0.0.0" "$(grep -E '^4772-10-1[23],' "$table")"
# Every row against the one before, as text: the serial goes up by one
# (through zero and every change of digit count), the Julian date is the
# serial plus 2415018.5, the Tzolkin number and the Kin move on by one.
check "table: every row follows the one before" "" "$(awk -F, '
  NR == 2 { serial = $2 - 1; number = $4 + 0 - 1; kin = 0 }
  NR >= 2 {
    split($6, lc, ".")
    if ($2 != sprintf("%d", serial + 1) || $3 != sprintf("%d.5", $2 + 2415018) ||
        $4 + 0 != number % 13 + 1 || (NR > 2 && lc[5] != (kin + 1) % 20)) {
      print "row " NR ": " $0; exit
    }
    serial = $2; number = $4 + 0; kin = lc[5]
  }' "$table")"

# --- longcount ------------------------------------------------------------------
prints "2012-12-21
9898-02-22" longcount 13.0.0.0.0
prints "0001-01-01
7886-03-05" longcount 7.17.18.13.3

# --- next and previous ------------------------------------------------------------
prints "2032-03-11
2084-02-27" next 4 Ahau 8 Cumku --after 2012-12-21 --count 2
prints "2032-03-11
2084-02-27" next "4 Ajaw 8 Kumk'u" --after=2012-12-21 --count=2
prints "2013-09-07" next '4 ahau' --after 2012-12-21
prints "2013-12-21" next '3 KANKIN' --after 2012-12-21
prints "1980-03-24
1928-04-06" previous "4 Ahau 8 Cumku" --before 2012-12-21 --count 2
# previous lists what next lists, backwards, for every kind of pattern.
for pattern in "4 Ahau 8 Cumku" "13 Imix" "4 Uayeb" "12 Etz'nab 1 Sotz'"; do
  later=$("$CLI" next "$pattern" --after 1900-01-01 --count 4)
  check "previous mirrors next: $pattern" "$(head -n 3 <<<"$later" | tac)" \
    "$("$CLI" previous "$pattern" --before "$(tail -n 1 <<<"$later")" --count 3)"
done

# At the end of the range: what was found, then one line, and exit status 1.
run next '4 Ahau 8 Cumku' --after 9950-01-01 --count 5
check "next past the range: found" "$("$CLI" next '4 Ahau 8 Cumku' --after 9950-01-01)" "$out"
check "next past the range: status" "1" "$rc"
check "next past the range: message" \
  "quoravel-cli next: found 1 of 5 dates asked for; the range ends at 9999-12-31" "$err"
refused 1 "quoravel-cli previous: found 0 of 1 dates asked for; the range starts at 0001-01-01" \
  previous '5 Imix' --before 0001-01-01

# --- the parser -------------------------------------------------------------------
for command in date table longcount next previous render glyphs; do
  check "$command --help" "Usage: quoravel-cli $command" "$("$CLI" "$command" --help | head -n 1 | cut -d' ' -f1-3)"
  check "help $command" "$("$CLI" "$command" --help)" "$("$CLI" help "$command")"
done
check "--help lists every command" "7" \
  "$("$CLI" --help | grep -cE '^  (date|table|longcount|next|previous|render|glyphs) ')"
check "--help names the exit statuses" "3" "$("$CLI" --help | grep -cE '^  [012]  ')"
check "--version" "yes" "$("$CLI" --version | grep -qE '^quoravel-cli [0-9]+\.[0-9]+' && echo yes || echo no)"
refused 2 "quoravel-cli date: '--json' is not a date of the form YYYY-MM-DD" date -- --json
prints "2013-09-07" next --after 2012-12-21 -- 4 Ahau
( cd "$work" && "$CLI" glyphs --png --help >/dev/null 2>&1 )
check "an option's value is never --help" "yes" "$([ -s "$work/--help" ] && echo yes || echo no)"

refused 2 "quoravel-cli: no command given (see quoravel-cli --help)"
refused 2 "quoravel-cli: unknown command 'frobnicate' (see quoravel-cli --help)" frobnicate
refused 2 "quoravel-cli: unknown command 'frobnicate' (see quoravel-cli --help)" help frobnicate
refused 2 "quoravel-cli date: unknown option '--frob' (see quoravel-cli help date)" date --frob
refused 2 "quoravel-cli date: unknown option '-x' (see quoravel-cli help date)" date -x
refused 2 "quoravel-cli next: missing value after '--count'" next 4 Ahau --count
refused 2 "quoravel-cli date: unexpected value after '--json'" date --json=yes
refused 2 "~unexpected argument '2013-01-01'; usage: quoravel-cli date" date 2012-12-21 2013-01-01
refused 2 "~missing argument; usage: quoravel-cli table FROM TO" table 2012-12-21
refused 2 "~unknown option '--json'" --json date

# --- dates, numbers and names ---------------------------------------------------
refused 2 "quoravel-cli date: date '2023-02-30' does not exist" date 2023-02-30
refused 2 "quoravel-cli date: date '0000-12-31' is outside 0001-01-01..9999-12-31" date 0000-12-31
refused 2 "quoravel-cli table: date '10000-01-01' is outside 0001-01-01..9999-12-31" \
  table 9999-12-31 10000-01-01
refused 2 "quoravel-cli date: date '4294967297-01-01' is outside 0001-01-01..9999-12-31" \
  date 4294967297-01-01
refused 2 "quoravel-cli date: date '-2012-12-21' is outside 0001-01-01..9999-12-31" date -2012-12-21
refused 2 "quoravel-cli date: date '2023-1-01' must be written YYYY-MM-DD" date 2023-1-01
refused 2 "quoravel-cli date: '2023/01/01' is not a date of the form YYYY-MM-DD" date 2023/01/01
refused 2 "quoravel-cli table: FROM must not be later than TO" table 2000-01-02 2000-01-01
refused 2 "quoravel-cli next: unknown day sign 'Ahaw'; did you mean Ahau?" next '4 Ahaw'
refused 2 "quoravel-cli next: unknown day sign 'Ahaw'; did you mean Ajaw?" next '4 Ahaw' --spelling modern
refused 2 "quoravel-cli next: unknown month 'Cumkuu'; did you mean Cumku?" next '4 Ahau 8 Cumkuu'
refused 2 "quoravel-cli next: '4 Ahau 9 Cumku' never occurs: Ahau days fall on Cumku 3, 8, 13 or 18 only" \
  next '4 Ahau 9 Cumku'
refused 2 "quoravel-cli next: --count takes a whole number from 1 to 10000000, not '0'" \
  next '4 Ahau' --count 0
refused 2 "quoravel-cli next: --count takes a whole number from 1 to 10000000, not '0x10'" \
  next '4 Ahau' --count 0x10
refused 2 "quoravel-cli date: --spelling takes colonial or modern, not 'yucatec'" date --spelling yucatec
refused 2 "~is not a Long Count of the form B.K.T.U.K" longcount 13.0.0.0
refused 2 "quoravel-cli longcount: Uinal runs from 0 to 17, not '18'" longcount 13.0.0.18.0
long=$(printf 'x%.0s' {1..60})
refused 2 "quoravel-cli date: '$(printf 'x%.0s' {1..40})…' is not a date of the form YYYY-MM-DD" \
  date "$long"

# --- standard output that cannot be written ------------------------------------
for args in "date 2012-12-21" "table 0001-01-01 9999-12-31" "longcount 13.0.0.0.0" \
            "next 4 Ahau --after 2012-12-21" "--help" "help date" "--version"; do
  # shellcheck disable=SC2086
  "$CLI" $args >/dev/full 2>"$work/stderr"; rc=$?
  check "$args > /dev/full: status" "1" "$rc"
  check "$args > /dev/full: message" "quoravel-cli: write error: No space left on device" \
    "$(cat "$work/stderr")"
done
# A closed pipe: with SIGPIPE ignored the write fails and is reported; with
# the default action the signal ends the program. Either way it stops.
statuses=$( (trap '' PIPE; "$CLI" table 0001-01-01 9999-12-31 2>"$work/stderr" | head -n 1 >/dev/null
            echo "${PIPESTATUS[0]}") )
check "closed pipe, SIGPIPE ignored: status" "1" "$statuses"
check "closed pipe, SIGPIPE ignored: message" "quoravel-cli: write error: Broken pipe" "$(cat "$work/stderr")"
# (141: ended by SIGPIPE; 1 where the test itself was started with SIGPIPE ignored.)
statuses=$("$CLI" table 0001-01-01 9999-12-31 | head -n 1 >/dev/null; echo "${PIPESTATUS[0]}")
check "closed pipe: stopped" "yes" "$([[ $statuses == 141 || $statuses == 1 ]] && echo yes || echo "no: $statuses")"

# --- pictures -------------------------------------------------------------------
pictures="$work/pictures"
mkdir "$pictures"
prints "" render 2012-12-21 --png "$pictures/standing.png"
prints "" render 2012-12-21 --png="$pictures/substep0.png" --substep 0
check "--substep 0 is the standing picture" "same" \
  "$(cmp -s "$pictures/standing.png" "$pictures/substep0.png" && echo same)"
"$CLI" render 2012-12-21 --png - >"$pictures/stdout.png"
check "--png - writes the same PNG to standard output" "same" \
  "$(cmp -s "$pictures/standing.png" "$pictures/stdout.png" && echo same)"
prints "" render --png "$pictures/$(printf '\xff\xfe').png" 2012-12-21
check "a name that is not UTF-8 is written as given" "yes" \
  "$([ -s "$pictures/$(printf '\xff\xfe').png" ] && echo yes || echo no)"
for platform in xcb bogus; do
  out=$(QT_QPA_PLATFORM=$platform DISPLAY= "$CLI" render 2012-12-21 --png "$pictures/$platform.png" 2>&1); rc=$?
  check "QT_QPA_PLATFORM=$platform: status and output" "0:" "$rc:$out"
  check "QT_QPA_PLATFORM=$platform: drawn off screen" "same" \
    "$(cmp -s "$pictures/standing.png" "$pictures/$platform.png" && echo same)"
done
prints "$pictures/sheet.png" glyphs --png "$pictures/sheet.png"

refused 2 "quoravel-cli render: --png FILE is required" render 2012-12-21
refused 2 "quoravel-cli render: --png needs a file name" render --png ''
refused 2 "quoravel-cli glyphs: --png needs a file name" glyphs --png=
refused 2 "quoravel-cli render: --size 1x1 at this --scale is under one pixel wide or high" \
  render --png "$pictures/x.png" --size 1x1 --scale 0.25
refused 2 "quoravel-cli render: --substep takes a whole number from 0 to 8, not '9'" \
  render --png "$pictures/x.png" --substep 9
refused 2 "quoravel-cli render: --back needs --substep K from 1 to 8" render --png "$pictures/x.png" --back
# Names relative to the pictures' folder, so the messages are short enough
# to echo whole.
cd "$pictures" || exit 1
refused 1 "quoravel-cli render: cannot write 'missing/x.png': No such file or directory" \
  render --png missing/x.png
mkdir folder
refused 1 "quoravel-cli render: cannot write 'folder': Is a directory" render --png folder
refused 1 "quoravel-cli glyphs: cannot write 'folder/': Is a directory" glyphs --png folder/
check "the folder is left as it was" "" "$(ls -A folder)"
check "no temporary file is left behind" "" "$(find "$pictures" -name '.quoravel-cli-*')"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
