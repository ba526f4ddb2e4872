"""A small synthesiser. A sound is a list of samples; notes are names such as "C5" or "F#4"."""

import math
import random
import struct
import wave

RATE = 22050
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note; a number is taken as a frequency already."""
    if not isinstance(note, str):
        return note
    step = _STEPS[note[0]] + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((step - 69) / 12)


def _struck(note, seconds, partials, attack=0.004):
    """Partials are (frequency ratio, level, how much faster than the note it dies away)."""
    count = int(seconds * RATE)
    samples = [0.0] * count
    for ratio, level, decay in partials:
        frequency = pitch(note) * ratio
        if frequency > RATE * 0.45:
            continue
        turn = 2 * math.pi * frequency / RATE
        for i in range(count):
            samples[i] += level * math.sin(turn * i) * math.exp(-5 * decay * i / count)
    return [s * min(1, i / (attack * RATE), (count - i) / (0.1 * count)) for i, s in enumerate(samples)]


def marimba(note, seconds=0.35):
    return _struck(note, seconds, [(1, 1, 1), (4, 0.22, 4), (9.2, 0.05, 9)])


def bell(note, seconds=0.7):
    return _struck(note, seconds, [(1, 1, 1), (2, 0.3, 1.6), (3, 0.12, 2.5), (5.4, 0.05, 5)])


def harp(note, seconds=1.2):
    return _struck(note, seconds, [(1, 1, 0.8), (2, 0.35, 1.4), (3, 0.14, 2.2), (4, 0.05, 3)], attack=0.008)


def knock(note, seconds=0.08):
    return _struck(note, seconds, [(1, 1, 1.2), (2.3, 0.4, 2.2), (3.9, 0.2, 3.5)], attack=0.001)


def pad(note, seconds):
    """Swells and fades."""
    count = int(seconds * RATE)
    turn = 2 * math.pi * pitch(note) / RATE
    return [
        (math.sin(turn * i) + 0.4 * math.sin(turn * 1.003 * i) + 0.15 * math.sin(2 * turn * i))
        * math.sin(math.pi * i / count) ** 2
        for i in range(count)
    ]


def slide(start, end, seconds):
    """A bubble that glides from one note to another."""
    count = int(seconds * RATE)
    first, last = pitch(start), pitch(end)
    samples, phase = [], 0.0
    for i in range(count):
        progress = i / count
        phase += 2 * math.pi * first * (last / first) ** progress / RATE
        samples.append(math.sin(phase) * min(1, progress * 15) * (1 - progress) ** 1.5)
    return samples


def whoosh(seconds, start=500, end=2000):
    """Air, whose brightness moves between two frequencies."""
    count = int(seconds * RATE)
    noise = random.Random(count)
    samples, low, band = [], 0.0, 0.0
    for i in range(count):
        progress = i / count
        tuning = 2 * math.sin(math.pi * start * (end / start) ** progress / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.6 * band)
        samples.append(1.5 * band * math.sin(math.pi * progress) ** 2)
    return samples


def mix(*parts):
    """Each part is (start in seconds, sound) or (start, sound, level)."""
    samples = []
    for start, sound, *level in parts:
        offset, gain = int(start * RATE), level[0] if level else 1
        samples.extend([0.0] * (offset + len(sound) - len(samples)))
        for i, sample in enumerate(sound, offset):
            samples[i] += sample * gain
    return samples


def run(instrument, notes, gap, seconds=0.4):
    """Notes one after the other, `gap` seconds apart; "-" is a rest."""
    return mix(*((i * gap, instrument(note, seconds)) for i, note in enumerate(notes.split()) if note != "-"))


def echo(sound, delay=0.11, level=0.22):
    return mix((0, sound), (delay, sound, level), (2 * delay, sound, level * level))


def loop(sound, seconds):
    """Folds what rings on past the end back to the start, so that the seam cannot be heard."""
    count = int(seconds * RATE)
    return mix((0, [0.0] * count), (0, sound[:count]), (0, sound[count:]))


def level(sound, peak):
    """Scales a sound so that its loudest sample is `peak`. Effects stay at 0.5 or below."""
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def save(sound, path):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(32767 * max(-1, min(1, s))) for s in sound)))
