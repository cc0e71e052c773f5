# Writes the front-end atlas (Sprites/k2vmenu), the menu background (Sprites/k2vmenubg), the popup backdrop (Sprites/k2vpopbg.png) and each language's button words (Localization/<language>/k2vwords).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import lang  # noqa: E402
import menu_art as M  # noqa: E402
import table_art as T  # noqa: E402
from bjassets import atlas, files  # noqa: E402
from bjassets.geometry import ALL  # noqa: E402

# Buttons whose word lies on them as an overlay from the language's sheet (k2vwords): the button
# pictures are wordless, the word is "k2vtxt" + its picture word's key.
WORD_BUTTONS = {"k2vbtncontinue": "continue", "k2vbtnrestart": "restart", "k2vbtnmenu": "mainmenu"}
ICONS = ["aud", "mute", "help", "setting", "diff", "exit", "back", "up", "down"]


def menu_frames(res):
    fr = {"k2vlogo": M.logo(res), "k2vbstrip": M.strip(res), "k2vpanel": M.panel(res)}
    rnd = res.menu["round"]
    for st in "nhd":
        fr[f"k2vbtnplay_{st}"] = M.word_button(res.menu["play_size"], res.s, None, st, font_size=42)
        fr[f"k2vbtnround_{st}"] = T.round_button(rnd, res.s, st)
        for base in WORD_BUTTONS:
            fr[f"{base}_{st}"] = M.word_button(res.pause_menu["wide"], res.s, None, st,
                                               face=("#9e2a2f", "#5a1115") if base == "k2vbtnmenu" else ("#2f8f55", "#14522d"),
                                               font_size=28)
    for k in ICONS:
        fr[f"k2vic{k}"] = M.icon(res, k)
    for i, f in enumerate(M.spinner_frames(res), 1):
        fr[f"k2vspin{i:02d}"] = f
    return fr


def word_frames(res, words):
    """The words of the menu and pause buttons in one language, each the size of its button."""
    fr = {"k2vtxtplay": M.button_word(res.menu["play_size"], res.s, words["play"], font_size=42)}
    for key in WORD_BUTTONS.values():
        fr[f"k2vtxt{key}"] = M.button_word(res.pause_menu["wide"], res.s, words[key], font_size=28)
    return fr


def main():
    for res in ALL:
        for code in lang.LANGUAGES:
            atlas.build(word_frames(res, lang.texts(code).PICTURES),
                        files.out(res.name, "Localization", code, "k2vwords.plist"), width=res.atlas_width)
        atlas.build(menu_frames(res), files.out(res.name, "Sprites", "k2vmenu.plist"), width=res.atlas_width)
        bg = M.menu_background(res).quantize(colors=128, method=Image.Quantize.LIBIMAGEQUANT, dither=0)
        atlas.single("k2vmenubg", bg, files.out(res.name, "Sprites", "k2vmenubg.plist"))
        files.save_png(M.popup_backdrop(res.popbg), files.out(res.name, "Sprites", "k2vpopbg.png"))
        print(f"menu sprites: {res.name}")


if __name__ == "__main__":
    main()
