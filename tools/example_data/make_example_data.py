#!/usr/bin/env python3
"""Writes the example data folder examples/daten/ exactly as the program
writes its project files: Windows-1252, CR LF after every line, "§" between
code and text.

One project (OU_Wendlach) with two exposures: the core drilling KB 3 with
layers, groundwater, samples, two observation pipes, backfill, installation
security and water samples, and the dynamic probing DPH 3 beside it.

Single-record files (.prj, .bst, .auf, .abs, .rso) hold every field row as
code "§" text. Multi-record files hold store cells: code "§" text, or code
"§" alone when both are equal; each record starts with its marker line.

Run from the repository root:  python3 tools/example_data/make_example_data.py
The test example_data_test reads every file back through the program's
readers and writers and checks that it comes out byte for byte.
"""
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DATA = os.path.join(ROOT, "examples", "daten")
SEP = "§"


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


def field_line(value):
    """Single-record files: always code § text."""
    if isinstance(value, tuple):
        return value[0] + SEP + value[1]
    return value + SEP + value  # numbers, dates and free texts: code = text


def cell(value):
    """Store cells: the text is left out when it equals the code."""
    if isinstance(value, tuple):
        code, text = value
        return code + SEP if code == text else code + SEP + text
    return value + SEP


def page_lines(rows, last_row, line=field_line):
    return [line(rows[r]) if r in rows else SEP for r in range(1, last_row + 1)]


def colour(slots):
    """A colour field: per slot (before, base, after) x 4 rows of codes and
    the composed text; slots joined by ",", texts by ", "."""
    codes, texts = [], []
    for slot in slots:
        codes.append("|".join(slot[0]))
        texts.append(slot[1])
    while len(codes) < 4:
        codes.append("|" * 11)
    return (",".join(codes), ", ".join(t for t in texts if t))


def palette(*boxes):
    """Twelve box codes from up to four (before, base, after) triples."""
    codes = []
    for triple in boxes:
        codes.extend(triple)
    return codes + [""] * (12 - len(codes))


def multi_record_file(marker, records, lines_per_record, special=None):
    lines = []
    for index, rows in enumerate(records):
        lines.append(marker + str(index))
        for r in range(1, lines_per_record + 1):
            if special and r in special:
                lines.append(special[r](index, rows))
            else:
                lines.append(cell(rows[r]) if r in rows else SEP)
    return lines


# ---- project ------------------------------------------------------------------
PROJECT = "OU_Wendlach"
project_rows = {
    2: PROJECT,
    3: "Ortsumfahrung Wendlach B 312, Brücke über den Mühlbach",
    4: ("3", "Geobohr Wendlach GmbH"),
    6: "Land Tarnau, Straßenbauamt Reinsfeld",
    7: "Ingenieurbüro Haltner & Voss ZT GmbH",
    8: ("1", "Vermessungsbüro Talhammer & Partner"),
    9: ("3", "Versuchsanstalt für Erd- und Grundbau Orvendal"),
    10: ("1", "Betonprüfstelle Tarnau GmbH"),
    11: ("4", "Hydrochemie Orvendal GmbH"),
    12: "BA-2026-0412",
    13: "gez. M. Lindner / gepr. Dr. S. Aigner",
    14: "2",
}
project_lines = [field_line(project_rows[2])] + page_lines(project_rows, 14)[1:]

# ---- exposure KB 3: site, sections ------------------------------------------------
KB = "KB 3"
kb_site = {
    1: PROJECT, 2: KB, 3: "4713", 4: "Wendlach", 5: "Mühlbachweg, Flur-Nr. 1127/3",
    6: "-3412.55", 7: "341287.90", 8: ("2", "Satellitenvermessung (GNSS)"),
    9: ("1", "Vermessungsbüro Talhammer & Partner"), 10: "12.03.2026",
    11: "469.13", 12: "312.45", 13: ("3", "Nivellement"),
    14: ("1", "Vermessungsbüro Talhammer & Partner"), 15: "12.03.2026",
    16: ("8", "Bohrung mit Ausbau zur Messstelle"), 17: ("1", "Baugrunderkundung"),
    18: "0", 19: "Kurt Feldhofer", 20: "09.03.2026", 21: "11.03.2026",
    22: "Dr. Sabine Aigner", 23: "16.03.2026",
    24: "15.00", 25: "15.00", 26: "2", 27: "6", 28: "2", 29: "2",
    30: "Bohrplatz auf Wiese neben Feldweg, Zufahrt über Mühlbachweg; Pegel im Schacht",
}

