# Composes a layout file into a PNG roughly as the engine draws it, to check the geometry by eye.
#
#   /usr/bin/python3 tools/assets/preview_layout.py Resource1280x720 Layouts/gameworld.xml out.png [--boxes] [--panel-out] [--lang FR]
#
# Node x, y are positions with the origin at the bottom left; sprites and buttons are anchored at
# their centre. Placeholders are drawn as labelled outlines with --boxes. For the table the preview
# also plays the table code's part: sample hands at their points (cards composed from
# card_position.xml), scores, a result plaque, the turn indicator, the message box with its text,
# the amounts, and the first pose of a card flight from every hand (outlined), with the shoe on top.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

from bjassets.resources import Resources  # noqa: E402

TTF = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
LABEL = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11)


def nine_slice(pic, w, h):
    """Stretches a picture to w x h keeping its corners: the engine's default cuts at a third of each side."""
    pw, ph = pic.size
    l, t = pw // 3, ph // 3
    r, b = pw - l, ph - t
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    xs = [(0, l, 0, l), (l, r, l, w - (pw - r)), (r, pw, w - (pw - r), w)]
    ys = [(0, t, 0, t), (t, b, t, h - (ph - b)), (b, ph, h - (ph - b), h)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if dx1 > dx0 and dy1 > dy0:
                out.paste(pic.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.LANCZOS), (dx0, dy0))
    return out


