# Which characters each bitmap font must hold in a language, and which TrueType face can draw them.
from . import draw as D

# The Chinese faces (face 2 of each collection is Simplified Chinese), for the characters the Latin faces lack.
CJK_BOLD = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2)
CJK_SERIF_BOLD = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)

# the formatting id of a bitmap text -> the font it names (see gen_texts.formattings)
FACE_OF_FORMATTING = {"fmt_result": "k2vfnt5", "fmt_button": "k2vfnt2", "fmt_message": "k2vfnt2", "fmt_slider": "k2vfnt6"}

# What the table writes with each font besides the texts: totals, amounts, and the insurance cost
# appended to a message.
NUMBERS = "0123456789 -+"
EXTRA = {"k2vfnt1": NUMBERS, "k2vfnt2": NUMBERS, "k2vfnt3": NUMBERS, "k2vfnt4": NUMBERS, "k2vfnt5": NUMBERS, "k2vfnt6": NUMBERS}

_cmaps = {}


def cmap(face):
    if face not in _cmaps:
        from fontTools.ttLib import TTFont  # only the generators need it, not the check

        path, index = face if isinstance(face, tuple) else (face, 0)
        _cmaps[face] = set(TTFont(path, fontNumber=index).getBestCmap())
    return _cmaps[face]


def chars_of(face, texts_by_format):
    """The characters font `face` needs: those of every text drawn with it, and the numbers."""
    used = set(EXTRA.get(face, ""))
    for fmt, texts in texts_by_format.items():
        if FACE_OF_FORMATTING.get(fmt) == face:
            for t in texts:
                used.update(ch for ch in t if ch not in "\n")
    return used


def face_for(chars, latin=D.SANS_BOLD, cjk=CJK_BOLD):
    """The Latin face when it has every character, else the Chinese one."""
    for face in (latin, cjk):
        if all(ord(c) in cmap(face) for c in chars if c not in "\n"):
            return face
    missing = sorted({c for c in chars if c not in "\n" and ord(c) not in cmap(cjk)})
    raise ValueError(f"no face draws {''.join(missing)!r} (of {''.join(sorted(set(chars)))!r})")
