"""Draws the frames of a shot: the game's pictures, moved about like cut-outs in front of a backdrop.

Positions are in the pixels of a backdrop, with x from its middle and y up from where feet stand.
"""

import functools
import io
import math
import random
import re
import subprocess

from PIL import Image

SIZE = (1280, 720)
STAGE_HEIGHT = 605
FLOOR_HEIGHT = 61
OVERSAMPLING = 2
HOPS_PER_SECOND = 3
BREATH = 0.012


def sample(track, time, default=0.0):
    """A track is a constant, or values by time that are eased into each other."""
    if not isinstance(track, dict):
        return default if track is None else track
    keys = sorted(track.items())
    for (start, first), (end, last) in zip(keys, keys[1:]):
        if start <= time < end:
            progress = (time - start) / (end - start)
            return first + (last - first) * progress * progress * (3 - 2 * progress)
    return keys[0][1] if time < keys[0][0] else keys[-1][1]


@functools.cache
def load_picture(path, zoom):
    """Gives the picture with premultiplied alpha, and its pivot in pixels from the top left."""
    png = subprocess.run(["rsvg-convert", "-z", str(zoom), path], capture_output=True, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA").convert("RGBa")
    pivot = re.search(r'data-pivot="(\S+) (\S+)"', path.read_text())
    x, y = map(float, pivot.groups()) if pivot else (0.5, 0.5)
    return image, (x * image.width, (1 - y) * image.height)


def stamp(frame, picture, position, scale, angle=0.0, opacity=1.0):
    """Puts the picture's pivot at `position`. `scale` has a factor for each axis; `angle` is anticlockwise."""
    image, (pivot_x, pivot_y) = picture
    if opacity <= 0 or min(map(abs, scale)) < 0.01:
        return
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    corners = [((x - pivot_x) * scale[0], (y - pivot_y) * scale[1])
               for x in (0, image.width) for y in (0, image.height)]
    xs = [position[0] + x * cos + y * sin for x, y in corners]
    ys = [position[1] - x * sin + y * cos for x, y in corners]
    left, top = max(0, math.floor(min(xs))), max(0, math.floor(min(ys)))
    right, bottom = min(SIZE[0], math.ceil(max(xs))), min(SIZE[1], math.ceil(max(ys)))
    if left >= right or top >= bottom:
        return
    x, y = left - position[0], top - position[1]
    to_source = (cos / scale[0], -sin / scale[0], (x * cos - y * sin) / scale[0] + pivot_x,
                 sin / scale[1], cos / scale[1], (x * sin + y * cos) / scale[1] + pivot_y)
    patch = image.transform((right - left, bottom - top), Image.AFFINE, to_source, Image.BILINEAR).convert("RGBA")
    frame.paste(patch, (left, top), patch.getchannel("A").point(lambda alpha: alpha * min(opacity, 1)))


class Shot:
    def __init__(self, source, art):
        self.source = source
        self.art = art

    def draw(self, time):
        frame = Image.new("RGB", SIZE, "#" + self.source.get("Colour", "14213f"))
        if "Backdrop" in self.source:
            backdrop = {"Picture": "backdrops/" + self.source["Backdrop"], "Still": True}
            self._draw_puppet(frame, backdrop, time, 0, -FLOOR_HEIGHT, 0)
        for puppet in self.source["Puppets"].values():
            if "Picture" in puppet:
                for x, y, spin in self._copies(puppet, time):
                    self._draw_puppet(frame, puppet, time, x, y, spin)
        return frame

    def _position(self, puppet, time):
        x, y = self._position(self.source["Puppets"][puppet["With"]], time) if "With" in puppet else (0, 0)
        hop = sample(puppet.get("Hop"), time) * abs(math.sin(math.pi * HOPS_PER_SECOND * time))
        return x + sample(puppet.get("X"), time), y + sample(puppet.get("Y"), time) + hop

    def _copies(self, puppet, time):
        """Yields the position and extra angle of each copy: one, a column of them, or a shower."""
        x, y = self._position(puppet, time)
        if "Shower" not in puppet:
            count, spacing = puppet.get("Column", (1, 0))
            yield from ((x, y + index * spacing, 0) for index in range(count))
            return
        count, speed = puppet["Shower"]
        chance = random.Random(puppet["Picture"])
        for _ in range(count):
            height = (chance.random() - time * speed * chance.uniform(0.7, 1.3) / STAGE_HEIGHT) % 1.2 * STAGE_HEIGHT
            yield x + chance.uniform(-1, 1) * STAGE_HEIGHT, height - 2 * FLOOR_HEIGHT, chance.uniform(-120, 120) * time

    def _draw_puppet(self, frame, puppet, time, x, y, spin):
        camera = SIZE[1] / STAGE_HEIGHT * sample(self.source.get("Zoom"), time, 1)
        position = (SIZE[0] / 2 + (x - sample(self.source.get("Pan"), time)) * camera,
                    SIZE[1] - (y + FLOOR_HEIGHT) * camera)
        sizes = puppet.get("Scale", 1)
        zoom = OVERSAMPLING * (max(sizes.values()) if isinstance(sizes, dict) else sizes)
        scale = camera * sample(sizes, time) / zoom
        breath = 0 if puppet.get("Still") else BREATH * math.sin(3 * time + len(puppet["Picture"]))
        stamp(frame, load_picture(self.art / f"{puppet['Picture']}.svg", zoom), position,
              (scale * sample(puppet.get("Width"), time, 1), scale * (1 + breath)),
              sample(puppet.get("Angle"), time) + spin, sample(puppet.get("Opacity"), time, 1))
