#!/usr/bin/env python3
"""The one writer of the level files under assets/levels.

Every generator in scripts/ writes its levels through `dumps`/`write`, and
scripts/format_hand_made_levels.py rewrites the hand-made folders with it, so
every level file has one compact, canonical form:

  - the top-level object has one key a line;
  - an object below it whose values are all lists of objects (a level's
    `chains`) has one key a line too;
  - a list of objects or lists has one item a line;
  - everything else sits on its line with compact separators;
  - keys keep the order they were given in (a generator's order is stable,
    and a rewrite keeps a file's own);
  - numbers are written so they read back to the same value (Python's
    shortest round-trip form); a non-finite number is refused.

Re-dumping a file in this form gives the same bytes, which
`python3 scripts/level_json.py --check FOLDER...` tests (the ctest
LevelFilesAreCanonical runs it over assets/levels).
"""

import json
import pathlib
import sys


def _compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False, allow_nan=False)


def _is_container(value):
    return isinstance(value, (dict, list))


def _list_of_containers(value):
    return isinstance(value, list) and value and all(_is_container(v) for v in value)


def _lines_of_list(items, indent):
    pad = " " * indent
    body = ",\n".join(pad + _compact(v) for v in items)
    return "[\n" + body + "\n" + " " * (indent - 1) + "]"


def _value(value, indent):
    if _list_of_containers(value):
        return _lines_of_list(value, indent + 1)
    if (isinstance(value, dict) and value
            and all(_list_of_containers(v) for v in value.values())):
        pad = " " * (indent + 1)
        body = ",\n".join(pad + _compact(k) + ":" + _value(v, indent + 1)
                          for k, v in value.items())
        return "{\n" + body + "\n" + " " * indent + "}"
    return _compact(value)


def dumps(level):
    """The canonical text of one level (an object), ending in a newline."""
    if not isinstance(level, dict):
        raise ValueError("a level file holds one object")
    if not level:
        return "{}\n"
    body = ",\n".join(_compact(k) + ":" + _value(v, 0) for k, v in level.items())
    return "{\n" + body + "\n}\n"


def loads(text):
    """Reads a level, keeping its key order; refuses a key given twice."""
    def pairs(items):
        seen = {}
        for key, value in items:
            if key in seen:
                raise ValueError(f"key {key!r} given twice")
            seen[key] = value
        return seen

    def no_constant(name):
        raise ValueError(f"{name} is not a number a level may hold")

    return json.loads(text, object_pairs_hook=pairs, parse_constant=no_constant)


def write(path, level):
    """Writes `level` to `path` in the canonical form."""
    pathlib.Path(path).write_text(dumps(level), encoding="utf-8")


def canonical(path):
    """The canonical text of the file at `path`."""
    return dumps(loads(pathlib.Path(path).read_text(encoding="utf-8")))


def level_files(folders):
    for folder in folders:
        yield from sorted(pathlib.Path(folder).rglob("*.json"))


def check(folders):
    """Names every file under `folders` that is not in the canonical form."""
    bad = []
    count = 0
    for path in level_files(folders):
        count += 1
        try:
            if canonical(path) != path.read_text(encoding="utf-8"):
                bad.append(f"{path}: not in the canonical level format")
        except ValueError as e:
            bad.append(f"{path}: {e}")
    if count == 0:
        bad.append("no level files under " + ", ".join(map(str, folders)))
    return bad, count


def main(argv):
    if len(argv) < 3 or argv[1] != "--check":
        print(__doc__)
        print("usage: level_json.py --check FOLDER...", file=sys.stderr)
        return 2
    bad, count = check(argv[2:])
    if bad:
        print("\n".join(bad))
        print("rewrite them with scripts/format_hand_made_levels.py or their generator")
        return 1
    print(f"{count} level files are in the canonical format")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
