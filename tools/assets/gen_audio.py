# Synthesises the sound effects (Audio/SFX/*.mp3) and the loopable menu music (Audio/Music/blopen.mp3) with sox.
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bjassets import files  # noqa: E402

RATE = 44100
FLOAT = ("-e", "floating-point", "-b", 32)   # working files: no clipping while parts are summed
PCM = ("-e", "signed-integer", "-b", 16)      # what the encoder reads


class Sox:
    def __init__(self, tmp):
        self.tmp = tmp
        self.n = 0

    def path(self):
        self.n += 1
        return os.path.join(self.tmp, f"p{self.n:04d}.wav")

    def run(self, *args):
        # -R: repeatable noise and dither, so the same script makes the same bytes
        subprocess.run(["sox", "-R", "-V1", *map(str, args)], check=True)

    def gen(self, *effects, channels=1):
        out = self.path()
        # a chord is one channel per tone, mixed down by the "remix -" at its end
        self.run("-r", RATE, "-c", channels, "-n", "-c", 1, *FLOAT, out, *effects)
        return out

    def fx(self, src, *effects, pcm=False):
        out = self.path()
        self.run(src, *(PCM if pcm else FLOAT), out, *effects)
        return out

    def mix(self, parts, *effects):
        """parts: (file, start seconds, volume)."""
        placed = []
        for f, start, vol in parts:
            placed.append(self.fx(f, "vol", vol, "pad", f"{start:.4f}"))
        out = self.path()
        if len(placed) == 1:
            self.run(placed[0], *FLOAT, out, *effects)
        else:
            self.run("-m", *[x for p in placed for x in ("-v", 1, p)], *FLOAT, out, *effects)
        return out

    def concat(self, parts, *effects):
        out = self.path()
        self.run(*parts, *FLOAT, out, *effects)
        return out


def tone(sx, kind, note, dur, attack=0.005, release=None, vol=1.0, extra=()):
    release = dur * 0.8 if release is None else release
    return sx.gen("synth", f"{dur:.4f}", kind, note, "fade", "q", attack, f"{dur:.4f}", release, "vol", vol, *extra)


def noise_burst(sx, dur, colour="whitenoise", band=None, low=None, high=None, fade_out=None):
    eff = ["synth", f"{dur:.4f}", colour]
    if band:
        eff += ["bandpass", band[0], f"{band[1]}q"]
    if high:
        eff += ["highpass", high]
    if low:
        eff += ["lowpass", low]
    eff += ["fade", "q", 0.001, f"{dur:.4f}", fade_out if fade_out else dur * 0.9]
    return sx.gen(*eff)


MAX_RMS = 0.2


def rms_of(wav):
    r = subprocess.run(["sox", wav, "-n", "stat"], capture_output=True, text=True, check=True)
    for line in r.stderr.splitlines():
        if line.startswith("RMS     amplitude"):
            return float(line.split()[-1])
    return 0.0


def finish(sx, wav, name, folder, peak_db=-3.0, bitrate=80):
    """Normalise to the peak level, trim the tail to silence and encode mono MP3."""
    norm = sx.fx(wav, "gain", "-n", peak_db, "reverse", "silence", 1, 0.002, "0.05%", "reverse")
    # long tonal sounds are louder than clicks at the same peak: hold their average level down
    rms = rms_of(norm)
    vol = min(1.0, MAX_RMS / rms) if rms > 0 else 1.0
    norm = sx.fx(norm, "vol", f"{vol:.4f}", pcm=True)
    out = files.out("Audio", folder, name + ".mp3")
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(bitrate), "--resample", "44.1", norm, out], check=True)
    return out


# ---------------------------------------------------------------- effects

def chip_clack(sx, soft=1.0):
    click = noise_burst(sx, 0.018, band=(3800, 1.4), fade_out=0.017)
    body = noise_burst(sx, 0.035, band=(1800, 2.0), fade_out=0.034)
    tick = tone(sx, "sine", 4600, 0.02, attack=0.0005, release=0.019)
    return sx.mix([(click, 0, 0.9 * soft), (body, 0.002, 0.5 * soft), (tick, 0, 0.35 * soft)])


