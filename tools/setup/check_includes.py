#!/usr/bin/env python3
"""Checks that no layer includes a header of a layer above it.

The layers are the static libraries, from the bottom up, in LAYERS. Which
library a file belongs to comes from the CMake files: the nearest folder at
or above the file whose CMakeLists.txt adds sources to exactly one library
(add_library or target_sources) names it. bench/, tests/ and tools/ may
include anything and are not checked. Every library the layer folders add
must stand in LAYERS, so that a new one cannot slip past unranked.

    check_includes.py        (from anywhere; prints each upward include)
"""
import re
import sys
from pathlib import Path

LAYERS = [
    "wf_platform_base",
    "wf_platform_gui",
    "wf_platform_controls",
    "wf_core",
    "wf_settings",
    "wf_texts",
    "wf_view",
    "wf_output",
    "wf_resources",
    "wf_shell",
]
LAYER_FOLDERS = ["core", "output", "platform", "resources", "settings", "shell", "texts", "view"]
# The one file in platform/'s own folder, whose CMakeLists.txt adds all three
# platform libraries: it gathers the windowing services in one include.
OWN_LIBRARY = {"platform/gui.h": "wf_platform_gui"}

LIBRARY_CALL = re.compile(r"^\s*(?:add_library|target_sources)\s*\(\s*([A-Za-z0-9_]+)", re.M)
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def libraries_of_folders(root):
    """Maps each folder with a CMakeLists.txt to the libraries it adds."""
    folders = {}
    for top in LAYER_FOLDERS:
        for cmake in (root / top).rglob("CMakeLists.txt"):
            text = re.sub(r"#.*", "", cmake.read_text(encoding="utf-8"))
            folders[cmake.parent.relative_to(root)] = set(LIBRARY_CALL.findall(text))
    return folders


def library_of(path, folders):
    """The library a repository-relative file belongs to; None outside the layers."""
    if path.as_posix() in OWN_LIBRARY:
        return OWN_LIBRARY[path.as_posix()]
    if not path.parts or path.parts[0] not in LAYER_FOLDERS:
        return None
    folder = path.parent
    while folder != Path("."):
        libraries = folders.get(folder, set())
        if len(libraries) == 1:
            return next(iter(libraries))
        if len(libraries) > 1:
            raise ValueError(f"{path}: {folder}/CMakeLists.txt adds {sorted(libraries)}; "
                             "name its library in OWN_LIBRARY")
        folder = folder.parent
    raise ValueError(f"{path}: no CMakeLists.txt above it adds a library")


def main():
    root = Path(__file__).resolve().parents[2]
    folders = libraries_of_folders(root)
    unranked = set().union(*folders.values()) - set(LAYERS)
    missing = set(LAYERS) - set().union(*folders.values())
    if unranked or missing:
        for name in sorted(unranked):
            print(f"check-includes: library {name} has no place in LAYERS", file=sys.stderr)
        for name in sorted(missing):
            print(f"check-includes: LAYERS names {name}, which no CMakeLists.txt adds",
                  file=sys.stderr)
        return 2
    rank = {name: index for index, name in enumerate(LAYERS)}
    upward = []
    for top in LAYER_FOLDERS:
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in (".cpp", ".h") or not source.is_file():
                continue
            relative = source.relative_to(root)
            own = library_of(relative, folders)
            text = source.read_text(encoding="utf-8")
            for match in QUOTED_INCLUDE.finditer(text):
                target = Path(match.group(1))
                if not (root / target).is_file():
                    target = (source.parent / target).resolve().relative_to(root)
                included = library_of(target, folders)
                if included is not None and rank[included] > rank[own]:
                    line = text.count("\n", 0, match.start()) + 1
                    upward.append(f"{relative}:{line}: {own} includes {match.group(1)} "
                                  f"of {included}, a layer above it")
    for entry in upward:
        print(entry, file=sys.stderr)
    if upward:
        print("check-includes: upward includes; the layers, bottom up: " + " < ".join(LAYERS),
              file=sys.stderr)
        return 1
    print("Include check passed.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
