# Checks the generated assets: XML well-formed, atlas frames and font glyphs inside their pictures, every name the code uses present.
#
#   /usr/bin/python3 tools/assets/check.py     (exits 1 and lists every fault found)
import os
import plistlib
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import lang  # noqa: E402
from bjassets import files, glyphs  # noqa: E402
from bjassets.resources import BMFont, Resources  # noqa: E402

FOLDERS = ["Resource1280x720", "Resource1024x768", "Resource1920x1080"]
RECT = re.compile(r"^\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}$")
faults = []


def fault(msg):
    faults.append(msg)


def rel(p):
    return os.path.relpath(p, files.REPO)


def load(path):
    with open(path, "rb") as f:
        return plistlib.load(f)


# ---------------------------------------------------------------- well-formed XML

def check_xml():
    xml = []
    for root, _, names in os.walk(files.ASSETS):
        for n in names:
            if n.endswith((".xml", ".tab", ".plist", ".cfg")):
                xml.append(os.path.join(root, n))
    r = subprocess.run(["xmllint", "--noout", "--nonet", *sorted(xml)], capture_output=True, text=True)
    if r.returncode:
        fault("xmllint: " + r.stderr.strip())
    # The help popup names the page inside the chosen folder, and a device's web view opens just that file.
    for n in ("help.html", "help_handset.html"):
        for folder, code in [(f, c) for f in FOLDERS for c in lang.LANGUAGES]:
            p = os.path.join(files.ASSETS, folder, "Localization", "Text", code, n)
            if not os.path.exists(p):
                fault(f"{rel(p)} missing")
                continue
            r = subprocess.run(["xmllint", "--html", "--noout", "--nonet", p], capture_output=True, text=True)
            if r.returncode or r.stderr.strip():
                fault(f"{rel(p)}: {r.stderr.strip()}")
        for code in lang.LANGUAGES:
            stray = os.path.join(files.ASSETS, "Localization", "Text", code, n)
            if os.path.exists(stray):
                fault(f"{rel(stray)}: no one opens a help page at the top of the assets (gen_help.py writes them per folder)")


# ---------------------------------------------------------------- atlases and fonts

def check_atlas(path):
    root = load(path)
    meta = root.get("metadata", {})
    if meta.get("format") not in (2, 3):
        fault(f"{rel(path)}: format {meta.get('format')} is not 2 or 3")
    png = os.path.join(os.path.dirname(path), meta.get("textureFileName", ""))
    if not os.path.isfile(png):
        fault(f"{rel(path)}: texture {meta.get('textureFileName')} missing")
        return {}
    W, H = Image.open(png).size
    if meta.get("size") != f"{{{W},{H}}}":
        fault(f"{rel(path)}: metadata size {meta.get('size')} but the picture is {W}x{H}")
    frames = {}
    for name, fr in root.get("frames", {}).items():
        m = RECT.match(fr.get("frame", ""))
        if not m:
            fault(f"{rel(path)}: frame {name} has no rectangle")
            continue
        x, y, w, h = map(int, m.groups())
        if fr.get("rotated"):
            fault(f"{rel(path)}: frame {name} is rotated")
        if x < 0 or y < 0 or x + w > W or y + h > H or w <= 0 or h <= 0:
            fault(f"{rel(path)}: frame {name} {x},{y} {w}x{h} leaves the {W}x{H} picture")
        if fr.get("sourceSize") != f"{{{w},{h}}}":
            fault(f"{rel(path)}: frame {name} sourceSize differs from its frame")
        frames[name] = (w, h)
    return frames


def check_font(path, code="EN"):
    try:
        f = BMFont(path)
    except Exception as e:  # noqa: BLE001 - any reading fault is reported
        fault(f"{rel(path)}: unreadable ({e})")
        return
    W, H = f.page.size
    if (f.scale_w, f.scale_h) != (W, H):
        fault(f"{rel(path)}: scaleW/scaleH {f.scale_w}x{f.scale_h} but the page is {W}x{H}")
    face = os.path.splitext(os.path.basename(path))[0]
    need = range(32, 127) if code == "EN" else [ord(c) for c in glyphs.EXTRA.get(face, "")]
    missing = [c for c in need if c not in f.chars]
    if missing:
        fault(f"{rel(path)}: no glyph for {missing}")
    for c, g in f.chars.items():
        if g["x"] < 0 or g["y"] < 0 or g["x"] + g["width"] > W or g["y"] + g["height"] > H:
            fault(f"{rel(path)}: glyph {c} leaves the page")
    for (a, b) in f.kern:
        if a not in f.chars or b not in f.chars:
            fault(f"{rel(path)}: kerning pair {a},{b} names a missing glyph")


