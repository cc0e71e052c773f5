# Draws the table felt (green cloth with grain and vignette, the insurance band and the betting circle) and, per language, the rules printed on it.
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from bjassets import draw as D
from bjassets import glyphs

FELT_MID = "#13804a"
FELT_EDGE = "#06371f"
PRINT_GOLD = (232, 196, 102)
PRINT_WHITE = (236, 240, 228)


def _arc_text(layer, text, fnt, colour, cx, cy_img, radius, mid_y_img, alpha=230):
    """Writes `text` along a circle centred above the screen, so it bows down like a smile."""
    d_total = sum(fnt.getlength(ch) for ch in text)
    # kerning as the font's layout sees it
    d_total = fnt.getlength(text)
    s = -d_total / 2
    prefix = ""
    for ch in text:
        w_ch = fnt.getlength(prefix + ch) - fnt.getlength(prefix) if prefix else fnt.getlength(ch)
        mid = s + fnt.getlength(prefix) + w_ch / 2 if prefix else s + w_ch / 2
        prefix += ch
        if ch == " ":
            continue
        theta = mid / radius
        x = cx + radius * math.sin(theta)
        y = cy_img + radius * math.cos(theta)
        box = int(fnt.size * 2)
        g = Image.new("L", (box, box), 0)
        ImageDraw.Draw(g).text((box / 2, box / 2), ch, font=fnt, fill=255, anchor="ms")
        g = g.rotate(math.degrees(theta), resample=Image.BICUBIC, center=(box / 2, box / 2))
        glyph = Image.new("RGBA", (box, box), colour + (0,))
        glyph.putalpha(g.point(lambda v: v * alpha // 255))
        # the glyph's baseline point goes onto the arc
        layer.alpha_composite(glyph, (int(round(x - box / 2)), int(round(y - box / 2))))


def _arc_line(draw, cx, cy_img, radius, half_angle, width, fill):
    bbox = [cx - radius, cy_img - radius, cx + radius, cy_img + radius]
    a0 = 90 - math.degrees(half_angle)
    a1 = 90 + math.degrees(half_angle)
    draw.arc(bbox, a0, a1, fill=fill, width=width)


def _texture(W, H):
    grain = D.noise((W, H), 9, seed=17)
    weave = D.noise((W // 3, H // 3), 22, seed=29).resize((W, H), Image.BICUBIC)
    return ImageChops.add(grain.point(lambda v: v // 2), weave.point(lambda v: v // 2))


def _soak(layer, tex):
    """Printed ink soaks into the cloth: let some of its texture through."""
    pa = layer.getchannel("A")
    layer.putalpha(ImageChops.multiply(pa, tex.point(lambda v: min(255, 200 + v // 4))))
    return layer


def _centre_for(res, k, mid_y_up):
    # a circle whose lowest point is at screen height mid_y_up (y up)
    return (res.h - mid_y_up) * k - res.arcs["radius"] * k


def felt(res):
    W, H = res.w, res.h
    k = 2  # the print is drawn twice as large and scaled down for smooth edges
    base = D.radial((W, H), (W / 2, H * 0.52), math.hypot(W, H) * 0.58, FELT_MID, FELT_EDGE, power=1.6)
    tex = _texture(W, H)
    # lighten and darken the cloth around its colour by the texture
    r, g, b, a = base.split()
    def shade(ch, scale):
        return ImageChops.add(ch, tex.point(lambda v: max(0, int((v - 128) * scale))))
    def deshade(ch, scale):
        return ImageChops.subtract(ch, tex.point(lambda v: max(0, int((128 - v) * scale))))
    r = deshade(shade(r, 0.20), 0.20)
    g = deshade(shade(g, 0.35), 0.35)
    b = deshade(shade(b, 0.25), 0.25)
    img = Image.merge("RGBA", (r, g, b, a))

    big = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    A = res.arcs
    cx = A["centre_x"] * k
    R = A["radius"] * k

    def centre_for(mid_y_up):
        return _centre_for(res, k, mid_y_up)

    s = res.s
    # the insurance band: two thin gold arcs with the words between them
    band_mid = A["ins_y"]
    half = A["ins_span"] * k / R
    for off in (A["ins_band"] / 2, -A["ins_band"] / 2):
        cy_img = centre_for(band_mid + off)
        _arc_line(d, cx, cy_img, R, half, max(2, int(2 * s * k)), PRINT_GOLD + (200,))
    # the words between the band's lines and on the two arcs above it are the language's: print_words()

    # the betting circle in front of the player
    bx, by = res.bet_circle
    br = res.bet_radius
    bxi, byi = bx * k, (H - by) * k
    for rr, wdt, col in ((br, 3, PRINT_GOLD + (220,)), (br - 7 * s, 1.5, PRINT_GOLD + (150,))):
        d.ellipse([bxi - rr * k, byi - rr * k, bxi + rr * k, byi + rr * k], outline=col, width=max(1, int(wdt * k)))
    print_layer = _soak(big.resize((W, H), Image.LANCZOS), tex)
    img = Image.alpha_composite(img, print_layer)

    # a padded rail shadow along the bottom edge and a soft top shade under the dealer
    shade_img = D.vgradient((W, H), [(0, (0, 0, 0, 70)), (0.12, (0, 0, 0, 0)), (0.9, (0, 0, 0, 0)), (1, (0, 0, 0, 90))])
    img = Image.alpha_composite(img, shade_img)
    return img.convert("RGB")


def print_box(res):
    """The part of the screen the printed words may cover, (left, bottom, width, height) with y up: the
    whole width, from under the insurance band to above the arcs' raised ends."""
    A = res.arcs
    bottom = A["ins_y"] - A["ins_band"]
    top = min(res.h, A["bj_y"] + 2 * A["bj_size"] + round(80 * res.s))
    bottom -= (top - bottom) % 2  # an even height, so the sprite's centre is a whole point
    return 0, bottom, res.w, top - bottom


def _fitted(face, size, text, limit):
    """The font at `size`, made smaller until the text is no longer than `limit`."""
    f = D.font(face, size)
    while f.getlength(text) > limit and size > 6:
        size -= 0.5
        f = D.font(face, size)
    return f, size


def print_words(res, words):
    """The three printed rules in one language, as a transparent picture of print_box(res): the insurance
    line inside the band, the blackjack payout in serif capitals above it and the dealer's rule between.
    Longer languages get a smaller type so each line keeps to its length on the cloth."""
    W, H = res.w, res.h
    k = 2
    A = res.arcs
    cx, R = A["centre_x"] * k, A["radius"] * k
    big = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
    lines = [
        # words, Latin face, Chinese face, size, where its capitals sit, longest it may be, colour, alpha
        (words["felt_insurance"], D.SANS_BOLD, glyphs.CJK_BOLD, A["ins_size"], A["ins_y"], 0.8 * 2 * A["ins_span"], PRINT_GOLD, 235),
        (words["felt_blackjack"], D.SERIF_BOLD, glyphs.CJK_SERIF_BOLD, A["bj_size"], A["bj_y"], 0.42 * W, PRINT_GOLD, 240),
        (words["felt_dealer"], D.SANS_BOLD, glyphs.CJK_BOLD, A["dealer_size"], A["dealer_y"], 0.38 * W, PRINT_WHITE, 215),
    ]
    for text, latin, cjk, size, mid_y, limit, colour, alpha in lines:
        f, fitted = _fitted(glyphs.face_for(text, latin, cjk), size * k, text, limit * k)
        # baseline a little under the line's middle so the capitals sit centred on it
        cap = fitted / k * 0.73
        _arc_text(big, text, f, colour, cx, _centre_for(res, k, mid_y - cap / 2), R, None, alpha=alpha)
    layer = _soak(big.resize((W, H), Image.LANCZOS), _texture(W, H))
    left, bottom, w, h = print_box(res)
    return layer.crop((left, H - bottom - h, left + w, H - bottom))