def sfx(sx):
    out = {}
    # a chip set down on another: two clacks, the second softer
    a = chip_clack(sx)
    b = chip_clack(sx, 0.55)
    out["blbet"] = sx.mix([(a, 0, 1), (b, 0.07, 1)], "highpass", 300)
    # a card slid off the shoe: a soft filtered swish ending in a flick
    swish = sx.gen("synth", 0.2, "pinknoise", "highpass", 1200, "lowpass", 6500,
                   "fade", "h", 0.09, 0.2, 0.1, "vol", 0.9)
    flick = noise_burst(sx, 0.02, band=(3000, 1.0))
    out["blhit"] = sx.mix([(swish, 0, 1), (flick, 0.16, 0.6)])
    # button press: a short wooden click
    c1 = tone(sx, "sine", 1250, 0.03, attack=0.0008, release=0.028)
    c2 = noise_burst(sx, 0.012, band=(2500, 1.5))
    out["blclick"] = sx.mix([(c1, 0, 0.8), (c2, 0, 0.5)], "lowpass", 7000)
    # stand: a soft double knock on the felt
    k1 = sx.gen("synth", 0.09, "sine", "190:120", "fade", "q", 0.001, 0.09, 0.085)
    k2 = noise_burst(sx, 0.03, low=1500)
    knock = sx.mix([(k1, 0, 1), (k2, 0, 0.4)])
    out["blstand"] = sx.mix([(knock, 0, 1), (knock, 0.11, 0.7)])
    # yes and no: two notes up, two notes down
    out["blyes"] = sx.mix([(tone(sx, "triangle", "C5", 0.16), 0, 0.8), (tone(sx, "triangle", "G5", 0.22), 0.09, 0.8)])
    out["blno"] = sx.mix([(tone(sx, "triangle", "E5", 0.16), 0, 0.8), (tone(sx, "triangle", "A4", 0.24), 0.09, 0.8)])
    # popup: a soft rising bloop
    out["blpopup"] = sx.gen("synth", 0.16, "sine", "520:1040", "fade", "q", 0.005, 0.16, 0.12, "vol", 0.9)
    # win: a bright rising major arpeggio
    notes = ["C5", "E5", "G5", "C6"]
    out["blwin"] = sx.mix([(tone(sx, "pluck", n, 0.55, release=0.5), i * 0.085, 0.8) for i, n in enumerate(notes)],
                          "reverb", 30, 50, 60)
    # blackjack: a quick run up and a held, shimmering chord
    run = [(tone(sx, "pluck", n, 0.4, release=0.35), i * 0.07, 0.75) for i, n in enumerate(["G4", "C5", "E5", "G5"])]
    chord = [(tone(sx, "pluck", n, 1.3, release=1.2), 0.3, 0.6) for n in ("C5", "E5", "G5", "C6")]
    shimmer = [(tone(sx, "sine", n, 1.2, attack=0.05, release=1.0), 0.32, 0.25) for n in ("C6", "G6")]
    out["blwinbj"] = sx.mix(run + chord + shimmer, "reverb", 40, 50, 70)
    # lose: a soft falling minor figure
    out["bllose"] = sx.mix([(tone(sx, "triangle", n, 0.45, release=0.4), i * 0.16, 0.8)
                            for i, n in enumerate(["E4", "C4", "A3"])], "lowpass", 3000, "reverb", 25)
    # dealer blackjack: a sagging "wah wah" down by semitones
    wah = [(sx.gen("synth", 0.42, "triangle", n, "tremolo", 6, 40, "fade", "q", 0.01, 0.42, 0.3), i * 0.3, 0.8)
           for i, n in enumerate(["G4", "F#4", "F4"])]
    out["bllosebj"] = sx.mix(wah, "lowpass", 2500, "reverb", 25)
    # bust: a falling slide with a low thud under it
    slide = sx.gen("synth", 0.55, "triangle", "440:180", "fade", "q", 0.01, 0.55, 0.35)
    thud = sx.gen("synth", 0.2, "sine", "110:60", "fade", "q", 0.002, 0.2, 0.18)
    out["bldraw"] = sx.mix([(slide, 0, 0.8), (thud, 0.05, 0.9)], "lowpass", 2500)
    # push: the same note twice, neither up nor down
    out["blpush"] = sx.mix([(tone(sx, "pluck", "A4", 0.3), 0, 0.8), (tone(sx, "pluck", "A4", 0.4), 0.16, 0.7)], "reverb", 20)
    return out


# ---------------------------------------------------------------- music