# ---------------------------------------------------------------- names the code relies on

SUITS = ["club", "diamond", "spade", "heart"]
TOKENS = ["a"] + [str(i) for i in range(2, 11)] + ["j", "q", "k"]
TABLE_FRAMES = (["k2vcard", "k2vdeck", "k2vscorebg", "k2vblackjack", "k2vpush", "k2vbust", "k2vwinner",
                 "k2vmsg_box", "k2vindicator", "k2vshoe", "k2vslider", "k2vavt00"]
                + [f"k2v{s}_big" for s in SUITS] + [f"k2v{s}" for s in SUITS]
                + [f"k2vred{t}" for t in TOKENS] + [f"k2vblack{t}" for t in TOKENS])
TABLE_BUTTONS = ["btndeal", "btnbet", "btnchip10", "btnchip20", "btnchip50", "btnchip100", "btnpause"]
TABLE_TEXTS = ["Deal", "Bet", "SliderTxt", "PlayerName", "amountcondition"]
TABLE_SPRITES = ["k2vshoe", "k2vslider", "k2vavt00"]
TABLE_PLACES = ["creditvalue_node", "winvalue_node", "betvalue_node", "stackvalue_node", "k2vplcard_node",
                "k2vdlcard_node", "k2vplscore_node", "k2vdlscore_node", "k2vmsgbox_node", "k2vanimdist_node",
                "k2vsplitscore_node", "k2vsplitcard_node"]
CODE_TEXT_IDS = ["Blackjack", "Push", "Bust", "Winner", "Dealbtntxt_deal", "Dealbtntxt_stand", "Dealbtntxt_yes",
                 "Betbtntxt_clear", "Betbtntxt_hit", "Betbtntxt_no", "SliderTxtMsg_select", "SliderTxtMsg_maximum",
                 "SliderTxtMsg_insufficient", "SliderTxtMsg_exceed", "amountcondition", "insurancecondition",
                 "splitcondition", "doublecondition", "insurancelose", "emptycondition", "refilled"]
SOUNDS = ["blbet", "bldraw", "blclick", "blhit", "bllose", "blno", "blstand", "blwin", "blwinbj", "blyes",
          "bllosebj", "blpush", "blpopup"]
SCREENS = {
    "Layouts/mainmenu.xml": (["btnplay", "btnsetting", "btnhelp", "btnsound", "btndiffculty"], ["adview_node"]),
    "Layouts/pausemenu.xml": (["btnrestart", "btnmainmenu", "btncontinue", "btnhelp", "btnsound", "btnexit"], []),
    "Layouts/help.xml": (["btnback", "btnup", "btndwn"], ["help_view_node", "version_node"]),
    "Layouts/loading.xml": ([], []),
}
KEY_NAMES = ["kTypeKeyboardBackClicked", "kTypeKeyboardStartClicked", "kTypeLeftDpadClicked", "kTypeRightDpadClicked",
             "kTypeUpDpadClicked", "kTypeDownDpadClicked", "kTypeAClicked", "kTypeBClicked", "kTypeXClicked",
             "kTypeYClicked", "kTypeJoyBackClicked", "kTypeJoyStartClicked", "kTypeJoyAClicked", "kTypeJoyBClicked",
             "kTypeJoyXClicked", "kTypeJoyYClicked"]


def entries(layout_path):
    root = load(layout_path)
    if "PlistFiles" not in root or "CCNodes" not in root:
        fault(f"{rel(layout_path)}: PlistFiles or CCNodes missing")
        return root, []
    nodes = root["CCNodes"]
    keys = sorted(nodes, key=lambda k: int(k) if k.isdigit() else -1)
    if keys != [str(i) for i in range(1, len(nodes) + 1)]:
        fault(f"{rel(layout_path)}: entries are not numbered 1..{len(nodes)} without gaps")
    return root, [nodes[str(i)] for i in range(1, len(nodes) + 1) if str(i) in nodes]


