# Drawing helpers: supersampled vector shapes, gradients, suit outlines, text with outline and shadow.
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor: shapes are drawn this much larger and scaled down

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
SANS_BOLD = FONT_DIR + "DejaVuSans-Bold.ttf"
SANS = FONT_DIR + "DejaVuSans.ttf"
SANS_COND_BOLD = FONT_DIR + "DejaVuSansCondensed-Bold.ttf"
SERIF_BOLD = FONT_DIR + "DejaVuSerif-Bold.ttf"
SERIF_COND_BOLD = FONT_DIR + "DejaVuSerifCondensed-Bold.ttf"


def font(path, size):
    # a collection (.ttc) is named as (path, face index)
    path, index = path if isinstance(path, tuple) else (path, 0)
    return ImageFont.truetype(path, max(1, int(round(size))), index=index, layout_engine=ImageFont.Layout.RAQM)


def rgba(hex_or_tuple, alpha=255):
    if isinstance(hex_or_tuple, tuple):
        return hex_or_tuple if len(hex_or_tuple) == 4 else hex_or_tuple + (alpha,)
    h = hex_or_tuple.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def button_face(face, state):
    """The (top, bottom) gradient of a button's face in a state: "h" (focused) lifts both ends,
    "d" (pressed) darkens them and turns the gradient over, so the face looks pushed in."""
    top, bottom = face
    if state == "h":
        return lighten(top, 0.18), lighten(bottom, 0.18)
    if state == "d":
        return darken(bottom, 0.1), darken(top, 0.25)
    return top, bottom


