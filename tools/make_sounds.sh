#!/bin/sh
# Regenerates the game's sounds in data/sounds/: one looping music clip and the
# short effects. Everything is synthesised here, so the files can be rebuilt and
# changed without any outside material.
# Needs the Debian packages python3, sox and libsox-fmt-all (for Ogg Vorbis output).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/data/sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$out"

python=/usr/bin/python3
[ -x "$python" ] || python=python3

# 1. Dry mono WAVs from a small additive synthesiser (deterministic: fixed seed).
"$python" - "$work" <<'PY'
import math, random, struct, sys, wave

RATE = 44100
work = sys.argv[1]
rng = random.Random(20240611)

def note_hz(name):
    names = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6,
             "Gb": 6, "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
    pitch, octave = name[:-1], int(name[-1])
    midi = 12 * (octave + 1) + names[pitch]
    return 440.0 * 2 ** ((midi - 69) / 12)

class Track:
    """A float buffer; with `wrap`, sound past the end folds back onto the start
    so that the clip loops without a seam."""
    def __init__(self, seconds, wrap=False):
        self.n = int(round(seconds * RATE))
        self.buf = [0.0] * self.n
        self.wrap = wrap

    def add(self, start, samples):
        i0 = int(round(start * RATE))
        for k, v in enumerate(samples):
            i = i0 + k
            if self.wrap:
                i %= self.n
            elif i >= self.n:
                break
            self.buf[i] += v

    def save(self, name, peak=0.89):
        top = max(1e-9, max(abs(v) for v in self.buf))
        scale = peak / top * 32767
        with wave.open(f"{work}/{name}.wav", "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(round(v * scale))) for v in self.buf))

def envelope(t, length, attack, release):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0

def tone(freq, length, partials=((1, 1.0),), attack=0.005, release=0.05, decay=0.0, amp=1.0,
         glide=0.0, vibrato=0.0):
    """Sum of sine partials (ratio, weight); `decay` is an exponential rate per
    second, `glide` a pitch change in octaves over the note."""
    out = []
    phase = [0.0] * len(partials)
    count = int(length * RATE)
    for i in range(count):
        t = i / RATE
        f = freq * 2 ** (glide * t / length) * (1 + vibrato * math.sin(2 * math.pi * 5.2 * t))
        v = 0.0
        for p, (ratio, weight) in enumerate(partials):
            phase[p] += 2 * math.pi * f * ratio / RATE
            v += weight * math.sin(phase[p])
        out.append(amp * v * envelope(t, length, attack, release) * math.exp(-decay * t))
    return out

def noise(length, cutoff_start, cutoff_end, attack, release, decay=0.0, amp=1.0):
    """White noise through a one-pole low-pass whose cut-off sweeps over the note."""
    out, y = [], 0.0
    count = int(length * RATE)
    for i in range(count):
        t = i / RATE
        cutoff = cutoff_start + (cutoff_end - cutoff_start) * t / length
        a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
        y += a * (rng.uniform(-1, 1) - y)
        out.append(amp * y * envelope(t, length, attack, release) * math.exp(-decay * t))
    return out

BELL = ((1, 1.0), (2.0, 0.32), (3.01, 0.12), (4.2, 0.05))
SOFT = ((1, 1.0), (2, 0.18), (3, 0.05))
PAD = ((1, 1.0), (1.004, 0.7), (2, 0.12), (0.998, 0.6))

# Music: a gentle loop in F major, 84 beats a minute, eight bars of four beats.
BEAT = 60 / 84
BAR = 4 * BEAT
music = Track(8 * BAR, wrap=True)
chords = [("F3", "A3", "C4", "E4"), ("D3", "F3", "A3", "C4"), ("Bb2", "D3", "F3", "A3"), ("C3", "E3", "G3", "Bb3")] * 2
bass = ["F2", "D2", "Bb1", "C2"] * 2
for bar, chord in enumerate(chords):
    t0 = bar * BAR
    for name in chord:
        music.add(t0, tone(note_hz(name), BAR + 1.2, PAD, attack=0.9, release=1.6, amp=0.11))
    for beat in (0, 2):
        music.add(t0 + beat * BEAT, tone(note_hz(bass[bar]), 2 * BEAT, SOFT, attack=0.02, release=0.6,
                                         decay=1.2, amp=0.30))
# Music-box figure: chord tones an octave or two up, a few held notes and rests.
figures = [
    ["C5", "A4", "F5", "E5", "C5", "A4", None, "G4"],
    ["A4", "F4", "D5", "C5", "A4", None, "F4", "A4"],
    ["D5", "Bb4", "F5", "D5", "A4", "Bb4", None, "C5"],
    ["E5", "C5", "G4", "Bb4", "C5", None, "E5", "G5"],
    ["A5", "F5", "C5", "E5", "F5", None, "A4", "C5"],
    ["F5", "D5", "A4", "C5", "D5", "F5", None, "A4"],
    ["Bb4", "D5", "F5", "A5", "F5", "D5", None, "C5"],
    ["G4", "C5", "E5", "G5", "E5", None, "C5", "A4"],
]
for bar, figure in enumerate(figures):
    for step, name in enumerate(figure):
        if name is None:
            continue
        start = bar * BAR + step * BEAT / 2
        music.add(start, tone(note_hz(name), 1.6, BELL, attack=0.004, release=0.3, decay=2.8, amp=0.16))
music.save("music", peak=0.6)

def effect(name, seconds, parts, peak=0.89):
    track = Track(seconds)
    for start, samples in parts:
        track.add(start, samples)
    track.save(name, peak)

# A stroke started: a soft rising blip.
effect("line_start", 0.14, [(0, tone(1046.5, 0.14, SOFT, attack=0.004, release=0.08, glide=0.5, decay=12))], 0.7)
# A stroke accepted: two bright bell notes, a fifth apart.
effect("line_ok", 0.5, [(0, tone(note_hz("E6"), 0.35, BELL, release=0.2, decay=9)),
                        (0.08, tone(note_hz("B6"), 0.42, BELL, release=0.25, decay=8))], 0.75)
# The flight starting: rotor thumps speeding up over a rising whoosh.
takeoff = [(0, noise(1.4, 300, 2400, attack=0.5, release=0.5, amp=0.9))]
t, gap = 0.0, 0.16
while t < 1.3:
    takeoff.append((t, tone(70 + 60 * t, 0.09, SOFT, attack=0.003, release=0.06, decay=25, amp=1.4)))
    t += gap
    gap = max(0.06, gap * 0.86)
effect("takeoff", 1.45, takeoff, 0.8)
# A person picked up: a quick major arpeggio.
effect("rescue", 0.8, [(0.09 * i, tone(note_hz(n), 0.5, BELL, release=0.25, decay=6))
                       for i, n in enumerate(["C5", "E5", "G5", "C6"])], 0.8)
# A crash: a low thud under a burst of darkening noise.
effect("crash", 1.0, [(0, noise(1.0, 5000, 400, attack=0.002, release=0.5, decay=3.5, amp=1.0)),
                      (0, tone(55, 0.6, SOFT, attack=0.002, release=0.3, glide=-0.6, decay=5, amp=1.6))], 0.85)
# Stage cleared: a rising fanfare that lands on a held chord.
clear = [(0.12 * i, tone(note_hz(n), 0.45, BELL, release=0.2, decay=5))
         for i, n in enumerate(["G4", "C5", "E5", "G5"])]
clear += [(0.5, tone(note_hz(n), 1.3, BELL, attack=0.005, release=0.7, decay=2.2, amp=0.7))
          for n in ("C5", "E5", "G5", "C6")]
clear += [(0.5, tone(note_hz("C3"), 1.3, SOFT, attack=0.01, release=0.7, decay=2.0, amp=0.8))]
effect("clear", 1.9, clear, 0.85)
# Stage failed: a slow falling minor figure with a little vibrato.
effect("fail", 1.5, [(0.25 * i, tone(note_hz(n), 0.7 if i < 3 else 1.0, SOFT, attack=0.01, release=0.4,
                                     decay=2.5, vibrato=0.006, amp=0.8))
                     for i, n in enumerate(["E4", "D4", "C4", "A3"])], 0.75)
# A button: a short soft click.
effect("button", 0.07, [(0, tone(1800, 0.05, SOFT, attack=0.001, release=0.03, decay=60)),
                        (0, noise(0.02, 6000, 2000, attack=0.0005, release=0.015, amp=0.4))], 0.6)
PY

# 2. Room and encoding. The music gets its reverb on two copies of itself and
#    keeps the second one, so the reverb tail also wraps around the loop point.
music_len=$(soxi -D "$work/music.wav")
sox "$work/music.wav" "$work/music.wav" "$work/music2.wav"
sox "$work/music2.wav" -C 2 "$out/music.ogg" reverb 45 50 80 gain -n -4 trim "$music_len" "$music_len"
for name in line_start line_ok takeoff rescue crash clear fail button; do
  sox "$work/$name.wav" -C 3 "$out/$name.ogg" pad 0 0.25 reverb 20 50 40 gain -n -1
done
ls -l "$out"/*.ogg
echo "total $(cat "$out"/*.ogg | wc -c) bytes"
