# SPDX-License-Identifier: MIT
# Glyphs as icon sets hold them: shapes of every size and colour.
import random, sys
A = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
random.seed(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
for _ in range(int(sys.argv[1])):
    kind = random.randrange(3)
    cx, cy, rx, ry = random.uniform(4, 13), random.uniform(4, 13), random.uniform(2, 9), random.uniform(2, 9)
    rows = []
    for y in range(18):
        row = 0
        for x in range(18):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            on = (dx * dx + dy * dy <= 1) if kind == 0 else (abs(dx) <= 1 and abs(dy) <= 1) if kind == 1 else (abs(dx) + abs(dy) <= 1)
            if on:
                row |= 1 << (17 - x)
        rows.append(row)
    print(A[random.randrange(64)] + "".join(A[r >> 12] + A[(r >> 6) & 63] + A[r & 63] for r in rows))
