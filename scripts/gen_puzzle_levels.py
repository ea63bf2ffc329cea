#!/usr/bin/env python3
"""Writes the puzzle packs: for each level a route is laid from the start tile
to the goal tile, three stars go on it, the rest of the board is filled with
spare and blocked tiles, and the board is scrambled by random slides until the
fewest slides that finish it with all three stars reach the level's target.
Run again to remake assets/levels/puzzle/pack_*.json (seeded, so the result
repeats); a folder given as the argument gets the files instead."""
import os, random, sys
from collections import deque

import level_json

N, E, S, W = 0, 1, 2, 3
DR, DC = [-1, 0, 1, 0], [0, 1, 0, -1]
SIDES = "NESW"

def token(openings):
    if openings == {E, W}: return "H"
    if openings == {N, S}: return "V"
    return "".join(SIDES[d] for d in sorted(openings))

def opens(tok, d):
    if tok in (".", "B"): return False
    if tok == "X": return True
    if tok[0] in "SG" and tok[1:].isdigit(): return int(tok[1]) - 1 == d
    if tok == "H": return d in (E, W)
    if tok == "V": return d in (N, S)
    return SIDES[d] in tok

def is_start(tok):
    return tok[0] == "S" and tok[1:].isdigit()

def trace(board, rows, cols, stars):
    (r, c), = [(r, c) for r in range(rows) for c in range(cols) if is_start(board[r][c][0])]
    heading = int(board[r][c][0][1]) - 1
    cells, got = [(r, c)], 0
    for _ in range(rows * cols * 2 + 1):
        nr, nc = r + DR[heading], c + DC[heading]
        if not (0 <= nr < rows and 0 <= nc < cols): return False, 0, cells
        tok, tid = board[nr][nc]
        if not opens(tok, (heading + 2) % 4): return False, 0, cells
        if tid in stars and (nr, nc) not in cells: got += 1
        cells.append((nr, nc))
        if tok.startswith("G"): return True, got, cells
        if is_start(tok): return False, 0, cells
        if tok != "X":
            heading = [d for d in range(4) if opens(tok, d) and d != (heading + 2) % 4][0]
        r, c = nr, nc
    return False, 0, cells

def key(board, stars):
    return tuple((tok, tid in stars) for row in board for tok, tid in row)

def moves(board, rows, cols, fixed):
    for r in range(rows):
        for c in range(cols):
            if board[r][c][0] != ".": continue
            for d in range(4):
                fr, fc = r - DR[d], c - DC[d]
                if 0 <= fr < rows and 0 <= fc < cols and board[fr][fc][0] != "." and (fr, fc) not in fixed:
                    yield (fr, fc), (r, c)

def slide(board, a, b):
    nb = [list(row) for row in board]
    nb[a[0]][a[1]], nb[b[0]][b[1]] = nb[b[0]][b[1]], nb[a[0]][a[1]]
    return nb

def optimum(board, rows, cols, fixed, stars, limit=400000):
    done, got, _ = trace(board, rows, cols, stars)
    if done: return 0 if got >= 3 else None
    seen = {key(board, stars)}
    q = deque([(board, 0)])
    while q:
        b, depth = q.popleft()
        for a, h in moves(b, rows, cols, fixed):
            nb = slide(b, a, h)
            k = key(nb, stars)
            if k in seen: continue
            seen.add(k)
            if len(seen) > limit: return None
            done, got, _ = trace(nb, rows, cols, stars)
            if done and got >= 3: return depth + 1
            if not done: q.append((nb, depth + 1))
    return None

def walk(rng, rows, cols, length):
    for _ in range(20000):
        r, c = rng.randrange(rows), rng.randrange(cols)
        path = [(r, c)]
        while len(path) < length:
            r, c = path[-1]
            options = [(r + DR[d], c + DC[d]) for d in range(4)]
            options = [p for p in options if 0 <= p[0] < rows and 0 <= p[1] < cols and p not in path]
            if not options: break
            path.append(rng.choice(options))
        # Start and goal face sideways so the runner turns at both ends.
        if len(path) == length and path[1][0] == path[0][0] and path[-2][0] == path[-1][0]:
            return path
    raise RuntimeError("no route")

