"""Sound effects, each the sum of a few synthesised or played voices."""

import zlib

import numpy as np

import band
import sound

DEFAULT_LEVEL_DB = -19
# Partials as (multiple of the pitch, strength). Those of struck tin are not in harmony.
TIMBRES = {
    "Sine": [(1, 1)],
    "Reed": [(1, 1), (2, 0.5), (3, 0.45), (4, 0.2), (5, 0.15), (6, 0.06)],
    "Tin": [(1, 1), (1.59, 0.6), (2.32, 0.45), (3.41, 0.25), (4.83, 0.12)],
}


def glide(points, count):
    """Passes evenly through one or more frequencies."""
    points = np.log(np.atleast_1d(points))
    return np.exp(np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points))


def tone(timbre, pitches, voice, time):
    speed, depth = voice.get("Vibrato", (0, 0))
    frequency = glide(pitches, len(time)) * (1 + depth * np.sin(2 * np.pi * speed * time))
    phase = 2 * np.pi * np.cumsum(frequency) / sound.RATE
    return sum(strength * np.sin(multiple * phase) for multiple, strength in TIMBRES[timbre])


def noise(low, high, count, random):
    """Filtered as a spectrum, which makes it loop over its own length."""
    frequency = np.fft.rfftfreq(count, 1 / sound.RATE) + 1
    response = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(random.standard_normal(count)) * response, count)


def envelope(voice, time):
    speed, depth = voice.get("Tremolo", (0, 0))
    shape = 1 - depth * np.sin(np.pi * speed * time) ** 2
    if voice.get("Hold"):
        return shape
    attack = voice.get("Attack", 0.004)
    fall = np.clip((time[-1] - time) / (time[-1] - attack), 0, 1)
    return shape * np.minimum(time / attack, 1) * fall ** voice.get("Decay", 3)


def render_voice(voice, random):
    if "Tune" in voice:
        samples = sound.trim(band.play(band.read_tune(voice["Tune"], voice["Instrument"])[0], voice.get("Tempo", 300)))
        if "Length" in voice:
            samples = sound.fade_out(samples[:sound.frames(voice["Length"])], voice["Length"] / 2)
    else:
        time = np.arange(sound.frames(voice["Length"])) / sound.RATE
        timbre = next((name for name in TIMBRES if name in voice), None)
        wave = tone(timbre, voice[timbre], voice, time) if timbre else noise(*voice["Noise"], len(time), random)
        samples = np.repeat((wave * envelope(voice, time))[:, None], 2, axis=1)
    return samples / np.abs(samples).max() * voice.get("Gain", 1)


def bake(source, target):
    random = np.random.default_rng(zlib.crc32(target.name.encode()))
    samples = sound.mix([(start, render_voice(voice, random))
                         for voice in source["Voices"] for start in np.atleast_1d(voice.get("At", 0))])
    samples = sound.wrap(samples, source["Loop"]) if "Loop" in source else sound.trim(samples)
    samples *= sound.levelling(samples, sound.burst_level(samples), source.get("Level", DEFAULT_LEVEL_DB))
    path = target.with_suffix(".ogg")
    sound.write_ogg(samples, path, channels=1)
    return f"{sound.check(path)}, level {sound.burst_level(samples):.1f} dB"
