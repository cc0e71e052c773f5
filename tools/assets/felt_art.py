# Draws the table felt: green cloth with grain and vignette, the printed rule arcs and the betting circle.
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from bjassets import draw as D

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


def felt(res):
    W, H = res.w, res.h
    k = 2  # the print is drawn twice as large and scaled down for smooth edges
    base = D.radial((W, H), (W / 2, H * 0.52), math.hypot(W, H) * 0.58, FELT_MID, FELT_EDGE, power=1.6)
    grain = D.noise((W, H), 9, seed=17)
    weave = D.noise((W // 3, H // 3), 22, seed=29).resize((W, H), Image.BICUBIC)
    tex = ImageChops.add(grain.point(lambda v: v // 2), weave.point(lambda v: v // 2))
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
        # a circle whose lowest point is at screen height mid_y_up (y up)
        mid_img = (H - mid_y_up) * k
        return mid_img - R

    s = res.s
    # the insurance band: two thin gold arcs with the words between them
    band_mid = A["ins_y"]
    half = A["ins_span"] * k / R
    for off in (A["ins_band"] / 2, -A["ins_band"] / 2):
        cy_img = centre_for(band_mid + off)
        _arc_line(d, cx, cy_img, R, half, max(2, int(2 * s * k)), PRINT_GOLD + (200,))
    f_ins = D.font(D.SANS_BOLD, A["ins_size"] * k)
    # baseline a little under the band's middle so the capitals sit centred in it
    cap = A["ins_size"] * 0.73
    _arc_text(big, "INSURANCE PAYS 2 TO 1", f_ins, PRINT_GOLD, cx, centre_for(band_mid - cap / 2), R, None, alpha=235)
    f_bj = D.font(D.SERIF_BOLD, A["bj_size"] * k)
    cap = A["bj_size"] * 0.73
    _arc_text(big, "BLACKJACK PAYS 1 TO 1", f_bj, PRINT_GOLD, cx, centre_for(A["bj_y"] - cap / 2), R, None, alpha=240)
    f_d = D.font(D.SANS_BOLD, A["dealer_size"] * k)
    cap = A["dealer_size"] * 0.73
    _arc_text(big, "DEALER STANDS ON ALL 17s", f_d, PRINT_WHITE, cx, centre_for(A["dealer_y"] - cap / 2), R, None, alpha=215)

    # the betting circle in front of the player
    bx, by = res.bet_circle
    br = res.bet_radius
    bxi, byi = bx * k, (H - by) * k
    for rr, wdt, col in ((br, 3, PRINT_GOLD + (220,)), (br - 7 * s, 1.5, PRINT_GOLD + (150,))):
        d.ellipse([bxi - rr * k, byi - rr * k, bxi + rr * k, byi + rr * k], outline=col, width=max(1, int(wdt * k)))
    print_layer = big.resize((W, H), Image.LANCZOS)
    # printed ink soaks into the cloth: let some texture through
    pa = print_layer.getchannel("A")
    pa = ImageChops.multiply(pa, tex.point(lambda v: min(255, 200 + v // 4)))
    print_layer.putalpha(pa)
    img = Image.alpha_composite(img, print_layer)

    # a padded rail shadow along the bottom edge and a soft top shade under the dealer
    shade_img = D.vgradient((W, H), [(0, (0, 0, 0, 70)), (0.12, (0, 0, 0, 0)), (0.9, (0, 0, 0, 0)), (1, (0, 0, 0, 90))])
    img = Image.alpha_composite(img, shade_img)
    return img.convert("RGB")
