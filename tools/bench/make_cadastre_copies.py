#!/usr/bin/env python3
"""A data folder of COPIES copies of the example exposure "KB 3", each with
coordinates of its own, in projects of 100 exposures:
    make_cadastre_copies.py EXAMPLE_DATA_FOLDER TARGET_FOLDER COPIES
"""
import os
import shutil
import sys

example, target, copies = sys.argv[1], sys.argv[2], int(sys.argv[3])
source = os.path.join(example, "OU_Wendlach", "KB_3")
project_file = os.path.join(example, "OU_Wendlach", "OU_Wendlach.prj")
files = {name[len("KB_3"):]: open(os.path.join(source, name), "rb").read()
         for name in os.listdir(source) if name.startswith("KB_3.")}
site = files.pop(".bst").split(b"\r\n")

for n in range(copies):
    project = "P%03d" % (n // 100)
    exposure = "B_%05d" % n
    project_folder = os.path.join(target, project)
    if not os.path.isdir(project_folder):
        os.makedirs(project_folder)
        lines = open(project_file, "rb").read().split(b"\r\n")
        lines[0] = lines[1] = project.encode() + b"\xa7" + project.encode()
        open(os.path.join(project_folder, project + ".prj"), "wb").write(b"\r\n".join(lines))
    folder = os.path.join(project_folder, exposure)
    os.makedirs(folder)
    lines = list(site)
    name = exposure.encode()
    lines[1] = name + b"\xa7" + name
    # A grid of 100 m over the example's surroundings.
    easting = "%.2f" % (-20000 + (n % 100) * 100.0 + (n * 7 % 13) / 10.0)
    northing = "%.2f" % (330000 + (n // 100) * 100.0 + (n * 11 % 17) / 10.0)
    lines[5] = easting.encode() + b"\xa7" + easting.encode()
    lines[6] = northing.encode() + b"\xa7" + northing.encode()
    open(os.path.join(folder, exposure + ".bst"), "wb").write(b"\r\n".join(lines))
    for ending, data in files.items():
        open(os.path.join(folder, exposure + ending), "wb").write(data)
