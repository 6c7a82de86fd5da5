"""Written notes, and the General MIDI band that plays them. Time is counted in quavers."""

import re
import struct
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import sound

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
TICKS_PER_QUAVER = 240
RING_OUT_QUAVERS = 16
DRUM_CHANNEL = 9
BRUSH_KIT = 40

# The program number, the place between left (0) and right (127), and a volume that evens the instruments out.
# The calliope is a recorder: the two sides of the sound font's own cancel out on a single speaker.
INSTRUMENTS = {
    "honky_tonk": (3, 50, 112),
    "celesta": (8, 76, 110),
    "glockenspiel": (9, 80, 127),
    "music_box": (10, 68, 127),
    "vibraphone": (11, 72, 100),
    "marimba": (12, 48, 92),
    "xylophone": (13, 78, 127),
    "organ": (19, 56, 108),
    "accordion": (21, 54, 100),
    "guitar": (24, 44, 68),
    "bass": (32, 64, 68),
    "cello": (42, 58, 92),
    "pizzicato": (45, 46, 88),
    "harp": (46, 48, 74),
    "timpani": (47, 60, 96),
    "strings": (48, 56, 88),
    "trombone": (57, 72, 72),
    "tuba": (58, 64, 72),
    "muted_trumpet": (59, 74, 86),
    "bassoon": (70, 58, 92),
    "clarinet": (71, 70, 92),
    "calliope": (74, 66, 84),
    "banjo": (105, 42, 66),
    "drums": (BRUSH_KIT, 64, 80),
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

Note = namedtuple("Note", "instrument start length pitch velocity")


def split_pitch(text):
    """Gives the semitone of the note name that `text` begins with, and the rest of the text."""
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", text)
    if not match:
        raise ValueError(f"'{text}' is not a note")
    return SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]], match[3]


def read_tune(text, instrument, velocity=96, bar_length=None):
    """Reads `C5:2 r E5+G5 |`: pitches or a rest, with a length. Gives the notes and their total length."""
    notes, time = [], 0
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            pitches, _, length = word.partition(":")
            length = float(length or 1)
            for name in pitches.split("+") if pitches != "r" else []:
                semitone, octave = split_pitch(name)
                notes.append(Note(instrument, time, length * 0.92, semitone + 12 * (int(octave) + 1), velocity))
            time += length
        if bar_length and time != number * bar_length:
            raise ValueError(f"bar {number}, '{bar.strip()}', is not {bar_length} quavers long")
    return notes, time


def variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def midi_file(notes, tempo):
    free_channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    channels = {name: DRUM_CHANNEL if name == "drums" else next(free_channels)
                for name in sorted({note.instrument for note in notes})}
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))]
    for name, channel in channels.items():
        program, pan, volume = INSTRUMENTS[name]
        events += [(0, bytes([0xC0 | channel, program])), (0, bytes([0xB0 | channel, 10, pan])),
                   (0, bytes([0xB0 | channel, 7, volume]))]
    events += [(note.start + note.length, bytes([0x80 | channels[note.instrument], note.pitch, 0])) for note in notes]
    events += [(note.start, bytes([0x90 | channels[note.instrument], note.pitch, note.velocity])) for note in notes]
    events.append((max(time for time, _ in events) + RING_OUT_QUAVERS, b"\xff\x2f\x00"))

    track, previous = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_PER_QUAVER)
        track += variable_length(tick - previous) + message
        previous = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 2 * TICKS_PER_QUAVER, b"MTrk", len(track)) + track


def play(notes, tempo):
    """`tempo` is in crotchets a minute."""
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder, "score.mid"), Path(folder, "recording.raw")
        score.write_bytes(midi_file(notes, tempo))
        subprocess.run(["fluidsynth", "-niq", "-r", str(sound.RATE), "-T", "raw", "-O", "float", "-F", recording,
                        "-o", "synth.dynamic-sample-loading=1", SOUND_FONT, score], capture_output=True, check=True)
        return sound.from_raw(recording.read_bytes())
