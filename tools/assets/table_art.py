# Draws the table's pictures: card face and back, suits, rank indices, chips, buttons, plaques, shoe, panels.
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from bjassets import draw as D
from bjassets.draw import Canvas

GOLD = "#e2b64a"
GOLD_DARK = "#8a6414"
GOLD_LIGHT = "#fbe7a1"
INK = "#1b1b1b"

RANK_TOKENS = ["a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"]
RANK_TEXT = {"a": "A", "j": "J", "q": "Q", "k": "K"}
SUIT_NAMES = ["club", "diamond", "spade", "heart"]


def card_face(res):
    w, h = res.card
    c = Canvas(w, h)
    r = 7 * res.s
    outer = D.rounded_mask(c, 0, 0, w, h, r)
    c.fill_mask(outer, "#8f8a80")
    inner = D.rounded_mask(c, 1, 1, w - 1, h - 1, r - 1)
    c.fill_mask(inner, D.vgradient(c.img.size, [(0, "#ffffff"), (1, "#f1ede4")]))
    # a fine inset frame line, like printed stock
    line = ImageChops.subtract(D.rounded_mask(c, 4, 4, w - 4, h - 4, r - 3),
                               D.rounded_mask(c, 5, 5, w - 5, h - 5, r - 4))
    c.fill_mask(line, (200, 190, 170, 120))
    return c.image()


def card_back(res):
    w, h = res.card
    c = Canvas(w, h)
    r = 7 * res.s
    c.fill_mask(D.rounded_mask(c, 0, 0, w, h, r), "#8f8a80")
    c.fill_mask(D.rounded_mask(c, 1, 1, w - 1, h - 1, r - 1), "#fbfaf6")
    b = round(6 * res.s)
    field = D.rounded_mask(c, b, b, w - b, h - b, r - 3)
    c.fill_mask(field, D.vgradient(c.img.size, [(0, "#a3172f"), (1, "#6e0c1e")]))
    # diamond lattice
    lat = c.mask()
    d = ImageDraw.Draw(lat)
    step = 10 * res.s * D.SS
    lw = max(1, int(1.2 * res.s * D.SS))
    for i in range(-30, 30):
        x = i * step
        d.line([(x, 0), (x + h * D.SS, h * D.SS)], fill=255, width=lw)
        d.line([(x, h * D.SS), (x + h * D.SS, 0)], fill=255, width=lw)
    lat = ImageChops.multiply(lat, D.shrink(field, 2))
    c.fill_mask(lat, (255, 214, 140, 90))
    # inner gold frame and a centre medallion with a spade
    frame = ImageChops.subtract(D.rounded_mask(c, b + 3, b + 3, w - b - 3, h - b - 3, r - 4),
                                D.rounded_mask(c, b + 4.5, b + 4.5, w - b - 4.5, h - b - 4.5, r - 5))
    c.fill_mask(frame, (240, 200, 110, 200))
    cx, cy, rr = w / 2, h / 2, 17 * res.s
    c.fill_mask(D.ellipse_mask(c, cx, cy, rr + 2 * res.s), "#e9c46a")
    c.fill_mask(D.ellipse_mask(c, cx, cy, rr), "#7a0f22")
    sw = 17 * res.s
    c.fill_mask(D.suit_mask(c, 2, cx - sw / 2, cy - sw * 0.55, sw, sw * 1.1), "#f3d27a")
    return c.image()


def suit(res, s, big):
    size = (52 if big else 17) * res.s
    w = round(size)
    h = round(size * 1.12)
    pad = 2
    c = Canvas(w + 2 * pad, h + 2 * pad)
    m = D.suit_mask(c, s, pad, pad, w, h)
    col = D.suit_colour(s)
    c.fill_mask(m, D.vgradient(c.img.size, [(0, D.lighten(col, 0.12)), (1, D.darken(col, 0.15))]))
    return c.image()


def rank(res, token, red):
    w, h = round(30 * res.s), round(32 * res.s)
    c = Canvas(w, h)
    text = RANK_TEXT.get(token, token)
    if token == "10":
        m = D.text_mask(c, "10", D.SANS_COND_BOLD, 25 * res.s, w / 2, h / 2, tracking=-2.2 * res.s)
    else:
        m = D.text_mask(c, text, D.SANS_BOLD, 26 * res.s, w / 2, h / 2)
    c.fill_mask(m, D.SUIT_RED if red else D.SUIT_BLACK)
    return c.image()


CHIP_COLOURS = {10: "#1f5fc4", 20: "#c62828", 50: "#6a2fa3", 100: "#1e1e1e"}


