#!/usr/bin/env python3
"""Writes the game's sound clips: make.py [FOLDER...], by default all of src/.

A module declares its sounds in a sounds.py, as a dictionary CLIPS from clip name to sound (see
synth.py). Each is written to the module's assets/Sounds/Clips/<name>.wav.
"""

import runpy
import sys
from pathlib import Path

sys.dont_write_bytecode = True
import synth


def main():
    folders = [Path(name) for name in sys.argv[1:]] or [Path(__file__).resolve().parents[2] / "src"]
    for script in sorted(script for folder in folders for script in folder.rglob("sounds.py")):
        clips = script.parent / "assets/Sounds/Clips"
        clips.mkdir(parents=True, exist_ok=True)
        for name, sound in runpy.run_path(str(script))["CLIPS"].items():
            synth.save(sound, clips / f"{name}.wav")
            print(f"{name}: {len(sound) / synth.RATE:.2f} s")


if __name__ == "__main__":
    main()