def check_layout(res, folder, path, frames_of, texts):
    full = res.path(path)
    if not full:
        fault(f"{folder}/{path}: missing")
        return []
    root, nodes = entries(full)
    frames = {}
    for sheet in root.get("PlistFiles", {}).values():
        p = res.path(sheet)
        if not p:
            fault(f"{folder}/{path}: sprite sheet {sheet} missing")
            continue
        frames.update(frames_of(p))
    for i, e in enumerate(nodes, 1):
        t, name = e.get("type"), e.get("name", "")
        where = f"{folder}/{path} entry {i}"
        if t == "CCSprite" and name.replace("_fliph", "").replace("_flipv", "") not in frames:
            fault(f"{where}: sprite frame {name} not in the layout's sheets")
        elif t == "CCControlButton":
            base = name[:-2]
            for fr in (name, base + "_h", base + "_d"):
                if fr not in frames:
                    fault(f"{where}: button {e.get('selector')} lacks frame {fr}")
            ov = e.get("btnSpriteName")
            if ov and ov not in frames:
                fault(f"{where}: overlay {ov} not in the layout's sheets")
        elif t == "CCText" and name not in texts:
            fault(f"{where}: text id {name} has no string entry")
        elif t == "CCAnimation":
            anim = res.path(name)
            if not anim:
                fault(f"{where}: animation file {name} missing")
            else:
                a = load(anim)
                af = {}
                for sheet in a.get("PlistFiles", {}).values():
                    af.update(frames_of(res.path(sheet)))
                fr = a.get("frames", {})
                if [k for k in fr] != [str(k) for k in range(1, len(fr) + 1)] or not fr:
                    fault(f"{name}: frames are not numbered 1..N")
                for k, v in fr.items():
                    if v.get("spriteframe") not in af:
                        fault(f"{name}: frame {k} names missing image {v.get('spriteframe')}")
        elif t not in ("CCSprite", "CCControlButton", "CCText", "CCAnimation", "CCNode", "CCScrollView"):
            fault(f"{where}: unknown type {t}")
    return nodes


def check_tab(res, folder, path, selectors):
    full = res.path(path)
    if not full:
        fault(f"{folder}/{path}: missing")
        return
    root = load(full)
    tabs = root.get("ButtonTabs", {})
    ids = {}
    for sel, v in tabs.items():
        if sel not in selectors:
            fault(f"{folder}/{path}: {sel} is no button of the layout")
        nums = [int(x) for x in v.get("TabIndex", "").split(",")]
        if len(nums) != 5:
            fault(f"{folder}/{path}: {sel} TabIndex needs five numbers")
        ids[nums[0]] = sel
    for sel, v in tabs.items():
        for n in [int(x) for x in v["TabIndex"].split(",")][1:]:
            if n and n not in ids:
                fault(f"{folder}/{path}: {sel} names tab id {n} that no button has")
    for sel in selectors:
        if sel not in tabs:
            fault(f"{folder}/{path}: button {sel} has no tab entry")
    if root.get("DefaultHover") and root["DefaultHover"] not in selectors:
        fault(f"{folder}/{path}: DefaultHover {root['DefaultHover']} is no button")