BPM = 84
BEAT = 60.0 / BPM
BAR = 4 * BEAT
CHORDS = [  # a slow lounge turnaround in F, four bars, played three times
    ("Fmaj7", ["F3", "A3", "C4", "E4"], "F2", "C3"),
    ("Dm9", ["D3", "F3", "A3", "E4"], "D2", "A2"),
    ("Gm7", ["G3", "Bb3", "D4", "F4"], "G2", "D3"),
    ("C9", ["C3", "E3", "Bb3", "D4"], "C2", "G2"),
]
# melody: (bar, beat, note, beats) over the twelve bars, F major pentatonic, gentle and sparse
MELODY = [
    (0, 0.0, "A4", 1.5), (0, 1.5, "C5", 0.5), (0, 2.0, "D5", 2.0),
    (1, 0.5, "C5", 1.0), (1, 1.5, "A4", 1.0), (1, 2.5, "F4", 1.5),
    (2, 0.0, "G4", 1.0), (2, 1.0, "A4", 1.0), (2, 2.0, "D5", 1.5),
    (3, 0.0, "C5", 2.0), (3, 2.5, "G4", 1.5),
    (4, 0.0, "F5", 1.5), (4, 1.5, "D5", 0.5), (4, 2.0, "C5", 2.0),
    (5, 0.5, "A4", 1.0), (5, 1.5, "C5", 1.0), (5, 2.5, "D5", 1.5),
    (6, 0.0, "F5", 1.0), (6, 1.0, "G5", 1.0), (6, 2.0, "F5", 1.0), (6, 3.0, "D5", 1.0),
    (7, 0.0, "C5", 3.0),
    (8, 0.0, "A4", 1.0), (8, 1.0, "G4", 1.0), (8, 2.0, "F4", 2.0),
    (9, 0.5, "A4", 1.5), (9, 2.0, "C5", 2.0),
    (10, 0.0, "D5", 1.0), (10, 1.0, "C5", 1.0), (10, 2.0, "A4", 1.0), (10, 3.0, "G4", 1.0),
    (11, 0.0, "F4", 2.5), (11, 3.0, "G4", 1.0),
]
BARS = 12


def music(sx):
    length = BARS * BAR
    parts = []
    for bar in range(BARS):
        name, notes, root, fifth = CHORDS[bar % 4]
        t = bar * BAR
        # soft pad: a slow swell per bar
        pad = sx.gen("synth", f"{BAR:.4f}", *sum((["sine", n] for n in notes), []), "remix", "-",
                     "fade", "q", 0.35, f"{BAR:.4f}", 0.6, "lowpass", 1800, channels=len(notes))
        parts.append((pad, t, 0.22))
        # electric-piano stabs on beats 2 and 4
        for beat in (1.5, 3.5):
            stab = sx.gen("synth", f"{BEAT * 0.9:.4f}", *sum((["pluck", n] for n in notes[1:]), []), "remix", "-",
                          "fade", "q", 0.003, f"{BEAT * 0.9:.4f}", BEAT * 0.7, "lowpass", 2600, channels=3)
            parts.append((stab, t + beat * BEAT, 0.16))
        # bass: root on one, fifth on three, a passing root on four-and
        for beat, note, beats in ((0, root, 1.8), (2, fifth, 1.3), (3.5, root, 0.45)):
            b = sx.gen("synth", f"{beats * BEAT:.4f}", "sine", note, "synth", f"{beats * BEAT:.4f}", "triangle", "mix", note,
                       "fade", "q", 0.01, f"{beats * BEAT:.4f}", beats * BEAT * 0.5, "lowpass", 500)
            parts.append((b, t + beat * BEAT, 0.5))
        # brushed hats on the off-beats
        for beat in (0.5, 1.5, 2.5, 3.5):
            hat = noise_burst(sx, 0.05, high=6000, fade_out=0.045)
            parts.append((hat, t + beat * BEAT, 0.05))
    for bar, beat, note, beats in MELODY:
        d = beats * BEAT
        m = sx.gen("synth", f"{d:.4f}", "sine", note, "synth", f"{d:.4f}", "triangle", "mix", note,
                   "tremolo", 5, 15, "fade", "q", 0.02, f"{d:.4f}", d * 0.6)
        parts.append((m, bar * BAR + beat * BEAT, 0.32))
    full = sx.mix(parts)
    # notes still ringing at the end of the last bar wrap round onto the first, so the piece is circular
    head = sx.fx(full, "trim", 0, f"{length:.4f}")
    tail = sx.fx(full, "trim", f"{length:.4f}")
    once = sx.mix([(head, 0, 1), (tail, 0, 1)], "trim", 0, f"{length:.4f}")
    # play it twice through the reverb and keep the second pass: its start carries the first pass's
    # tail, exactly as when the piece loops, so the loop point is seamless
    twice = sx.concat([once, once], "reverb", 45, 50, 80, "trim", f"{length:.4f}", f"{length:.4f}")
    norm = sx.fx(twice, "gain", "-n", -4, pcm=True)
    out = files.out("Audio", "Music", "blopen.mp3")
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", "--resample", "44.1", norm, out], check=True)
    return out


def main():
    tmp = tempfile.mkdtemp(prefix="bj-audio-")
    try:
        sx = Sox(tmp)
        for name, wav in sfx(sx).items():
            finish(sx, wav, name, "SFX")
        music(sx)
    finally:
        shutil.rmtree(tmp)
    print("audio")


if __name__ == "__main__":
    main()
