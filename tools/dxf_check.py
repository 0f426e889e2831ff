#!/usr/bin/python3
"""The project's check of a written drawing (AutoCAD R2000, AC1015, ASCII DXF).

    dxf_check.py check FILE.dxf [FILE.dxf ...]
    dxf_check.py render FILE.dxf OUT.png [DPI]

"check" reads each file twice:
  1. as raw group-code/value pairs, before any reader repairs anything, for
     the skeleton a CAD program expects: the six sections in order, the nine
     tables with their required entries, unique handles below $HANDSEED,
     owners that exist, the subclass markers of table entries and entities,
     line types, text styles and layers that are defined, vertex counts,
     Windows-1252 text (no UTF-8 byte sequences);
  2. with ezdxf's strict loader and its audit (ezdxf silently rebuilds
     missing tables while loading, so step 1 cannot be left out).
Exit status: 0 clean (notes allowed), 1 findings, 2 a file could not be read.

"render" draws the model space on white with ezdxf and matplotlib, to look at.
Runs with Debian's interpreter (/usr/bin/python3) and python3-ezdxf.
"""
import re
import sys
from collections import Counter

FLOAT_CODES = [(10, 59), (110, 149), (210, 239), (460, 469), (1010, 1059)]
INTEGER_CODES = [(60, 99), (170, 179), (270, 289), (370, 389), (400, 409), (1060, 1071)]
SECTIONS = ["HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"]
TABLES = {
    # table: (subclass of its entries, entries every file must have)
    "VPORT": ("AcDbViewportTableRecord", ["*ACTIVE"]),
    "LTYPE": ("AcDbLinetypeTableRecord", ["BYBLOCK", "BYLAYER", "CONTINUOUS"]),
    "LAYER": ("AcDbLayerTableRecord", ["0"]),
    "STYLE": ("AcDbTextStyleTableRecord", ["STANDARD"]),
    "VIEW": ("AcDbViewTableRecord", []),
    "UCS": ("AcDbUCSTableRecord", []),
    "APPID": ("AcDbRegAppTableRecord", ["ACAD"]),
    "DIMSTYLE": ("AcDbDimStyleTableRecord", ["STANDARD"]),
    "BLOCK_RECORD": ("AcDbBlockTableRecord", ["*MODEL_SPACE", "*PAPER_SPACE"]),
}
ENTITY_MARKERS = {
    "LINE": ["AcDbEntity", "AcDbLine"],
    "LWPOLYLINE": ["AcDbEntity", "AcDbPolyline"],
    "SOLID": ["AcDbEntity", "AcDbTrace"],
    "CIRCLE": ["AcDbEntity", "AcDbCircle"],
    "ARC": ["AcDbEntity", "AcDbCircle", "AcDbArc"],
    "ELLIPSE": ["AcDbEntity", "AcDbEllipse"],
    "TEXT": ["AcDbEntity", "AcDbText", "AcDbText"],
    "MTEXT": ["AcDbEntity", "AcDbMText"],
    "POINT": ["AcDbEntity", "AcDbPoint"],
    "INSERT": ["AcDbEntity", "AcDbBlockReference"],
}


def within(code, ranges):
    return any(low <= code <= high for low, high in ranges)


class Record:
    """One object of the file: the pairs from its code-0 pair to the next."""

    def __init__(self, kind, line):
        self.kind, self.line, self.pairs = kind, line, []

    def value(self, code, default=None):
        for c, v in self.pairs:
            if c == code:
                return v
        return default

    def values(self, code):
        return [v for c, v in self.pairs if c == code]

    def handle(self):
        return self.value(105 if self.kind == "DIMSTYLE" else 5)

    def __str__(self):
        return f"{self.kind} #{self.handle() or '?'} (line {self.line})"


