# Reads generated files back as the game would: the language's folder for "/EN/", the resource folder first, then the top of assets/; atlases, fonts, texts.
import os
import plistlib
import re

from PIL import Image

from . import files

_RECT = re.compile(r"\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}")


class Resources:
    def __init__(self, folder, lang="EN"):
        self.folder = folder
        self.lang = lang
        self.frames = {}
        self._sheets = {}
        self._fonts = {}
        self._texts = None

    def path(self, rel):
        at = rel.find("/EN/")
        if at >= 0:
            rel = rel[:at] + f"/{self.lang}/" + rel[at + 4:]
        p = os.path.join(files.ASSETS, self.folder, rel)
        if os.path.exists(p):
            return p
        p = os.path.join(files.ASSETS, rel)
        return p if os.path.exists(p) else None

    def plist(self, rel):
        p = self.path(rel)
        if not p:
            raise FileNotFoundError(rel)
        with open(p, "rb") as f:
            return plistlib.load(f)

    def load_sheet(self, rel):
        if rel in self._sheets:
            return
        root = self.plist(rel)
        meta = root["metadata"]
        img = Image.open(os.path.join(os.path.dirname(self.path(rel)), meta["textureFileName"])).convert("RGBA")
        for name, fr in root["frames"].items():
            rect = fr.get("frame") or fr.get("textureRect")
            x, y, w, h = map(int, _RECT.match(rect).groups())
            self.frames[name] = img.crop((x, y, x + w, y + h))
        self._sheets[rel] = True

    def image(self, rel):
        return Image.open(self.path(rel)).convert("RGBA")

    # ---- texts
    def texts(self):
        if self._texts is None:
            strings = self.plist("Localization/EN/string.xml")
            data = self.plist("Localization/Text/EN/data.xml")
            fmts = self.plist("Localization/EN/formating.xml")
            self._texts = {}
            for tid, e in strings.items():
                d = data.get(e.get("data-id", ""))
                f = fmts.get(e.get("formating-id", ""))
                if d is not None:
                    self._texts[tid] = (d, f, e.get("dimension-id"))
        return self._texts

    def font(self, rel):
        if rel not in self._fonts:
            self._fonts[rel] = BMFont(self.path(rel))
        return self._fonts[rel]


class BMFont:
    def __init__(self, path):
        self.chars, self.kern = {}, {}
        page_file = None
        with open(path, encoding="utf-8") as f:
            for line in f:
                tag, _, rest = line.strip().partition(" ")
                kv = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', rest))
                kv = {k: v.strip('"') for k, v in kv.items()}
                if tag == "common":
                    self.line_height, self.base = int(kv["lineHeight"]), int(kv["base"])
                    self.scale_w, self.scale_h = int(kv["scaleW"]), int(kv["scaleH"])
                elif tag == "page":
                    page_file = kv["file"]
                elif tag == "char":
                    self.chars[int(kv["id"])] = {k: int(v) for k, v in kv.items()}
                elif tag == "kerning":
                    self.kern[(int(kv["first"]), int(kv["second"]))] = int(kv["amount"])
        self.page_path = os.path.join(os.path.dirname(path), page_file)
        self.page = Image.open(self.page_path).convert("RGBA")

    def layout(self, text):
        """The glyphs of one line as (glyph, pen x) pairs, kerned, and the line's width.
        Characters the font does not have take no room."""
        placed, pen, prev = [], 0, None
        for ch in text:
            c = self.chars.get(ord(ch))
            if not c:
                continue
            if prev is not None:
                pen += self.kern.get((prev, ord(ch)), 0)
            placed.append((c, pen))
            pen += c["xadvance"]
            prev = ord(ch)
        return placed, pen

    def width(self, text):
        return self.layout(text)[1]

    def render(self, text):
        placed, width = self.layout(text)
        w = max(1, width)
        # A margin of 4 pixels on every side, for glyphs that reach out of their advance.
        img = Image.new("RGBA", (w + 8, self.line_height + 8), (0, 0, 0, 0))
        for c, x in placed:
            if c["width"] and c["height"]:
                g = self.page.crop((c["x"], c["y"], c["x"] + c["width"], c["y"] + c["height"]))
                img.alpha_composite(g, (max(0, 4 + x + c["xoffset"]), max(0, 4 + c["yoffset"])))
        return img, w, self.line_height
