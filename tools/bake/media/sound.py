"""Sound as arrays of frames by two channels: mixing, measuring and encoding."""

import re
import subprocess

import numpy as np

RATE = 44100
CEILING_DB = -2.0  # Leaves room for the overshoot of lossy encoding.
RAW_INPUT = ["-f", "f32le", "-ar", str(RATE), "-ac", "2", "-i"]


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def to_decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def raw(samples):
    return samples.astype("<f4").tobytes()


def from_raw(data):
    return np.frombuffer(data, "<f4").reshape(-1, 2).astype(float)


def mix(cues):
    """Sums (start in seconds, samples) pairs."""
    result = np.zeros((max(frames(start) + len(samples) for start, samples in cues), 2))
    for start, samples in cues:
        result[frames(start):frames(start) + len(samples)] += samples
    return result


def wrap(samples, seconds):
    """Folds whatever rings on past the end onto the beginning, so that the result loops without a seam."""
    length = frames(seconds)
    return np.pad(samples, ((0, -len(samples) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def fade_out(samples, seconds):
    return samples * np.minimum(1, np.arange(len(samples))[::-1] / frames(seconds))[:, None]


def trim(samples):
    """Cuts off the tail once it is inaudible."""
    level = np.abs(samples).max(axis=1)
    return fade_out(samples[:np.nonzero(level > level.max() * gain(-48))[0][-1] + 1], 0.01)


def loudness(samples):
    """Integrated loudness in LUFS. Needs half a second or more."""
    report = subprocess.run(["ffmpeg", *RAW_INPUT, "-", "-af", "ebur128=framelog=verbose", "-f", "null", "-"],
                            input=raw(samples), capture_output=True, check=True).stderr.decode()
    return float(re.findall(r"I:\s+(-?[\d.]+) LUFS", report)[-1])


def burst_level(samples):
    """The level in dB of the loudest tenth of a second, by which short sounds are judged."""
    return to_decibels(np.sqrt(np.convolve((samples ** 2).mean(axis=1), np.ones(frames(0.1))).max() / frames(0.1)))


def levelling(samples, measured, wanted):
    """The factor that brings a measured level to the wanted one, or as near as the ceiling allows."""
    return min(gain(wanted - measured), gain(CEILING_DB) / np.abs(samples).max())


def write_ogg(samples, path, channels):
    subprocess.run(["ffmpeg", "-v", "error", "-y", *RAW_INPUT, "-", "-af", "pan=mono|c0=0.5*c0+0.5*c1"
                    if channels == 1 else "anull", "-c:a", "libvorbis", "-q:a", "2", "-fflags", "+bitexact", path],
                   input=raw(samples), check=True)


def read(path):
    return from_raw(subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "f32le", "-ar", str(RATE), "-ac", "2",
                                    "-"], capture_output=True, check=True).stdout)


def check(path):
    """Measures the encoded file, which must be neither silent nor clipped, and describes it."""
    samples = read(path)
    peak = to_decibels(np.abs(samples).max())
    if not -40 < peak < 0:
        raise ValueError(f"{path.name} peaks at {peak:.1f} dB")
    return f"{len(samples) / RATE:.2f} s, peak {peak:.1f} dB, {path.stat().st_size // 1024} kB"