kb_sections = {}
for s, (top, bottom, kind, core, hole) in enumerate([
        ("0.00", "3.00", ("3", "Rammkernbohrung"), "100", "146"),
        ("3.00", "9.60", ("4", "Kernbohrung"), "101", "178"),
        ("9.60", "15.00", ("5", "Seilkernbohrung"), "85", "146")], start=1):
    base = 6 * (s - 1)
    kb_sections.update({base + 1: top, base + 2: bottom, base + 3: kind,
                        base + 4: core, base + 5: hole})

# ---- layers (page 4, 121 lines per record) -------------------------------------
DUNKELBRAUN = colour([(palette(("d", "bn", "")), "dunkelbraun")])
GRAUBRAUN = colour([(palette(("", "gr", ""), ("", "bn", "")), "graubraun")])
HELLBRAUN = colour([(palette(("h", "bn", "")), "hellbraun"),
                    (palette(("", "gr", "")), "grau")])
GRAU = colour([(palette(("", "gr", "fl")), "grau fleckig")])
GELBLICHBRAUN = colour([(palette(("", "ge", "lh"), ("", "bn", "")), "gelblichbraun")])
OLIVGRAU = colour([(palette(("", "ol", ""), ("", "gr", "")), "olivgrau")])
DUNKELGRAU = colour([(palette(("d", "gr", "")), "dunkelgrau")])
SCHWARZBRAUN = colour([(palette(("", "swa", "lh"), ("", "bn", "")), "schwärzlichbraun")])
HELLGRAU = colour([(palette(("h", "gr", "")), "hellgrau")])

layers = [
    {1: "0.00", 2: "0.30", 4: ("Mu", "Mutterboden"), 11: ("sa", "sandig"),
     14: ("sw", "schwach"), 15: ("gr", "kiesig"), 24: DUNKELBRAUN,
     28: ("erf", "erdfeucht"), 31: ("dwz", "durchwurzelt")},
    {1: "0.30", 2: "1.80", 4: ("A", "Auffüllung"), 7: ("Gr", "Kies"),
     11: ("sa", "sandig"), 14: ("sw", "schwach"), 15: ("si", "schluffig"),
     22: "mit Ziegel- und Betonbruch, vereinzelt Schlacke", 24: GRAUBRAUN,
     28: ("ld2", "mitteldicht"), 29: ("erf", "erdfeucht"), 31: ("inh", "inhomogen"),
     38: ("2", "schwer bohrbar")},
    {1: "1.80", 2: "3.20", 4: ("Si", "Schluff"), 11: ("fsa", "feinsandig"),
     14: ("sw", "schwach"), 15: ("cl", "tonig"), 23: ("Löl", "Lösslehm"),
     24: HELLBRAUN, 28: ("stf", "steif"), 29: ("erf", "erdfeucht"),
     31: ("rof", "mit Rostflecken")},
    {1: "3.20", 2: "4.50", 4: ("Cl", "Ton"), 10: ("st", "stark"), 11: ("si", "schluffig"),
     23: ("Al", "Auelehm"), 24: GRAU, 28: ("wh2", "weich, mittelplastisch"),
     29: ("fcht", "feucht"), 31: ("ges", "geschichtet"),
     # first embedded layer: lenses of peat
     44: ("li", "mit Linsen von"), 45: ("H", "Torf"), 64: SCHWARZBRAUN,
     68: ("zs2", "mäßig zersetzt"), 71: ("fas", "faserig"), 77: "40",
     # second embedded layer: layers of fine sand
     81: ("la", "mit Lagen von"), 82: ("FSa", "Feinsand"), 88: ("sw", "schwach"),
     89: ("si", "schluffig"), 101: HELLGRAU, 114: "20"},
    {1: "4.50", 2: "7.80", 4: ("Gr", "Kies"), 5: ("wg", "weit gestuft"), 7: ("Sa", "Sand"),
     10: ("sw", "schwach"), 11: ("si", "schluffig"), 23: ("Fls", "Flussschotter"),
     24: GRAUBRAUN, 25: ("ger", "gerundet"), 28: ("ld23", "mitteldicht bis dicht"),
     29: ("nas", "nass"), 38: ("12", "wasserführend")},
    {1: "7.80", 2: "9.60", 4: ("MSa", "Mittelsand"), 10: ("sw", "schwach"),
     11: ("fgr", "feinkiesig"), 24: GELBLICHBRAUN, 28: ("ld2", "mitteldicht"),
     29: ("wsg", "wassergesättigt"), 31: ("hom", "homogen")},
    {1: "9.60", 2: "12.40", 4: ("Mst", "Mergelstein"), 22: "Kernstücke 5–20 cm, Trennflächen mit Tonbelag",
     24: OLIVGRAU, 28: ("vw2", "mäßig verwittert"), 29: ("mür", "mürbe"),
     31: ("zl2", "mäßig zerlegt"), 32: ("klu", "geklüftet"), 37: "10-15°",
     38: ("4", "Kernverlust")},
    {1: "12.40", 2: "15.00", 4: ("Tst", "Tonstein"), 11: ("me", "mergelig"),
     24: DUNKELGRAU, 28: ("vw1", "schwach verwittert"), 29: ("mha", "mäßig hart"),
     31: ("zl1", "wenig zerlegt"), 37: "5°"},
]

