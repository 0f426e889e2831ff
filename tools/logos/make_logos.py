#!/usr/bin/env python3
"""Writes the three logo files of data/logos: the program's stand-in artwork,
of the extents, layers and colours the title block expects. A firm replaces a
file by its own logo of the same extent; this script is only needed to make
the stand-ins again."""
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent.parent / "data" / "logos"


def n(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if abs(v) >= 0.005 else "0"


def quad(layer, colour, x1, y1, x2, y2):
    # corners in the order 1, 2, 4, 3 around the outline
    return f"flaeche {layer} {colour} {n(x1)} {n(y1)} {n(x2)} {n(y1)} {n(x1)} {n(y2)} {n(x2)} {n(y2)}"


def row_of_blocks(layer, colour, count, x_from, x_to, y1, y2, gap):
    step = (x_to - x_from + gap) / count
    return [quad(layer, colour, x_from + i * step, y1, x_from + i * step + step - gap, y2)
            for i in range(count)]


def department():
    lines = ["# Logo der Abteilung: Kasten 80 x 30 mm ab dem Anker nach rechts unten",
             "linie DECKBLATT 0 0 80 0", "linie DECKBLATT 0 -30 80 -30",
             "linie DECKBLATT 80 0 80 -30", "linie DECKBLATT 0 -15 30 -15",
             "text DECKBLATT 5 5 5 -13 ZK 41", "text DECKBLATT 5 5 31 -12 ORVENDAL"]
    # emblem: 12 columns of 11 blue blocks with 56 joints drawn as lines
    for row in range(11):
        lines += row_of_blocks("LOGO", 5, 12, 30, 80, -30 + row * 15 / 11 + 0.15,
                               -30 + (row + 1) * 15 / 11 - 0.15 if row < 10 else -15, 0.3)
    for i in range(28):
        x = 30 + (i + 1) * 50 / 29
        lines.append(f"linie DECKBLATT {n(x)} -30 {n(x)} -15")
    for i in range(28):
        y = -30 + (i + 1) * 15 / 29
        lines.append(f"linie DECKBLATT 30 {n(y)} 80 {n(y)}")
    lines.append(f"ellipse LOGO 1 15 -18 0 -8 0.4375 {3 * math.pi / 2!r} {5 * math.pi / 2!r}")
    return lines


def transit_new_build():
    lines = ["# Logo des Verkehrsbetriebs, Abteilung Neubau: ab dem Anker nach rechts unten"]
    lines += row_of_blocks("LOGO", 1, 29, 1.1, 96.4, -6.6, -1.7, 0.4)
    lines += row_of_blocks("LOGO", 1, 29, 1.1, 96.4, -12.0, -7.1, 0.4)
    lines += row_of_blocks("LOGO", 9, 8, 1.1, 96.4, -14.1, -12.5, 0.6)
    lines += ["text LOGO 7 4 8.5 -21.5 KORVAT GmbH & Co KG",
              "text LOGO 7 4 6.3 -27 Abteilung Neubau U-Bahn-Planung"]
    return lines


def transit_planning():
    lines = ["# Logo des Verkehrsbetriebs, Planung: ab dem Anker nach rechts oben",
             "umriss LOGO -0.13 -0.14 80.7 -0.14 80.7 41.96 -0.13 41.96"]
    lines += row_of_blocks("LOGO", 1, 31, 0.7, 79.9, 35.0, 41.8, 0.4)
    lines += row_of_blocks("LOGO", 1, 31, 0.7, 79.9, 27.5, 34.5, 0.4)
    lines += row_of_blocks("LOGO", 5, 5, 0.7, 79.9, 22.2, 26.8, 0.8)
    lines += ["text LOGO 7 3 6.3 17 KORVAT GmbH & Co KG",
              "text LOGO 7 3 6.3 12 KORVAT GmbH",
              "text LOGO 7 3 6.3 7 Abteilung Planung, Bau",
              "text LOGO 7 3 6.3 2 und Projektmanagement"]
    return lines


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else OUT
    out.mkdir(parents=True, exist_ok=True)
    for name, make in (("logo_abteilung.logo", department),
                       ("logo_verkehr_neubau.logo", transit_new_build),
                       ("logo_verkehr_planung.logo", transit_planning)):
        (out / name).write_text("\n".join(make()) + "\n", encoding="utf-8")


main()
