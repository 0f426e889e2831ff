#!/usr/bin/env python3
"""Adds a deep exposure to a copy of the example data: "KB 300", a copy of
"KB 3" whose layer file holds 300 layers of 5 cm each (the descriptions of
KB 3's layers in turn), for timing whole batch runs on a large exposure.

    tools/bench/make_deep_exposure.py PROJECT_FOLDER [LAYERS]
"""
import pathlib
import re
import sys


def main():
    project = pathlib.Path(sys.argv[1])
    layers = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    source = project / "KB_3"
    target = project / "KB_300"
    target.mkdir(exist_ok=True)
    for path in source.iterdir():
        if path.suffix == ".dxf" or path.suffix == ".pdf":
            continue
        data = path.read_bytes().replace(b"KB 3", b"KB 300")
        (target / ("KB_300" + path.name[4:])).write_bytes(data)

    lines = (source / "KB_3.sht").read_bytes().split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    starts = [i for i, line in enumerate(lines) if re.fullmatch(rb"SCHICHT\d+", line)]
    blocks = [lines[a:b] for a, b in zip(starts, starts[1:] + [len(lines)])]
    end = 15.0
    step = end / layers
    out = []
    for n in range(layers):
        block = list(blocks[n % len(blocks)])
        block[0] = b"SCHICHT%d" % n
        block[1] = b"%.2f\xa7" % (n * step)
        block[2] = b"%.2f\xa7" % ((n + 1) * step)
        out.extend(block)
    (target / "KB_300.sht").write_bytes(b"\r\n".join(out) + b"\r\n")


if __name__ == "__main__":
    main()
