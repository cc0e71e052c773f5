# Writes the table's atlas (Sprites/k2velements) and felt (Sprites/k2vtable) for every resource folder, and the rules printed on the felt (Localization/<language>/k2vprint) per language.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import felt_art  # noqa: E402
import lang  # noqa: E402
import table_art as T  # noqa: E402
from bjassets import atlas, files  # noqa: E402
from bjassets.geometry import ALL  # noqa: E402

PLAY_DEAL = ("#f2ac2e", "#b0600a")   # Deal / Stand / Yes
PLAY_BET = ("#3f80e2", "#163c86")    # Clear / Hit / No


def table_frames(res):
    fr = {"k2vcard": T.card_face(res), "k2vdeck": T.card_back(res)}
    for s, name in enumerate(T.SUIT_NAMES):
        fr[f"k2v{name}_big"] = T.suit(res, s, True)
        fr[f"k2v{name}"] = T.suit(res, s, False)
    for tok in T.RANK_TOKENS:
        fr[f"k2vred{tok}"] = T.rank(res, tok, True)
        fr[f"k2vblack{tok}"] = T.rank(res, tok, False)
    fr["k2vscorebg"] = T.score_bg(res)
    for name in T.PLAQUES:
        fr[name] = T.plaque(res, name)
    fr["k2vmsg_box"] = T.msg_box(res)
    fr["k2vindicator"] = T.indicator(res)
    fr["k2vshoe"] = T.shoe(res)
    fr["k2vslider"] = T.slider(res)
    fr["k2vavt00"] = T.avatar(res)
    fr["k2vinfobg"] = T.info_panel(res)
    for st in "nhd":
        for v in (10, 20, 50, 100):
            fr[f"k2vchip{v}_{st}"] = T.chip(res, v, st)
        fr[f"k2vbtndeal_{st}"] = T.play_button(res, PLAY_DEAL, st)
        fr[f"k2vbtnbet_{st}"] = T.play_button(res, PLAY_BET, st)
        fr[f"k2vbtnpause_{st}"] = T.pause_button(res, st)
    return fr


def main():
    for res in ALL:
        atlas.build(table_frames(res), files.out(res.name, "Sprites", "k2velements.plist"), width=res.atlas_width)
        felt = felt_art.felt(res)
        # 128 colours keep the cloth's grain and the print while the file stays small
        felt = felt.quantize(colors=128, method=Image.Quantize.LIBIMAGEQUANT, dither=0)
        atlas.single("k2vtable", felt, files.out(res.name, "Sprites", "k2vtable.plist"))
        # the printed words lie over the cloth as a picture of their own, one per language
        for code in lang.LANGUAGES:
            words = felt_art.print_words(res, lang.texts(code).PICTURES)
            words = words.quantize(colors=128, method=Image.Quantize.LIBIMAGEQUANT, dither=0)
            atlas.single("k2vprint", words, files.out(res.name, "Localization", code, "k2vprint.plist"))
        print(f"table sprites: {res.name}")


if __name__ == "__main__":
    main()