def check_folder(folder):
    res = Resources(folder)
    cache = {}

    def frames_of(p):
        if p not in cache:
            cache[p] = check_atlas(p)
        return cache[p]

    cfg = res.path("res.cfg")
    if not cfg or os.path.dirname(cfg) != os.path.join(files.ASSETS, folder):
        fault(f"{folder}: res.cfg missing")
    else:
        c = load(cfg)
        for k in ("ResWidth", "ResHeight", "GameWidth", "GameHeight"):
            if not isinstance(c.get(k), (int, float)) or c[k] <= 0:
                fault(f"{folder}/res.cfg: {k} missing or not positive")
    if not os.path.isfile(os.path.join(files.ASSETS, folder, "01config.xml")):
        fault(f"{folder}: 01config.xml missing")

    if not res.path("Sprites/k2velements.plist"):
        fault(f"{folder}: Sprites/k2velements.plist missing")
        return
    el = frames_of(res.path("Sprites/k2velements.plist"))
    for f in TABLE_FRAMES:
        if f not in el:
            fault(f"{folder}: k2velements lacks {f}")
    for menu_frame in ("k2vicaud", "k2vicmute"):
        p = res.path("Sprites/k2vmenu.plist")
        if not p or menu_frame not in frames_of(p):
            fault(f"{folder}: k2vmenu lacks {menu_frame}")
    if not res.path("Sprites/k2vpopbg.png"):
        fault(f"{folder}: Sprites/k2vpopbg.png missing")

    strings = load(res.path("Localization/EN/string.xml"))
    for code in lang.LANGUAGES:
        check_texts(Resources(folder, code), folder, code)

    # the table
    nodes = check_layout(res, folder, "Layouts/gameworld.xml", frames_of, strings)
    sels = [e.get("selector") for e in nodes if e.get("type") == "CCControlButton"]
    names = {e.get("type"): [] for e in nodes}
    for e in nodes:
        names[e.get("type")].append(e.get("name"))
    for s in TABLE_BUTTONS:
        if s not in sels:
            fault(f"{folder} gameworld: button {s} missing")
    for t in TABLE_TEXTS:
        if t not in names.get("CCText", []):
            fault(f"{folder} gameworld: text node {t} missing")
    texts = names.get("CCText", [])
    if "Deal" in texts and "Bet" in texts and texts.index("Deal") > texts.index("Bet"):
        fault(f"{folder} gameworld: Deal must come before Bet")
    for s in TABLE_SPRITES:
        if s not in names.get("CCSprite", []):
            fault(f"{folder} gameworld: sprite {s} missing")
    for p in TABLE_PLACES:
        if p not in names.get("CCNode", []):
            fault(f"{folder} gameworld: placeholder {p} missing")
    for e in nodes:
        if e.get("type") == "CCButton":
            fault("CCButton is no type")
        if e.get("type") == "CCControlButton" and len(e.get("name", "")) < 3:
            fault(f"{folder} gameworld: button name {e.get('name')} too short")
    check_tab(res, folder, "Layouts/gameworld.tab", sels)
    for code in lang.LANGUAGES:
        lres = Resources(folder, code)
        check_fit(lres, f"{folder} {code}", nodes, load(lres.path("Localization/EN/string.xml")),
                  load(lres.path("Localization/Text/EN/data.xml")), load(lres.path("Localization/EN/formating.xml")), el)
    check_table_geometry(res, folder, nodes, el)

    cp_root, cp = entries(res.path("Layouts/card_position.xml"))
    cw, ch = el["k2vcard"]
    for n in ("bigicon_node", "smallicon_node", "number_node"):
        e = [x for x in cp if x.get("name") == n]
        if not e:
            fault(f"{folder} card_position: {n} missing")
        elif not (0 <= e[0]["x"] <= cw and 0 <= e[0]["y"] <= ch):
            fault(f"{folder} card_position: {n} lies outside the {cw}x{ch} card")

    for path, (buttons, places) in SCREENS.items():
        nodes = check_layout(res, folder, path, frames_of, strings)
        sels = [e.get("selector") for e in nodes if e.get("type") == "CCControlButton"]
        for b in buttons:
            if b not in sels:
                fault(f"{folder} {path}: button {b} missing")
        for p in places:
            if p not in [e.get("name") for e in nodes if e.get("type") == "CCNode"]:
                fault(f"{folder} {path}: placeholder {p} missing")
        if buttons:
            check_tab(res, folder, path.replace(".xml", ".tab"), sels)
        for e in nodes:
            if e.get("selector") == "btnsound" and e.get("btnSpriteName") != "k2vicaud":
                fault(f"{folder} {path}: btnsound needs the overlay k2vicaud")
    menu = res.path("Layouts/mainmenu.xml")
    if menu and "k2vbstrip" not in [e.get("name") for e in entries(menu)[1]]:
        fault(f"{folder} mainmenu: sprite k2vbstrip missing")


