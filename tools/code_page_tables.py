#!/usr/bin/env python3
"""Writes src/text/code_page_tables.cpp from what tools/code_page_probe.c prints under Windows.

    code_page_tables.py PROBE_OUTPUT OUTPUT_CPP

The tables keep only what cannot be derived: the characters the codes read as (in runs of
consecutive characters where there are such), and, for writing, the characters whose code is
not the first code that reads as them (Windows' best-fit look-alikes among them). Before
writing, the tables are read back as the program reads them and checked against every answer
of the probe, so that a rule of the program that Windows does not follow fails here.
"""

import sys
import unicodedata

REPLACEMENT = 0xFFFD
QUESTION = 0x3F
NONE = 0xFFFF
# Runs of consecutive characters at least this long are stored as their first character.
SHORTEST_RUN = 3


class CodePage:
    def __init__(self, number):
        self.number = number
        self.leads = set()
        self.bytes = {}  # byte -> units
        self.pairs = {}  # (lead, trail) -> units
        self.fit = {}  # unit -> bytes, where not "?"
        self.exact = {}  # unit -> bytes, where not fit's


def read_probe(path):
    pages = []
    with open(path, encoding="ascii") as probe:
        for line in probe:
            fields = line.split()
            if not fields:
                continue
            kind, values = fields[0], [int(f, 16) for f in fields[1:]]
            if kind == "cp":
                pages.append(CodePage(int(fields[1])))
                continue
            page = pages[-1]
            if kind == "lead":
                page.leads.add(values[0])
            elif kind == "byte":
                page.bytes[values[0]] = values[1:]
            elif kind == "pair":
                page.pairs[(values[0], values[1])] = values[2:]
            elif kind == "fit":
                page.fit[values[0]] = values[1:]
            elif kind == "exact":
                page.exact[values[0]] = values[1:]
            else:
                raise SystemExit(f"unknown probe line: {line!r}")
    return pages


def code_of(byte_values):
    return byte_values[0] if len(byte_values) == 1 else byte_values[0] * 256 + byte_values[1]


def bytes_of(code):
    return [code] if code < 256 else [code >> 8, code & 0xFF]


class Tables:
    """The stored form of one code page and the program's rules for reading it."""

    def __init__(self, page):
        self.page = page
        self.two_bytes = bool(page.leads)
        if self.two_bytes:
            lone = {tuple(page.bytes[lead]) for lead in page.leads}
            if len(lone) != 1 or len(next(iter(lone))) != 1:
                raise SystemExit(f"{page.number}: lead bytes alone read differently: {lone}")
            self.lone_lead = next(iter(lone))[0]
        else:
            self.lone_lead = REPLACEMENT
        # Every code with the character it reads as, where that is not the default.
        self.reading = {}
        for byte, units in page.bytes.items():
            if byte in page.leads:
                continue
            if len(units) != 1:
                raise SystemExit(f"{page.number}: byte {byte:X} reads as {units}")
            if units[0] != REPLACEMENT:
                self.reading[byte] = units[0]
        for (lead, trail), units in page.pairs.items():
            if trail == 0:
                continue  # a lead byte alone, then the zero byte
            if len(units) != 1:
                raise SystemExit(f"{page.number}: pair {lead:X} {trail:X} reads as {units}")
            if units[0] != self.lone_lead:
                self.reading[lead * 256 + trail] = units[0]
        # Writing: the first code that reads as a character, unless listed otherwise.
        self.first_code = {}
        for code in sorted(self.reading):
            self.first_code.setdefault(self.reading[code], code)
        self.best_fit = {}
        for unit in range(0x10000):
            code = code_of(page.fit[unit]) if unit in page.fit else QUESTION
            if self.first_code.get(unit, QUESTION) != code:
                self.best_fit[unit] = code
        self.exact = {}
        for unit in range(0x10000):
            wanted = page.exact.get(unit, page.fit.get(unit, [QUESTION]))
            if self.write_exact_by_rule(unit) != code_of(wanted):
                self.exact[unit] = code_of(wanted)

    def read_code(self, code):
        if code < 256:
            return self.reading.get(code, REPLACEMENT)
        return self.reading.get(code, self.lone_lead)

    def read(self, data):
        units = []
        at = 0
        while at < len(data):
            byte = data[at]
            if byte in self.page.leads:
                if at + 1 < len(data) and data[at + 1] != 0:
                    units.append(self.read_code(byte * 256 + data[at + 1]))
                    at += 2
                else:
                    units.append(self.lone_lead)
                    at += 1
            else:
                units.append(self.read_code(byte))
                at += 1
        return units

    def write_best_fit(self, unit):
        return self.best_fit.get(unit, self.first_code.get(unit, QUESTION))

    def write_exact_by_rule(self, unit):
        code = self.write_best_fit(unit)
        return code if self.read(bytes_of(code)) == [unit] else QUESTION

    def write_exact(self, unit):
        return self.exact.get(unit, self.write_exact_by_rule(unit))

    def check(self):
        page = self.page
        for byte in range(256):
            assert self.read([byte]) == page.bytes[byte], (page.number, byte)
        for (lead, trail), units in page.pairs.items():
            assert self.read([lead, trail]) == units, (page.number, lead, trail)
        for unit in range(0x10000):
            fit = page.fit.get(unit, [QUESTION])
            assert bytes_of(self.write_best_fit(unit)) == fit, (page.number, unit)
            assert bytes_of(self.write_exact(unit)) == page.exact.get(unit, fit), (page.number, unit)