def direction(a, b):
    return [d for d in range(4) if (a[0] + DR[d], a[1] + DC[d]) == b][0]

def make_level(rng, rows, cols, length, blocked, empties, fixed_track, target):
    for _ in range(400):
        path = walk(rng, rows, cols, length)
        board = [[None] * cols for _ in range(rows)]
        fixed = set()
        board[path[0][0]][path[0][1]] = "S%d" % (direction(path[0], path[1]) + 1)
        board[path[-1][0]][path[-1][1]] = "G%d" % (direction(path[-1], path[-2]) + 1)
        fixed |= {path[0], path[-1]}
        for i in range(1, length - 1):
            a, b = direction(path[i], path[i - 1]), direction(path[i], path[i + 1])
            board[path[i][0]][path[i][1]] = token({a, b})
        middle = path[1:-1]
        star_cells = rng.sample(middle, 3)
        for cell in rng.sample([m for m in middle if m not in star_cells], min(fixed_track, len(middle) - 3)):
            fixed.add(cell)
        free = [(r, c) for r in range(rows) for c in range(cols) if board[r][c] is None]
        if len(free) < blocked + empties: continue
        rng.shuffle(free)
        for cell in free[:blocked]:
            board[cell[0]][cell[1]] = "B"; fixed.add(cell)
        for cell in free[blocked:blocked + empties]:
            board[cell[0]][cell[1]] = "."
        for cell in free[blocked + empties:]:
            board[cell[0]][cell[1]] = rng.choice(["H", "V", "NE", "ES", "SW", "NW", "X"])
        ids = [[(board[r][c], r * cols + c) for c in range(cols)] for r in range(rows)]
        stars = {r * cols + c for r, c in star_cells}
        solved = ids
        for _ in range(60):
            b, last = solved, None
            for _ in range(target * 3):
                options = [m for m in moves(b, rows, cols, fixed) if m[0] != last]
                if not options: break
                a, h = rng.choice(options)
                b, last = slide(b, a, h), h
            if trace(b, rows, cols, stars)[0]: continue
            best = optimum(b, rows, cols, fixed, stars)
            if best is not None and target <= best <= target + 3:
                tiles = [" ".join(t + ("*" if (r, c) in fixed and not (t[0] in "SG" and t[1:].isdigit()) and t not in "B." else "")
                                  for c, (t, _) in enumerate(row)) for r, row in enumerate(b)]
                star_at = sorted([r, c] for r in range(rows) for c in range(cols) if b[r][c][1] in stars)
                return {"tiles": tiles, "stars": star_at, "hint": [list(p) for p in path],
                        "slides": best}
    raise RuntimeError("no level %dx%d target %d" % (rows, cols, target))

PACKS = [
    ("Country Roads", 0, [(3, 3, 5, 0, 1, 0, t) for t in (1, 2, 2, 3)] +
                         [(3, 4, 6, 1, 1, 0, t) for t in (3, 4, 4, 5)] +
                         [(4, 4, 7, 1, 1, 1, t) for t in (5, 5, 6, 6)]),
    ("City Streets", 18, [(4, 4, 8, 1, 1, 1, t) for t in (6, 7, 7, 8)] +
                         [(4, 5, 9, 2, 1, 1, t) for t in (8, 8, 9, 9)] +
                         [(5, 5, 10, 2, 1, 2, t) for t in (9, 10, 10, 11)]),
    ("Mountain Pass", 45, [(5, 5, 11, 2, 1, 2, t) for t in (10, 11, 11, 12)] +
                          [(5, 5, 12, 3, 1, 2, t) for t in (12, 12, 13, 13)] +
                          [(5, 6, 13, 3, 1, 3, t) for t in (13, 14, 14, 15)]),
]

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "levels", "puzzle")
    rng = random.Random(7)
    for n, (name, unlock, specs) in enumerate(PACKS, 1):
        levels = []
        for spec in specs:
            level = make_level(rng, *spec)
            print(name, len(levels) + 1, spec[:2], "slides", level["slides"], flush=True)
            levels.append(level)
        level_json.write(os.path.join(out, "pack_%d.json" % n),
                         {"name": name, "starsToUnlock": unlock, "levels": levels})

if __name__ == "__main__":
    main()
