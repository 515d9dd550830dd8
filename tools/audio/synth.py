"""A tiny synthesiser: oscillators, envelopes, noise and filters over lists of float samples.

Everything is mono at 22050 Hz. A Track is a buffer that notes are added into; a looping track
wraps the tails of late notes round to its start, so the loop has no seam.
"""
import io
import math
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def seconds(n):
    return int(round(n * RATE))


# --- waveforms of a phase in cycles
def sine(ph):
    return math.sin(TAU * ph)


def triangle(ph):
    f = ph % 1.0
    return 4 * f - 1 if f < 0.5 else 3 - 4 * f


def square(ph, duty=0.5):
    """A pulse wave without a DC offset, whatever its duty."""
    return (1.0 if ph % 1.0 < duty else -1.0) - (2 * duty - 1)


def saw(ph):
    return 2 * (ph % 1.0) - 1


def adsr(i, n, a=0.005, d=0.05, s=0.7, r=0.05):
    """Envelope at sample i of a note n samples long (release inside the note's length)."""
    t = i / RATE
    length = n / RATE
    if t < a:
        env = t / a if a > 0 else 1.0
    elif t < a + d:
        env = 1 - (1 - s) * (t - a) / d
    else:
        env = s
    tail = length - t
    if tail < r:
        env *= max(0.0, tail / r)
    return env


def decay(i, rate):
    """exp(-rate * t): plucks, bells and drums."""
    return math.exp(-rate * i / RATE)


class Track:
    def __init__(self, length_s, loop=False):
        self.n = seconds(length_s)
        self.loop = loop
        self.data = [0.0] * self.n

    def add(self, start_s, samples, gain=1.0):
        start = seconds(start_s)
        n = self.n
        data = self.data
        for i, v in enumerate(samples):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            data[j] += v * gain

    def mix(self, other, gain=1.0):
        for i in range(min(self.n, other.n)):
            self.data[i] += other.data[i] * gain


def tone(freq, length_s, wave_fn=sine, env=None, vibrato=0.0, glide_to=None, harmonics=None):
    """One note. env(i, n) -> gain; harmonics: [(multiple, gain)] added on top of the base wave."""
    n = seconds(length_s)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 5.5 * i / RATE)
        ph += f / RATE
        v = wave_fn(ph)
        if harmonics:
            for mult, g in harmonics:
                v += g * sine(ph * mult)
        out[i] = v * (env(i, n) if env else 1.0)
    return out


def noise(length_s, env=None, seed=1):
    rnd = random.Random(seed)
    n = seconds(length_s)
    return [(rnd.random() * 2 - 1) * (env(i, n) if env else 1.0) for i in range(n)]


def lowpass(samples, cutoff):
    """One-pole low-pass; cutoff in Hz, or a function of the sample index."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        c = cutoff(i) if callable(cutoff) else cutoff
        a = 1 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - y for x, y in zip(samples, low)]


def echo(samples, delay_s, feedback, taps=3):
    d = seconds(delay_s)
    out = list(samples) + [0.0] * (d * taps)
    for k in range(1, taps + 1):
        g = feedback ** k
        for i, v in enumerate(samples):
            out[i + d * k] += v * g
    return out


def normalise(samples, peak=0.85):
    """Removes any DC offset and scales to the given peak."""
    mean = sum(samples) / max(1, len(samples))
    centred = [v - mean for v in samples]
    top = max(1e-9, max(abs(v) for v in centred))
    return [v * peak / top for v in centred]


def fade_edges(samples, fade_in_s=0.002, fade_out_s=0.01):
    n = len(samples)
    a, b = seconds(fade_in_s), seconds(fade_out_s)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def wav_bytes(samples):
    """The samples as a mono 16-bit WAV file at RATE."""
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
        w.writeframes(frames)
    return buffer.getvalue()
