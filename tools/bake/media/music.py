"""Music from lead sheets: a tune and chords for each section, and patterns that the band plays over the chords."""

import random

import band
import sound

DEFAULT_LOUDNESS = -22
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
          "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "dim": (0, 3, 6, 9)}
# Kick, brush tap, brush slap, brush swirl, hi-hat, tambourine, wood block.
DRUMS = {"k": 36, "t": 38, "s": 39, "w": 40, "h": 42, "j": 54, "b": 76}


def pitches_of(step, chord, lowest):
    """`c` is the whole chord, `v` its fifth from below, and a digit one of its notes counted from the root."""
    root, kind = band.split_pitch(chord)
    intervals = CHORDS[kind]
    if step == "c":
        return [lowest + (root + interval - lowest) % 12 for interval in intervals]
    offset = {"1": 0, "3": intervals[1], "5": intervals[2], "8": 12, "9": intervals[1] + 12, "v": intervals[2] - 12}
    return [lowest + (root - lowest) % 12 + offset[step]]


def accompany(part, bars, bar_length):
    """A pattern has a sign for each quaver: `.` rests and `-` holds. A bar with two chords changes halfway."""
    pattern = part["Pattern"].replace(" ", "")
    for time in range(len(bars) * bar_length):
        position = time % len(pattern)
        step, following = pattern[position], pattern[position + 1:]
        if step in ".-":
            continue
        chords = bars[time // bar_length].split(",")
        chord = chords[time % bar_length * len(chords) // bar_length]
        length = 1 + len(following) - len(following.lstrip("-"))
        lowest = band.read_tune(part.get("From", "C4"), None)[0][0].pitch
        for pitch in [DRUMS[step]] if part["Instrument"] == "drums" else pitches_of(step, chord, lowest):
            yield band.Note(part["Instrument"], time, length - 0.15, pitch, part["Velocity"])


def play_part(part, section, bar_length):
    bars = section["Chords"].split()
    if "Pattern" in part:
        return accompany(part, bars, bar_length)
    notes, length = band.read_tune(section["Tune"], part["Instrument"], part["Velocity"], bar_length)
    if length != len(bars) * bar_length:
        raise ValueError("a section's tune and chords differ in length")
    return [note._replace(pitch=note.pitch + 12 * part.get("Octave", 0)) for note in notes]


def perform(note, start, swing, chance):
    """Moves a note into its section, delays the off-beats, and varies the touch."""
    delay = swing if note.start % 2 == 1 else 0
    return note._replace(start=start + note.start + delay, length=max(note.length - delay, 0.2),
                         velocity=min(127, note.velocity + chance.randint(-5, 5) - 6 * bool(note.start % 2)))


def arrange(source):
    """Gives each layer's notes by its name, and the length in seconds."""
    layers, start, chance = {}, 0, random.Random(0)
    for line in source["Form"]:
        name, *parts = line.split()
        section = source["Sections"][name]
        for part in (source["Parts"][part] for part in parts):
            notes = layers.setdefault(part.get("Layer"), [])
            for note in play_part(part, section, source["Bar"]):
                notes.append(perform(note, start, source.get("Swing", 0), chance))
        start += len(section["Chords"].split()) * source["Bar"]
    return layers, start * 30 / source["Tempo"]


def bake(source, target):
    layers, seconds = arrange(source)
    recordings = {name: sound.wrap(band.play(notes, source["Tempo"]), seconds) for name, notes in layers.items()}
    whole = sum(recordings.values())
    factor = sound.levelling(whole, sound.loudness(whole), source.get("Loudness", DEFAULT_LOUDNESS))
    reports = []
    for name, samples in recordings.items():
        path = target.with_name(f"{target.name}_{name}.ogg" if name else f"{target.name}.ogg")
        sound.write_ogg(samples * factor, path, channels=2)
        reports.append(sound.check(path))
    return f"{'; '.join(reports)}, {sound.loudness(whole * factor):.1f} LUFS"
