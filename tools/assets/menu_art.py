# Draws the front-end pictures: menu background, logo, menu and popup buttons, icons, strip, panels, spinner, popup backdrop.
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import felt_art
import table_art as T
from bjassets import draw as D
from bjassets import glyphs
from bjassets.draw import Canvas

GOLD, GOLD_DARK, GOLD_LIGHT = T.GOLD, T.GOLD_DARK, T.GOLD_LIGHT
ICON_INK = "#f7f0dc"


def menu_background(res):
    W, H = res.w, res.h
    base = D.radial((W, H), (W / 2, H * 0.42), math.hypot(W, H) * 0.55, "#12703f", "#041f12", power=1.4)
    grain = D.noise((W, H), 8, seed=41)
    tex = grain
    r, g, b, a = base.split()
    g = ImageChops.add(g, tex.point(lambda v: max(0, (v - 128) // 3)))
    g = ImageChops.subtract(g, tex.point(lambda v: max(0, (128 - v) // 3)))
    img = Image.merge("RGBA", (r, g, b, a))
    # a faint lattice of suit symbols over the cloth
    c = Canvas(W // 2, H // 2)
    step = 60 * res.s
    size = 16 * res.s
    lattice = c.mask()
    for j in range(int(H / 2 / step) + 2):
        for i in range(int(W / 2 / step) + 2):
            s = (i + j) % 4
            x = i * step + (step / 2 if j % 2 else 0) - size / 2
            y = j * step - size / 2
            D.suit_mask(c, s, x, y, size, size * 1.1, into=lattice)
    c.fill_mask(lattice, (255, 255, 255, 14))
    pattern = c.image().resize((W, H), Image.LANCZOS)
    img = Image.alpha_composite(img, pattern)
    img = Image.alpha_composite(img, D.vgradient((W, H), [(0, (0, 0, 0, 60)), (0.25, (0, 0, 0, 0)), (0.8, (0, 0, 0, 0)), (1, (0, 0, 0, 110))]))
    return img.convert("RGB")


def _card_pic(res, rank_text, suit, w, h):
    c = Canvas(w, h)
    r = 10 * res.s
    c.fill_mask(D.rounded_mask(c, 0, 0, w, h, r), "#8f8a80")
    c.fill_mask(D.rounded_mask(c, 1.5, 1.5, w - 1.5, h - 1.5, r - 1.5), D.vgradient(c.img.size, [(0, "#ffffff"), (1, "#efe9dd")]))
    col = D.suit_colour(suit)
    c.fill_mask(D.text_mask(c, rank_text, D.SANS_BOLD, 34 * res.s, 22 * res.s, 26 * res.s), col)
    c.fill_mask(D.suit_mask(c, suit, 12 * res.s, 46 * res.s, 20 * res.s, 22 * res.s), col)
    big = w * 0.55
    c.fill_mask(D.suit_mask(c, suit, w / 2 - big / 2 + 6 * res.s, h / 2 - big * 0.5, big, big * 1.1), col)
    return c.image()


def logo(res):
    s = res.s
    w, h = round(760 * s), round(300 * s)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    # two fanned cards and a chip behind the word
    cw, ch = round(120 * s), round(168 * s)
    ace = _card_pic(res, "A", 2, cw, ch)
    king = _card_pic(res, "K", 3, cw, ch)
    for pic, angle, dx in ((king, -14, 52), (ace, 10, -52)):
        big = Image.new("RGBA", (ch * 2, ch * 2), (0, 0, 0, 0))
        sh = Image.new("RGBA", pic.size, (0, 0, 0, 110))
        sh.putalpha(pic.getchannel("A").point(lambda v: v * 110 // 255))
        big.alpha_composite(sh.filter(ImageFilter.GaussianBlur(4)), (ch - cw // 2 + 4, ch // 2 + 6))
        big.alpha_composite(pic, (ch - cw // 2, ch // 2))
        big = big.rotate(angle, resample=Image.BICUBIC)
        img.alpha_composite(big, (w // 2 - ch + round(dx * s), round(-52 * s)))
    chip = T.chip(res, 100, "n").resize((round(96 * s), round(96 * s)), Image.LANCZOS)
    img.alpha_composite(chip, (w // 2 + round(120 * s), round(18 * s)))
    # the word, gold with a dark outline and a soft shadow
    c = Canvas(w, h)
    word = ("BLACKJACK", D.SERIF_BOLD, 104 * s, w / 2, h * 0.68)
    m = D.text_mask(c, *word, tracking=3 * s)
    outer = D.text_mask(c, *word, tracking=3 * s, stroke=4 * s)
    D.soft_shadow(c, outer, 0, 5 * s, 5 * s, 190)
    c.fill_mask(outer, "#2a1a03")
    c.fill_mask(D.text_mask(c, *word, tracking=3 * s, stroke=1.5 * s), GOLD_DARK)
    c.fill_mask(m, D.vgradient(c.img.size, [(0, "#fff6cf"), (0.55, GOLD_LIGHT), (0.62, GOLD), (0.8, "#c48f25"), (1, GOLD_DARK)]))
    img = Image.alpha_composite(img, c.image())
    return img


def word_button(size, s, word, state, face=("#2f8f55", "#14522d"), font_size=34):
    w, h = size
    c = Canvas(w, h)
    top, bottom = D.button_face(face, state)
    r = h * 0.4
    inset = 5 * s
    rim = D.rounded_mask(c, inset, inset, w - inset, h - inset, r)
    D.soft_shadow(c, rim, 0, 3, 3, 160)
    if state == "h":
        c.fill_mask(rim.filter(ImageFilter.GaussianBlur(3 * D.SS)), (255, 228, 140, 255))
    c.fill_mask(rim, D.vgradient(c.img.size, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    face_m = D.rounded_mask(c, inset + 3 * s, inset + 3 * s, w - inset - 3 * s, h - inset - 3 * s, r - 3)
    c.fill_mask(face_m, D.vgradient(c.img.size, [(0, top), (1, bottom)]))
    gloss = ImageChops.multiply(face_m, D.rounded_mask(c, inset + 8, inset + 5, w - inset - 8, h * 0.5, r * 0.6))
    c.fill_mask(gloss.point(lambda v: v * 50 // 255), "#ffffff")
    if word:
        _draw_word(c, word, font_size * s, s)
    return c.image()


def _draw_word(c, word, size, s):
    """The word centred on the canvas, cream with a dark outline, in the Latin face or the Chinese one."""
    face = glyphs.face_for(word)
    tm = D.text_mask(c, word, face, size, c.w / 2, c.h / 2 + 1, tracking=1.5 * s)
    c.fill_mask(D.text_mask(c, word, face, size, c.w / 2, c.h / 2 + 1, tracking=1.5 * s, stroke=2 * s), (20, 12, 2, 200))
    c.fill_mask(tm, "#fffaf0")


def button_word(size, s, word, font_size=34):
    """A button's word on its own, as the overlay that lies on the empty button: the same drawing as
    word_button's, in a type made smaller when a language's word is longer than the face has room for."""
    w, h = size
    room = w - 2 * (5 + 3) * s - 18 * s  # inside the rim, with a margin at both ends
    face = glyphs.face_for(word)
    px = font_size * s
    while px > 8 and D.font(face, px).getlength(word) + 1.5 * s * (len(word) - 1) > room:
        px -= 0.5
    c = Canvas(w, h)
    _draw_word(c, word, px, s)
    return c.image()


# ---- icons, drawn in a square box

def _icon_canvas(res):
    size = round(46 * res.s)
    return Canvas(size, size), size


def icon(res, kind):
    c, n = _icon_canvas(res)
    d = ImageDraw.Draw(m := c.mask())
    S = D.SS
    lw = max(2, int(4.2 * res.s * S))

    def P(u, v):
        return (u * n * S, v * n * S)

    if kind in ("aud", "mute"):
        d.polygon([P(0.12, 0.38), P(0.30, 0.38), P(0.52, 0.18), P(0.52, 0.82), P(0.30, 0.62), P(0.12, 0.62)], fill=255)
        if kind == "aud":
            for rr in (0.16, 0.30):
                box = [*P(0.52 - rr, 0.5 - rr), *P(0.52 + rr, 0.5 + rr)]
                d.arc(box, -50, 50, fill=255, width=lw)
        else:
            d.line([P(0.64, 0.36), P(0.90, 0.64)], fill=255, width=lw)
            d.line([P(0.64, 0.64), P(0.90, 0.36)], fill=255, width=lw)
    elif kind == "help":
        m = D.text_mask(c, "?", D.SANS_BOLD, 38 * res.s, n / 2, n / 2 + 1)
    elif kind == "setting":
        cx = cy = 0.5
        teeth = []
        for k in range(16):
            a = math.pi * 2 * k / 16
            rr = 0.44 if k % 2 == 0 else 0.33
            for da in (-0.16, 0.16):
                teeth.append(P(cx + rr * math.cos(a + da), cy + rr * math.sin(a + da)))
        d.polygon(teeth, fill=255)
        d.ellipse([*P(0.36, 0.36), *P(0.64, 0.64)], fill=0)
    elif kind == "diff":
        for k, hgt in enumerate((0.3, 0.5, 0.72)):
            x0 = 0.14 + k * 0.26
            d.rounded_rectangle([*P(x0, 0.86 - hgt), *P(x0 + 0.18, 0.86)], radius=2 * S, fill=255)
    elif kind == "exit":
        box = [*P(0.16, 0.18), *P(0.84, 0.86)]
        d.arc(box, -60, 240, fill=255, width=lw)
        d.line([P(0.5, 0.08), P(0.5, 0.50)], fill=255, width=lw)
    elif kind in ("back", "up", "down"):
        pts = {"back": [P(0.64, 0.16), P(0.30, 0.5), P(0.64, 0.84)],
               "up": [P(0.16, 0.66), P(0.5, 0.32), P(0.84, 0.66)],
               "down": [P(0.16, 0.34), P(0.5, 0.68), P(0.84, 0.34)]}[kind]
        d.line(pts, fill=255, width=int(lw * 1.3), joint="curve")
        for p in (pts[0], pts[2]):
            r0 = lw * 0.65
            d.ellipse([p[0] - r0, p[1] - r0, p[0] + r0, p[1] + r0], fill=255)
    D.soft_shadow(c, m, 0, 1.5, 1, 170)
    c.fill_mask(m, ICON_INK)
    return c.image()


def strip(res):
    w, h = res.menu["strip_size"]
    return T.dark_panel(w, h, h / 2 - 4, res.s, alpha=190)


def panel(res):
    """A nine-slice panel: the corners and borders keep their size when stretched."""
    n = round(120 * res.s)
    c = Canvas(n, n)
    r = 26 * res.s
    m = D.rounded_mask(c, 4, 4, n - 4, n - 4, r)
    c.fill_mask(m, D.vgradient(c.img.size, [(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    inner = D.rounded_mask(c, 7 * res.s, 7 * res.s, n - 7 * res.s, n - 7 * res.s, r - 3)
    c.fill_mask(inner, (14, 52, 32, 245))
    line = ImageChops.subtract(D.rounded_mask(c, 12 * res.s, 12 * res.s, n - 12 * res.s, n - 12 * res.s, r - 7),
                               D.rounded_mask(c, 13.2 * res.s, 13.2 * res.s, n - 13.2 * res.s, n - 13.2 * res.s, r - 8))
    c.fill_mask(line, (226, 182, 74, 120))
    return c.image()


def spinner_frames(res, count=12):
    n = round(76 * res.s)
    frames = []
    for k in range(count):
        c = Canvas(n, n)
        for i in range(count):
            # the head is bright, the tail fades behind it
            age = (k - i) % count
            a = math.pi * 2 * i / count - math.pi / 2
            cx = n / 2 + math.cos(a) * n * 0.36
            cy = n / 2 + math.sin(a) * n * 0.36
            rr = n * (0.085 if age == 0 else 0.075 - 0.003 * age)
            alpha = max(40, 255 - age * 24)
            col = D.mix(GOLD_LIGHT, GOLD_DARK, min(1.0, age / 8))
            c.fill_mask(D.ellipse_mask(c, cx, cy, rr), col[:3] + (alpha,))
        frames.append(c.image())
    return frames


def popup_backdrop(n=96):
    """The dim backdrop behind popups, stretched over the window as a nine-slice picture n pixels square."""
    c = Canvas(n, n)
    c.fill_mask(D.rounded_mask(c, 0, 0, n, n, 12 * n / 96), (4, 14, 9, 175))
    return c.image()
