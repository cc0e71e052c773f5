# Where generated files go, and PNG saving with fixed, optimised settings.
import os

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO = os.path.dirname(os.path.dirname(TOOLS))
ASSETS = os.path.join(REPO, "assets")


def out(*parts):
    path = os.path.join(ASSETS, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # No text chunks or timestamps: the bytes depend only on the pixels.
    img.save(path, format="PNG", optimize=True, compress_level=9)


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
