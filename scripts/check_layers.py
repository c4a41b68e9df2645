#!/usr/bin/env python3
"""Checks that includes follow the layers: engine/ knows nothing of zimra/ or
game/, zimra/ nothing of game/, nobody includes apps/, and no two engine
folders depend on each other (directly or round a longer loop).

    scripts/check_layers.py [ROOT]     # the tree (default: this repository)
    scripts/check_layers.py --self-test

Prints every offending include as FILE:LINE and exits 1 when there is one.
"""
import os
import re
import sys
import tempfile

SOURCE_DIRS = ["engine", "zimra", "game", "apps", "tests", "bench", "fuzz"]
EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# What each layer may not include.
FORBIDDEN = {
    "engine": ("zimra", "game", "apps"),
    "zimra": ("game", "apps"),
    "game": ("apps",),
    "tests": ("apps",),
    "bench": ("apps",),
    "fuzz": ("apps",),
    "apps": ("apps",),  # a program's own headers are included by bare name
}


def includes(root):
    """Yields (file, line number, included path relative to root or as written)."""
    for top in SOURCE_DIRS:
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(EXTENSIONS):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(2)
                        # A quoted include next to the file (or climbing out
                        # of it with ../) names that file.
                        if m.group(1) == '"':
                            beside = os.path.normpath(os.path.join(folder, target))
                            if os.path.isfile(beside):
                                target = os.path.relpath(beside, root)
                        yield rel, number, os.path.normpath(target)


def check(root):
    problems = []
    edges = {}  # engine folder -> {engine folder: first include making that edge}
    for rel, number, target in includes(root):
        parts = rel.split(os.sep)
        layer = parts[0]
        tparts = target.split(os.sep)
        if tparts[0] in FORBIDDEN.get(layer, ()):
            # A program's own headers, included by bare name, are its own business.
            if not (layer == "apps" and len(tparts) > 2 and tparts[1] == parts[1]):
                problems.append(f"{rel}:{number}: {layer}/ must not include {target}")
        if layer == "engine" and tparts[0] == "engine" and len(parts) > 2 and len(tparts) > 2:
            a, b = parts[1], tparts[1]
            if a != b:
                edges.setdefault(a, {}).setdefault(b, f"{rel}:{number}")
    for cycle in cycles(edges):
        loop = " -> ".join(cycle + [cycle[0]])
        where = "; ".join(edges[cycle[i]][cycle[(i + 1) % len(cycle)]] for i in range(len(cycle)))
        problems.append(f"engine folders include each other: {loop} ({where})")
    return problems


def cycles(edges):
    """One loop per group of folders that reach each other (Tarjan's components)."""
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, {})):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                out.append(loop_in(sorted(group), edges))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return out


def loop_in(group, edges):
    """A simple loop through the group's first folder, by breadth-first search."""
    start = group[0]
    members = set(group)
    previous = {start: None}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(edges.get(v, {})):
            if w not in members:
                continue
            if w == start:
                path = [v]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path))
            if w not in previous:
                previous[w] = v
                queue.append(w)
    return group


def self_test():
    """The checker catches each kind of fault and passes a clean tree."""
    cases = [
        ({"engine/core/A.h": '#include "engine/core/B.h"\n', "engine/core/B.h": "",
          "zimra/sdk/S.h": '#include "engine/core/A.h"\n', "game/x/G.h": '#include "zimra/sdk/S.h"\n',
          "apps/tool/main.cpp": '#include "Own.h"\n#include "game/x/G.h"\n', "apps/tool/Own.h": ""}, 0),
        ({"engine/core/A.h": '#include "zimra/sdk/S.h"\n', "zimra/sdk/S.h": ""}, 1),
        ({"engine/core/A.h": '#include <game/x/G.h>\n', "game/x/G.h": ""}, 1),
        ({"zimra/sdk/S.h": '#include "game/x/G.h"\n', "game/x/G.h": ""}, 1),
        ({"zimra/sdk/S.h": '#include "../../game/x/G.h"\n', "game/x/G.h": ""}, 1),
        ({"tests/t/T.cpp": '#include "apps/tool/Own.h"\n', "apps/tool/Own.h": ""}, 1),
        ({"apps/a/main.cpp": '#include "../b/Other.h"\n', "apps/b/Other.h": ""}, 1),
        ({"engine/render/R.h": '#include "engine/ui/U.h"\n', "engine/ui/U.h": '#include "engine/render/R.h"\n'}, 1),
        ({"engine/a/A.h": '#include "engine/b/B.h"\n', "engine/b/B.h": '#include "engine/c/C.h"\n',
          "engine/c/C.h": '  # include "engine/a/A.h"\n'}, 1),
    ]
    failed = 0
    for number, (files, expected) in enumerate(cases, 1):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = os.path.join(root, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
            found = check(root)
            if len(found) != expected:
                failed += 1
                print(f"self-test case {number}: expected {expected} problem(s), found {found}")
    print("check_layers self-test: " + ("FAILED" if failed else f"{len(cases)} cases passed"))
    return 1 if failed else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    print(f"check_layers: {len(problems)} include(s) against the layers" if problems else "check_layers: the includes follow the layers")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
