# Renders a TrueType font into a BMFont text-format font (.fnt) with one page picture beside it.
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from . import files
from .draw import rgba, vgradient

FIRST, LAST = 32, 126
ASCII = [chr(c) for c in range(FIRST, LAST + 1)]
SPACING = 1


def _font(path, size):
    # a collection (.ttc) is named as (path, face index)
    path, index = path if isinstance(path, tuple) else (path, 0)
    return ImageFont.truetype(path, size, index=index, layout_engine=ImageFont.Layout.RAQM)


def _advance(f, text):
    return f.getlength(text, features=["kern", "-liga", "-clig"])


def build(out_fnt, face, ttf, size, fill=("#ffffff", "#ffffff"), outline=0, outline_colour="#000000",
          shadow=(0, 0), shadow_colour=(0, 0, 0, 160), bold=True, page_width=256, chars=None):
    """Writes <out_fnt> and <face>.png beside it. `fill` is a top and bottom colour; `chars` the
    characters the font holds (printable ASCII when not given), in any order."""
    chars = sorted(set(chars)) if chars is not None else ASCII
    f = _font(ttf, size)
    ascent, descent = f.getmetrics()
    sx, sy = shadow
    pad = outline + max(abs(sx), abs(sy)) + 1
    glyphs = []
    for ch in chars:
        code = ord(ch)
        adv = int(round(_advance(f, ch)))
        l, t, r, b = f.getbbox(ch, anchor="ls")
        if ch == " " or r <= l or b <= t:
            glyphs.append((code, None, 0, 0, adv))
            continue
        gw, gh = r - l + 2 * pad, b - t + 2 * pad
        origin = (pad - l, pad - t)  # baseline-left point inside the tile
        tile = Image.new("RGBA", (gw, gh), (0, 0, 0, 0))
        if outline or sx or sy:
            m = Image.new("L", (gw, gh), 0)
            ImageDraw.Draw(m).text(origin, ch, font=f, fill=255, anchor="ls", stroke_width=outline, stroke_fill=255)
            if sx or sy:
                sh = ImageChops.offset(m, sx, sy).filter(ImageFilter.GaussianBlur(0.6))
                layer = Image.new("RGBA", (gw, gh), rgba(shadow_colour)[:3] + (0,))
                layer.putalpha(sh.point(lambda v: v * rgba(shadow_colour)[3] // 255))
                tile = Image.alpha_composite(tile, layer)
            if outline:
                layer = Image.new("RGBA", (gw, gh), rgba(outline_colour)[:3] + (0,))
                layer.putalpha(m)
                tile = Image.alpha_composite(tile, layer)
        m = Image.new("L", (gw, gh), 0)
        ImageDraw.Draw(m).text(origin, ch, font=f, fill=255, anchor="ls")
        # the fill gradient runs over the whole line (cap top to baseline), not per glyph
        grad_line = vgradient((1, ascent + descent), [(0, fill[0]), (ascent / (ascent + descent), fill[1]), (1, fill[1])])
        top_in_line = ascent + t - pad
        grad = Image.new("RGBA", (1, gh))
        for y in range(gh):
            yy = min(max(top_in_line + y, 0), ascent + descent - 1)
            grad.putpixel((0, y), grad_line.getpixel((0, yy)))
        grad = grad.resize((gw, gh), Image.NEAREST)
        grad.putalpha(ImageChops.multiply(m, grad.getchannel("A")))
        tile = Image.alpha_composite(tile, grad)
        glyphs.append((code, tile, l - pad, ascent + t - pad, adv))

    # shelf packing, tallest first
    order = sorted([g for g in glyphs if g[1] is not None], key=lambda g: (-g[1].height, g[0]))
    pos = {}
    x = y = SPACING
    shelf = 0
    for code, tile, *_ in order:
        if x + tile.width + SPACING > page_width:
            x = SPACING
            y += shelf + SPACING
            shelf = 0
        pos[code] = (x, y)
        x += tile.width + SPACING
        shelf = max(shelf, tile.height)
    used = y + shelf + SPACING
    page_h = 32
    while page_h < used:
        page_h *= 2
    page = Image.new("RGBA", (page_width, page_h), (0, 0, 0, 0))
    for code, tile, *_ in order:
        page.alpha_composite(tile, pos[code])

    kern = []
    singles = {ch: _advance(f, ch) for ch in chars}
    for a in chars:
        for b in chars:
            amount = _advance(f, a + b) - singles[a] - singles[b]
            k = int(round(amount))
            if k != 0:
                kern.append((ord(a), ord(b), k))

    png = face + ".png"
    lines = [
        f'info face="{face}" size={size} bold={1 if bold else 0} italic=0 charset="" unicode=1 '
        f'stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing={SPACING},{SPACING}',
        f"common lineHeight={ascent + descent} base={ascent} scaleW={page_width} scaleH={page_h} pages=1 packed=0",
        f'page id=0 file="{png}"',
        f"chars count={len(glyphs)}",
    ]
    for code, tile, xo, yo, adv in glyphs:
        if tile is None:
            lines.append(f"char id={code} x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance={adv} page=0 chnl=15")
        else:
            px, py = pos[code]
            lines.append(f"char id={code} x={px} y={py} width={tile.width} height={tile.height} "
                         f"xoffset={xo} yoffset={yo} xadvance={adv} page=0 chnl=15")
    lines.append(f"kernings count={len(kern)}")
    for a, b, k in kern:
        lines.append(f"kerning first={a} second={b} amount={k}")
    files.write_text(out_fnt, "\n".join(lines) + "\n")
    files.save_png(page, os.path.join(os.path.dirname(out_fnt), png))
    return page
