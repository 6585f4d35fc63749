#!/usr/bin/env python3
"""Fails when two test files of one feature define a class of the same name outside an anonymous
namespace. The tests of a feature link into one executable, where two such classes silently share one
set of inline members (the linker keeps either's), so a test may run another test's fixture code."""
import collections
import pathlib
import re
import sys

tests = pathlib.Path(__file__).resolve().parent.parent / "tests"
defined = collections.defaultdict(set)
for path in sorted(tests.glob("*/*/*")):
    if path.suffix not in (".cpp", ".h"):
        continue
    feature = path.relative_to(tests).parts[0]
    anonymous = []
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        opened = re.match(r"namespace\s*(\w*)\s*\{", line)
        if opened:
            anonymous.append(opened.group(1) == "")
        elif re.match(r"\}\s*//\s*namespace", line):
            if anonymous:
                anonymous.pop()
        elif not any(anonymous):
            declared = re.match(r"(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)\b[^;]*$", line)
            if declared:
                defined[(feature, declared.group(1))].add(path.relative_to(tests).as_posix())

clashes = {key: files for key, files in defined.items() if len(files) > 1}
for (feature, name), files in sorted(clashes.items()):
    print(f"check-test-classes: {name} is defined in {', '.join(sorted(files))} (one executable: tests_{feature});"
          " rename it or put it in an anonymous namespace", file=sys.stderr)
sys.exit(1 if clashes else 0)
