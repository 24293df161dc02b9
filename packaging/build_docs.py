#!/usr/bin/python3
"""Builds the documents the Debian package carries, from the project's own
sources, so none of them is kept twice:

    build_docs.py copyright LICENSE OUT
    build_docs.py changelog VERSION DATE MAINTAINER OUT.gz
    build_docs.py gzip IN OUT.gz

Compressed files are made as `gzip -9n` makes them (no name, no time stamp),
so the same sources always give the same bytes.
"""
import datetime
import email.utils
import gzip
import sys


def write_gzip(path, text):
    with open(path, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as out:
            out.write(text.encode("utf-8"))


def copyright_file(license_path, out_path):
    with open(license_path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    # The licence text after its title and copyright line, indented as the
    # machine-readable copyright format wants it (a lone "." for a blank line).
    start = next(i for i, line in enumerate(lines) if line.startswith("Permission"))
    body = "\n".join(" " + line if line.strip() else " ." for line in lines[start:])
    holder = next(line for line in lines if line.startswith("Copyright (c) "))
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
            "Upstream-Name: Quoravel\n\n"
            "Files: *\n"
            f"Copyright: {holder[len('Copyright (c) '):]}\n"
            "License: MIT\n\n"
            f"License: MIT\n{body}\n")


def changelog(version, date, maintainer, out_path):
    day = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
    write_gzip(out_path,
               f"quoravel ({version}) unstable; urgency=medium\n\n"
               f"  * Release {version}.\n\n"
               f" -- {maintainer}  {email.utils.format_datetime(day)}\n")


def main(argv):
    if argv[1:2] == ["copyright"] and len(argv) == 4:
        copyright_file(argv[2], argv[3])
    elif argv[1:2] == ["changelog"] and len(argv) == 6:
        changelog(argv[2], argv[3], argv[4], argv[5])
    elif argv[1:2] == ["gzip"] and len(argv) == 4:
        with open(argv[2], encoding="utf-8") as f:
            write_gzip(argv[3], f.read())
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
