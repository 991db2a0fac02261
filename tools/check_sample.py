#!/usr/bin/env python3
"""Checks a VEM program folder written by gen_sample.py; prints a summary, exits 1 on a fault.

    python3 tools/check_sample.py DIR
"""

import collections
import os
import re
import struct
import sys
import zipfile
import zlib

faults = []


def fault(text):
    faults.append(text)


def read_lines(path):
    data = open(path, "rb").read()
    if re.search(rb"(?<!\r)\n|\r(?!\n)", data):
        fault("%s: a line does not end in CR LF" % path)
    text = data.decode("cp1252")
    if not text.endswith("\r\n"):
        fault("%s: last line has no CR LF" % path)
    return text.split("\r\n")[:-1]


def ini_entries(path):
    sections, keys, section = [], [], None
    for line in read_lines(path):
        if line.startswith("["):
            section = line.strip("[]")
            sections.append(section)
        elif "=" in line and not line.startswith(";"):
            key, value = line.split("=", 1)
            keys.append((section, key, value))
    return sections, keys


def code_list(path, width=None):
    entries = []
    for line in read_lines(path):
        if " " not in line:
            fault("%s: line without a space: %r" % (path, line))
            continue
        code, desc = line.split(" ", 1)
        if width and len(code) != width:
            fault("%s: code %r is not %d characters" % (path, code, width))
        if not desc.strip():
            fault("%s: code %r without description" % (path, code))
        entries.append((code, desc))
    return entries


def check_png(path, size=None):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return fault("%s: not a PNG" % path)
    pos, seen = 8, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 4:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(body) != crc:
            fault("%s: bad CRC in %s" % (path, kind))
        seen.append(kind)
        if kind == b"IHDR":
            w, h = struct.unpack(">II", body[4:12])
        if kind == b"IDAT":
            raw = zlib.decompress(body[4:])
        pos += 12 + length
    if seen[0] != b"IHDR" or seen[-1] != b"IEND" or len(raw) != h * (1 + 4 * w):
        fault("%s: malformed PNG" % path)
    if size and (w, h) != size:
        fault("%s: %dx%d, expected %dx%d" % (path, w, h, *size))
    return w, h


def check_icon(path, kind):
    data = open(path, "rb").read()
    reserved, typ, count = struct.unpack("<HHH", data[:6])
    w, h, _, _, a, b, size, offset = struct.unpack("<BBBBHHII", data[6:22])
    hdr = struct.unpack("<IiiHHI", data[offset:offset + 20])
    if reserved or typ != kind or count != 1 or offset + size != len(data) or hdr[0] != 40 \
            or hdr[1] != w or hdr[2] != 2 * h:
        fault("%s: malformed icon or cursor" % path)
    return (w, h, (a, b)) if kind == 2 else (w, h)


def check_pdf(path):
    data = open(path, "rb").read()
    start = int(data.rsplit(b"startxref", 1)[1].split()[0])
    lines = data[start:].split(b"\n")
    if lines[0] != b"xref":
        return fault("%s: startxref does not point at xref" % path)
    first, count = map(int, lines[1].split())
    for n in range(1, count):
        offset = int(lines[2 + n].split()[0])
        if not data[offset:].startswith(b"%d 0 obj" % n):
            fault("%s: xref entry %d is wrong" % (path, n))
    if not data.rstrip().endswith(b"%%EOF"):
        fault("%s: no %%EOF" % path)


def check_docx(path):
    with zipfile.ZipFile(path) as z:
        if z.testzip() is not None:
            fault("%s: corrupt member" % path)
        names = set(z.namelist())
        for needed in ("[Content_Types].xml", "_rels/.rels", "word/document.xml"):
            if needed not in names:
                fault("%s: lacks %s" % (path, needed))


OPTION_KEYS = ["OptZoekenTijdensTypen", "OptAccentenNegeren", "OptOvereenkomstenMarkeren",
               "OptVensterOnthouden", "OptOpslaanUTF8", "OptCoderingOnbekend"]
# The access keys of the Extra menu's own items.
EXTRA_MENU_KEYS = {"w"}


