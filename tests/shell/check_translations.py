"""Every text of the window is translated in each .ts file given: no
message unfinished, obsolete or empty, and each translation carries the
same %1, %2, ... as its German source, so no number or name drops out."""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(\d+)")

failures = []
for path in sys.argv[1:]:
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path}: {name}: {source[:60]!r}"
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                failures.append(f"{where}: not translated")
                continue
            text = translation.text or ""
            if not text.strip():
                failures.append(f"{where}: empty translation")
            elif sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
                failures.append(f"{where}: placeholders differ in {text[:60]!r}")
for failure in failures:
    print(failure)
print(f"{len(failures)} failures in {len(sys.argv) - 1} files")
sys.exit(1 if failures else 0)
