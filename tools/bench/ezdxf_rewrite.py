#!/usr/bin/env python3
"""A yardstick for the batch benchmark: reads a drawing with ezdxf and writes
its model-space entities anew into a fresh AC1015 file, layers included, as
a general DXF library would draw the same entities.

    tools/bench/ezdxf_rewrite.py IN.dxf OUT.dxf
"""
import sys

import ezdxf


def main():
    source = ezdxf.readfile(sys.argv[1])
    target = ezdxf.new("R2000")
    for layer in source.layers:
        name = layer.dxf.name
        if name not in target.layers:
            target.layers.add(name, color=layer.dxf.color)
    msp = target.modelspace()
    for entity in source.modelspace():
        msp.add_foreign_entity(entity, copy=True)
    target.saveas(sys.argv[2])


if __name__ == "__main__":
    main()
