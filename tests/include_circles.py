#!/usr/bin/env python3
"""No two parts of the program reach each other through their includes: each
file and its header are one part, and the parts' includes form no circle.
Prints each circle found and fails."""
import os
import re
import sys

ROOT = sys.argv[1]
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')

parts = {}
for folder, dirs, files in os.walk(ROOT):
    dirs[:] = [d for d in dirs if not d.startswith(('.', 'build'))]
    for name in files:
        if not name.endswith(('.h', '.cpp')):
            continue
        path = os.path.join(folder, name)
        part = os.path.splitext(os.path.relpath(path, ROOT))[0]
        reached = parts.setdefault(part, set())
        with open(path, errors='replace') as source:
            for line in source:
                found = INCLUDE.match(line)
                if found:
                    other = os.path.splitext(found.group(1))[0]
                    # A test's own helpers are named from its folder.
                    if other not in parts and os.path.dirname(part):
                        beside = os.path.join(os.path.dirname(part), other)
                        if os.path.exists(os.path.join(ROOT, beside + '.h')):
                            other = beside
                    if other != part:
                        reached.add(other)

# Strongly connected parts (Tarjan's), without recursion.
index, low, stack, on_stack, circles = {}, {}, [], set(), []
for start in parts:
    if start in index:
        continue
    work = [(start, iter(sorted(parts[start])))]
    index[start] = low[start] = len(index)
    stack.append(start)
    on_stack.add(start)
    while work:
        node, edges = work[-1]
        advanced = False
        for other in edges:
            if other not in parts:
                continue
            if other not in index:
                index[other] = low[other] = len(index)
                stack.append(other)
                on_stack.add(other)
                work.append((other, iter(sorted(parts[other]))))
                advanced = True
                break
            if other in on_stack:
                low[node] = min(low[node], index[other])
        if advanced:
            continue
        work.pop()
        if work:
            low[work[-1][0]] = min(low[work[-1][0]], low[node])
        if low[node] == index[node]:
            circle = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                circle.append(other)
                if other == node:
                    break
            if len(circle) > 1:
                circles.append(sorted(circle))

for circle in circles:
    print('include circle: ' + ' -> '.join(circle))
print('%d parts, %d include circles' % (len(parts), len(circles)))
sys.exit(1 if circles else 0)
