"""Lists the characters that the emoji font must keep: every one that a source spells, and those of the flags.

usage: emoji_in_sources.py LIST FOLDER...

LIST is written only when it changes, so that the font is cut again only then.
"""

import pathlib
import re
import sys

SUFFIXES = {".cpp", ".h", ".def"}
# Any country's flag can be asked for by its code, keycaps are built on digits and symbols, and these join sequences.
ALWAYS = [(0x1F1E6, 0x1F1FF), (0x20, 0x7E), (0x200D, 0x200D), (0xFE0F, 0xFE0F), (0x20E3, 0x20E3)]
ESCAPE = re.compile(r"\\U([0-9a-fA-F]{8})|\\u([0-9a-fA-F]{4})")


def characters(folders):
    found = {code for first, last in ALWAYS for code in range(first, last + 1)}
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            found.update(ord(letter) for letter in text if ord(letter) > 0x7F)
            found.update(int(match.group(1) or match.group(2), 16) for match in ESCAPE.finditer(text))
    return found


def main():
    listing, *folders = sys.argv[1:]
    text = "".join(f"U+{code:04X}\n" for code in sorted(characters(folders)))
    path = pathlib.Path(listing)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


main()