class Canvas:
    """An RGBA picture drawn SS times larger; `image()` returns it at its real size."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))

    def s(self, v):
        return v * SS

    def box(self, x0, y0, x1, y1):
        return [x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1]

    def layer(self):
        return Image.new("RGBA", self.img.size, (0, 0, 0, 0))

    def over(self, layer):
        self.img = Image.alpha_composite(self.img, layer)

    def mask(self):
        return Image.new("L", self.img.size, 0)

    def fill_mask(self, mask, paint):
        """Composite `paint` (a colour or an RGBA picture of canvas size) through `mask`."""
        if not isinstance(paint, Image.Image):
            paint = Image.new("RGBA", self.img.size, rgba(paint))
        layer = paint.copy()
        layer.putalpha(ImageChops.multiply(mask, paint.getchannel("A")))
        self.over(layer)

    def image(self):
        small = self.img.convert("RGBa").resize((self.w, self.h), Image.LANCZOS)
        return small.convert("RGBA")


def vgradient(size, stops):
    """A vertical gradient picture; `stops` are (t, colour) with t from 0 (top) to 1 (bottom)."""
    w, h = size
    col = Image.new("RGBA", (1, h))
    px = col.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            t0, c0 = stops[i]
            t1, c1 = stops[i + 1]
            if t <= t1 or i == len(stops) - 2:
                u = 0.0 if t1 == t0 else min(1.0, max(0.0, (t - t0) / (t1 - t0)))
                px[0, y] = mix(c0, c1, u)
                break
    return col.resize((w, h), Image.NEAREST)


def radial(size, centre, radius, inner, outer, power=1.0):
    """A radial gradient from `inner` at the centre to `outer` at `radius` and beyond."""
    w, h = size
    cx, cy = centre
    small_w, small_h = max(1, w // 4), max(1, h // 4)
    img = Image.new("RGBA", (small_w, small_h))
    px = img.load()
    for y in range(small_h):
        for x in range(small_w):
            d = math.hypot(x * 4 + 2 - cx, y * 4 + 2 - cy) / radius
            px[x, y] = mix(inner, outer, min(1.0, d) ** power)
    return img.resize((w, h), Image.BICUBIC)


def rounded_mask(c, x0, y0, x1, y1, r):
    m = c.mask()
    ImageDraw.Draw(m).rounded_rectangle(c.box(x0, y0, x1, y1), radius=r * SS, fill=255)
    return m


def ellipse_mask(c, cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    m = c.mask()
    ImageDraw.Draw(m).ellipse(c.box(cx - rx, cy - ry, cx + rx, cy + ry), fill=255)
    return m


def polygon_mask(c, points):
    m = c.mask()
    ImageDraw.Draw(m).polygon([(x * SS, y * SS) for x, y in points], fill=255)
    return m


def shrink(mask, px):
    """The mask eroded by `px` real pixels."""
    if px <= 0:
        return mask
    k = int(px * SS) * 2 + 1
    return mask.filter(ImageFilter.MinFilter(min(k, 99))) if k <= 99 else mask.filter(ImageFilter.MinFilter(99))


def soft_shadow(c, mask, dx, dy, blur, alpha):
    sh = mask.filter(ImageFilter.GaussianBlur(blur * SS))
    sh = ImageChops.offset(sh, int(dx * SS), int(dy * SS))
    sh = sh.point(lambda v: v * alpha // 255)
    c.fill_mask(sh, (0, 0, 0, 255))


# ---- suit outlines, in a unit box: x and y from 0 to 1, y down ----

def _heart_points(n=240):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x, -y))
    return pts


def _fit(pts, x0, y0, x1, y1):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    sx = (x1 - x0) / (max(xs) - min(xs))
    sy = (y1 - y0) / (max(ys) - min(ys))
    return [(x0 + (x - min(xs)) * sx, y0 + (y - min(ys)) * sy) for x, y in pts]


def _bezier(p0, p1, p2, n=40):
    out = []
    for i in range(n):
        t = i / n
        a = (1 - t) ** 2
        b = 2 * (1 - t) * t
        d = t * t
        out.append((a * p0[0] + b * p1[0] + d * p2[0], a * p0[1] + b * p1[1] + d * p2[1]))
    return out


def suit_mask(c, suit, x, y, w, h, into=None):
    """Mask of a suit symbol filling the box (x, y, w, h) in real pixels. Suits: 0 club, 1 diamond, 2 spade, 3 heart.
    With `into`, the symbol is drawn into that mask instead of a new one."""
    m = c.mask() if into is None else into
    d = ImageDraw.Draw(m)

    def P(u, v):
        return ((x + u * w) * SS, (y + v * h) * SS)

    if suit == 3:  # heart
        pts = _fit(_heart_points(), 0, 0, 1, 1)
        d.polygon([P(u, v) for u, v in pts], fill=255)
    elif suit == 1:  # diamond, gently concave sides
        top, right, bottom, left = (0.5, 0.0), (0.86, 0.5), (0.5, 1.0), (0.14, 0.5)
        ctr = (0.5, 0.5)

        def pull(a, b):
            mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            return (mx + (ctr[0] - mx) * 0.12, my + (ctr[1] - my) * 0.12)

        pts = (_bezier(top, pull(top, right), right) + _bezier(right, pull(right, bottom), bottom)
               + _bezier(bottom, pull(bottom, left), left) + _bezier(left, pull(left, top), top))
        d.polygon([P(u, v) for u, v in pts], fill=255)
    elif suit == 2:  # spade: an upturned heart on a flared stem
        pts = _fit([(px, -py) for px, py in _heart_points()], 0.0, 0.0, 1.0, 0.80)
        d.polygon([P(u, v) for u, v in pts], fill=255)
        stem = (_bezier((0.47, 0.62), (0.45, 0.90), (0.26, 1.0))
                + [(0.74, 1.0)] + _bezier((0.74, 1.0), (0.55, 0.90), (0.53, 0.62)))
        d.polygon([P(u, v) for u, v in stem], fill=255)
    elif suit == 0:  # club: three leaves on a flared stem
        r = 0.235
        for cx, cy in ((0.5, 0.25), (0.245, 0.575), (0.755, 0.575)):
            d.ellipse([*P(cx - r, cy - r * w / h * (h / w)), *P(cx + r, cy + r)], fill=255)
        d.polygon([P(0.5, 0.28), P(0.28, 0.58), P(0.5, 0.66), P(0.72, 0.58)], fill=255)
        stem = (_bezier((0.47, 0.55), (0.45, 0.90), (0.26, 1.0))
                + [(0.74, 1.0)] + _bezier((0.74, 1.0), (0.55, 0.90), (0.53, 0.55)))
        d.polygon([P(u, v) for u, v in stem], fill=255)
    return m


SUIT_RED = "#c8102e"
SUIT_BLACK = "#161616"


def suit_colour(suit):
    return SUIT_RED if suit in (1, 3) else SUIT_BLACK


# ---- text ----

def text_mask(c, text, fnt_path, size, cx, cy, anchor="mm", tracking=0.0, stroke=0.0):
    """Mask of `text` centred (by default) on (cx, cy), drawn at the canvas's supersampled size;
    `stroke` widens every glyph by that many real pixels (for outlines)."""
    m = c.mask()
    f = font(fnt_path, size * SS)
    d = ImageDraw.Draw(m)
    sw = int(round(stroke * SS))
    if tracking == 0:
        d.text((cx * SS, cy * SS), text, font=f, fill=255, anchor=anchor, stroke_width=sw, stroke_fill=255)
    else:
        total = sum(f.getlength(ch) for ch in text) + tracking * SS * (len(text) - 1)
        x = cx * SS - total / 2
        for ch in text:
            d.text((x, cy * SS), ch, font=f, fill=255, anchor="l" + anchor[1], stroke_width=sw, stroke_fill=255)
            x += f.getlength(ch) + tracking * SS
    return m


def noise(size, amount, seed, blur=0.0):
    """Grey noise around 128, deterministic for a seed."""
    rnd = random.Random(seed)
    w, h = size
    data = bytes(max(0, min(255, int(128 + rnd.gauss(0, amount)))) for _ in range(w * h))
    img = Image.frombytes("L", (w, h), data)
    if blur:
        img = img.filter(ImageFilter.GaussianBlur(blur))
    return img