class RawCheck:
    def __init__(self, path):
        self.path = path
        self.findings, self.notes = [], []
        self.header, self.sections, self.order = {}, {}, []

    def finding(self, text):
        self.findings.append(text)

    def read_pairs(self):
        raw = open(self.path, "rb").read()
        # A UTF-8 umlaut is two bytes that Windows-1252 shows as "Ã¼"; German
        # text never holds such a pair, so any of them is a UTF-8 leftover.
        utf8 = re.findall(rb"[\xc2-\xdf][\x80-\xbf]|[\xe0-\xef][\x80-\xbf]{2}", raw)
        if utf8:
            self.finding(f"{len(utf8)} UTF-8 byte sequence(s) in a Windows-1252 file, "
                         f"e.g. {utf8[0].decode('utf-8', 'replace')!r}: readers show them wrong")
        lines = raw.decode("cp1252", errors="replace").splitlines()
        if len(lines) % 2:
            self.finding(f"{len(lines)} lines: an odd count breaks the code/value pairs")
        pairs = []
        for i in range(0, len(lines) - 1, 2):
            try:
                code = int(lines[i].strip())
            except ValueError:
                self.finding(f"line {i + 1}: {lines[i]!r} is no group code")
                break
            value = lines[i + 1] if code == 1 else lines[i + 1].strip()
            if within(code, FLOAT_CODES):
                try:
                    number = float(value)
                    if number != number or number in (float("inf"), float("-inf")):
                        self.finding(f"line {i + 2}: group {code} holds {value!r}")
                except ValueError:
                    self.finding(f"line {i + 2}: group {code} needs a number, has {value!r}")
            elif within(code, INTEGER_CODES):
                try:
                    int(value)
                except ValueError:
                    self.finding(f"line {i + 2}: group {code} needs a whole number, has {value!r}")
            pairs.append((i + 1, code, value))
        return pairs

    def split(self, pairs):
        section, record, ended = None, None, False
        expect_name = False
        for line, code, value in pairs:
            if code == 0 and value == "EOF":
                ended = True
                break
            if code == 0 and value == "SECTION":
                if section is not None:
                    self.finding(f"line {line}: section {section} not closed")
                section, record, expect_name = None, None, True
                continue
            if expect_name:
                expect_name = False
                if code != 2:
                    self.finding(f"line {line}: a section without a name")
                    continue
                section = value
                self.order.append(section)
                if section in self.sections:
                    self.finding(f"section {section} twice")
                self.sections[section] = []
                continue
            if code == 0 and value == "ENDSEC":
                section, record = None, None
                continue
            if section is None:
                self.finding(f"line {line}: {code}/{value!r} outside any section")
                continue
            if section == "HEADER":
                self.sections[section].append((code, value))
            elif code == 0:
                record = Record(value, line)
                self.sections[section].append(record)
            elif record is not None:
                record.pairs.append((code, value))
        if not ended:
            self.finding("no EOF at the end")
        if section is not None:
            self.finding(f"section {section} not closed")

    def check_sections(self):
        for name in SECTIONS:
            if name not in self.sections:
                self.finding(f"section {name} missing")
        known = [s for s in self.order if s in SECTIONS]
        if known != sorted(known, key=SECTIONS.index):
            self.finding(f"sections in the order {self.order}")
        variables = self.sections.get("HEADER", [])
        for i, (code, value) in enumerate(variables[:-1]):
            if code == 9:
                self.header[value] = variables[i + 1][1]
        if self.header.get("$ACADVER") != "AC1015":
            self.finding(f"$ACADVER {self.header.get('$ACADVER')!r}, not AC1015")
        if "$DWGCODEPAGE" not in self.header:
            self.notes.append("no $DWGCODEPAGE: readers assume ANSI_1252")

    def records(self, *sections):
        for name in sections or self.sections:
            if name != "HEADER":
                yield from self.sections.get(name, [])

    def check_handles(self):
        owners = {}
        for record in self.records():
            handle = record.value(5) if record.kind == "TABLE" else record.handle()
            if handle is None:
                if record.kind not in ("CLASS", "ENDTAB", "ENDBLK", "SEQEND"):
                    self.finding(f"{record} has no handle")
                continue
            try:
                number = int(handle, 16)
            except ValueError:
                self.finding(f"{record}: handle {handle!r} is not hexadecimal")
                continue
            if number in owners:
                self.finding(f"{record}: handle {handle} used twice")
            owners[number] = (record, record.value(330))
        seed = self.header.get("$HANDSEED")
        if seed is None:
            self.finding("$HANDSEED missing")
        elif owners:
            try:
                if int(seed, 16) <= max(owners):
                    self.finding(f"$HANDSEED {seed} not above the largest handle {max(owners):X}")
            except ValueError:
                self.finding(f"$HANDSEED {seed!r} is not hexadecimal")
        in_entities = {id(r) for r in self.records("ENTITIES")}
        for record, owner in owners.values():
            if owner is None:
                if id(record) not in in_entities:
                    self.finding(f"{record} has no owner")
            elif owner != "0":
                try:
                    if int(owner, 16) not in owners:
                        self.finding(f"{record}: its owner {owner} does not exist")
                except ValueError:
                    self.finding(f"{record}: owner {owner!r} is not hexadecimal")
        return owners

    def check_tables(self):
        entries = {name: {} for name in TABLES}
        table, table_handle, seen = None, None, set()
        for record in self.records("TABLES"):
            if record.kind == "TABLE":
                table, table_handle = record.value(2), record.value(5)
                if table in seen:
                    self.finding(f"table {table} twice")
                seen.add(table)
                if record.value(330) != "0":
                    self.finding(f"table {table}: owner must be 0")
                if "AcDbSymbolTable" not in record.values(100):
                    self.finding(f"table {table}: marker AcDbSymbolTable missing")
            elif record.kind == "ENDTAB":
                table = None
            else:
                name = record.value(2, "")
                if record.kind != table:
                    self.finding(f"{record} inside table {table}")
                if record.value(330) != table_handle:
                    self.finding(f"{record} {name!r}: owner is not its table {table_handle}")
                markers = record.values(100)
                marker = TABLES.get(record.kind, (None,))[0]
                if markers[:1] != ["AcDbSymbolTableRecord"] or marker not in markers:
                    self.finding(f"{record} {name!r}: markers {markers}")
                entries.setdefault(record.kind, {})[name.upper()] = record
        for name, (_, required) in TABLES.items():
            if name not in seen:
                self.finding(f"table {name} missing")
            for entry in required:
                if entry not in entries.get(name, {}):
                    self.finding(f"table {name} lacks the entry {entry}")
        for layer in entries["LAYER"].values():
            line_type = layer.value(6)
            if line_type and line_type.upper() not in entries["LTYPE"]:
                self.finding(f"layer {layer.value(2)!r}: line type {line_type!r} not defined")
        return entries

    def check_blocks(self, entries):
        records = entries["BLOCK_RECORD"]
        blocks = {r.value(2, "").upper(): r.value(330) for r in self.records("BLOCKS")
                  if r.kind == "BLOCK"}
        for name in ("*MODEL_SPACE", "*PAPER_SPACE"):
            if name not in blocks:
                self.finding(f"block {name} missing")
            elif name in records and blocks[name] != records[name].handle():
                self.finding(f"block {name}: owner is not its block record")

    def check_entities(self, entries):
        spaces = {r.handle() for key, r in entries["BLOCK_RECORD"].items()
                  if key in ("*MODEL_SPACE", "*PAPER_SPACE")}
        for entity in self.records("ENTITIES"):
            owner = entity.value(330)
            if owner is not None and owner not in spaces:
                self.finding(f"{entity}: owner {owner} is neither model nor paper space")
            wanted = ENTITY_MARKERS.get(entity.kind)
            if wanted and entity.values(100) != wanted:
                self.finding(f"{entity}: markers {entity.values(100)}, wanted {wanted}")
            layer = entity.value(8)
            if layer is None:
                self.finding(f"{entity}: no drawing layer")
            elif layer.upper() not in entries["LAYER"]:
                self.notes.append(f"{entity}: drawing layer {layer!r} not in the layer table")
            line_type = entity.value(6)
            if line_type and line_type.upper() not in entries["LTYPE"]:
                self.finding(f"{entity}: line type {line_type!r} not defined")
            style = entity.value(7)
            if entity.kind in ("TEXT", "MTEXT") and style and style.upper() not in entries["STYLE"]:
                self.finding(f"{entity}: text style {style!r} not defined")
            if entity.kind == "LWPOLYLINE":
                count = entity.value(90, "-1")
                if int(count) != len(entity.values(10)):
                    self.finding(f"{entity}: {count} vertices announced, {len(entity.values(10))} given")
            if entity.kind == "ELLIPSE":
                ratio = float(entity.value(40, "nan"))
                if not 0 < ratio <= 1:
                    self.finding(f"{entity}: axis ratio {ratio} outside (0, 1]")

    def check_objects(self, owners):
        objects = list(self.records("OBJECTS"))
        if not objects:
            return
        root = objects[0]
        if root.kind != "DICTIONARY" or root.value(330) != "0":
            self.finding("the first object is not the root dictionary owned by 0")
            return
        names = {}
        for i, (code, value) in enumerate(root.pairs[:-1]):
            if code == 3 and root.pairs[i + 1][0] in (350, 360):
                names[value] = root.pairs[i + 1][1]
        if "ACAD_GROUP" not in names:
            self.finding("the root dictionary has no ACAD_GROUP")
        for name, handle in names.items():
            target = owners.get(int(handle, 16))
            if target is None:
                self.finding(f"root dictionary entry {name} points to missing {handle}")
            elif target[1] != root.handle():
                self.finding(f"object {name}: owner is not the root dictionary")

    def run(self):
        self.split(self.read_pairs())
        self.check_sections()
        owners = self.check_handles()
        entries = self.check_tables()
        self.check_blocks(entries)
        self.check_entities(entries)
        self.check_objects(owners)