def chip(res, value, state):
    d = res.chip
    margin = round(5 * res.s)
    size = d + 2 * margin
    c = Canvas(size, size)
    cx = cy = size / 2
    R = d / 2
    base = CHIP_COLOURS[value]
    if state == "d":
        base = D.darken(base, 0.25)
    if state == "h":
        glow = D.ellipse_mask(c, cx, cy, R + margin - 0.5).filter(ImageFilter.GaussianBlur(2.2 * D.SS))
        c.fill_mask(glow, (255, 222, 120, 255))
    D.soft_shadow(c, D.ellipse_mask(c, cx, cy, R), 0, 1.5, 1.5, 150)
    body = D.ellipse_mask(c, cx, cy, R)
    c.fill_mask(body, base)
    # edge stripes: six white blocks round the rim
    stripes = c.mask()
    sd = ImageDraw.Draw(stripes)
    for k in range(6):
        a0 = math.radians(k * 60 - 12)
        a1 = math.radians(k * 60 + 12)
        pts = [(cx + R * 1.02 * math.cos(a), cy + R * 1.02 * math.sin(a)) for a in [a0 + (a1 - a0) * i / 10 for i in range(11)]]
        pts += [(cx + R * 0.72 * math.cos(a), cy + R * 0.72 * math.sin(a)) for a in [a1 - (a1 - a0) * i / 10 for i in range(11)]]
        sd.polygon([(x * D.SS, y * D.SS) for x, y in pts], fill=255)
    stripes = ImageChops.multiply(stripes, body)
    c.fill_mask(stripes, "#f4f1ea" if value != 100 else "#e2b64a")
    # inner ring and the value disc
    ring = ImageChops.subtract(D.ellipse_mask(c, cx, cy, R * 0.70), D.ellipse_mask(c, cx, cy, R * 0.66))
    c.fill_mask(ring, (255, 255, 255, 170))
    disc = D.ellipse_mask(c, cx, cy, R * 0.60)
    c.fill_mask(disc, D.vgradient(c.img.size, [(0, "#ffffff"), (1, "#e6e0d2")]) if value != 100
                else D.vgradient(c.img.size, [(0, "#fbe7a1"), (1, "#d2a13a")]))
    label = str(value)
    fs = (27 if value < 100 else 21) * res.s
    tm = D.text_mask(c, label, D.SANS_COND_BOLD if value == 100 else D.SANS_BOLD, fs, cx, cy + 0.5)
    c.fill_mask(tm, D.darken(CHIP_COLOURS[value], 0.15) if value != 100 else "#1e1e1e")
    # a soft highlight over the top half
    hl = ImageChops.multiply(D.ellipse_mask(c, cx, cy - R * 0.35, R * 0.9, R * 0.6), body)
    hl = hl.point(lambda v: v * 40 // 255)
    c.fill_mask(hl, "#ffffff")
    if state == "d":
        c.fill_mask(body.point(lambda v: v * 50 // 255), "#000000")
    return c.image()


def play_button(res, colours, state):
    w, h = res.btn_size
    c = Canvas(w, h)
    top, bottom = D.button_face(colours, state)
    r = h * 0.42
    inset = 4 * res.s
    D.soft_shadow(c, D.rounded_mask(c, inset, inset, w - inset, h - inset, r), 0, 2, 2, 160)
    rim = D.rounded_mask(c, inset, inset, w - inset, h - inset, r)
    rim_paint = D.vgradient(c.img.size, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    if state == "h":
        glow = rim.filter(ImageFilter.GaussianBlur(2.5 * D.SS))
        c.fill_mask(glow, (255, 230, 140, 255))
    c.fill_mask(rim, rim_paint)
    face = D.rounded_mask(c, inset + 2.5 * res.s, inset + 2.5 * res.s, w - inset - 2.5 * res.s, h - inset - 2.5 * res.s, r - 2.5)
    c.fill_mask(face, D.vgradient(c.img.size, [(0, top), (1, bottom)]))
    gloss = ImageChops.multiply(face, D.rounded_mask(c, inset + 6, inset + 4, w - inset - 6, h * 0.52, r * 0.6))
    c.fill_mask(gloss.point(lambda v: v * 55 // 255), "#ffffff")
    return c.image()


def round_button(size, s, state, face=("#24493a", "#0f2a20")):
    c = Canvas(size, size)
    cx = cy = size / 2
    R = size / 2 - 4 * s
    top, bottom = face
    if state == "h":
        top, bottom = D.lighten(top, 0.2), D.lighten(bottom, 0.2)
        c.fill_mask(D.ellipse_mask(c, cx, cy, R + 2.5 * s).filter(ImageFilter.GaussianBlur(2.5 * D.SS)), (255, 226, 130, 255))
    if state == "d":
        top, bottom = D.darken(bottom, 0.1), D.darken(top, 0.2)
    D.soft_shadow(c, D.ellipse_mask(c, cx, cy, R), 0, 2, 2, 150)
    c.fill_mask(D.ellipse_mask(c, cx, cy, R), D.vgradient(c.img.size, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    face_m = D.ellipse_mask(c, cx, cy, R - 3 * s)
    c.fill_mask(face_m, D.vgradient(c.img.size, [(0, top), (1, bottom)]))
    gloss = ImageChops.multiply(face_m, D.ellipse_mask(c, cx, cy - R * 0.45, R * 0.75, R * 0.45))
    c.fill_mask(gloss.point(lambda v: v * 45 // 255), "#ffffff")
    return c.image()


def pause_button(res, state):
    size = res.pause_size
    img = round_button(size, res.s, state)
    c = Canvas(size, size)
    c.img = img.resize((size * D.SS, size * D.SS), Image.LANCZOS)
    bw, bh = 6 * res.s, 20 * res.s
    gap = 5 * res.s
    cx = cy = size / 2
    bars = D.rounded_mask(c, cx - gap / 2 - bw, cy - bh / 2, cx - gap / 2, cy + bh / 2, 1.5)
    bars = ImageChops.lighter(bars, D.rounded_mask(c, cx + gap / 2, cy - bh / 2, cx + gap / 2 + bw, cy + bh / 2, 1.5))
    c.fill_mask(bars, "#f7f2e4")
    return c.image()


PLAQUES = {
    "k2vblackjack": ("#f7d774", "#b8860b", "#5c3d00"),
    "k2vwinner": ("#49b36a", "#1d6b36", "#0b3a1a"),
    "k2vpush": ("#6f8fb8", "#34506f", "#172638"),
    "k2vbust": ("#e0574f", "#9b1c1c", "#4a0a0a"),
}


def plaque(res, name):
    w, h = round(248 * res.s), round(66 * res.s)
    c = Canvas(w, h)
    top, bottom, edge = PLAQUES[name]
    r = 14 * res.s
    D.soft_shadow(c, D.rounded_mask(c, 4, 4, w - 4, h - 4, r), 0, 3, 3, 170)
    c.fill_mask(D.rounded_mask(c, 4, 4, w - 4, h - 4, r), edge)
    c.fill_mask(D.rounded_mask(c, 5.5, 5.5, w - 5.5, h - 5.5, r - 1.5), D.vgradient(c.img.size, [(0, GOLD_LIGHT), (1, GOLD)]))
    face = D.rounded_mask(c, 8, 8, w - 8, h - 8, r - 4)
    c.fill_mask(face, D.vgradient(c.img.size, [(0, top), (1, bottom)]))
    gloss = ImageChops.multiply(face, D.rounded_mask(c, 10, 9, w - 10, h * 0.48, r - 6))
    c.fill_mask(gloss.point(lambda v: v * 60 // 255), "#ffffff")
    return c.image()


def dark_panel(w, h, r, s, alpha=190, border=True, border_alpha=200):
    c = Canvas(w, h)
    m = D.rounded_mask(c, 2, 2, w - 2, h - 2, r)
    if border:
        c.fill_mask(m, (226, 182, 74, border_alpha))
        inner = D.rounded_mask(c, 3.5, 3.5, w - 3.5, h - 3.5, r - 1.5)
    else:
        inner = m
    c.fill_mask(inner, D.vgradient(c.img.size, [(0, (12, 30, 22, alpha)), (1, (4, 14, 10, alpha))]))
    return c.image()


def score_bg(res):
    w, h = res.score_bg
    return dark_panel(w, h, h / 2 - 2, res.s, alpha=215)


def msg_box(res):
    w, h = res.msgbox_size
    return dark_panel(w, h, 16 * res.s, res.s, alpha=215)


def slider(res):
    w, h = res.slider_size
    return dark_panel(w, h, 20 * res.s, res.s, alpha=170)


def info_panel(res):
    w, h = res.info_size
    img = dark_panel(w, h, 16 * res.s, res.s, alpha=150, border_alpha=140)
    # a thin separator under the avatar row
    c = Canvas(w, h)
    c.img = img.resize((w * D.SS, h * D.SS), Image.LANCZOS)
    y = h * 0.44
    c.fill_mask(D.rounded_mask(c, 16, y, w - 16, y + 1.2, 0.5), (226, 182, 74, 110))
    return c.image()


def indicator(res):
    w, h = round(40 * res.s), round(34 * res.s)
    c = Canvas(w, h)
    pts = [(2, h * 0.32), (w * 0.55, h * 0.32), (w * 0.55, 2), (w - 2, h / 2), (w * 0.55, h - 2), (w * 0.55, h * 0.68), (2, h * 0.68)]
    m = D.polygon_mask(c, pts)
    D.soft_shadow(c, m, 0, 1.5, 1.5, 160)
    c.fill_mask(m, D.vgradient(c.img.size, [(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    return c.image()


def avatar(res):
    size = round(72 * res.s)
    c = Canvas(size, size)
    cx = cy = size / 2
    R = size / 2 - 2
    c.fill_mask(D.ellipse_mask(c, cx, cy, R), D.vgradient(c.img.size, [(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    face = D.ellipse_mask(c, cx, cy, R - 3 * res.s)
    c.fill_mask(face, D.vgradient(c.img.size, [(0, "#3f6f8f"), (1, "#1c3346")]))
    person = ImageChops.lighter(D.ellipse_mask(c, cx, cy - R * 0.22, R * 0.30),
                                D.ellipse_mask(c, cx, cy + R * 0.62, R * 0.62, R * 0.48))
    person = ImageChops.multiply(person, face)
    c.fill_mask(person, "#e9dfc8")
    return c.image()


def shoe(res):
    w, h = res.shoe_size
    s = res.s
    c = Canvas(w, h)
    # side view of a dealing shoe: a long dark box whose slanted mouth (left) shows the next card
    body = [(44 * s, 14 * s), (w - 6 * s, 14 * s), (w - 6 * s, h - 12 * s), (8 * s, h - 12 * s), (8 * s, h - 30 * s)]
    bm = D.polygon_mask(c, body)
    D.soft_shadow(c, bm, 0, 4, 4, 170)
    c.fill_mask(bm, D.vgradient(c.img.size, [(0, "#44444b"), (0.35, "#222227"), (1, "#0b0b0d")]))
    # gold trim top and bottom
    c.fill_mask(D.polygon_mask(c, [(44 * s, 14 * s), (w - 6 * s, 14 * s), (w - 6 * s, 20 * s), (42 * s, 20 * s)]),
                D.vgradient(c.img.size, [(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    c.fill_mask(D.polygon_mask(c, [(8 * s, h - 19 * s), (w - 6 * s, h - 19 * s), (w - 6 * s, h - 12 * s), (8 * s, h - 12 * s)]),
                D.vgradient(c.img.size, [(0, GOLD), (1, GOLD_DARK)]))
    # the slanted mouth plate with the red back of the next card showing
    plate = D.polygon_mask(c, [(8 * s, h - 30 * s), (44 * s, 14 * s), (70 * s, 14 * s), (36 * s, h - 19 * s), (8 * s, h - 19 * s)])
    c.fill_mask(plate, D.vgradient(c.img.size, [(0, "#5a5a62"), (1, "#2a2a30")]))
    card = D.polygon_mask(c, [(18 * s, h - 30 * s), (50 * s, 24 * s), (64 * s, 24 * s), (34 * s, h - 24 * s), (18 * s, h - 24 * s)])
    c.fill_mask(card, "#f4f1ea")
    back = D.shrink(card, 2 * s)
    c.fill_mask(back, D.vgradient(c.img.size, [(0, "#b01c35"), (1, "#6e0c1e")]))
    # a gold emblem on the side
    ex, ey, er = w * 0.62, h * 0.52, 18 * s
    c.fill_mask(D.ellipse_mask(c, ex, ey, er + 2 * s), D.vgradient(c.img.size, [(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    c.fill_mask(D.ellipse_mask(c, ex, ey, er), "#15151a")
    sw = 18 * s
    c.fill_mask(D.suit_mask(c, 2, ex - sw / 2, ey - sw * 0.55, sw, sw * 1.1), GOLD)
    gloss = ImageChops.multiply(bm, D.polygon_mask(c, [(40 * s, 20 * s), (w - 6 * s, 20 * s), (w - 6 * s, 42 * s), (30 * s, 42 * s)]))
    c.fill_mask(gloss.point(lambda v: v * 30 // 255), "#ffffff")
    return c.image()


