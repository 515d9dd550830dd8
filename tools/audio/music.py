"""The two music loops: the idle field (calm, C major, 100 beats a minute, four bars) and the
battle (driving, A minor, 120 beats a minute, four bars). Both loop without a seam."""
from .sfx import bell, brass
from .synth import Track, adsr, decay, echo, highpass, lowpass, midi_hz, noise, saw, sine, square, tone, triangle


def pad(chord, length):
    voices = [tone(midi_hz(n), length, triangle, env=lambda i, n_: adsr(i, n_, 0.35, 0.3, 0.8, 0.6)) for n in chord]
    mixed = [sum(v) / len(voices) for v in zip(*voices)]
    return lowpass(mixed, 1400)


def soft_bass(note, length):
    return tone(midi_hz(note), length, sine, env=lambda i, n: decay(i, 3.0) * adsr(i, n, 0.01, 0.1, 1.0, 0.08),
                harmonics=[(2.0, 0.25)])


def shaker(seed):
    return highpass(noise(0.06, env=lambda i, n: decay(i, 70), seed=seed), 5000)


def thump():
    return tone(70, 0.25, sine, env=lambda i, n: decay(i, 20), glide_to=45)


def field_theme():
    beat = 0.6
    bar = 4 * beat
    t = Track(4 * bar, loop=True)
    chords = [(60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)]
    roots = [48, 45, 41, 43]
    melody = [
        [72, None, 76, 79, 76, None, 74, 72],
        [69, None, 72, 76, 74, 72, 69, None],
        [72, None, 77, 76, 74, None, 72, 69],
        [71, 74, 79, None, 77, 76, 74, None],
    ]
    lead = Track(4 * bar, loop=True)
    for b in range(4):
        start = b * bar
        t.add(start, pad(chords[b], bar + 0.4), 0.22)
        for at, length in ((0, 1.2), (1.5 * beat, 0.5), (2 * beat, 1.0), (3.5 * beat, 0.4)):
            t.add(start + at, soft_bass(roots[b], length), 0.35)
        for k, note in enumerate(melody[b]):
            if note is not None:
                lead.add(start + k * beat / 2, bell(note, 1.0, 0.35, 5.0), 0.2)
        for k in range(8):
            if k % 2 == 1:
                t.add(start + k * beat / 2, shaker(100 + b * 8 + k), 0.05)
        for k in (0, 2):
            t.add(start + k * beat, thump(), 0.25)
    spaced = echo(lead.data, beat * 0.75, 0.35, 2)
    tail = Track(4 * bar, loop=True)
    tail.add(0, spaced)
    t.mix(tail)
    return t.data


def kick():
    return tone(120, 0.3, sine, env=lambda i, n: decay(i, 16), glide_to=42)


def snare(seed):
    body = tone(190, 0.15, triangle, env=lambda i, n: decay(i, 30))
    rattle = highpass(noise(0.2, env=lambda i, n: decay(i, 22), seed=seed), 1800)
    return [b * 0.5 + (rattle[i] if i < len(rattle) else 0) for i, b in enumerate(body)] + rattle[len(body):]


def hat(seed, open_=False):
    return highpass(noise(0.12 if open_ else 0.04, env=lambda i, n: decay(i, 25 if open_ else 90), seed=seed), 6000)


def driving_bass(note, length):
    raw = tone(midi_hz(note), length, saw, env=lambda i, n: adsr(i, n, 0.004, 0.06, 0.6, 0.03))
    return lowpass(raw, 600)


def lead_note(note, length):
    raw = tone(midi_hz(note), length, lambda ph: square(ph, 0.3), env=lambda i, n: adsr(i, n, 0.004, 0.05, 0.55, 0.04))
    return lowpass(raw, 2600)


def battle_theme():
    beat = 0.5
    bar = 4 * beat
    t = Track(4 * bar, loop=True)
    chords = [(57, 60, 64), (53, 57, 60), (55, 59, 62), (52, 56, 59)]
    roots = [45, 41, 43, 40]
    motif = [
        [69, 72, 76, 72, 69, 72, 76, 79],
        [69, 72, 77, 72, 69, 72, 77, 81],
        [71, 74, 79, 74, 71, 74, 79, 83],
        [68, 71, 76, 71, 80, 76, 71, 68],
    ]
    for b in range(4):
        start = b * bar
        for n in chords[b]:
            t.add(start, brass(n, 0.35), 0.09)
            t.add(start + 2.5 * beat, brass(n, 0.2), 0.06)
        for k in range(8):
            note = roots[b] + (12 if k % 4 == 3 else 0)
            t.add(start + k * beat / 2, driving_bass(note, beat / 2 * 0.9), 0.3)
        for k, note in enumerate(motif[b]):
            t.add(start + k * beat / 2, lead_note(note, beat / 2 * 0.8), 0.13)
        for at in (0, 1.5 * beat, 2 * beat):
            t.add(start + at, kick(), 0.55)
        for at in (beat, 3 * beat):
            t.add(start + at, snare(200 + b * 2 + int(at)), 0.35)
        for k in range(8):
            t.add(start + k * beat / 2, hat(300 + b * 8 + k, open_=k == 7), 0.08)
    # a snare roll leads back into the top of the loop
    for k in range(4):
        t.add(3 * bar + 3 * beat + k * beat / 4, snare(400 + k), 0.18 + 0.05 * k)
    return t.data
