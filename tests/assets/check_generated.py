#!/usr/bin/python3
"""Fails when the committed assets differ from what the generator makes now.

Regenerates everything into a temporary folder and compares byte for byte.
"""
import filecmp
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def main():
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "assets", "generate.py"), out],
                       check=True)
        made = sorted(os.path.relpath(os.path.join(d, f), out)
                      for d, _, files in os.walk(out) for f in files)
        if len(made) < 1 + 19 + 1 + 7:
            print(f"the generator made only {len(made)} files")
            return 1
        stale = [name for name in made
                 if not os.path.exists(os.path.join(ASSETS, name))
                 or not filecmp.cmp(os.path.join(out, name), os.path.join(ASSETS, name), shallow=False)]
    for name in stale:
        print(f"assets/{name} differs from its sources; run tools/assets/generate.py")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
