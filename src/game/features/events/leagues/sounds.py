"""The league's sounds: its screen opening and closing, a box opening and the garden growing. In C major."""

from synth import bell, echo, harp, knock, level, marimba, mix, run, slide, whoosh

CLIPS = {
    "LeaguesScreenOpen": level(mix((0, whoosh(0.3, 600, 2000), 0.4), (0.05, run(marimba, "C5 E5 G5 C6", 0.05, 0.3))), 0.3),
    "LeaguesScreenClose": level(mix((0, whoosh(0.25, 2000, 600), 0.4), (0.02, run(marimba, "G5 E5 C5", 0.05, 0.25))), 0.26),
    "LeaguesBoxOpen": level(mix((0, run(knock, "C4 E4 G4", 0.06, 0.08)), (0.2, echo(run(bell, "C6 E6 G6 C7", 0.05, 0.5)), 0.7)), 0.36),
    "LeaguesGardenGrow": level(mix((0, slide("C4", "C5", 0.3), 0.5), (0.1, echo(run(harp, "E4 G4 C5 E5 G5", 0.08, 0.8)), 0.7)), 0.36),
}
