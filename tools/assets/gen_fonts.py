# Writes the bitmap fonts (Localization/<language>/k2vfnt*.fnt and their pages) for every resource folder and language.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_texts  # noqa: E402
import lang  # noqa: E402
from bjassets import bmfont, files, glyphs  # noqa: E402
from bjassets import draw as D  # noqa: E402
from bjassets.geometry import ALL  # noqa: E402

# name: (what it shows, size key, font, fill top/bottom, outline, outline colour, shadow)
FONTS = {
    "k2vfnt1": ("hand totals on the score background", "total", D.SANS_BOLD, ("#ffffff", "#f1ead6"), 0, "#000000", (0, 1)),
    "k2vfnt2": ("play-button words and table messages", "button", D.SANS_BOLD, ("#ffffff", "#efe6cf"), 2, "#2a1a05", (0, 2)),
    "k2vfnt3": ("credits, bet and win amounts", "amount", D.SANS_BOLD, ("#fff2b8", "#e0a93a"), 1, "#2b1d03", (0, 1)),
    "k2vfnt4": ("the amount of the chip stack in the betting circle", "stack", D.SANS_BOLD, ("#ffffff", "#ffe9a6"), 2, "#1d1404", (0, 2)),
    "k2vfnt5": ("result words on the result plaques", "result", D.SANS_BOLD, ("#ffffff", "#fff4d2"), 3, "#241603", (0, 2)),
    "k2vfnt6": ("the chip panel's short messages", "small", D.SANS_BOLD, ("#fdf6e3", "#e8dcc0"), 0, "#000000", (1, 1)),
}


def texts_by_format(code):
    words = gen_texts.words(code)
    out = {}
    for tid, (_, fmt, _) in gen_texts.TEXTS.items():
        out.setdefault(fmt, []).append(words[tid])
    return out


def main():
    for code in lang.LANGUAGES:
        by_format = texts_by_format(code)
        for res in ALL:
            for face, (_, key, ttf, fill, outline, ocol, shadow) in FONTS.items():
                size = res.fonts[key]
                # outlines and shadows grow with the art above 1280x720; smaller folders keep them
                grow = res.s if res.s > 1.0 else 1.0
                o = round(outline * grow)
                sh = (round(shadow[0] * grow), round(shadow[1] * grow))
                # English keeps all of printable ASCII (it is also the fallback); the other languages
                # hold what their texts use, so seven sets of fonts stay small.
                chars = None if code == "EN" else glyphs.chars_of(face, by_format)
                face_file = ttf if chars is None else glyphs.face_for(chars, ttf)
                bmfont.build(files.out(res.name, "Localization", code, face + ".fnt"), face, face_file, size,
                             fill=fill, outline=o, outline_colour=ocol, shadow=sh,
                             shadow_colour=(0, 0, 0, 150), page_width=512 if size >= 28 else 256, chars=chars)
            print(f"fonts: {code} {res.name}")


if __name__ == "__main__":
    main()
