#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian packages' copyright file tells the same as the source tree: it is machine-readable
(DEP-5), every file of the tree falls under a paragraph naming the licence that the file's
header or .reuse/dep5 names, each licence it names is one of LICENSES/, and each licence text
it holds or points to is that of LICENSES/, word for word.

Usage (through CTest): copyright.py SOURCE_FOLDER COPYRIGHT_FILE
Needs reuse and python3-debian, as Debian 12 ships them.
"""
import pathlib
import subprocess
import sys

from debian.copyright import Copyright

source, copyright_file = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
failures = []


def lines(text):
    """The text's lines without trailing spaces, without empty lines at either end."""
    return [line.rstrip() for line in text.strip().splitlines()]


with copyright_file.open(encoding="utf-8") as stream:
    record = Copyright(stream, strict=True)

texts = {path.stem: path.read_text(encoding="utf-8") for path in (source / "LICENSES").glob("*.txt")}
used = {paragraph.license.synopsis for paragraph in record.all_files_paragraphs()}
given = {paragraph.license.synopsis: paragraph.license.text
         for paragraph in record.all_license_paragraphs()}
if not used <= texts.keys():
    failures.append(f"licences without a text in LICENSES/: {sorted(used - texts.keys())}")
if given.keys() != used:
    failures.append(f"licence paragraphs {sorted(given)} for the licences used {sorted(used)}")

for name, text in given.items():
    common = next((word.strip('".') for word in text.split()
                   if word.strip('".').startswith("/usr/share/common-licenses/")), None)
    full = pathlib.Path(common).read_text(encoding="utf-8") if common else text
    if name in texts and lines(full) != lines(texts[name]):
        failures.append(f"{name}: the text {common or 'in the file'} is not LICENSES/{name}.txt")

spdx = subprocess.run(["reuse", "--root", str(source), "spdx"], check=True, capture_output=True,
                      text=True).stdout
files = {}
for line in spdx.splitlines():
    key, _, value = line.partition(": ")
    if key == "FileName":
        name = value.removeprefix("./")
        files[name] = set()
    elif key == "LicenseInfoInFile":
        files[name].add(value)
if not files:
    failures.append("reuse lists no files")
for name, licences in sorted(files.items()):
    paragraph = record.find_files_paragraph(name)
    told = {paragraph.license.synopsis} if paragraph else set()
    if told != licences:
        failures.append(f"{name}: {sorted(licences)} in the tree, {sorted(told)} in {copyright_file.name}")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print(f"{len(files)} files, licences {sorted(used)}")
sys.exit(1 if failures else 0)
