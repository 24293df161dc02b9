#!/usr/bin/python3
# Prints what a screen reader finds of quoravel's windows, one object a line:
#   role <TAB> name <TAB> description <TAB> x,y,w,h on the screen <TAB> text
# Run inside the session whose accessibility bus the program registered on.
import sys

import pyatspi


def walk(node, depth=0):
    try:
        role = node.getRoleName()
        name = node.name or ""
        description = node.description or ""
    except Exception:
        return
    extents = ""
    try:
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = f"{e.x},{e.y},{e.width},{e.height}"
    except Exception:
        pass
    text = ""
    try:
        t = node.queryText()
        text = t.getText(0, t.characterCount)
    except Exception:
        pass
    flat = lambda s: s.replace("\t", " ").replace("\n", "\\n")
    print("\t".join([role, flat(name), flat(description), extents, flat(text)]))
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    found = False
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and (app.name or "").lower() in ("quoravel", sys.argv[1] if len(sys.argv) > 1 else "quoravel"):
            found = True
            walk(app)
    return 0 if found else 1


sys.exit(main())
