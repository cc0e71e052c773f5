# Writes every screen's layout and tab file, the card-position file and the spinner animation, per folder.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bjassets import files, plist  # noqa: E402
from bjassets.geometry import ALL  # noqa: E402


def sprite(name, x, y):
    return {"name": name, "type": "CCSprite", "x": int(x), "y": int(y)}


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
    nodes = [
        sprite("k2vtable", W // 2, H // 2),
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
    layout(os.path.join(d, "gameworld.xml"), ["Sprites/k2vtable.plist", "Sprites/k2velements.plist"], nodes,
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


def main():
    for res in ALL:
        gameworld(res)
        card_position(res)
    print("layouts")


if __name__ == "__main__":
    main()
