#!/usr/bin/env bash
# Runs quoravel-cli as a user would and checks its output, exit codes and errors.
set -u
CLI="$1"
failed=0
passed=0

check() {  # name, expected, actual
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
  fi
}

# A refused call prints one line on stderr, nothing on stdout, and exits non-zero.
refused() {  # name, args...
  local name="$1"; shift
  local out err rc
  out=$("$CLI" "$@" 2>/tmp/quoravel-cli-err.$$); rc=$?
  err=$(cat /tmp/quoravel-cli-err.$$); rm -f /tmp/quoravel-cli-err.$$
  check "$name: exit code" "nonzero" "$([ $rc -ne 0 ] && echo nonzero || echo zero)"
  check "$name: stdout" "" "$out"
  check "$name: one stderr line" "1" "$(printf '%s\n' "$err" | grep -c .)"
}

check "date" "Tzolkin 4 Ahau
Haab 3 Kankin
2012-12-21
13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin" "$("$CLI" date 2012-12-21)"

json=$("$CLI" date 2000-01-01 --json)
for field in '"serial": 36526' '"julian_date": 2451544.5' '"tzolkin_number": 11' \
             '"tzolkin_sign": 1' '"haab_day": 10' '"haab_month": 13' '"baktun": 12' \
             '"katun": 19' '"tun": 6' '"uinal": 15' '"kin": 2' '"gear_angle": -44.29645'; do
  check "date --json has $field" "yes" "$(grep -qF "$field" <<<"$json" && echo yes || echo no)"
done

check "date defaults to today" "$(date +%F)" "$("$CLI" date | sed -n 3p)"

check "table" "date,serial,julian_date,tzolkin,haab,long_count
2012-12-21,41264,2456282.5,4 Ahau,3 Kankin,13.0.0.0.0
2012-12-22,41265,2456283.5,5 Imix,4 Kankin,13.0.0.0.1" "$("$CLI" table 2012-12-21 2012-12-22)"

table=$(mktemp)
trap 'rm -f "$table"' EXIT
"$CLI" table 0001-01-01 9999-12-31 >"$table"
check "table: whole range row count" "3652060" "$(wc -l <"$table" | tr -d ' ')"
check "table: first row" "0001-01-01,-693593,1721425.5,11 Akbal,11 Mol,7.17.18.13.3" "$(sed -n 2p "$table")"
check "table: last row" "9999-12-31,2958465,5373483.5,5 Imix,19 Pop,13.5.3.6.1" "$(tail -n 1 "$table")"
check "table: Haab year turnover" "2024-03-29,45380,2460398.5,12 Cib,4 Uayeb,13.0.11.7.16
2024-03-30,45381,2460399.5,13 Caban,0 Pop,13.0.11.7.17" "$(grep -E '^2024-03-(29|30),' "$table")"
check "table: Baktun wrap" "4772-10-12,1049263,3464281.5,9 Cauac,12 Yaxkin,19.19.19.17.19
4772-10-13,1049264,3464282.5,10 Ahau,13 Yaxkin,0.0.0.0.0" "$(grep -E '^4772-10-1[23],' "$table")"

check "longcount with a wrapped Baktun" "2012-12-21
9898-02-22" "$("$CLI" longcount 13.0.0.0.0)"
check "longcount at the range start" "0001-01-01
7886-03-05" "$("$CLI" longcount 7.17.18.13.3)"

check "next full round" "2032-03-11
2084-02-27" "$("$CLI" next 4 Ahau 8 Cumku --after 2012-12-21 --count 2)"
check "next Tzolkin only" "2013-09-07" "$("$CLI" next '4 ahau' --after 2012-12-21)"
check "next Haab only" "2013-12-21" "$("$CLI" next '3 KANKIN' --after 2012-12-21)"
check "next stops at the range end" "" "$("$CLI" next '5 Imix 19 Pop' --after 9999-12-31)"

refused "impossible date" date 2023-02-30
refused "year 0" date 0000-12-31
refused "year 10000" table 9999-12-31 10000-01-01
refused "malformed date" date 2023/01/01
refused "reversed table" table 2000-01-02 2000-01-01
refused "unknown name" next '4 Ahaw'
refused "impossible round" next '4 Ahau 9 Cumku'
refused "bad count" next '4 Ahau' --count 0
refused "malformed long count" longcount 13.0.0.0
refused "long count digit too large" longcount 13.0.0.18.0
refused "unknown command" frobnicate
refused "unknown option" date --frob

check "--help exits 0" "0" "$("$CLI" --help >/dev/null; echo $?)"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