class Preview:
    def __init__(self, folder, layout, lang="EN"):
        self.res = Resources(folder, lang)
        cfg = self.res.plist("res.cfg")
        self.W, self.H = int(cfg["ResWidth"]), int(cfg["ResHeight"])
        self.img = Image.new("RGBA", (self.W, self.H), (30, 30, 34, 255))
        self.layout = self.res.plist(layout)
        self.name = os.path.basename(layout)
        self.boxes = []
        self.warnings = []
        for sheet in self.layout.get("PlistFiles", {}).values():
            self.res.load_sheet(sheet)

    # ---- drawing primitives (engine coordinates)
    def put(self, pic, x, y, scale=1.0, rotation=0.0, anchor=(0.5, 0.5), alpha=1.0, dest=None):
        dest = dest if dest is not None else self.img
        if scale != 1.0:
            pic = pic.resize((max(1, round(pic.width * scale)), max(1, round(pic.height * scale))), Image.LANCZOS)
        if alpha < 1.0:
            pic = pic.copy()
            pic.putalpha(pic.getchannel("A").point(lambda v: int(v * alpha)))
        ax, ay = anchor
        if rotation:
            # turn about the anchor: engine rotation is clockwise in degrees
            ox = pic.width * ax
            oy = pic.height * (1 - ay)
            big = max(pic.width, pic.height) * 2
            canvas = Image.new("RGBA", (big, big), (0, 0, 0, 0))
            canvas.alpha_composite(pic, (int(big / 2 - ox), int(big / 2 - oy)))
            pic = canvas.rotate(-rotation, resample=Image.BICUBIC)
            ax, ay = 0.5, 0.5
        px = round(x - pic.width * ax)
        py = round(self.H - y - pic.height * (1 - ay))
        dest.alpha_composite(pic, (px, py)) if 0 <= px and 0 <= py and px + pic.width <= dest.width and py + pic.height <= dest.height \
            else self._clip_paste(dest, pic, px, py)

    @staticmethod
    def _clip_paste(dest, pic, px, py):
        layer = Image.new("RGBA", dest.size, (0, 0, 0, 0))
        layer.paste(pic, (px, py))
        dest.alpha_composite(layer)

    def frame(self, name):
        for suffix, flip in (("_fliph", Image.FLIP_LEFT_RIGHT), ("_flipv", Image.FLIP_TOP_BOTTOM)):
            if suffix in name:
                base = name[:-6]
                f = self.res.frames.get(base)
                return f.transpose(flip) if f else None
        return self.res.frames.get(name)

    def text_pic(self, tid, w, h):
        """(picture, anchor, shift of the node) for a text id in a w x h box, as the text node lays it out."""
        entry = self.res.texts().get(tid)
        if not entry:
            self.warnings.append(f"text id {tid!r} has no string entry")
            return None
        data, fmt, align = entry
        align = align or "CenterMiddle"
        hz = 0 if align.startswith("Left") else 2 if align.startswith("Right") else 1
        vt = 0 if align.endswith("Top") else 2 if align.endswith("Bottom") else 1
        s = data["resource"]
        if fmt["type"] == "bmp":
            font = self.res.font(fmt["font"])
            pic, tw, th = font.render(s)
            if w and tw > w:
                self.warnings.append(f"{tid!r}: '{s}' is {tw} wide, its box {w}")
            anchor = {0: (0.0, 0.5), 1: (0.5, 0.5), 2: (1.0, 0.5)}[hz]
            shift = {0: -w / 2, 1: 0, 2: w / 2}[hz]
            return pic, anchor, shift
        size = float(fmt["size"])
        # a bundled face (the Chinese one) is used as the game uses it; a family name draws in Liberation
        f = ImageFont.truetype(self.res.path(fmt["font"]) or TTF, int(round(size)))
        bw, bh = (int(w), int(h)) if w and h else (int(f.getlength(s)) + 4, int(size * 1.3))
        box = Image.new("RGBA", (bw, bh), (0, 0, 0, 0))
        d = ImageDraw.Draw(box)
        tw = f.getlength(s)
        if tw > bw:
            self.warnings.append(f"{tid!r}: '{s}' is {tw:.0f} wide, its box {bw}")
        tx = {0: 0, 1: bw / 2, 2: bw}[hz]
        ty = {0: 0, 1: bh / 2, 2: bh}[vt]
        d.text((tx, ty), s, font=f, fill=(255, 255, 255, 255), anchor={0: "l", 1: "m", 2: "r"}[hz] + {0: "a", 1: "m", 2: "d"}[vt])
        return box, (0.5, 0.5), 0

    def draw_text(self, tid, x, y, w, h, dest=None):
        t = self.text_pic(tid, w, h)
        if t:
            pic, anchor, shift = t
            self.put(pic, x + shift, y, anchor=anchor, dest=dest)

    def outline(self, name, x, y, w, h, colour=(255, 80, 200, 255)):
        d = ImageDraw.Draw(self.img)
        X, Y = x, self.H - y
        if w and h:
            d.rectangle([X - w / 2, Y - h / 2, X + w / 2, Y + h / 2], outline=colour, width=1)
        d.line([X - 5, Y, X + 5, Y], fill=colour)
        d.line([X, Y - 5, X, Y + 5], fill=colour)
        d.text((X + 4, Y + 2), name, font=LABEL, fill=colour)

    # ---- the layout
    def nodes(self):
        cc = self.layout["CCNodes"]
        for i in range(1, len(cc) + 1):
            e = cc[str(i)]
            yield i, e, float(e.get("x", 0) or 0), float(e.get("y", 0) or 0), float(e.get("width", 0) or 0), float(e.get("height", 0) or 0)

    def generic(self, skip=()):
        for i, e, x, y, w, h in self.nodes():
            t, name = e.get("type"), e.get("name", "")
            if name in skip:
                continue
            if t == "CCSprite":
                f = self.frame(name)
                if f is None:
                    self.warnings.append(f"entry {i}: no frame {name!r}")
                    continue
                if int(e.get("CCScale9", 0) or 0):
                    f = nine_slice(f, int(w), int(h))
                self.put(f, x, y)
            elif t == "CCControlButton":
                f = self.frame(name)
                base = name[:-2]
                for st in ("_h", "_d"):
                    if base + st not in self.res.frames:
                        self.warnings.append(f"entry {i}: button {e.get('selector')} lacks frame {base + st}")
                if f is None:
                    self.warnings.append(f"entry {i}: no frame {name!r}")
                    continue
                pic = f.copy()
                ov = e.get("btnSpriteName")
                if ov:
                    o = self.frame(ov)
                    if o is None:
                        self.warnings.append(f"entry {i}: no overlay frame {ov!r}")
                    else:
                        pic.alpha_composite(o, (round(pic.width / 2 - o.width / 2), round(pic.height / 2 - o.height / 2)))
                self.put(pic, x, y)
            elif t == "CCText":
                self.draw_text(name, x, y, w, h)
            elif t == "CCAnimation":
                anim = self.res.plist(name)
                for sheet in anim.get("PlistFiles", {}).values():
                    self.res.load_sheet(sheet)
                first = anim["frames"]["1"]["spriteframe"]
                f = self.frame(first)
                if f is not None:
                    self.put(f, x, y)
            elif t == "CCNode":
                self.boxes.append((name, x, y, w, h))

    # ---- the table's own part
    def card(self, rank, suit, face_up=True):
        pts = self._card_points
        if not face_up:
            return self.res.frames["k2vdeck"].copy()
        pic = self.res.frames["k2vcard"].copy()
        suits = ["club", "diamond", "spade", "heart"]
        tok = {1: "a", 11: "j", 12: "q", 13: "k"}.get(rank, str(rank))
        parts = [f"k2v{suits[suit]}_big", f"k2v{suits[suit]}", ("k2vred" if suit in (1, 3) else "k2vblack") + tok]
        for frame, key in zip(parts, ("bigicon_node", "smallicon_node", "number_node")):
            f = self.res.frames[frame]
            px, py = pts[key]
            pic.alpha_composite(f, (round(px - f.width / 2), round(pic.height - py - f.height / 2)))
        return pic

    def table(self, panel_out):
        P = {}
        for i, e, x, y, w, h in self.nodes():
            P[e.get("name")] = (x, y, w, h)
        cp = self.res.plist("Layouts/card_position.xml")["CCNodes"]
        self._card_points = {v["name"]: (float(v["x"]), float(v["y"])) for v in cp.values()}
        moved = {"k2vshoe", "amountcondition", "k2vslider", "SliderTxt"}
        chips = [e for _, e, *_ in self.nodes() if e.get("selector", "").startswith("btnchip")]
        self.generic(skip=moved | {e["name"] for e in chips})
        # the chip panel at (0, 0), or moved 500 to the right as while cards are dealt
        panel = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        sx, sy, *_ = P["k2vslider"]
        self.put(self.res.frames["k2vslider"], sx, sy, dest=panel)
        for e in chips:
            self.put(self.res.frames[e["name"]], float(e["x"]), float(e["y"]), dest=panel)
        tx, ty, tw, th = P["SliderTxt"]
        self.draw_text("SliderTxtMsg_select", tx, ty, tw, th, dest=panel)
        if panel_out:
            panel = panel.transform(panel.size, Image.AFFINE, (1, 0, -500, 0, 1, 0))
        self.img.alpha_composite(panel)

        W = int(self.res.frames["k2vcard"].width)
        hands = {"dealer": ("k2vdlcard_node", "k2vdlscore_node", [(9, 2, False), (1, 0, True)], "11"),
                 "player": ("k2vplcard_node", "k2vplscore_node", [(8, 3, True), (3, 1, True), (10, 2, True)], "21"),
                 "split": ("k2vsplitcard_node", "k2vsplitscore_node", [(8, 1, True), (12, 3, True)], "18")}
        for key, (cn, sn, cards, total) in hands.items():
            cx, cy, *_ = P[cn]
            n = len(cards)
            node_x = cx - (W // 2 * (n - 1) + W) // 2 + W // 2
            for k, (r, s, up) in enumerate(cards):
                self.put(self.card(r, s, up), node_x + (k * W) // 2, cy)
            scx, scy, *_ = P[sn]
            scx += node_x - cx
            self.put(self.res.frames["k2vscorebg"], scx, scy)
            self.put(self.res.font("Localization/EN/k2vfnt1.fnt").render(total)[0], scx, scy)
        # a result on the player's hand, the indicator beside the split hand
        px, py, *_ = P["k2vplcard_node"]
        self.put(self.res.frames["k2vblackjack"], px, py)
        self.draw_text("Blackjack", px, py, 0, 0)
        qx, qy, *_ = P["k2vsplitcard_node"]
        ind = self.res.frames["k2vindicator"]
        n = 2
        ix = int(qx - (((W // 2) * (n - 1) + W) // 2 + ind.width / 2 + 10))
        self.put(ind, ix, qy)
        # message box with its text at (0, 0)
        mx, my, *_ = P["k2vmsgbox_node"]
        self.put(self.res.frames["k2vmsg_box"], mx, my)
        ax, ay, aw, ah = P["amountcondition"]
        self.draw_text("insurancecondition", mx + ax, my + ay, aw, ah)
        # the amounts: left-aligned at the left of their boxes, the stack centred on its point
        fnt3 = self.res.font("Localization/EN/k2vfnt3.fnt")
        for node, val in (("creditvalue_node", "1000"), ("betvalue_node", "50"), ("winvalue_node", "0")):
            x, y, w, h = P[node]
            self.put(fnt3.render(val)[0], x - w / 2, y, anchor=(0.0, 0.5))
        x, y, *_ = P["stackvalue_node"]
        self.put(self.res.font("Localization/EN/k2vfnt4.fnt").render("50")[0], x, y)
        # first pose of a flight from every hand (card scaled 0.85, turned -60.5 degrees)
        aw, ah = P["k2vanimdist_node"][2], P["k2vanimdist_node"][3]
        back = self.res.frames["k2vdeck"]
        for cn in ("k2vdlcard_node", "k2vplcard_node", "k2vsplitcard_node"):
            hx = P[cn][0]
            start = (hx + aw, py + ah)
            self.put(back, start[0], start[1], scale=0.85, rotation=-60.5, alpha=0.55)
            d = ImageDraw.Draw(self.img)
            d.ellipse([start[0] - 4, self.H - start[1] - 4, start[0] + 4, self.H - start[1] + 4], outline=(255, 255, 0, 255), width=2)
        # the shoe above everything
        x, y, *_ = P["k2vshoe"]
        self.put(self.res.frames["k2vshoe"], x, y)

    def run(self, boxes, panel_out):
        if self.name == "gameworld.xml":
            self.table(panel_out)
        else:
            if self.name in ("pausemenu.xml", "help.xml"):
                # popups open over a dimmed screen
                self.img.paste((18, 70, 44, 255), (0, 0, self.W, self.H))
                bg = nine_slice(self.res.image("Sprites/k2vpopbg.png"), self.W, self.H)
                self.img.alpha_composite(bg)
            self.generic()
        if boxes:
            for b in self.boxes:
                self.outline(*b)
        return self.img


def main(argv):
    if len(argv) < 4:
        print(__doc__ or "usage: preview_layout.py FOLDER LAYOUT OUT.png [--boxes] [--panel-out]")
        return 2
    code = argv[argv.index("--lang") + 1] if "--lang" in argv[:-1] else "EN"
    p = Preview(argv[1], argv[2], code)
    img = p.run("--boxes" in argv, "--panel-out" in argv)
    img.convert("RGB").save(argv[3])
    for w in p.warnings:
        print("warning:", w)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
