# Writes assets/fonts/NotoSansSC-Subset.otf: the Chinese TrueType face cut down to the characters the Chinese texts and help pages use, with its licence.
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fontTools import subset  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402

import gen_texts  # noqa: E402
import lang  # noqa: E402
from bjassets import files  # noqa: E402

SOURCE = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2)  # face 2 of the collection: Simplified Chinese
COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"
OUT = "NotoSansSC-Subset.otf"


def characters():
    zh = lang.texts("ZH")
    used = {chr(c) for c in range(32, 127)}  # Latin letters and digits the texts mix in (names, amounts, "A")
    for text in gen_texts.words("ZH").values():
        used.update(text)
    for part in zh.HELP.values():
        used.update(re.sub(r"<[^>]*>|&\w+;", " ", part))  # the help page's words, for a web view that uses the face
    used.discard("\n")
    return used


def licence_text(font):
    notice = font["name"].getDebugName(0)
    body = open(COPYRIGHT, encoding="utf-8").read()
    # the licence's own stanza (the first mention is the file list's "License:" line)
    ofl = body[body.index("\nLicense: SIL-1.1\n ") + 1 :].split("\n\nLicense:")[0].split("\n", 1)[1]
    ofl = "\n".join(line[1:] if line.startswith(" ") else line for line in ofl.splitlines())
    ofl = ofl.replace("\n.\n", "\n\n")
    return (f"{OUT} is a subset of Noto Sans CJK SC Regular (Debian package fonts-noto-cjk), cut to the characters\n"
            f"of the game's Chinese texts by tools/assets/gen_cjk_font.py. The Chinese bitmap fonts and the Chinese words\n"
            f"in pictures (Resource*/Localization/ZH/) are drawn from Noto Sans CJK SC Bold and Noto Serif CJK SC Bold of\n"
            f"the same package, under the same licence.\n\n{notice}\n\n{ofl.strip()}\n")


def main():
    path, index = SOURCE
    font = TTFont(path, fontNumber=index, recalcTimestamp=False)
    opts = subset.Options()
    opts.layout_features = ["*"]
    opts.name_IDs = ["*"]
    opts.name_languages = ["*"]
    opts.notdef_outline = True
    opts.hinting = False
    sub = subset.Subsetter(opts)
    sub.populate(unicodes=sorted(ord(c) for c in characters()))
    sub.subset(font)
    out = files.out("fonts", OUT)
    font.save(out)
    files.write_text(files.out("fonts", "LICENSE-NotoSansCJK.txt"), licence_text(font))
    print(f"chinese face: {len(characters())} characters, {os.path.getsize(out) // 1024} KB")


if __name__ == "__main__":
    main()