def check_texts(res, folder, code):
    """One language's text files as this folder reads them: every id English has, its data and formatting
    there, and every character of a bitmap text in the font it is drawn with."""
    where = f"{folder} {code}"
    paths = {n: res.path(p) for n, p in (("strings", "Localization/EN/string.xml"), ("data", "Localization/Text/EN/data.xml"),
                                         ("formats", "Localization/EN/formating.xml"), ("lang", "Localization/EN/test.lang"))}
    for n, p in paths.items():
        if not p or f"/{code}/" not in p:
            fault(f"{where}: no {n} file in the language's folder")
            return
    strings, data, fmts = load(paths["strings"]), load(paths["data"]), load(paths["formats"])
    english = load(Resources(folder).path("Localization/EN/string.xml"))
    if set(strings) != set(english):
        fault(f"{where} string.xml: ids differ from English: {sorted(set(strings) ^ set(english))}")
    for tid, e in strings.items():
        if e.get("data-id") not in data:
            fault(f"{where} string.xml: {tid} names missing data {e.get('data-id')}")
        f = fmts.get(e.get("formating-id"))
        if f is None:
            fault(f"{where} formating.xml: {tid} names missing formatting {e.get('formating-id')}")
        elif f.get("type") == "bmp":
            if not res.path(f["font"]):
                fault(f"{where}: font {f['font']} missing")
                continue
            s = data.get(e.get("data-id"), {}).get("resource", "")
            font = res.font(f["font"])
            lacking = sorted({ch for ch in s if ord(ch) not in font.chars})
            if lacking:
                fault(f"{where}: {tid} uses {''.join(lacking)!r}, which {f['font']} lacks")
        elif f.get("type") == "ttf" and f["font"].startswith("fonts/") and not res.path(f["font"]):
            fault(f"{where}: TrueType face {f['font']} missing")
    for tid in CODE_TEXT_IDS:
        if tid not in strings:
            fault(f"{where} string.xml: text id {tid} missing")
    if fmts.get(strings.get("amountcondition", {}).get("formating-id"), {}).get("type") != "bmp":
        fault(f"{where}: amountcondition must use a bmp formatting (the table appends the cost to its label)")
    fdir = os.path.join(files.ASSETS, folder, "Localization", code)
    for face in ("k2vfnt1", "k2vfnt3", "k2vfnt4"):
        if not os.path.isfile(os.path.join(fdir, face + ".fnt")):
            fault(f"{where}: {face}.fnt missing")
    for p in sorted(os.listdir(fdir)):
        if p.endswith(".fnt"):
            check_font(os.path.join(fdir, p), code)


def check_fit(res, folder, nodes, strings, data, fmts, frames):
    """Bitmap texts must fit their boxes on one line: words on buttons and plaques, messages in their boxes."""
    by_name = {e.get("name"): e for e in nodes if e.get("type") == "CCText"}

    def width(tid):
        f = fmts[strings[tid]["formating-id"]]
        if f["type"] != "bmp":
            return None
        return res.font(f["font"]).width(data[strings[tid]["data-id"]]["resource"]) * float(f["size"])

    groups = [
        (by_name["Deal"]["width"], ["Dealbtntxt_deal", "Dealbtntxt_stand", "Dealbtntxt_yes"], ""),
        (by_name["Bet"]["width"], ["Betbtntxt_clear", "Betbtntxt_hit", "Betbtntxt_no"], ""),
        (by_name["SliderTxt"]["width"], [t for t in strings if t.startswith("SliderTxtMsg_")], ""),
        (by_name["amountcondition"]["width"], ["insurancecondition", "splitcondition", "doublecondition",
                                               "insurancelose", "emptycondition", "refilled"], ""),
        (frames["k2vblackjack"][0] - 16, ["Blackjack", "Push", "Bust", "Winner"], ""),
    ]
    for box, tids, _ in groups:
        for tid in tids:
            w = width(tid)
            if w is not None and w > box:
                fault(f"{folder}: {tid} is {w:.0f} wide, its box {box}")
    # the insurance cost is appended to "amountcondition": leave room for " 250"
    f = fmts[strings["amountcondition"]["formating-id"]]
    w = res.font(f["font"]).width(data["amountcondition"]["resource"] + " 250")
    if w > by_name["amountcondition"]["width"]:
        fault(f"{folder}: amountcondition with its cost is {w} wide")


