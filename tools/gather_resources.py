#!/usr/bin/env python3
"""Gathers the built-in resources into one folder: gather_resources.py OUTPUT [QMLCACHEGEN]

A module's assets/ go to the top, its config/ to Config/ and its texts/ to Texts/; content/ goes to the top too.
Two files at one key are an error. OUTPUT.txt lists every key, and OUTPUT.texts holds the texts of every file in Texts/
as the game reads them, with their ids. Given Qt's compiler, each template is compiled into OUTPUT.compiled/, at its
key with the extension .qmlc, so that the game does not compile it as it starts.
"""

import hashlib
import json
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


def field(value):
    """A field of the texts catalogue: its length in bytes, a colon and its bytes."""
    data = value.encode("utf-8") if isinstance(value, str) else value
    return str(len(data)).encode() + b":" + data


def digest_of(data):
    """64-bit FNV-1a over the little-endian words of eight bytes, then the last bytes one by one, as the game checks."""
    value = 0xCBF29CE484222325
    whole = len(data) // 8 * 8
    for at in range(0, whole, 8):
        value = ((value ^ int.from_bytes(data[at : at + 8], "little")) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    for byte in data[whole:]:
        value = ((value ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return f"{value:016x}"


def derived_id(name):
    """The id of a text without a "Guid" of its own, as the game derives it."""
    digest = hashlib.md5(name.encode("utf-8")).hexdigest()
    return "-".join((digest[:8], digest[8:12], digest[12:16], digest[16:20], digest[20:]))


def catalogue_entry(key, source):
    """A texts file as the game reads it, or None for one that it must read itself: JSON that this reader takes
    otherwise than the game's (comments, a byte order mark, a text that is no string), or what the game refuses."""
    data = Path(source).read_bytes()
    try:
        texts = json.loads(data.decode("utf-8"))
        if not isinstance(texts, dict):
            return None
        parts = [field(key), field(digest_of(data)), field(str(len(texts)))]
        for name, members in texts.items():
            if not isinstance(members, dict) or not all(isinstance(value, str) for value in members.values()):
                return None
            records = [(language, text) for language, text in members.items() if language != "Guid"]
            parts += [field(name), field(members.get("Guid", derived_id(name))), field(str(len(records)))]
            for language, text in records:
                parts += [field(language), field(text)]
        return b"".join(parts)
    except (UnicodeError, ValueError):
        return None


def write_texts_catalogue(output, wanted):
    entries = [catalogue_entry(key, wanted[key]) for key in sorted(wanted) if key.startswith("Texts/")]
    catalogue = field("wayfarer texts 1") + b"".join(entry for entry in entries if entry is not None)
    target = output.with_name(output.name + ".texts")
    if not target.exists() or target.read_bytes() != catalogue:
        temporary = target.with_name(target.name + ".new")
        temporary.write_bytes(catalogue)
        os.replace(temporary, target)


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
    write_texts_catalogue(output, wanted)
    if compiler:
        compile_templates(output, wanted, compiler)


if __name__ == "__main__":
    main(Path(sys.argv[1]), sys.argv[2] if len(sys.argv) > 2 else None)
