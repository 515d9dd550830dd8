"""The short sounds, one function per sound id (see gen_sounds.SOUNDS)."""
import math

from .synth import Track, adsr, decay, highpass, lowpass, midi_hz, noise, saw, sine, square, tone, triangle


def bell(note, length, bright=0.4, rate=7.0):
    return tone(midi_hz(note), length, sine, env=lambda i, n: decay(i, rate) * min(1.0, i / 40),
                harmonics=[(2.0, bright), (3.01, bright * 0.35), (4.2, bright * 0.15)])


def click():
    t = Track(0.09)
    t.add(0, tone(1800, 0.05, sine, env=lambda i, n: decay(i, 90)), 0.8)
    t.add(0, highpass(noise(0.02, env=lambda i, n: decay(i, 300), seed=3), 2000), 0.5)
    return t.data


def soft_click():
    t = Track(0.1)
    t.add(0, tone(900, 0.07, sine, env=lambda i, n: decay(i, 60), glide_to=700), 0.8)
    return t.data


def merge():
    """A whoosh into a rising sparkle: two become one."""
    t = Track(1.1)
    t.add(0, lowpass(noise(0.35, env=lambda i, n: math.sin(math.pi * i / n) ** 2, seed=5),
                     lambda i: 400 + 3000 * i / 7700), 0.5)
    for k, note in enumerate([72, 76, 79, 84, 88]):
        t.add(0.18 + 0.06 * k, bell(note, 0.8, 0.5, 6.0), 0.35)
    t.add(0.45, tone(midi_hz(96), 0.5, sine, env=lambda i, n: decay(i, 8) * min(1, i / 200)), 0.15)
    return t.data


def fanfare_unlock():
    """The role card opens on a new role: a bright rising arpeggio with a held chord."""
    t = Track(1.3)
    for k, note in enumerate([67, 72, 76, 79]):
        t.add(0.08 * k, bell(note, 0.9, 0.55, 4.5), 0.35)
    for note in (72, 76, 79, 84):
        t.add(0.36, tone(midi_hz(note), 0.9, triangle, env=lambda i, n: adsr(i, n, 0.02, 0.2, 0.5, 0.5)), 0.12)
    return t.data


def brass(note, length, gain_env=None):
    f = midi_hz(note)
    raw = tone(f, length, saw, env=gain_env or (lambda i, n: adsr(i, n, 0.03, 0.1, 0.75, 0.08)), vibrato=0.004)
    return lowpass(raw, lambda i: 700 + 2200 * min(1.0, i / 2500))


def drum_hit(freq=110, length=0.3, gain=1.0):
    body = tone(freq, length, sine, env=lambda i, n: decay(i, 18), glide_to=freq * 0.45)
    click_ = noise(0.02, env=lambda i, n: decay(i, 250), seed=7)
    return [b * gain + (click_[i] * 0.3 if i < len(click_) else 0.0) for i, b in enumerate(body)]


def march_in():
    """The squad walks into battle: a horn call over two drum beats."""
    t = Track(1.5)
    for k, (note, at, length) in enumerate([(62, 0.0, 0.18), (62, 0.2, 0.12), (69, 0.34, 0.5), (74, 0.86, 0.5)]):
        t.add(at, brass(note, length), 0.35)
        t.add(at, brass(note - 12, length), 0.2)
    for at in (0.0, 0.34, 0.86):
        t.add(at, drum_hit(90, 0.4), 0.6)
    return t.data


def forward():
    t = Track(0.8)
    t.add(0.0, brass(67, 0.14), 0.35)
    t.add(0.15, brass(72, 0.14), 0.35)
    t.add(0.3, brass(79, 0.4), 0.4)
    t.add(0.0, drum_hit(100, 0.3), 0.4)
    return t.data


def backoff():
    t = Track(0.9)
    t.add(0.0, brass(72, 0.2), 0.35)
    t.add(0.22, brass(67, 0.2), 0.33)
    t.add(0.44, brass(60, 0.4), 0.33)
    return t.data


