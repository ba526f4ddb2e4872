#!/usr/bin/env python3
"""Gathers the built-in resources into one folder: gather_resources.py OUTPUT [QMLCACHEGEN]

A module's assets/ go to the top, its config/ to Config/ and its texts/ to Texts/; content/ goes to the top too.
Two files at one key are an error. OUTPUT.txt lists every key. Given Qt's compiler, each template is compiled into
OUTPUT.compiled/, at its key with the extension .qmlc, so that the game does not compile it as it starts.
"""

import os
import shutil
import subprocess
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


def compile_templates(output, keys, compiler):
    """A compiled template carries the time of its source, and a stamp names the compiler that made them all."""
    compiled = output.with_name(output.name + ".compiled")
    stamp = compiled / "compiler.txt"
    compiler_is = f"{compiler} {os.stat(compiler).st_mtime_ns}\n"
    if stamp.exists() and stamp.read_text() != compiler_is:
        shutil.rmtree(compiled)
    wanted = {key + "c" for key in keys if key.endswith(".qml")} | {stamp.name}
    for key, path in list(files_below(compiled)):
        if key not in wanted:
            os.remove(path)
    for key in sorted(wanted - {stamp.name}):
        source, target = output / key[:-1], compiled / key
        source_time = os.stat(source).st_mtime_ns
        if target.exists() and os.stat(target).st_mtime_ns == source_time:
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        # A template that Qt can't compile is compiled again, and reported, as the game loads it.
        if subprocess.run([compiler, "--only-bytecode", "-o", target, source], capture_output=True).returncode == 0:
            os.utime(target, ns=(source_time, source_time))
        elif target.exists():
            os.remove(target)
    stamp.write_text(compiler_is)


def main(output, compiler):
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
            # In place of the file, not into it: a running game may have it mapped.
            temporary = target.with_name(target.name + ".new")
            shutil.copy2(source, temporary)
            os.replace(temporary, target)

    index = "".join(key + "\n" for key in sorted(wanted, key=os.fsencode))
    listed = output.with_name(output.name + ".txt")
    if not listed.exists() or listed.read_text() != index:
        listed.write_text(index)
    if compiler:
        compile_templates(output, wanted, compiler)


if __name__ == "__main__":
    main(Path(sys.argv[1]), sys.argv[2] if len(sys.argv) > 2 else None)
