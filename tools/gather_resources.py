#!/usr/bin/env python3
"""Gathers the built-in resources into one folder: gather_resources.py OUTPUT

A module's assets/ go to the top, its config/ to Config/ and its texts/ to Texts/; content/ goes to the top too.
Two files at one key are an error.
"""

import os
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLACES = {"assets": "", "config": "Config", "texts": "Texts"}


def source_folders():
    yield ROOT / "content", ""
    for lists in sorted((ROOT / "src").rglob("CMakeLists.txt")):
        for name, place in PLACES.items():
            folder = lists.parent / name
            if not (folder / "CMakeLists.txt").exists():
                yield folder, place


def files_below(folder):
    """Yields (path relative to the folder, full path)."""
    for parent, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(parent, name)
            yield path[len(str(folder)) + 1 :], path


def is_same(source, target):
    try:
        first, second = os.stat(source), os.stat(target)
    except FileNotFoundError:
        return False
    return (first.st_mtime_ns, first.st_size) == (second.st_mtime_ns, second.st_size)


def main(output):
    wanted = {}
    for folder, place in source_folders():
        for relative, source in files_below(folder):
            key = os.path.join(place, relative)
            if wanted.setdefault(key, source) != source:
                sys.exit(f"Two files claim the resource {key}: {wanted[key]} and {source}")

    for key, path in list(files_below(output)):
        if key not in wanted:
            os.remove(path)
    for key, source in wanted.items():
        target = output / key
        if not is_same(source, target):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