def runs(reading):
    """Runs of consecutive codes: (code, count, first character or None when listed, listed)."""
    codes = sorted(reading)
    blocks = []
    for code in codes:
        if blocks and blocks[-1][-1] + 1 == code:
            blocks[-1].append(code)
        else:
            blocks.append([code])
    result = []
    for block in blocks:
        listed = []
        at = 0
        while at < len(block):
            end = at + 1
            while end < len(block) and reading[block[end]] == reading[block[end - 1]] + 1:
                end += 1
            if end - at >= SHORTEST_RUN:
                if listed:
                    result.append((listed[0], len(listed), None, [reading[c] for c in listed]))
                    listed = []
                result.append((block[at], end - at, reading[block[at]], None))
            else:
                listed.extend(block[at:end])
            at = end
        if listed:
            result.append((listed[0], len(listed), None, [reading[c] for c in listed]))
    return result


def literal_character(unit):
    """A character inside a u"" literal: itself when it prints as itself, else escaped."""
    if unit == QUESTION:
        return "\\?"  # never part of a trigraph
    if unit in (0x22, 0x5C):
        return "\\" + chr(unit)
    category = unicodedata.category(chr(unit))
    if unit > 0x7F and category[0] in "LNPS" and category != "Co":
        return chr(unit)
    if 0x20 <= unit < 0x7F:
        return chr(unit)
    return f"\\u{unit:04X}"


def hex4(value):
    return f"0x{value:04X}"


def lead_ranges(leads):
    ranges = []
    for lead in sorted(leads):
        if ranges and ranges[-1][1] + 1 == lead:
            ranges[-1][1] = lead
        else:
            ranges.append([lead, lead])
    return ranges


def emit(tables, out):
    page = tables.page
    name = f"k{page.number}"
    stored = runs(tables.reading)
    listed = []
    lines = []
    for code, count, first, values in stored:
        if values is None:
            lines.append(f"{{{hex4(code)}, {count}, {hex4(first)}, false}},")
        else:
            lines.append(f"{{{hex4(code)}, {count}, {len(listed)}, true}},")
            listed.extend(values)
    out.append(f"// Code page {page.number}.")
    out.append(f"constexpr CodeRun {name}Runs[] = {{")
    out.extend(lines)
    out.append("};")
    if listed:
        # The characters themselves, which keeps the table a third of the size of numbers.
        out.append(f"constexpr std::u16string_view {name}Listed =")
        for start in range(0, len(listed), 30):
            out.append('    u"' + "".join(literal_character(v) for v in listed[start : start + 30]) + '"')
        out.append(";")
    for kind, table in (("BestFit", tables.best_fit), ("Exact", tables.exact)):
        if not table:
            continue
        out.append(f"constexpr CodeOfCharacter {name}{kind}[] = {{")
        entries = [f"{{{hex4(u)}, {hex4(c)}}}," for u, c in sorted(table.items())]
        for start in range(0, len(entries), 6):
            out.append(" ".join(entries[start : start + 6]))
        out.append("};")
    if tables.two_bytes:
        out.append(f"constexpr LeadByteRange {name}Leads[] = {{")
        out.append(" ".join(f"{{0x{a:02X}, 0x{b:02X}}}," for a, b in lead_ranges(page.leads)))
        out.append("};")
    out.append("")
    return (len(stored), len(listed), len(tables.best_fit), len(tables.exact))


def table_entry(tables):
    page = tables.page
    name = f"k{page.number}"
    listed = f"{name}Listed" if any(v is not None for *_, v in runs(tables.reading)) else "{}"
    best_fit = f"{name}BestFit" if tables.best_fit else "{}"
    exact = f"{name}Exact" if tables.exact else "{}"
    leads = f"{name}Leads" if tables.two_bytes else "{}"
    return (f"{{{page.number}, {hex4(tables.lone_lead)}, {leads}, {name}Runs, {listed}, "
            f"{best_fit}, {exact}}},")


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    pages = read_probe(sys.argv[1])
    out = [
        "// How Windows reads and writes its ANSI code pages, generated by",
        "// scripts/generate-code-page-tables.sh from what the system answers for every byte,",
        "// every lead and trail byte and every character of the Basic Multilingual Plane",
        "// (tools/code_page_probe.c). Regenerate it rather than edit it.",
        '#include "text/code_page_tables.h"',
        "",
        "namespace quorvane::text {",
        "namespace {",
        "",
    ]
    entries = []
    for page in sorted(pages, key=lambda p: p.number):
        tables = Tables(page)
        tables.check()
        counts = emit(tables, out)
        entries.append(table_entry(tables))
        print(f"code page {page.number}: {counts[0]} runs, {counts[1]} listed characters, "
              f"{counts[2]} written otherwise than read, {counts[3]} exact exceptions",
              file=sys.stderr)
    out.append(f"constexpr CodePageTable kTables[] = {{")
    out.extend(entries)
    out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("std::span<const CodePageTable> CodePageTables() {")
    out.append("  return kTables;")
    out.append("}")
    out.append("")
    out.append("}  // namespace quorvane::text")
    with open(sys.argv[2], "w", encoding="utf-8") as cpp:
        cpp.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