def ezdxf_check(path):
    """Strict load and audit; returns (findings, summary)."""
    import ezdxf
    try:
        document = ezdxf.readfile(path)
    except ezdxf.DXFStructureError as error:
        return [f"ezdxf's strict loader refuses the file: {error}"], ""
    auditor = document.audit()
    findings = [f"ezdxf audit error {e.code}: {e.message}" for e in auditor.errors]
    findings += [f"ezdxf audit repaired {f.code}: {f.message}" for f in auditor.fixes]
    kinds = Counter(e.dxftype() for e in document.modelspace())
    return findings, f"{sum(kinds.values())} entities {dict(sorted(kinds.items()))}"


def check(paths):
    status = 0
    for path in paths:
        raw = RawCheck(path)
        try:
            raw.run()
            findings, summary = ezdxf_check(path)
        except OSError as error:
            print(f"{path}: cannot be read: {error}")
            status = 2
            continue
        findings = raw.findings + findings
        for note in raw.notes[:20]:
            print(f"note     {note}")
        for text in findings:
            print(f"FINDING  {text}")
        print(f"{path}: {len(findings)} finding(s); {summary}")
        if findings:
            status = max(status, 1)
    return status


def render(path, picture, dpi):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import ezdxf
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    from ezdxf.addons.drawing.properties import LayoutProperties
    document = ezdxf.readfile(path)
    space = document.modelspace()
    figure = plt.figure(figsize=(8.27, 11.69))
    axes = figure.add_axes([0, 0, 1, 1])
    properties = LayoutProperties.from_layout(space)
    properties.set_colors(bg="#FFFFFF")  # colour 7 draws black on white
    Frontend(RenderContext(document), MatplotlibBackend(axes)).draw_layout(
        space, finalize=True, layout_properties=properties)
    figure.savefig(picture, dpi=dpi)
    print(f"rendered {picture}")
    return 0


def main(arguments):
    if len(arguments) >= 2 and arguments[0] == "check":
        return check(arguments[1:])
    if len(arguments) in (3, 4) and arguments[0] == "render":
        return render(arguments[1], arguments[2], int(arguments[3]) if len(arguments) == 4 else 150)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
