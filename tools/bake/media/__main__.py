"""Bakes the sound effects, the music and the films from their text sources. See docs/content.md."""

import argparse
import sys
from pathlib import Path

import yaml

import effects
import films
import music

CONTENT = Path(__file__).resolve().parents[3] / "content"


def read(path):
    return yaml.safe_load(path.read_text(encoding="utf-8"))


def sources():
    """Yields each piece as its baker, its source, and its path without the extension. Films use the effects."""
    for path in sorted(CONTENT.glob("audio/effects/*.yaml")):
        for name, source in read(path).items():
            yield effects.bake, source, path.with_name(name)
    for path in sorted(CONTENT.glob("audio/music/*.yaml")):
        yield music.bake, read(path), path.with_suffix("")
    for path in sorted(CONTENT.glob("video/**/*.yaml")):
        yield lambda source, target: films.bake(source, target, CONTENT), read(path), path.with_suffix("")


def main():
    parser = argparse.ArgumentParser(prog="tools/bake/media", description=__doc__)
    parser.add_argument("names", nargs="*", help="pieces or folders, such as 'click' or 'music'; all by default")
    names = set(parser.parse_args().names)
    baked = 0
    for bake, source, target in sources():
        if not names or names & set(target.relative_to(CONTENT).parts):
            try:
                print(f"{target.relative_to(CONTENT)}: {bake(source, target)}", flush=True)
            except (KeyError, ValueError) as error:
                sys.exit(f"{target.relative_to(CONTENT)}: {error!r}")
            baked += 1
    if not baked:
        sys.exit("Nothing has that name.")


main()
