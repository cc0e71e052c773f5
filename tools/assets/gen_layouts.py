# Writes every screen's layout and tab file, the card-position file and the spinner animation, per folder.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import felt_art  # noqa: E402
from bjassets import files, plist  # noqa: E402
from bjassets.geometry import ALL  # noqa: E402


def sprite(name, x, y):
    return {"name": name, "type": "CCSprite", "x": int(x), "y": int(y)}


def panel(x, y, w, h):
    """The popup's panel: one nine-slice sprite stretched to w x h, so its rounded corners keep their size."""
    e = sprite("k2vpanel", x, y)
    e.update({"CCScale9": 1, "width": w, "height": h})
    return e


def button(frame, selector, x, y, overlay=None):
    e = {"name": frame, "type": "CCControlButton", "selector": selector, "x": int(x), "y": int(y)}
    if overlay:
        e["btnSpriteName"] = overlay
    return e


def text(tid, x, y, w, h):
    return {"name": tid, "type": "CCText", "x": int(x), "y": int(y), "width": int(w), "height": int(h)}


def place(name, x, y, w=0, h=0):
    return {"name": name, "type": "CCNode", "x": int(x), "y": int(y), "width": int(w), "height": int(h)}


def animation(path, x, y):
    return {"name": path, "type": "CCAnimation", "x": int(x), "y": int(y)}


def layout(path, sheets, nodes, comment):
    root = {"PlistFiles": plist.numbered(sheets), "CCNodes": plist.numbered(nodes)}
    plist.write(path, root, comment)


def tabs(path, entries, default, comment):
    """entries: selector -> (id, up, down, left, right)."""
    root = {"ButtonTabs": {sel: {"TabIndex": ",".join(str(v) for v in t)} for sel, t in entries.items()},
            "DefaultHover": default}
    plist.write(path, root, comment)


# ---------------------------------------------------------------- the table

# Pictures of words live in the language's folder: "/EN/" becomes the player's language when read.
PRINT_SHEET = "Localization/EN/k2vprint.plist"
WORDS_SHEET = "Localization/EN/k2vwords.plist"