def victory():
    t = Track(2.4)
    melody = [(60, 0.0, 0.14), (64, 0.15, 0.14), (67, 0.3, 0.14), (72, 0.45, 0.5), (67, 0.98, 0.14), (72, 1.13, 1.0)]
    for note, at, length in melody:
        t.add(at, brass(note, length), 0.32)
        t.add(at, bell(note + 12, length + 0.4, 0.3, 5.0), 0.12)
    for note in (48, 55, 60, 64):
        t.add(1.13, tone(midi_hz(note), 1.1, triangle, env=lambda i, n: adsr(i, n, 0.02, 0.3, 0.6, 0.6)), 0.12)
    for at in (0.0, 0.45, 1.13):
        t.add(at, drum_hit(80, 0.5), 0.5)
    t.add(1.13, highpass(noise(0.9, env=lambda i, n: decay(i, 4.5), seed=11), 4000), 0.12)
    return t.data


def defeat():
    t = Track(2.0)
    for note, at, length in [(67, 0.0, 0.35), (66, 0.38, 0.35), (65, 0.76, 0.35), (64, 1.14, 0.8)]:
        t.add(at, brass(note - 12, length, lambda i, n: adsr(i, n, 0.05, 0.1, 0.6, 0.25)), 0.35)
    t.add(1.14, tone(midi_hz(40), 0.8, triangle, env=lambda i, n: adsr(i, n, 0.05, 0.2, 0.5, 0.5)), 0.25)
    return t.data


def hit(variant):
    """Four blows, so a battle's hits do not sound like one machine."""
    t = Track(0.35)
    if variant == 1:  # a thwack
        t.add(0, drum_hit(160, 0.2), 0.7)
        t.add(0, lowpass(noise(0.08, env=lambda i, n: decay(i, 60), seed=21), 2500), 0.6)
    elif variant == 2:  # a slash
        t.add(0, highpass(noise(0.16, env=lambda i, n: math.sin(math.pi * i / n) * decay(i, 12), seed=22),
                          lambda i: 1500 + 4000 * i / 3500), 0.8)
        t.add(0.05, drum_hit(220, 0.12), 0.35)
    elif variant == 3:  # a clang
        for mult, g in ((1.0, 0.5), (2.76, 0.3), (5.4, 0.2)):
            t.add(0, tone(520 * mult, 0.3, sine, env=lambda i, n: decay(i, 16)), g)
        t.add(0, highpass(noise(0.03, env=lambda i, n: decay(i, 200), seed=23), 3000), 0.4)
    else:  # a punch
        t.add(0, drum_hit(120, 0.22, 1.0), 0.8)
        t.add(0, lowpass(noise(0.05, env=lambda i, n: decay(i, 80), seed=24), 1200), 0.5)
    return t.data


def death():
    t = Track(1.0)
    t.add(0, tone(330, 0.5, triangle, env=lambda i, n: adsr(i, n, 0.01, 0.1, 0.6, 0.2), glide_to=110), 0.4)
    t.add(0.35, drum_hit(70, 0.5), 0.8)
    t.add(0.35, lowpass(noise(0.25, env=lambda i, n: decay(i, 14), seed=31), 900), 0.4)
    return t.data


def drop():
    """A role lands on its slot: a soft thump and a small bounce."""
    t = Track(0.45)
    t.add(0, drum_hit(130, 0.25), 0.7)
    t.add(0.16, tone(520, 0.12, sine, env=lambda i, n: decay(i, 30), glide_to=700), 0.25)
    return t.data


def buy():
    t = Track(0.6)
    t.add(0.0, bell(83, 0.4, 0.6, 10.0), 0.35)
    t.add(0.07, bell(88, 0.5, 0.6, 8.0), 0.4)
    return t.data


def reward():
    """Coins pouring in."""
    t = Track(1.3)
    notes = [88, 91, 86, 93, 89, 95, 91, 96, 93, 98]
    for k, note in enumerate(notes):
        t.add(0.07 * k + 0.01 * (k % 3), bell(note, 0.35, 0.6, 12.0), 0.22)
    t.add(0.6, bell(84, 0.7, 0.4, 5.0), 0.25)
    return t.data


def refused():
    t = Track(0.35)
    t.add(0, lowpass(tone(150, 0.12, square, env=lambda i, n: adsr(i, n, 0.005, 0.02, 0.8, 0.02)), 1500), 0.35)
    t.add(0.15, lowpass(tone(120, 0.16, square, env=lambda i, n: adsr(i, n, 0.005, 0.02, 0.8, 0.04)), 1500), 0.35)
    return t.data
