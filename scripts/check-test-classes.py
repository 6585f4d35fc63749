#!/usr/bin/env python3
"""Fails when two test files of one feature define a class of the same name outside an anonymous
namespace. The tests of a feature link into one executable, where two such classes silently share one
set of inline members (the linker keeps either's), so a test may run another test's fixture code.

Also fails when two test files of one feature define file-level functions of one name with different
parameters. The tests of a feature compile several files as one, where the later file's calls may
silently pick the earlier file's function as the better overload. (Same names with the same parameters
do not compile in one batch; rename one when the compiler says so.)"""
import collections
import pathlib
import re
import sys

tests = pathlib.Path(__file__).resolve().parent.parent / "tests"
defined = collections.defaultdict(set)
# (feature, function name) -> {parameter types: files}
functions = collections.defaultdict(lambda: collections.defaultdict(set))
# A function defined at file level starts at the line's start (clang-format indents no namespace).
function = re.compile(r"(?!(?:return|using|namespace|typedef|template|friend|case|else|delete)\b)"
                      r"(?:(?:static|inline|constexpr|const)\s+)*[\w:<>,]+(?:<[^()]*>)?[\s*&]+(?:const\s*[*&]?\s*)?"
                      r"(\w+)\s*\((.*)")


def parameter_types(text, lines):
    """The types of the parameter list that opens text, read on over the following lines."""
    lines = iter(lines)
    while text.count("(") + 1 > text.count(")"):
        text += " " + next(lines, ")").strip()
    depth, inside = 1, ""
    for char in text:
        depth += {"(": 1, ")": -1}.get(char, 0)
        if depth == 0:
            break
        inside += char
    parameters = re.sub(r"\s*=[^,]*", "", inside).split(",")
    return tuple(re.sub(r"\s*\b\w+$", "", p.strip()).replace(" ", "") for p in parameters if p.strip())


for path in sorted(tests.glob("*/*/*")):
    if path.suffix not in (".cpp", ".h"):
        continue
    feature = path.relative_to(tests).parts[0]
    anonymous = []
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    for number, line in enumerate(lines):
        opened = re.match(r"namespace\s*(\w*)\s*\{", line)
        if opened:
            anonymous.append(opened.group(1) == "")
        elif re.match(r"\}\s*//\s*namespace", line):
            if anonymous:
                anonymous.pop()
        else:
            declared = re.match(r"(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)\b[^;]*$", line)
            if declared and not any(anonymous):
                defined[(feature, declared.group(1))].add(path.relative_to(tests).as_posix())
            found = function.match(line)
            if found and path.suffix == ".cpp" and found.group(1) != "main":
                types = parameter_types(found.group(2), lines[number + 1 :])
                functions[(feature, found.group(1))][types].add(path.relative_to(tests).as_posix())

clashes = {key: files for key, files in defined.items() if len(files) > 1}
for (feature, name), files in sorted(clashes.items()):
    print(f"check-test-classes: {name} is defined in {', '.join(sorted(files))} (one executable: tests_{feature});"
          " rename it or put it in an anonymous namespace", file=sys.stderr)
overloads = {key: kinds for key, kinds in functions.items()
             if len(kinds) > 1 and len(set().union(*kinds.values())) > 1}
for (feature, name), kinds in sorted(overloads.items()):
    files = sorted(set().union(*kinds.values()))
    print(f"check-test-classes: {name}() takes different parameters in {', '.join(files)} (compiled together in"
          f" tests_{feature}, a call may pick the other file's); rename one", file=sys.stderr)
sys.exit(1 if clashes or overloads else 0)