# ---- groundwater (page 5, 13 lines) ------------------------------------------------
groundwater = [
    {1: "6.10", 2: ("1", "Grundwasser angetroffen"), 3: "10.03.2026 09:40",
     4: "4.85", 5: "10.03.2026 11:15", 6: "4.62", 7: "12.03.2026 08:00", 8: "n"},
    {1: "11.20", 2: ("17", "Kluftwasser"), 3: "10.03.2026 15:20",
     4: "8.90", 5: "11.03.2026 07:30", 6: "8.90", 7: "12.03.2026 08:10", 8: "n"},
]

# ---- samples (page 6, 13 lines), in their stored order ---------------------------------
samples = [
    {1: "0.50", 2: ("24", "Gestörte Probe im Beutel (Kategorie B)"), 3: "1.50",
     5: "09.03.2026", 6: ("9", "Chemische Analyse"), 7: "Umweltanalytik Reinsfeld GmbH",
     8: "KB3-MP1", 9: "Einstufung Z 1.1"},
    {1: "2.00", 2: ("11", "Gestörte Probe im Glas (Kategorie B)"), 3: "2.50",
     5: "09.03.2026", 6: ("2", "Bodenphysikalische Untersuchung"),
     7: "Versuchsanstalt für Erd- und Grundbau Orvendal", 8: "KB3-GP2",
     9: "w = 21,4 %, wL = 34 %, wP = 19 %"},
    {1: "3.50", 2: ("2", "Sonderprobe im Stutzen Ø 100 mm (Kategorie A)"), 3: "3.80",
     5: "09.03.2026", 6: ("10", "Bodenphysik und Betonaggressivität"),
     7: "Versuchsanstalt für Erd- und Grundbau Orvendal", 8: "KB3-SP1"},
    {1: "5.00", 2: ("15", "Standard-Penetrationstest (SPT), Schlagzahl n30"), 3: "17.00",
     8: "SPT 1"},
    {1: "6.10", 2: ("17", "Wasserprobe für chemische Analyse"), 4: ("3", "Schöpfrohr (Bailer)"),
     5: "10.03.2026", 6: ("8", "Betonaggressivität"), 7: "Betonprüfstelle Tarnau GmbH",
     8: "KB3-WP1"},
    {1: "10.20", 2: ("3", "Kernprobe (Kategorie A)"), 3: "10.50", 5: "10.03.2026",
     6: ("3", "Gesteinsmechanische Untersuchung"),
     7: "Versuchsanstalt für Erd- und Grundbau Orvendal", 8: "KB3-KP1",
     9: "einaxiale Druckfestigkeit 11,8 MN/m²"},
]

# ---- installations (page 7, 33 lines) ----------------------------------------------
UPPER, LOWER = "Pegel 3 oben", "Pegel 3 unten"


def installation(number, name, bottom, gw_type, rest_level):
    return {
        2: name, 3: ("5", "Sicherheitsverschluss im Schacht"), 4: "168",
        6: ("1", "Rohroberkante (ROK)"), 7: ("3", "Nivellement"),
        8: ("1", "Vermessungsbüro Talhammer & Partner"), 9: "12.03.2026",
        10: "-3412.10" if number == 1 else "-3412.30", 11: "341288.30" if number == 1 else "341288.05",
        12: ("3", "Nivellement"), 13: ("1", "Vermessungsbüro Talhammer & Partner"),
        14: "12.03.2026", 15: "468.93", 16: "312.25",
        17: ("10", "Geländeoberkante (GOK)"), 18: "469.13", 19: "312.45",
        20: "0.20", 21: "%.2f" % (float(bottom) - 0.20), 22: bottom,
        23: ("1", "Pegel (Grundwassermessstelle)"), 24: gw_type, 26: rest_level,
        27: "12.03.2026 08:00",
    }


installations = [
    installation(1, UPPER, "9.00", ("1", "Porengrundwasser"), "4.42"),
    installation(2, LOWER, "15.00", ("2", "Kluftgrundwasser"), "8.70"),
]
installations[0].update({29: ("1", "Auffüllversuch"), 31: "0.80"})


