"""The challenge's own sounds: a star earned during a level, and a day that opens."""

from synth import bell, echo, knock, level, mix, run, slide

CLIPS = {
    "DwcStar": level(echo(mix((0, slide("E5", "B5", 0.08), 0.5), (0.04, run(bell, "B5 E6 G6 B6", 0.05, 0.5)))), 0.34),
    "DwcUnlock": level(
        mix((0, run(knock, "G3 D4", 0.07, 0.08)), (0.15, slide("C5", "C6", 0.12), 0.5), (0.22, echo(run(bell, "C6 E6 G6 C7", 0.06, 0.7)), 0.7)),
        0.4,
    ),
}
