#!/usr/bin/env python3
"""Compares a clang-tidy log with the known findings in scripts/tidy-baseline.txt.

A finding is keyed by its file, its check and the code of the line it points
at, so it survives lines moving above it, and a fixed finding never hides a
new one of the same kind elsewhere in the file.

    tidy_findings.py check LOG BASELINE ROOT   # exit 1 on a finding not listed
    tidy_findings.py write LOG BASELINE ROOT   # lists what LOG found (burn-down only)
"""
import collections
import re
import sys

FINDING = re.compile(r"^(\S+?):(\d+):\d+: (?:warning|error): .*\[([\w.,-]+)\]$", re.M)


def findings(log, root):
    text = re.sub(r"\x1b\[[0-9;]*m", "", open(log, errors="replace").read())
    seen = set()
    found = collections.Counter()
    for m in FINDING.finditer(text):
        path, line, check = m.group(1), int(m.group(2)), m.group(3)
        if (path, line, check) in seen:
            continue  # a header's finding repeats for every source that includes it
        seen.add((path, line, check))
        try:
            code = open(path, errors="replace").read().splitlines()[line - 1].strip()
        except (OSError, IndexError):
            code = ""
        found[(path.replace(root, ""), check, code)] += 1
    return text, found


def read_baseline(path):
    known = collections.Counter()
    for line in open(path):
        line = line.rstrip("\n")
        if line and not line.startswith("#"):
            count, file, check, code = line.split("\t", 3)
            known[(file, check, code)] = int(count)
    return known


def main():
    mode, log, baseline, root = sys.argv[1:5]
    text, found = findings(log, root)
    if mode == "write":
        header = [l for l in open(baseline) if l.startswith("#")]
        with open(baseline, "w") as out:
            out.writelines(header)
            for (file, check, code), n in sorted(found.items()):
                out.write(f"{n}\t{file}\t{check}\t{code}\n")
        return 0
    known = read_baseline(baseline)
    new = {k: n - known[k] for k, n in found.items() if n > known[k]}
    for (file, check, code), n in sorted(new.items()):
        print(f"test: clang-tidy: {n} new finding(s): {file} {check}: {code}", file=sys.stderr)
    if re.search(r"^error: ", text, re.M) and not found:
        print("test: clang-tidy failed to run", file=sys.stderr)
        return 1
    return 1 if new else 0


if __name__ == "__main__":
    sys.exit(main())
