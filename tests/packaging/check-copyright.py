#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

"""Checks packaging/copyright, the machine-readable copyright file that every
Debian package carries, against the tree's own licensing as `reuse` reads it
(the SPDX lines of each file and .reuse/dep5): the file is well formed, each
license it names has its text, it gives every file of the tree the same
license and copyright holder as the file states itself, and it names exactly
the licenses of LICENSES/.

Usage: check-copyright.py SOURCE_DIR REUSE
       check-copyright.py --self-test"""
import fnmatch
import os
import re
import subprocess
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def paragraphs(text):
    """The paragraphs of a Debian control-style file, each a dict of field
    name to value (continuation lines joined with newlines)."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip("\n")):
        fields, name = {}, None
        for line in block.split("\n"):
            if line.startswith("#"):
                continue
            if line[:1] in (" ", "\t"):
                if name is None:
                    raise ValueError("a continuation line opens a paragraph: %r" % line)
                fields[name] += "\n" + line[1:]
                continue
            name, colon, value = line.partition(":")
            if not colon or not name or " " in name:
                raise ValueError("not a field: %r" % line)
            if name in fields:
                raise ValueError("field %s twice in one paragraph" % name)
            fields[name] = value.strip()
        result.append(fields)
    return result


def parse_copyright(text):
    """The Files paragraphs as (patterns, copyright, license) in file order and
    the license names that have their text; errors as a list of messages."""
    errors = []
    try:
        paras = paragraphs(text)
    except ValueError as e:
        return [], set(), [str(e)]
    header, rest = paras[0], paras[1:]
    if header.get("Format") != FORMAT:
        errors.append("the first paragraph has no Format: " + FORMAT)
    files, texts = [], set()
    for p in rest:
        name, _, body = p.get("License", "").partition("\n")
        if not name:
            errors.append("a paragraph without License: %r" % p)
            continue
        if body.strip():
            texts.add(name)
        if "Files" in p:
            if not p.get("Copyright"):
                errors.append("Files: %s has no Copyright" % p["Files"])
            files.append((p["Files"].split(), p.get("Copyright", ""), name))
        elif not body.strip():
            errors.append("License: %s has no text" % name)
    if not files or files[0][0] != ["*"]:
        errors.append("the first Files paragraph is not Files: *")
    used = {name for _, _, name in files}
    errors += ["License: %s is used but has no text" % n for n in sorted(used - texts)]
    errors += ["License: %s has a text but no file uses it" % n for n in sorted(texts - used)]
    return files, used, errors


def holder(statement):
    """The holder of a copyright statement without its years, which the
    copyright file need not repeat for each file."""
    return re.sub(r"^\d{4}(\s*-\s*\d{4})?(,\s*\d{4}(\s*-\s*\d{4})?)*,?\s+", "", statement.strip())


def governing(files, path):
    """The Files paragraph that covers path: the last that matches, where *
    and ? also match a slash."""
    found = None
    for patterns, copyright, name in files:
        if any(fnmatch.fnmatchcase(path, p) for p in patterns):
            found = (copyright, name)
    return found


def reuse_files(source, reuse):
    """Each file's license expression and copyright holders as reuse reads
    them, from its SPDX document."""
    out = subprocess.run([reuse, "--root", source, "spdx"], capture_output=True, text=True,
                         check=True).stdout
    result = {}
    for block in out.split("\n\n"):
        name = re.search(r"^FileName: \./(.+)$", block, re.M)
        if not name:
            continue
        licenses = re.findall(r"^LicenseInfoInFile: (.+)$", block, re.M)
        holders = re.findall(r"<text>(.*?)</text>", block, re.S)
        holders = {re.sub(r"^SPDX-FileCopyrightText:\s*", "", h.strip())
                   for text in holders for h in text.split("\n") if h.strip()}
        result[name.group(1)] = (sorted(licenses), holders)
    return result


def check(copyright_text, tree, license_files):
    files, used, errors = parse_copyright(copyright_text)
    if errors:
        return errors
    for path, (licenses, holders) in sorted(tree.items()):
        found = governing(files, path)
        if found is None:
            errors.append("%s: no Files paragraph covers it" % path)
            continue
        copyright, name = found
        if licenses != [name]:
            errors.append("%s: the file says %s, the copyright file %s"
                          % (path, " AND ".join(licenses) or "nothing", name))
        if {holder(h) for h in holders} != {holder(copyright)}:
            errors.append("%s: the file says copyright %s, the copyright file %s"
                          % (path, ", ".join(sorted(holders)) or "nothing", copyright))
    if used != set(license_files):
        errors.append("the copyright file names %s, LICENSES/ holds %s"
                      % (", ".join(sorted(used)), ", ".join(sorted(license_files))))
    return errors


def self_test():
    good = ("Format: %s\n\nFiles: *\nCopyright: 2026 A\nLicense: MIT\n\n"
            "Files: data/*\nCopyright: 2026 A\nLicense: CC0-1.0\n\n"
            "License: MIT\n text\n\nLicense: CC0-1.0\n text\n" % FORMAT)
    tree = {"a.cpp": (["MIT"], {"2026 A"}), "data/x/y.xml": (["CC0-1.0"], {"2026 A"})}
    licenses = ["MIT", "CC0-1.0"]
    cases = [
        ("the tree agrees", good, tree, licenses, None),
        ("no Format", good.replace("Format", "Formats", 1), tree, licenses, "no Format"),
        ("a license without text", good.replace("License: CC0-1.0\n text\n", ""), tree, licenses,
         "CC0-1.0 is used but has no text"),
        ("a text nobody uses", good + "\nLicense: BSD-3-Clause\n text\n", tree, licenses,
         "BSD-3-Clause has a text but no file uses it"),
        ("a file of another license", good,
         dict(tree, **{"data/z.png": (["MIT"], {"2026 A"})}), licenses,
         "data/z.png: the file says MIT, the copyright file CC0-1.0"),
        ("a file of another holder", good, dict(tree, **{"b.h": (["MIT"], {"2025 B"})}),
         licenses, "b.h: the file says copyright 2025 B"),
        ("a file with other years or none", good,
         dict(tree, **{"b.h": (["MIT"], {"A"}), "c.h": (["MIT"], {"2025-2027, 2030 A"})}),
         licenses, None),
        ("a license missing from LICENSES/", good, tree, ["MIT"], "LICENSES/ holds MIT"),
        ("Files: * last", good.replace("Files: *", "Files: a*", 1), tree, licenses,
         "not Files: *"),
    ]
    failed = 0
    for name, text, files, license_files, want in cases:
        errors = check(text, files, license_files)
        ok = not errors if want is None else any(want in e for e in errors)
        if not ok:
            failed += 1
            print("self-test '%s': expected %s, got %s" % (name, want or "no error", errors))
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 3:
        print(__doc__.rsplit("\n\n", 1)[1], file=sys.stderr)
        return 2
    source, reuse = argv[1], argv[2]
    with open(os.path.join(source, "packaging", "copyright"), encoding="utf-8") as f:
        text = f.read()
    license_files = [os.path.splitext(n)[0] for n in os.listdir(os.path.join(source, "LICENSES"))]
    errors = check(text, reuse_files(source, reuse), license_files)
    for e in errors:
        print("packaging/copyright: " + e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