def info_rows(res):
    """Avatar, name and the three amount rows inside the info panel (top left)."""
    ix, iy = res.info
    iw, ih = res.info_size
    left, top = ix - iw // 2, iy + ih // 2
    av = round(72 * res.s)
    avatar = (left + round(12 * res.s) + av // 2, top - round(14 * res.s) - av // 2)
    name_left = avatar[0] + av // 2 + round(12 * res.s)
    name_w = left + iw - round(12 * res.s) - name_left
    sep = top - ih * 0.44
    rows = [round(sep - (sep - (top - ih)) * (k + 0.5) / 3) for k in range(3)]
    cap_w = round(118 * res.s)
    cap_x = left + round(14 * res.s) + cap_w // 2
    val_left = left + round(136 * res.s)
    val_w = left + iw - round(12 * res.s) - val_left
    return dict(avatar=avatar, name=(name_left + name_w // 2, avatar[1], name_w, round(30 * res.s)),
                rows=rows, cap=(cap_x, cap_w), val=(val_left + val_w // 2, val_w))


def gameworld(res):
    W, H = res.w, res.h
    cw, ch = res.card
    bw, bh = res.btn_size
    sw, sh = res.slider_size
    info = info_rows(res)
    row_h = round(30 * res.s)
    chips = res.chip_xs()
    pl, pb, pw, ph = felt_art.print_box(res)
    nodes = [
        sprite("k2vtable", W // 2, H // 2),
        # the rules printed on the felt, in the player's language
        sprite("k2vprint", pl + pw // 2, pb + ph // 2),
        sprite("k2vinfobg", *res.info),
        sprite("k2vavt00", *info["avatar"]),
        text("PlayerName", *info["name"]),
    ]
    for tid, y in zip(("creditcaption", "betcaption", "wincaption"), info["rows"]):
        nodes.append(text(tid, info["cap"][0], y, info["cap"][1], row_h))
    nodes += [
        sprite("k2vslider", *res.slider),
        sprite("k2vshoe", *res.shoe),
        button("k2vchip10_n", "btnchip10", chips[0], res.chip_y),
        button("k2vchip20_n", "btnchip20", chips[1], res.chip_y),
        button("k2vchip50_n", "btnchip50", chips[2], res.chip_y),
        button("k2vchip100_n", "btnchip100", chips[3], res.chip_y),
        button("k2vbtnbet_n", "btnbet", *res.btnbet),
        button("k2vbtndeal_n", "btndeal", *res.btndeal),
        button("k2vbtnpause_n", "btnpause", *res.pause),
        # "Deal" must come before "Bet": meeting "Bet" sets both buttons' words
        text("Deal", res.btndeal[0], res.btndeal[1], bw - 16, bh),
        text("Bet", res.btnbet[0], res.btnbet[1], bw - 16, bh),
        text("SliderTxt", res.slider[0], res.slider_text_y, sw - 30, round(26 * res.s)),
        # its x, y become its place inside the message box: (0, 0) is the box's centre
        text("amountcondition", 0, 0, res.msgbox_size[0] - 40, res.msgbox_size[1] - 16),
    ]
    for pname, y in zip(("creditvalue_node", "betvalue_node", "winvalue_node"), info["rows"]):
        nodes.append(place(pname, info["val"][0], y, info["val"][1], row_h))
    bx, by = res.bet_circle
    ad = res.anim_dist()
    nodes += [
        place("stackvalue_node", bx, by, 2 * res.bet_radius, 2 * res.bet_radius),
        place("k2vdlcard_node", *res.dealer, cw, ch),
        place("k2vdlscore_node", *res.score_point(res.dealer), *res.score_bg),
        place("k2vplcard_node", *res.player, cw, ch),
        place("k2vplscore_node", *res.score_point(res.player), *res.score_bg),
        place("k2vsplitcard_node", *res.split, cw, ch),
        place("k2vsplitscore_node", *res.score_point(res.split), *res.score_bg),
        place("k2vmsgbox_node", *res.msgbox, *res.msgbox_size),
        # only its size counts: flights start at (hand x + width, player card y + height), the shoe's mouth
        place("k2vanimdist_node", *res.shoe_mouth, ad[0], ad[1]),
    ]
    d = files.out(res.name, "Layouts")
    layout(os.path.join(d, "gameworld.xml"), ["Sprites/k2vtable.plist", PRINT_SHEET, "Sprites/k2velements.plist"], nodes,
           f"The table at {W}x{H}: felt, info corner, shoe, chip panel, play buttons, hand and message points.")
    tabs(os.path.join(d, "gameworld.tab"), {
        # id, up, down, left, right: one row, Clear/Hit, Deal/Stand, then the chips; up goes to pause.
        # Hidden buttons are walked through, so down from pause reaches the play buttons when the chips are away.
        "btnbet": (1, 7, 0, 0, 2),
        "btndeal": (2, 7, 1, 1, 3),
        "btnchip10": (3, 7, 0, 2, 4),
        "btnchip20": (4, 7, 0, 3, 5),
        "btnchip50": (5, 7, 0, 4, 6),
        "btnchip100": (6, 7, 2, 5, 0),
        "btnpause": (7, 0, 6, 0, 0),
    }, "btnchip10", "Focus moves on the table: one row of play buttons and chips, the pause button above.")


def card_points(res):
    cw, ch = res.card
    return {
        "number_node": (round(17 * res.s), ch - round(19 * res.s)),
        "smallicon_node": (round(17 * res.s), ch - round(44 * res.s)),
        "bigicon_node": (cw // 2, ch // 2 - round(4 * res.s)),
    }


def card_position(res):
    pts = card_points(res)
    nodes = [place(n, x, y) for n, (x, y) in pts.items()]
    layout(files.out(res.name, "Layouts", "card_position.xml"), [], nodes,
           f"Points on a {res.card[0]}x{res.card[1]} card face (origin bottom left): rank index, small suit, big suit.")


# ---------------------------------------------------------------- front-end screens

MENU_SHEETS = ["Sprites/k2vmenubg.plist", "Sprites/k2vmenu.plist"]


def spinner_animation(res):
    frames = [{"spriteframe": f"k2vspin{i:02d}", "delayUnits": 0.7} for i in range(1, 13)]
    root = {"PlistFiles": plist.numbered(["Sprites/k2vmenu.plist"]), "AnimationName": "k2vspinner",
            # about 0.84 s a turn; the loading screen lasts 100 frames and the splash a few seconds
            "loops": 200, "restoreOriginalFrame": False, "frames": plist.numbered(frames)}
    plist.write(files.out(res.name, "Layouts", "k2vspinner.xml"), root,
                "The loading spinner: twelve frames of a turning ring of gold dots.")


def loading(res):
    M = res.menu
    lx, ly, lw, lh = M["loading"]
    nodes = [
        sprite("k2vmenubg", res.w // 2, res.h // 2),
        sprite("k2vlogo", *M["logo"]),
        animation("Layouts/k2vspinner.xml", *M["spinner"]),
        text("Loading", lx, ly, lw, lh),
    ]
    layout(files.out(res.name, "Layouts", "loading.xml"), MENU_SHEETS, nodes,
           "The loading screen (the splash screen shares it): background, logo, spinner and a loading line.")


def mainmenu(res):
    M = res.menu
    sx, sy = M["setting"]
    rnd = M["round"]
    sw, sh = M["strip_size"]
    # the strip runs left from under the settings button; the code pins it by its top-right corner
    strip_right = sx + rnd // 2
    ax, ay, aw, ah = M["adview"]
    hb, sb, db = M["strip_buttons"]
    nodes = [
        sprite("k2vmenubg", res.w // 2, res.h // 2),
        sprite("k2vlogo", *M["logo"]),
        sprite("k2vbstrip", strip_right - sw // 2, sy),
        button("k2vbtnplay_n", "btnplay", *M["play"], "k2vtxtplay"),
        button("k2vbtnround_n", "btnhelp", hb, sy, "k2vichelp"),
        button("k2vbtnround_n", "btnsound", sb, sy, "k2vicaud"),
        button("k2vbtnround_n", "btndiffculty", db, sy, "k2vicdiff"),
        button("k2vbtnround_n", "btnsetting", sx, sy, "k2vicsetting"),
        place("adview_node", ax, ay, aw, ah),
    ]
    d = files.out(res.name, "Layouts")
    layout(os.path.join(d, "mainmenu.xml"), MENU_SHEETS + [WORDS_SHEET], nodes,
           "The main menu: logo, play, and the settings button with its strip of help, sound and difficulty.")
    tabs(os.path.join(d, "mainmenu.tab"), {
        # left from settings walks through the strip (hidden buttons are skipped) back to play
        "btnplay": (1, 0, 2, 0, 2),
        "btnsetting": (2, 1, 0, 5, 0),
        "btnhelp": (3, 1, 0, 1, 4),
        "btnsound": (4, 1, 0, 3, 5),
        "btndiffculty": (5, 1, 0, 4, 2),
    }, "btnplay", "Focus moves on the main menu: play above, the settings row below.")


def pausemenu(res):
    P = res.pause_menu
    tx, ty, tw, th = P["title"]
    ly = P["ys"]
    lx, rx = P["left_x"], P["right_x"]
    nodes = [
        panel(*P["panel"], *P["panel_size"]),
        text("pausetitle", tx, ty, tw, th),
        button("k2vbtncontinue_n", "btncontinue", lx, ly[0], "k2vtxtcontinue"),
        button("k2vbtnrestart_n", "btnrestart", lx, ly[1], "k2vtxtrestart"),
        button("k2vbtnmenu_n", "btnmainmenu", lx, ly[2], "k2vtxtmainmenu"),
        button("k2vbtnround_n", "btnhelp", rx, ly[0], "k2vichelp"),
        button("k2vbtnround_n", "btnsound", rx, ly[1], "k2vicaud"),
        button("k2vbtnround_n", "btnexit", rx, ly[2], "k2vicexit"),
    ]
    d = files.out(res.name, "Layouts")
    layout(os.path.join(d, "pausemenu.xml"), ["Sprites/k2vmenu.plist", WORDS_SHEET], nodes,
           "The pause popup: continue, restart and main menu on the left, help, sound and exit on the right.")
    tabs(os.path.join(d, "pausemenu.tab"), {
        "btncontinue": (1, 0, 2, 0, 4),
        "btnrestart": (2, 1, 3, 0, 5),
        "btnmainmenu": (3, 2, 0, 0, 6),
        "btnhelp": (4, 0, 5, 1, 0),
        "btnsound": (5, 4, 6, 2, 0),
        "btnexit": (6, 5, 0, 3, 0),
    }, "btncontinue", "Focus moves on the pause popup: two columns of three.")


def helppopup(res):
    P = res.help
    nodes = [
        panel(*P["panel"], *P["panel_size"]),
        text("helptitle", *P["title"]),
        place("help_view_node", *P["view"]),
        place("version_node", *P["version"]),
        button("k2vbtnround_n", "btnback", *P["back"], "k2vicback"),
        button("k2vbtnround_n", "btnup", *P["up"], "k2vicup"),
        button("k2vbtnround_n", "btndwn", *P["down"], "k2vicdown"),
    ]
    d = files.out(res.name, "Layouts")
    layout(os.path.join(d, "help.xml"), ["Sprites/k2vmenu.plist"], nodes,
           "The help popup: the page's web view, the version line, back and the two scroll buttons.")
    tabs(os.path.join(d, "help.tab"), {
        "btnback": (1, 0, 2, 0, 0),
        "btnup": (2, 1, 3, 0, 0),
        "btndwn": (3, 2, 0, 0, 0),
    }, "btnback", "Focus moves on the help popup: back, then the scroll buttons below it.")


def main():
    for res in ALL:
        gameworld(res)
        card_position(res)
        spinner_animation(res)
        loading(res)
        mainmenu(res)
        pausemenu(res)
        helppopup(res)
    print("layouts")


if __name__ == "__main__":
    main()
