"""The sounds that every screen shares. All are in C major, so they agree with the music."""

from synth import bell, echo, harp, knock, level, loop, marimba, mix, pad, run, slide, whoosh


def music(beat, chords, melody, instrument):
    """One bar of four beats for each chord, under a melody in half beats."""
    bar = 4 * beat
    parts = [(0, run(instrument, melody, beat / 2, 2.2 * beat), 0.55)]
    for index, chord in enumerate(chords):
        bass, low, middle, high = chord.split()
        start = index * bar
        parts.append((start, harp(bass, bar), 0.6))
        parts.append((start, run(harp, f"- {low} {middle} {high} - {middle} {high} {middle}", beat / 2, 2 * beat), 0.2))
        parts += [(start, pad(note, 1.3 * bar), 0.06) for note in (low, middle)]
    return loop(echo(mix(*parts), 0.75 * beat, 0.2), len(chords) * bar)


C, F, G = "C3 G3 C4 E4", "F2 A3 C4 F4", "G2 G3 B3 D4"
AM, DM, EM = "A2 A3 C4 E4", "D3 A3 D4 F4", "E3 G3 B3 E4"

LOBBY_TUNE = """
    E5 - G5 - C6 - G5 -   A5 - - G5 E5 - - -   F5 - A5 - G5 - F5 E5   D5 - - - - - C5 D5
    E5 - G5 - C6 - D6 -   B5 - - A5 G5 - - -   A5 - F5 - E5 - D5 -    D5 - G4 - B4 - D5 -
"""
BOARD_TUNE = """
    G5 - - - E5 - - -   - - D5 - B4 - - -   C5 - - - A5 - - -   G5 - - - - - - -
    E5 - - - C5 - - -   - - D5 - F5 - - -   A5 - - - F5 - E5 -  D5 - - - - - - -
"""

CLIPS = {
    "Click": level(mix((0, knock("G5", 0.06)), (0, slide("C5", "G5", 0.07), 0.7)), 0.3),
    "Toggle": level(run(knock, "E5 A5", 0.055, 0.07), 0.28),
    "Denied": level(run(marimba, "E4 C4", 0.1, 0.22), 0.32),
    "Tick": level(knock("C6", 0.04), 0.18),
    "Pop": level(slide("G4", "G5", 0.1), 0.32),
    "Whoosh": level(whoosh(0.35), 0.2),
    "PopupOpen": level(mix((0, whoosh(0.18), 0.35), (0.03, slide("C5", "G5", 0.13)), (0.11, marimba("C6", 0.2), 0.5)), 0.28),
    "PopupClose": level(mix((0, whoosh(0.16, 1800, 500), 0.35), (0, slide("G5", "C5", 0.13))), 0.22),
    "TileFly": level(mix((0, knock("E5", 0.07)), (0.01, whoosh(0.15, 900, 2400), 0.25)), 0.32),
    "TileLand": level(mix((0, knock("G4", 0.09)), (0, knock("G5", 0.04), 0.4)), 0.32),
    "Match": level(echo(mix((0, slide("C5", "C6", 0.07), 0.6), (0.02, run(bell, "E5 G5 C6", 0.05, 0.4)))), 0.42),
    "Deal": level(mix((0, whoosh(0.6), 0.3), (0, run(marimba, "C4 E4 G4 A4 C5 D5 E5 G5", 0.07, 0.2))), 0.28),
    "Coin": level(mix((0, bell("G6", 0.1), 0.7), (0.055, bell("C7", 0.3))), 0.22),
    "Coins": level(run(bell, "G6 C7 A6 E7 G6 D7 C7", 0.06, 0.22), 0.26),
    "Star": level(echo(run(bell, "G5 D6 G6", 0.045, 0.45)), 0.32),
    "Reward": level(echo(run(bell, "C5 E5 G5 C6 E6 G6", 0.06, 0.6)), 0.4),
    "Unlock": level(mix((0, run(knock, "C4 G4", 0.08, 0.09)), (0.18, echo(run(bell, "G5 C6 E6", 0.07, 0.6)), 0.7)), 0.4),
    "Win": level(
        echo(mix(
            (0, run(marimba, "G4 C5 E5 G5 - E5", 0.11)),
            (0.66, run(bell, "G5 C6 E6", 0.015, 1.2), 0.6),
            (0.66, harp("C4", 1.2), 0.7),
            (0.85, run(bell, "G6 A6 C7 E7", 0.07), 0.15),
        )),
        0.5,
    ),
    "Lose": level(mix((0, run(marimba, "E5 D5 C5", 0.2, 0.5)), (0.6, run(harp, "A3 E4 A4", 0.02, 1.0), 0.55)), 0.36),
    "Undo": level(mix((0, whoosh(0.25, 2200, 600), 0.5), (0, run(marimba, "G5 E5 C5", 0.06, 0.25))), 0.34),
    "Shuffle": level(mix((0, whoosh(0.6), 0.6), (0, run(knock, "C5 G5 D5 A5 E5 C6 G5 D6 A5", 0.06, 0.08))), 0.34),
    "Magnet": level(mix((0, slide("C4", "C6", 0.45)), (0, slide("G4", "G6", 0.45), 0.4), (0.3, bell("C6", 0.5), 0.6)), 0.34),
    "Explosion": level(mix((0, slide(130, 40, 0.5)), (0, whoosh(0.12, 1800, 500)), (0.03, whoosh(0.55, 500, 90), 1.2)), 0.5),
    "LobbyMusic": level(music(0.68, [C, AM, F, G, C, EM, DM, G], LOBBY_TUNE, marimba), 0.3),
    "GameMusic": level(music(0.85, [C, EM, F, C, AM, DM, F, G], BOARD_TUNE, bell), 0.2),
}
