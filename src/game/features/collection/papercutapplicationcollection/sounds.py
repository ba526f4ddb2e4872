"""The collection's sounds: paper laid down, a colour flowing in, stars landing, a finished picture, and a soft loop
while a picture is being built. C major, as everything else."""

from synth import bell, echo, harp, knock, level, loop, marimba, mix, pad, run, slide, whoosh

CLIPS = {
    "PaperCutPiece": level(mix((0, whoosh(0.18, 2600, 900), 0.4), (0.05, knock("C5", 0.08)), (0.1, marimba("G5", 0.2), 0.5)), 0.3),
    "PaperCutColor": level(mix((0, slide("E5", "C6", 0.25), 0.5), (0.12, echo(run(bell, "E6 G6", 0.06, 0.4)), 0.5)), 0.28),
    "PaperCutStar": level(mix((0, bell("E6", 0.12), 0.6), (0.04, bell("A6", 0.25))), 0.18),
    "PaperCutDone": level(echo(mix((0, run(marimba, "C5 E5 G5 C6", 0.09)), (0.36, run(bell, "E6 G6 C7", 0.02, 1.0), 0.6), (0.36, harp("C4", 1.2), 0.6))), 0.45),
    "PaperCutLoop": level(loop(mix((0, pad("C4", 4.0), 0.35), (0, pad("G4", 4.0), 0.25), (2.0, pad("E4", 2.0), 0.2)), 4.0), 0.12),
}
