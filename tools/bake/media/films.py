"""Films: shots that fade through black, over a short score and the game's own sound effects."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import ImageEnhance

import band
import puppets
import sound

FRAME_RATE = 30
FADE_SECONDS = 0.3
LOUDNESS = -20
SCORE_LOUDNESS = -23


def soundtrack(source, content):
    notes = [note for instrument, tune in source["Score"].items() for note in band.read_tune(tune, instrument)[0]]
    score = band.play(notes, source["Tempo"])
    cues, start = [(0, score * sound.levelling(score, sound.loudness(score), SCORE_LOUDNESS))], 0
    for shot in source["Shots"]:
        cues += [(start + time, sound.read(content / f"audio/effects/{name}.ogg"))
                 for time, name in shot.get("Sounds", {}).items()]
        start += shot["Seconds"]
    cues.append((0, np.zeros((sound.frames(start), 2))))
    samples = sound.fade_out(sound.mix(cues)[:sound.frames(start)], 2 * FADE_SECONDS)
    return samples * sound.levelling(samples, sound.loudness(samples), LOUDNESS)


def frames(source, content):
    for shot in source["Shots"]:
        stage = puppets.Shot(shot, content / "art")
        for index in range(round(shot["Seconds"] * FRAME_RATE)):
            time = index / FRAME_RATE
            light = min(time, shot["Seconds"] - time) / FADE_SECONDS
            frame = stage.draw(time)
            yield frame if light >= 1 else ImageEnhance.Brightness(frame).enhance(light)


def bake(source, target, content):
    path = target.with_suffix(".mp4")
    with tempfile.TemporaryDirectory() as folder:
        audio = Path(folder, "soundtrack.raw")
        audio.write_bytes(sound.raw(soundtrack(source, content)))
        command = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "%dx%d" % puppets.SIZE,
                   "-r", str(FRAME_RATE), "-i", "-", *sound.RAW_INPUT, audio, "-c:v", "libx264", "-tune", "animation",
                   "-crf", "27", "-pix_fmt", "yuv420p", "-threads", "1", "-c:a", "aac", "-b:a", "96k", path]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for frame in frames(source, content):
                encoder.stdin.write(frame.tobytes())
    if encoder.returncode:
        raise subprocess.CalledProcessError(encoder.returncode, command)
    return sound.check(path)