def check_access_keys(captions):
    taken = set(EXTRA_MENU_KEYS)
    for caption in captions:
        marks = re.findall(r"&(.)", caption.replace("&&", ""))
        if len(marks) != 1 or marks[0].lower() in taken:
            fault("option caption %r: needs one access key of its own in the Extra menu" % caption)
        else:
            taken.add(marks[0].lower())


def csv_rows(path):
    """The rows of a ';'-separated document, its header line left out."""
    return [line.split(";") for line in read_lines(path)[1:] if line.strip()]


def check_conversions(docs, values, pairs, sectors, rubrieken):
    """The conversion tables cover every level pair and sector in use; the changes lead from
    codes that are gone to rubrieken that exist."""
    isced = {r[0]: r[2] for r in csv_rows(docs + values["FileISCED"]) if len(r) >= 3}
    aggregates = {r[0]: r[2] for r in csv_rows(docs + values["FileAggregatieschema"]) if len(r) >= 3}
    changes = [r for r in csv_rows(docs + values["FileWijzigingen"]) if len(r) >= 3]
    for pair in pairs:
        if not isced.get(pair, "").isdigit():
            fault("ISCED conversion: no level for pair %s" % pair)
    for sector in sectors:
        if not aggregates.get(sector):
            fault("aggregation scheme: no aggregate for sector %s" % sector)
    for old, new, _ in (r[:3] for r in changes):
        if old in rubrieken or new not in rubrieken:
            fault("changes: %s -> %s is not from a code gone to a rubriek" % (old, new))
    print("conversions: %d ISCED levels, %d aggregates, %d changes" % (len(isced), len(aggregates), len(changes)))


