#!/usr/bin/python3
"""Checks the structured output of one quoravel-cli command line, written
once with --format json and once with --format csv:

    check_records.py RECORDS.jsonl RECORDS.csv [PREFIX...]

Every JSON line must parse on its own and every line must have the same
fields; the CSV must parse with a header, every row as long as the header;
both must hold the same records, the CSV being the JSON's table fields and
the nested objects flattened with underscores. A record that holds days
under names (distance's "from" and "to") gives those names as PREFIXes.
"""
import csv
import json
import sys

DAY_FIELDS = ["date", "calendar", "serial", "julian_date", "tzolkin_number", "tzolkin_sign",
              "tzolkin_sign_number", "tzolkin_sign_name", "haab_day", "haab_month",
              "haab_month_number", "haab_month_name", "baktun", "katun",
              "tun", "uinal", "kin", "lord_of_the_night", "julian_day_number", "gregorian",
              "julian", "day_number", "station_819", "year_bearer", "katun_ending", "moon",
              "correlation", "julian_day", "lord_of_the_night_glyph", "tzolkin_sign_index",
              "haab_month_index", "long_count", "long_count_places", "lunar_series"]


def csv_of_day(day):
    """The CSV columns of table that a day's JSON object gives."""
    lc = day["long_count"]
    # The places as written, and the five lowest the digits' fields give
    # (the creation's 13.0.0.0.0 is 0.0.0.0.0 there).
    places = day["long_count_places"]
    if lc != ".".join(str(p) for p in places):
        raise ValueError(f"long_count {lc} and its places {places}")
    digits = [day[unit] for unit in ("baktun", "katun", "tun", "uinal", "kin")]
    if places[-5:] != digits and places != [13, 0, 0, 0, 0]:
        raise ValueError(f"long_count {lc} and its digits {digits}")
    if day["lord_of_the_night_glyph"] != f"G{day['lord_of_the_night']}":
        raise ValueError(f"Lord {day['lord_of_the_night_glyph']} is not {day['lord_of_the_night']}")
    station, bearer, katun = day["station_819"], day["year_bearer"], day["katun_ending"]
    moon, lunar = day["moon"], day["lunar_series"]
    return {
        "date": day["date"], "serial": str(day["serial"]),
        "julian_date": f"{day['julian_date']:.1f}",
        "tzolkin": f"{day['tzolkin_number']} {day['tzolkin_sign_name']}",
        "haab": f"{day['haab_day']} {day['haab_month_name']}", "long_count": lc,
        "lord_of_the_night": f"G{day['lord_of_the_night']}", "day_number": str(day["day_number"]),
        "station_819_day_number": str(station["day_number"]),
        "station_819_days_since": str(station["days_since"]),
        "station_819_direction": station["direction"], "station_819_colour": station["colour"],
        "year_bearer_day_number": str(bearer["day_number"]),
        "year_bearer_tzolkin": bearer["tzolkin"],
        "katun_ending_day_number": str(katun["day_number"]),
        "katun_ending_long_count": katun["long_count"], "katun_ending_tzolkin": katun["tzolkin"],
        "calendar": day["calendar"], "tzolkin_sign_number": str(day["tzolkin_sign_number"]),
        "haab_month_number": str(day["haab_month_number"]),
        "moon_age": str(moon["age"]), "moon_new_moon_date": moon["new_moon_date"],
        "moon_new_moon_time": moon["new_moon_time"], "moon_lunation": str(moon["lunation"]),
        "correlation": str(day["correlation"]), "julian_day": f"{day['julian_day']:.1f}",
        "lord_of_the_night_number": str(day["lord_of_the_night"]),
        "tzolkin_sign_index": str(day["tzolkin_sign_index"]),
        "haab_month_index": str(day["haab_month_index"]),
        "moon_new_moon_precision": moon["new_moon_precision"],
        "moon_new_moon_error_hours": str(moon["new_moon_error_hours"]),
        "lunar_series_zero": lunar["zero"], "lunar_series_d_e": str(lunar["d_e"]),
        "lunar_series_c": str(lunar["c"]), "lunar_series_c_head": str(lunar["c_head"]),
        "lunar_series_x": lunar["x"], "lunar_series_a": str(lunar["a"]),
    }


def expected_csv(record, prefixes):
    if not prefixes:
        if list(record) != DAY_FIELDS:
            raise ValueError(f"fields {list(record)}")
        return csv_of_day(record)
    row = {}
    for prefix in prefixes:
        if list(record[prefix]) != DAY_FIELDS:
            raise ValueError(f"fields of {prefix}: {list(record[prefix])}")
        row.update({f"{prefix}_{k}": v for k, v in csv_of_day(record[prefix]).items()})
    row.update({k: str(v) for k, v in record.items() if k not in prefixes})
    return row


def main(json_path, csv_path, prefixes):
    with open(json_path, encoding="utf-8") as f:
        records = [json.loads(line) for line in f]
    with open(csv_path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    header, rows = rows[0], rows[1:]
    if not records or len(records) != len(rows):
        sys.exit(f"{len(records)} JSON records, {len(rows)} CSV rows")
    keys = [list(r) for r in records]
    if any(k != keys[0] for k in keys):
        sys.exit("the JSON records do not all have the same fields")
    for number, (record, row) in enumerate(zip(records, rows), 1):
        if len(row) != len(header):
            sys.exit(f"CSV row {number} has {len(row)} fields, the header {len(header)}")
        expected = expected_csv(record, prefixes)
        if list(expected) != header or list(expected.values()) != row:
            sys.exit(f"record {number} differs:\n  json {expected}\n  csv  {dict(zip(header, row))}")
    print(f"{len(records)} records agree")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