def installation_number(index, rows):
    return str(index + 1) + SEP + str(index + 1)


# ---- partial pipes (page 8 -> pipe store offsets, 15 lines per pipe) ------------------
def pipe(name, top, bottom, kind, slot=None, note=None):
    rows = {1: name, 2: top, 3: bottom, 4: "50", 5: ("pv", "Kunststoff (PVC-U)"), 6: kind}
    if note:
        rows[7] = note
    if slot:
        rows.update({8: slot, 9: top, 10: bottom})
    return rows


FILTER = ("fu", "Filterrohr, geschlitzt")
pipes = {
    1: [pipe(UPPER, "0.20", "5.00", ("v", "Vollrohr"), note="DN 50, Gewinde-Steckmuffen"),
        pipe(UPPER, "5.00", "8.00", FILTER, slot="0.50"),
        pipe(UPPER, "8.00", "9.00", ("su", "Sumpfrohr"), note="mit Bodenkappe")],
    2: [pipe(LOWER, "0.20", "11.00", ("v", "Vollrohr"), note="DN 50, Gewinde-Steckmuffen"),
        pipe(LOWER, "11.00", "14.00", FILTER, slot="0.30"),
        pipe(LOWER, "14.00", "15.00", ("su", "Sumpfrohr"), note="mit Bodenkappe")],
}


def pipe_lines():
    lines = []
    for block in range(1, 6):
        lines.append("AUSBAU_" + str(block))
        for rows in pipes.get(block, []):
            # offsets 1..14 are the page rows 1, 2, 4..15; offset 15 stays empty
            lines += [cell(rows[o]) if o in rows else SEP for o in range(1, 15)] + [""]
    return lines


# ---- backfill (page 9, 7 lines) --------------------------------------------------------
backfill = [
    {1: "0.00", 2: "0.60", 3: ("66", "Beton"), 4: "Schachtfundament"},
    {1: "0.60", 2: "4.30", 3: ("67", "Tonkugeln")},
    {1: "4.30", 2: "8.50", 3: ("7", "Filterkies 2-3,15 mm"), 4: "Filterstrecke Pegel 3 oben"},
    {1: "8.50", 2: "10.50", 3: ("62", "Bentonit-Pellets"), 4: "Trennung der Grundwasserstockwerke"},
    {1: "10.50", 2: "14.30", 3: ("8", "Filterkies 3,15-5,6 mm"), 4: "Filterstrecke Pegel 3 unten"},
    {1: "14.30", 2: "15.00", 3: ("4", "Sand")},
]

# ---- installation security (page 10, 11 lines) ------------------------------------------
security = {2: "1.00", 3: "0.00", 4: "0.60", 6: "600", 8: "120", 9: "400", 11: "A"}

# ---- water samples from the installations (page 11, 10 lines) -----------------------------
water_samples = [
    {1: (UPPER, UPPER), 2: "7.00", 4: "13.03.2026",
     5: ("13", "Betonaggressivität und chemische Analyse"),
     6: ("4", "Hydrochemie Orvendal GmbH"), 7: "Sulfat 310 mg/l, Expositionsklasse XA1",
     8: "WP 3o-1"},
    {1: (LOWER, LOWER), 2: "12.50", 4: "13.03.2026", 5: ("9", "Chemische Analyse"),
     6: ("1", "Umweltanalytik Reinsfeld GmbH"), 8: "WP 3u-1"},
]

# ---- exposure DPH 3: the dynamic probing beside the drilling --------------------------------
DPH = "DPH 3"
dph_site = {
    1: PROJECT, 2: DPH, 3: "4713", 4: "Wendlach", 5: "Mühlbachweg, Flur-Nr. 1127/3",
    6: "-3409.80", 7: "341290.15", 8: ("2", "Satellitenvermessung (GNSS)"),
    9: ("1", "Vermessungsbüro Talhammer & Partner"), 10: "12.03.2026",
    11: "469.21", 12: "312.53", 13: ("3", "Nivellement"),
    14: ("1", "Vermessungsbüro Talhammer & Partner"), 15: "12.03.2026",
    16: ("5", "Rammsondierung"), 17: ("1", "Baugrunderkundung"), 18: "0",
    19: "Ludwig Steinacher", 20: "11.03.2026", 21: "11.03.2026",
    22: "Dr. Sabine Aigner", 23: "16.03.2026", 24: "8.00",
    30: "3,0 m östlich KB 3",
}
dph_sections = {1: "0.00", 2: "8.00", 3: ("55", "Schwere Rammsondierung DPH (15 cm², 50 kg, 50 cm)"),
                4: "44"}