def main(root):
    sections, keys = ini_entries(os.path.join(root, "VEM.ini"))
    values = {k: v for _, k, v in keys}
    print("VEM.ini: %d sections, %d keys" % (len(sections), len(keys)))
    published = [k for k in keys if k[0] != "OPTIES"]
    if (len([s for s in sections if s != "OPTIES"]), len(published)) != (14, 131):
        fault("VEM.ini: expected 14 sections and 131 keys before the added ones")
    option_keys = [k for s, k, _ in keys if s == "OPTIES"]
    if option_keys != OPTION_KEYS or sections[-1] != "OPTIES":
        fault("VEM.ini: expected the option keys %s in a last section OPTIES" % OPTION_KEYS)
    check_access_keys([v for s, _, v in keys if s == "OPTIES"][:5])
    if not values["ZSTopnodeOmschrijving"].startswith("Sect"):
        fault("ZSTopnodeOmschrijving does not begin with Sect")
    prog = root + values["PADProgBestanden"].replace("\\", "/")
    docs = root + values["PADTekstBestanden"].replace("\\", "/")

    sectors = dict(code_list(prog + values["FileSectorApplicatie"], 2))
    subsectors = dict(code_list(prog + values["FileSubSectorApplicatie"], 2))
    groups = dict(code_list(prog + values["FileRubrieksGroepApplicatie"], 3))
    rubrieken = dict(code_list(prog + values["FileRubriekApplicatie"], 4))
    niveaus = dict(code_list(prog + values["FileNiveauApplicatie"], 1))
    subniveaus = dict(code_list(prog + values["FileSubNiveauApplicatie"], 1))
    for c in sectors:
        if int(c) % 5:
            fault("sector %s is not a multiple of 5" % c)
    for c in subsectors:
        if "%02d" % (int(c) // 5 * 5) not in sectors or c in sectors:
            fault("subsector %s has no sector of its own" % c)
    for c in groups:
        if c[:2] not in subsectors:
            fault("rubrieksgroep %s has no subsector" % c)
    for c in rubrieken:
        if c[:3] not in groups:
            fault("rubriek %s has no rubrieksgroep" % c)
    print("tree: %d sectors, %d subsectors, %d rubrieksgroepen, %d rubrieken; %d niveaus, %d subniveaus"
          % (len(sectors), len(subsectors), len(groups), len(rubrieken), len(niveaus), len(subniveaus)))

    levels = read_lines(prog + values["FileNiveauSubniveauApplicatie"])
    entries = [None] + [line[:2].strip() for line in levels]
    if len(levels) < 15 or any(" " not in line for line in levels):
        fault("level file: fewer than 15 lines or a line without a space")
    for head in (3, 7, 11):
        if len(entries[head]) != 1 or levels[head - 1][1] != " " or \
                entries[head + 1:head + 4] != [entries[head] + s for s in "123"]:
            fault("level file: entry %d is not a level followed by its three sub-levels" % head)
    for e in entries[1:]:
        if len(e) == 1 and e not in niveaus or len(e) == 2 and e[1] not in subniveaus:
            fault("level file: entry %s not in the code lists" % e)
    print("level file: %d entries: %s" % (len(levels), " ".join(entries[1:])))

    lines = read_lines(prog + values["FileOpleidingenApplicatie"])
    if not lines[0].startswith("VEM"):
        fault("education file: no heading line")
    pairs, numbers, accents = collections.Counter(), collections.defaultdict(list), collections.Counter()
    used_rubrieken = set()
    record = re.compile(r"^(\d)(\d)(\d{4}) (\d{6}) (\d{2}) (.{94})(.{94})$")
    for n, line in enumerate(lines[1:], start=2):
        m = record.match(line)
        if not m:
            fault("education file line %d: not in the fixed columns: %r" % (n, line[:40]))
            continue
        niv, sub, rub, number, volg, naam, hoofd = m.groups()
        if not naam.strip() or not hoofd.strip() or naam != naam.rstrip() + " " * (94 - len(naam.rstrip())):
            fault("education file line %d: bad names" % n)
        if rub not in rubrieken or niv not in niveaus or sub not in subniveaus:
            fault("education file line %d: code %s%s%s not in the code lists" % (n, niv, sub, rub))
        if (niv if sub == "0" else niv + sub) not in entries:
            fault("education file line %d: pair %s%s has no level entry" % (n, niv, sub))
        pairs[niv + sub] += 1
        numbers[number].append(volg)
        used_rubrieken.add(rub)
        for ch in "éëïüèöç":
            accents[ch] += (naam + hoofd).count(ch)
    for number, volgs in numbers.items():
        if volgs != ["%02d" % i for i in range(1, len(volgs) + 1)]:
            fault("education %s: volgnummers %s" % (number, volgs))
    multi = sum(len(v) > 1 for v in numbers.values())
    print("education file: %d records, %d educations (%d with several names), %d rubrieken used"
          % (len(lines) - 1, len(numbers), multi, len(used_rubrieken)))
    print("  per pair: " + " ".join("%s:%d" % kv for kv in sorted(pairs.items())))
    print("  accented letters: " + " ".join("%s:%d" % kv for kv in sorted(accents.items())))
    for e in entries[1:]:
        if not any(p.startswith(e) for p in pairs):
            fault("level entry %s has no educations" % e)
    for ch in "éëïü":
        if not accents[ch]:
            fault("no %s in the education names" % ch)

    for key in ("MDIIcon", "OSIcon", "ZSIcon", "SSIcon", "CSIcon"):
        check_icon(prog + values[key], 1)
    cursor = check_icon(prog + values["CUROpeningsscherm"], 2)
    for key in ("ICClosed", "ICOpen"):
        check_png(prog + values[key], (16, 16))
    for key in ("OSImgAandachtspunt", "OSImgAandachtspunt_Rood", "OSImgAandachtspunt_Blauw"):
        check_png(prog + values[key], (8, 8))
    check_png(prog + values["OSPicture"], (67, 77))
    check_png(prog + values["ISPicture"], (67, 77))
    print("pictures: icons and PNGs well formed; cursor %dx%d hotspot %s" % cursor)

    doc_keys = [k for _, k, _ in keys if k.startswith("File") and not k.endswith("Applicatie")]
    for key in doc_keys:
        path = docs + values[key]
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            fault("document %s (%s) missing or empty" % (key, path))
        elif path.endswith(".pdf"):
            check_pdf(path)
        elif path.endswith(".docx"):
            check_docx(path)
        else:
            read_lines(path)
    print("documents: %d keys, all present" % len(doc_keys))
    check_conversions(docs, values, pairs, sectors, rubrieken)

    for f in faults[:30]:
        print("FAULT:", f)
    print("%d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
