#!/usr/bin/env python3
"""Checks that includes point down the layers, that the groups of features point down their order, and that features
use each other only through their public headers.

That rules don't use Qt needs no check here: they are compiled without its include paths.
"""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LAYERS = [
    "engine/core",
    "engine/device",
    "engine/scene",
    "engine/console",
    "engine/desktop",
    "hosted",
    "kestrel/platform",
    "kestrel/template",
    "template",
    "game/utils",
    "game/kit",
    "game/ui",
    "game/features",
    "game/editor",
    "game/startup",
]
# The groups of game/features, in their order: a group may use any header of a group before it, and of a group after
# it only what is open to all (interfaces, constants and configurations). docs/ARCHITECTURE.md says what each holds.
GROUPS = ["common", "progress", "board", "boosters", "player", "economy", "levelend", "shell", "collection", "events"]
OPEN = re.compile(r"/I[A-Z]\w*\.h$|(Constants|Config)\.h$")
# Views that a feature of an earlier group reuses as they stand.
REUSED_VIEWS = {
    ("game/features/board/mahjonggamebombtile/", "game/features/levelend/mahjonggameinterruptionpopup/views/"),
    ("game/features/common/gametutorial/", "game/features/board/mahjonggameview/views/"),
}
INCLUDE = re.compile(r'^\s*#\s*include "([^"]+)"', re.MULTILINE)
# A class behind an interface, such as LivesService beside ILivesService, and a saved model are a feature's own.
SAVED_MODEL = re.compile(r"(UserModel|Storage)\.h$")


def layer_of(path):
    return next((rank for rank, layer in enumerate(LAYERS) if path.startswith(layer + "/")), None)


def feature_of(path):
    return "/".join(path.split("/")[2:4]) if path.startswith("game/features/") else None


def group_of(path):
    return GROUPS.index(path.split("/")[2]) if path.startswith("game/features/") else None


def goes_up_the_groups(path, header):
    if group_of(path) is None or group_of(header) is None or group_of(header) <= group_of(path):
        return False
    if OPEN.search(header):
        return False
    return not any(path.startswith(user) and header.startswith(used) for user, used in REUSED_VIEWS)


def is_private(header):
    path = SOURCES / header
    return bool(SAVED_MODEL.search(header)) or path.with_name("I" + path.name).exists()


def problem_with(path, header):
    if header.startswith("..") or not (SOURCES / header).exists():
        return "is not a path from src/"
    if layer_of(header) > layer_of(path):
        return "lies in a higher layer"
    if goes_up_the_groups(path, header):
        return "lies in a later group of features"
    if feature_of(path) and feature_of(header) not in (None, feature_of(path)) and is_private(header):
        return "is private to its feature"
    return None


def main():
    problems = []
    for file in sorted(SOURCES.rglob("*")):
        path = file.relative_to(SOURCES).as_posix()
        if file.suffix not in (".h", ".cpp") or re.search("/(tests|benchmarks|drive)/", path):
            continue
        if layer_of(path) is None:
            problems.append(f"src/{path}: lies in no layer")
            continue
        if path.startswith("game/features/") and path.split("/")[2] not in GROUPS:
            problems.append(f"src/{path}: lies in no group of features")
            continue
        for header in INCLUDE.findall(file.read_text()):
            if problem := problem_with(path, header):
                problems.append(f'src/{path}: "{header}" {problem}')
    sys.exit("\n".join(problems) or 0)


if __name__ == "__main__":
    main()