# Blow counts per 10 cm: fill, loess loam, soft clay, gravel, sand, marl.
blows = ([6, 9, 11, 8, 7, 5, 4, 4, 3, 3, 4, 3, 3, 2, 2, 3, 2, 3, 3, 3]
         + [2, 2, 1, 1, 2, 1, 1, 2, 2, 2, 1, 1, 2]
         + [9, 14, 17, 19, 22, 18, 16, 21, 24, 26, 23, 19, 17, 18, 20, 22, 25, 28, 24, 21,
            19, 18, 17, 20, 23, 21, 19, 18, 16, 15, 17, 18, 16]
         + [12, 11, 13, 12, 14, 13, 15, 14, 16, 17, 18, 20, 26, 34])
assert len(blows) == 80, len(blows)
probing_lines = ["15" + SEP + "50 " + SEP + "50 " + SEP + "DPH 3, Gestänge trocken, ab 7,30 m Mantelreibung"]
probing_lines += ["%.2f" % (r / 10) + SEP + str(n) for r, n in enumerate(blows, start=1)]


def reference_pairs():
    """Every (code, text) a list field can take: the code lists of listen.txt,
    the drill masters, and the components and attributes of schichten.txt."""
    ref = os.path.join(ROOT, "data", "reference")
    pairs = set()
    with open(os.path.join(ref, "listen.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if line.startswith("*") or ";" not in line:
                continue
            code, text = line.split(";", 1)
            pairs.add((code, text.split("|")[0]))
    with open(os.path.join(ref, "bohrmeister.txt"), encoding="utf-8") as f:
        pairs.update((n.strip(), n.strip()) for n in f if n.strip())
    with open(os.path.join(ref, "schichten.txt"), encoding="utf-8") as f:
        rows = [line.rstrip("\r\n").split(";") for line in f]
    names = next(r for r in rows if r[0] == "Bezeichnung")
    codes = next(r for r in rows if r[0] == "Kurzzeichen")
    pairs.update(zip(codes[4:], names[4:]))
    pairs.update((r[3], r[2]) for r in rows if len(r) > 3 and r[0] == "" and r[1])
    return pairs


def check_list_values():
    """Each list value of the example must be an entry of the reference lists."""
    known = reference_pairs()
    records = [project_rows, kb_site, kb_sections, groundwater, samples, installations,
               backfill, water_samples, dph_site, dph_sections] + layers
    for block in pipes.values():
        records += block
    flat = []
    for record in records:
        for item in (record if isinstance(record, list) else [record]):
            flat += [v for v in item.values() if isinstance(v, tuple)]
    # Colour fields and installation names are tuples too, but no list entries.
    unknown = [v for v in flat if v not in known and "|" not in v[0] and v[0] != v[1]]
    if unknown:
        raise SystemExit("not in the reference lists: %r" % unknown)


def main():
    check_list_values()
    project_folder = os.path.join(DATA, PROJECT)
    write(os.path.join(project_folder, PROJECT + ".prj"), project_lines)

    kb = os.path.join(project_folder, "KB_3")
    write(os.path.join(kb, "KB_3.bst"), page_lines(kb_site, 30))
    write(os.path.join(kb, "KB_3.auf"), page_lines(kb_sections, 120))
    write(os.path.join(kb, "KB_3.sht"), multi_record_file("SCHICHT", layers, 121))
    write(os.path.join(kb, "KB_3.gwf"), multi_record_file("GW_AUF", groundwater, 13))
    write(os.path.join(kb, "KB_3.paf"), multi_record_file("PROBE_AUF", samples, 13))
    write(os.path.join(kb, "KB_3.abd"),
          multi_record_file("AUSBAU_DETAIL", installations, 33, {1: installation_number}))
    write(os.path.join(kb, "KB_3.peg"), pipe_lines())
    write(os.path.join(kb, "KB_3.vef"), multi_record_file("VERFUELLUNG_", backfill, 7))
    write(os.path.join(kb, "KB_3.abs"), page_lines(security, 11))
    write(os.path.join(kb, "KB_3.pab"), multi_record_file("PROBE_AUS", water_samples, 10))

    dph = os.path.join(project_folder, "DPH_3")
    write(os.path.join(dph, "DPH_3.bst"), page_lines(dph_site, 30))
    write(os.path.join(dph, "DPH_3.auf"), page_lines(dph_sections, 120))
    write(os.path.join(dph, "DPH_3.rso"), probing_lines)
    return 0


if __name__ == "__main__":
    sys.exit(main())
