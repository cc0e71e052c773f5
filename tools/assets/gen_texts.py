# Writes the text files of every language: string.xml, data.xml and test.lang (shared), formating.xml (per folder, sizes differ).
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import lang  # noqa: E402
from bjassets import files, plist  # noqa: E402
from bjassets.geometry import ALL  # noqa: E402

C = "CenterMiddle"
L = "LeftMiddle"

# text id: (shown text, formatting id, alignment). Texts that change at run time are centred,
# because a left- or right-aligned bitmap text moves its node by half its box on every change.
TEXTS = {
    # result words over the result plaques
    "Blackjack": ("BLACKJACK", "fmt_result", C),
    "Push": ("PUSH", "fmt_result", C),
    "Bust": ("BUST", "fmt_result", C),
    "Winner": ("WINNER", "fmt_result", C),
    # the two play buttons
    "Deal": ("DEAL", "fmt_button", C),
    "Bet": ("CLEAR", "fmt_button", C),
    "Dealbtntxt_deal": ("DEAL", "fmt_button", C),
    "Dealbtntxt_stand": ("STAND", "fmt_button", C),
    "Dealbtntxt_yes": ("YES", "fmt_button", C),
    "Betbtntxt_clear": ("CLEAR", "fmt_button", C),
    "Betbtntxt_hit": ("HIT", "fmt_button", C),
    "Betbtntxt_no": ("NO", "fmt_button", C),
    # the chip panel's message line
    "SliderTxt": ("Place your bet with the chips", "fmt_slider", C),
    "SliderTxtMsg_select": ("Place your bet with the chips", "fmt_slider", C),
    "SliderTxtMsg_maximum": ("The table limit is 500 a round", "fmt_slider", C),
    "SliderTxtMsg_insufficient": ("Not enough credits for that chip", "fmt_slider", C),
    "SliderTxtMsg_exceed": ("A double cannot add more than the bet", "fmt_slider", C),
    # the message box; the table appends " <cost>" to "amountcondition", so it is a bitmap text
    "amountcondition": ("Insurance costs", "fmt_message", C),
    "insurancecondition": ("Dealer shows an ace. Insurance?", "fmt_message", C),
    "splitcondition": ("A pair! Split into two hands?", "fmt_message", C),
    "doublecondition": ("Double down on this hand?", "fmt_message", C),
    "insurancelose": ("Insurance paid, the hand is lost", "fmt_message", C),
    "emptycondition": (" ", "fmt_message", C),
    "refilled": ("Out of credits: refilled to 1000", "fmt_message", C),
    # set once, so they may sit at the left of their boxes
    "PlayerName": ("PLAYER", "fmt_name", L),
    "creditcaption": ("CREDITS", "fmt_caption", L),
    "betcaption": ("BET", "fmt_caption", L),
    "wincaption": ("WIN", "fmt_caption", L),
    # loading, pause and help screens
    "Loading": ("Loading...", "fmt_loading", C),
    "pausetitle": ("PAUSED", "fmt_paneltitle", C),
    "helptitle": ("HOW TO PLAY", "fmt_paneltitle", C),
}


# TrueType texts are "Arial" (a Latin and Cyrillic face on every system); Chinese needs a face with its
# characters, so it names the bundled one.
TTF_FACE = {"ZH": "fonts/NotoSansSC-Subset.otf"}


def words(code):
    """text id -> what it shows in that language; an id the language lacks shows its English words."""
    english = {tid: text for tid, (text, _, _) in TEXTS.items()}
    if code == "EN":
        return english
    own = lang.texts(code).TEXTS
    missing = [tid for tid in english if tid not in own]
    if missing:
        print(f"texts {code}: not translated yet, shown in English: {', '.join(missing)}")
    return {tid: own.get(tid, english[tid]) for tid in english}


def formattings(res, code="EN"):
    t = res.ttf
    # the bitmap fonts' "/EN/" is turned into the language's folder when the file is opened
    bmp = lambda face: {"type": "bmp", "font": f"Localization/EN/{face}.fnt", "size": "1.0"}
    ttf = lambda size: {"type": "ttf", "font": TTF_FACE.get(code, "Arial"), "size": str(size)}
    return {
        "fmt_result": bmp("k2vfnt5"),
        "fmt_button": bmp("k2vfnt2"),
        "fmt_message": bmp("k2vfnt2"),
        "fmt_slider": bmp("k2vfnt6"),
        "fmt_caption": ttf(t["caption"]),
        "fmt_name": ttf(t["name"]),
        "fmt_loading": ttf(t["loading"]),
        "fmt_paneltitle": ttf(t["panel_title"]),
        "fmt_title": ttf(t["title"]),
    }


def main():
    strings = {tid: {"data-id": tid, "formating-id": fmt, "dimension-id": align}
               for tid, (_, fmt, align) in TEXTS.items()}
    for code in lang.LANGUAGES:
        data = {tid: {"type": "text", "resource": text} for tid, text in words(code).items()}
        plist.write(files.out("Localization", "Text", code, "data.xml"), data, "What every text id shows.")
        plist.write(files.out("Localization", code, "string.xml"), strings,
                    "Every text id: its data entry, its formatting and its alignment in the text box.")
        files.write_text(files.out("Localization", code, "test.lang"), code + "\n")
        for res in ALL:
            plist.write(files.out(res.name, "Localization", code, "formating.xml"), formattings(res, code),
                        f"How texts are drawn at {res.w}x{res.h}: bitmap fonts at scale 1, TrueType sizes in points.")
    print("texts")


if __name__ == "__main__":
    main()