def check_table_geometry(res, folder, nodes, frames):
    """The rules the table code imposes on the layout, checked on the layout itself."""
    W = load(res.path("res.cfg"))["ResWidth"]
    by = {e.get("name"): e for e in nodes}
    sel = {e.get("selector"): e for e in nodes if e.get("selector")}

    def rect(name, frame=None):
        e = by[name]
        w, h = frames[frame or name]
        return (e["x"] - w / 2, e["y"] - h / 2, e["x"] + w / 2, e["y"] + h / 2)

    def inside(p, r):
        return r[0] <= p[0] <= r[2] and r[1] <= p[1] <= r[3]

    cw, ch = frames["k2vcard"]
    dl, pl, sp = by["k2vdlcard_node"], by["k2vplcard_node"], by["k2vsplitcard_node"]
    ad = by["k2vanimdist_node"]
    if dl["x"] != pl["x"]:
        fault(f"{folder} gameworld: dealer and player hands differ in x, so their cards leave from two places")
    start = (pl["x"] + ad["width"], pl["y"] + ad["height"])
    if not inside(start, rect("k2vshoe")):
        fault(f"{folder} gameworld: cards leave from {start}, outside the shoe")
    sl = rect("k2vslider")
    for c in ("btnchip10", "btnchip20", "btnchip50", "btnchip100"):
        e = sel[c]
        if not inside((e["x"], e["y"]), sl):
            fault(f"{folder} gameworld: {c} lies outside the chip panel")
    if sl[0] + 500 < W - 0.05 * W:
        fault(f"{folder} gameworld: the chip panel stays on screen when it slides 500 to the right")
    mb = by["k2vmsgbox_node"]
    if mb["y"] + mb["height"] / 2 > dl["y"] - ch / 2 or mb["y"] - mb["height"] / 2 < pl["y"] + ch / 2:
        fault(f"{folder} gameworld: the message box overlaps a hand")
    # five cards of the main hand must not reach the split hand's first card
    span5 = (cw // 2) * 4 + cw
    split_left2 = sp["x"] - ((cw // 2) + cw) / 2
    if pl["x"] + span5 / 2 > split_left2 - 10:
        fault(f"{folder} gameworld: a five-card main hand runs into the split hand")


def check_shared():
    for name in ("KeypadValues_Android.xml", "KeypadValues_QIM.xml"):
        p = os.path.join(files.ASSETS, "Raw", "Generic", name)
        if not os.path.isfile(p):
            fault(f"Raw/Generic/{name} missing")
            continue
        kv = load(p).get("KeyValues", {})
        for k in KEY_NAMES:
            if not isinstance(kv.get(k), int):
                fault(f"{name}: {k} missing or not an integer")
        codes = [kv.get(k) for k in KEY_NAMES]
        if len(set(codes)) != len(codes):
            fault(f"{name}: two logical keys share a code")
        want = {"kTypeUpDpadClicked": 19, "kTypeDownDpadClicked": 20, "kTypeLeftDpadClicked": 21,
                "kTypeRightDpadClicked": 22, "kTypeYClicked": 23, "kTypeJoyYClicked": 96, "kTypeJoyStartClicked": 108}
        for k, v in want.items():
            if kv.get(k) != v:
                fault(f"{name}: {k} should be {v}")
        if 4 in codes or 82 in codes:
            fault(f"{name}: codes 4 and 82 are the back and menu keys and never reach the map")
    for n in SOUNDS:
        check_sound(os.path.join(files.ASSETS, "Audio", "SFX", n + ".mp3"), 0.05, 3.0)
    check_sound(os.path.join(files.ASSETS, "Audio", "Music", "blopen.mp3"), 20, 40)
    for code in lang.LANGUAGES:
        marker = os.path.join(files.ASSETS, "Localization", code, "test.lang")
        if not os.path.isfile(marker) or os.path.getsize(marker) == 0:
            fault(f"Localization/{code}/test.lang missing or empty")
    total = 0
    for root, _, names in os.walk(files.ASSETS):
        total += sum(os.path.getsize(os.path.join(root, n)) for n in names)
    if total > 25 * 1024 * 1024:
        fault(f"assets/ holds {total / 1048576:.1f} MB, more than 25 MB")
    return total


def check_sound(path, lo, hi):
    if not os.path.isfile(path):
        fault(f"{rel(path)} missing")
        return
    r = subprocess.run(["soxi", "-D", path], capture_output=True, text=True)
    try:
        d = float(r.stdout.strip())
    except ValueError:
        fault(f"{rel(path)}: unreadable")
        return
    if not lo <= d <= hi:
        fault(f"{rel(path)}: {d:.2f} s, expected {lo} to {hi} s")


def main():
    check_xml()
    for folder in FOLDERS:
        check_folder(folder)
    total = check_shared()
    for f in faults:
        print("FAULT:", f)
    print(f"check: {len(faults)} faults, assets {total / 1048576:.2f} MB")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
