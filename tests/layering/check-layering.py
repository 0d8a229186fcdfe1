#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

"""Checks the layering of the libraries and programs on their includes and
links: color <- platform <- controls <- app, with the Qt-free cores (the
quantizer, the palette files, the scheme engine) beside, no Qt where it does
not belong, and private headers (*_p.h) used by their own library only.

    check-layering.py SOURCE_ROOT MANIFEST QT_WIDGETS_INCLUDE_DIRS
    check-layering.py --self-test

MANIFEST is written by the configure step (cw_write_layering_manifest): each
target with its folder, the targets it links and its files. Every problem is
printed as "file: problem"; the exit status is 1 when there is one.
"""

import os
import re
import sys
import tempfile

# What each target may use beside itself. A new library or program is added
# here with the layer it belongs to.
ALLOWED = {
    "cw_color": set(),
    "cw_quantizer": {"cw_color"},
    "cw_palette_core": {"cw_color"},
    "cw_scheme": {"cw_color", "cw_palette_core"},
    "cw_imagefile": {"cw_color"},
    "cw_platform": {"cw_color", "cw_quantizer", "cw_imagefile"},
    "cw_controls": {"cw_color", "cw_palette_core", "cw_platform"},
    "cw_app": {"cw_color", "cw_palette_core", "cw_scheme", "cw_platform", "cw_controls",
               "cw_quantizer", "cw_imagefile"},
    "cw_designer_plugin": {"cw_color", "cw_palette_core", "cw_platform", "cw_controls"},
    "colorwheel": {"cw_color", "cw_palette_core", "cw_scheme", "cw_platform", "cw_controls",
                   "cw_app", "cw_quantizer", "cw_imagefile", "version"},
    "colortool": {"cw_color", "cw_quantizer", "cw_palette_core", "cw_scheme", "cw_imagefile",
                  "version"},
}
# How much of Qt each target may use: none, QtCore and QtGui without
# QtWidgets, or all of it (targets not named here).
NO_QT = {"cw_color", "cw_quantizer", "cw_palette_core", "cw_scheme"}
NO_WIDGETS = {"colortool", "cw_imagefile"}
# Generated headers and the pseudo-target that owns them.
GENERATED = {"app/Version.h": "version"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def read_manifest(path):
    folders, links, files = {}, {}, {}
    with open(path) as manifest:
        for line in manifest:
            kind, target, value = line.rstrip("\n").split(" ", 2)
            if kind == "folder":
                folders[target] = value
                links.setdefault(target, [])
            elif kind == "link":
                links.setdefault(target, []).append(value)
            elif kind == "file":
                files.setdefault(target, []).append(os.path.realpath(value))
    return folders, links, files


def check(root, folders, links, files, widget_headers):
    problems = []
    root = os.path.realpath(root)
    owner = dict(GENERATED)
    owner_of_path = {}
    for target, paths in files.items():
        for path in paths:
            owner_of_path[path] = target
            owner[os.path.relpath(path, root)] = target

    for target in folders:
        if target not in ALLOWED:
            problems.append(f"{target}: target missing from the layering table")
    for target, linked in links.items():
        for link in linked:
            if link in folders:
                if link not in ALLOWED.get(target, set()):
                    problems.append(f"{target}: links {link}, outside its layers")
            elif link.startswith("Qt6::") and target in NO_QT:
                problems.append(f"{target}: links {link} but is free of Qt")
            elif link == "Qt6::Widgets" and target in NO_WIDGETS:
                problems.append(f"{target}: links {link} but uses no widgets")

    for target, paths in files.items():
        allowed = ALLOWED.get(target, set())
        for path in paths:
            if not path.endswith((".h", ".cpp")) or not os.path.exists(path):
                continue
            name = os.path.relpath(path, root)
            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    quoted, header = match.group(1) == '"', match.group(2)
                    where = f"{name}:{number}"
                    if quoted:
                        local = os.path.realpath(os.path.join(os.path.dirname(path), header))
                        if "/" in header or owner_of_path.get(local) != target:
                            problems.append(f'{where}: "{header}" is no header of {target} '
                                            f"beside this file; write <colorwheel/...>")
                    elif header.startswith("colorwheel/"):
                        rel = header[len("colorwheel/"):]
                        used = owner.get(rel)
                        if rel.endswith("_p.h"):
                            problems.append(f"{where}: private header <{header}> "
                                            f"included across libraries")
                        elif used is None:
                            problems.append(f"{where}: <{header}> belongs to no target")
                        elif used != target and used not in allowed:
                            problems.append(f"{where}: {target} includes <{header}> of {used}, "
                                            f"outside its layers")
                    elif re.match(r"Q[A-Za-z]", header):
                        module = header.split("/")[0]
                        if target in NO_QT:
                            problems.append(f"{where}: Qt header <{header}> in Qt-free {target}")
                        elif target in NO_WIDGETS and (module == "QtWidgets" or
                                                       module in widget_headers):
                            problems.append(f"{where}: QtWidgets header <{header}> in {target}")
    return problems


def widget_header_names(include_dirs):
    for directory in include_dirs.split(";"):
        if directory.rstrip("/").endswith("/QtWidgets") and os.path.isdir(directory):
            return set(os.listdir(directory))
    sys.exit(f"check-layering: no QtWidgets include folder in {include_dirs!r}")


def self_test():
    """The check finds each kind of fault in a small tree made for it."""
    faults = {
        "color/A.h": "#include <QColor>\n",
        "controls/Core.cpp": "#include <colorwheel/platform/Widget.h>\n",
        "controls/Other.cpp": '#include "Widget_p.h"\n',
        "app/Scheme.cpp": '#include <colorwheel/controls/Core_p.h>\n#include "Window.h"\n',
        "app/colortool/Tool.cpp": "#include <QWidget>\n#include <QImage>\n",
    }
    expected = [
        "color/A.h:1: Qt header <QColor> in Qt-free cw_color",
        "controls/Core.cpp:1: cw_palette_core includes <colorwheel/platform/Widget.h> of "
        "cw_platform, outside its layers",
        'controls/Other.cpp:1: "Widget_p.h" is no header of cw_palette_core beside this file; '
        "write <colorwheel/...>",
        "app/Scheme.cpp:1: private header <colorwheel/controls/Core_p.h> included across libraries",
        'app/Scheme.cpp:2: "Window.h" is no header of cw_scheme beside this file; '
        "write <colorwheel/...>",
        "app/colortool/Tool.cpp:1: QtWidgets header <QWidget> in colortool",
        "cw_scheme: links cw_controls, outside its layers",
    ]
    with tempfile.TemporaryDirectory() as root:
        owners = {
            "cw_color": ["color/A.h"],
            "cw_platform": ["platform/Widget.h"],
            "cw_palette_core": ["controls/Core.cpp", "controls/Core_p.h", "controls/Other.cpp"],
            "cw_controls": ["controls/Widget_p.h"],
            "cw_scheme": ["app/Scheme.cpp"],
            "cw_app": ["app/Window.h"],
            "colortool": ["app/colortool/Tool.cpp"],
        }
        files = {}
        for target, names in owners.items():
            for name in names:
                path = os.path.join(root, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as out:
                    out.write(faults.get(name, ""))
                files.setdefault(target, []).append(os.path.realpath(path))
        folders = {target: "" for target in owners}
        links = {target: [] for target in owners}
        links["cw_scheme"] = ["cw_controls"]
        found = check(root, folders, links, files, {"QWidget"})
    missing = [p for p in expected if p not in found]
    extra = [p for p in found if p not in expected]
    for p in missing:
        print(f"not found: {p}")
    for p in extra:
        print(f"unexpected: {p}")
    return 1 if missing or extra else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 4:
        sys.exit(__doc__)
    root, manifest, qt_widgets = argv[1:]
    problems = check(root, *read_manifest(manifest), widget_header_names(qt_widgets))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
