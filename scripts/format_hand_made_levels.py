#!/usr/bin/env python3
"""Rewrites the hand-made level folders in the one level format.

The generated folders are written in it by their generators; the hand-made
ones (assets/levels/README.txt lists them) are rewritten here, in place. A
file already in the format is left untouched, so running it again changes
nothing; a file that is not valid JSON, or holds a key twice, is named and
left as it is.

    python3 scripts/format_hand_made_levels.py            # the hand-made folders
    python3 scripts/format_hand_made_levels.py FOLDER...  # other folders
"""

import pathlib
import sys

import level_json

LEVELS = pathlib.Path(__file__).resolve().parent.parent / "assets" / "levels"
HAND_MADE = ["derby", "drift", "parking", "bike", "bike_free"]


def main(argv):
    folders = argv[1:] or [LEVELS / name for name in HAND_MADE]
    rewritten = failed = 0
    for path in level_json.level_files(folders):
        text = path.read_text(encoding="utf-8")
        try:
            canonical = level_json.dumps(level_json.loads(text))
        except ValueError as e:
            print(f"{path}: {e}; left as it is", file=sys.stderr)
            failed += 1
            continue
        if canonical != text:
            path.write_text(canonical, encoding="utf-8")
            rewritten += 1
    print(f"{rewritten} files rewritten")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
