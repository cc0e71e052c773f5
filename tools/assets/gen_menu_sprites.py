# Writes the front-end atlas (Sprites/k2vmenu), the menu background (Sprites/k2vmenubg) and the popup backdrop (Sprites/k2vpopbg.png).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import menu_art as M  # noqa: E402
import table_art as T  # noqa: E402
from bjassets import atlas, files  # noqa: E402
from bjassets.geometry import ALL  # noqa: E402

WORD_BUTTONS = {"k2vbtncontinue": "CONTINUE", "k2vbtnrestart": "RESTART", "k2vbtnmenu": "MAIN MENU"}
ICONS = ["aud", "mute", "help", "setting", "diff", "exit", "back", "up", "down"]


def menu_frames(res):
    fr = {"k2vlogo": M.logo(res), "k2vbstrip": M.strip(res), "k2vpanel": M.panel(res)}
    rnd = res.menu["round"]
    for st in "nhd":
        fr[f"k2vbtnplay_{st}"] = M.word_button(res.menu["play_size"], res.s, "PLAY", st, font_size=42)
        fr[f"k2vbtnround_{st}"] = T.round_button(rnd, res.s, st)
        for base, word in WORD_BUTTONS.items():
            fr[f"{base}_{st}"] = M.word_button(res.pause_menu["wide"], res.s, word, st,
                                               face=("#9e2a2f", "#5a1115") if base == "k2vbtnmenu" else ("#2f8f55", "#14522d"),
                                               font_size=28)
    for k in ICONS:
        fr[f"k2vic{k}"] = M.icon(res, k)
    for i, f in enumerate(M.spinner_frames(res), 1):
        fr[f"k2vspin{i:02d}"] = f
    return fr


def main():
    for res in ALL:
        atlas.build(menu_frames(res), files.out(res.name, "Sprites", "k2vmenu.plist"), width=res.atlas_width)
        bg = M.menu_background(res).quantize(colors=128, method=Image.Quantize.LIBIMAGEQUANT, dither=0)
        atlas.single("k2vmenubg", bg, files.out(res.name, "Sprites", "k2vmenubg.plist"))
        files.save_png(M.popup_backdrop(res.popbg), files.out(res.name, "Sprites", "k2vpopbg.png"))
        print(f"menu sprites: {res.name}")


if __name__ == "__main__":
    main()
