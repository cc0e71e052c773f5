# Packs named pictures into one atlas image and writes its texture-packer property list (format 2).
import os

from PIL import Image

from . import files, plist

PAD = 2  # transparent pixels between frames, so filtering never bleeds a neighbour in


def _pack(sizes, width):
    """Shelf packing, tallest first; returns positions and the used height."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    pos = [None] * len(sizes)
    x = y = PAD
    shelf = 0
    for i in order:
        w, h = sizes[i]
        if w + 2 * PAD > width:
            raise ValueError(f"frame of width {w} does not fit an atlas {width} wide")
        if x + w + PAD > width:
            x = PAD
            y += shelf + PAD
            shelf = 0
        pos[i] = (x, y)
        x += w + PAD
        shelf = max(shelf, h)
    return pos, y + shelf + PAD


def build(frames, plist_path, width=1024):
    """frames: dict name -> RGBA picture. Writes <plist_path> and the PNG beside it."""
    names = list(frames)
    sizes = [frames[n].size for n in names]
    pos, used = _pack(sizes, width)
    height = 1
    while height < used:
        height *= 2
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for n, p in zip(names, pos):
        sheet.alpha_composite(frames[n], p)
    png_name = os.path.splitext(os.path.basename(plist_path))[0] + ".png"
    entries = {}
    for n in sorted(names):
        (x, y), (w, h) = pos[names.index(n)], frames[n].size
        entries[n] = {
            "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}",
            "sourceSize": f"{{{w},{h}}}",
        }
    root = {
        "frames": entries,
        "metadata": {
            "format": 2,
            "realTextureFileName": png_name,
            "size": f"{{{width},{height}}}",
            "textureFileName": png_name,
        },
    }
    plist.write(plist_path, root)
    files.save_png(sheet, os.path.join(os.path.dirname(plist_path), png_name))
    return sheet


def single(name, img, plist_path):
    """An atlas of one picture (a full-screen background), stored without padding."""
    w, h = img.size
    png_name = os.path.splitext(os.path.basename(plist_path))[0] + ".png"
    root = {
        "frames": {name: {
            "frame": f"{{{{0,0}},{{{w},{h}}}}}",
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}",
            "sourceSize": f"{{{w},{h}}}",
        }},
        "metadata": {"format": 2, "realTextureFileName": png_name, "size": f"{{{w},{h}}}",
                     "textureFileName": png_name},
    }
    plist.write(plist_path, root)
    files.save_png(img, os.path.join(os.path.dirname(plist_path), png_name))
