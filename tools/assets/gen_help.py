# Writes the help pages shown in the help popup's web view: <resource folder>/Localization/Text/<language>/help.html and help_handset.html.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import lang  # noqa: E402
from bjassets import files  # noqa: E402
from bjassets.geometry import ALL  # noqa: E402

STYLE = """
body { background-color: #0e3a24; color: #f3eedf; font-family: Arial, sans-serif; font-size: 18px;
       margin: 0; padding: 14px 22px; line-height: 1.4; }
h1 { color: #f0c75e; font-size: 26px; margin: 4px 0 10px 0; }
h2 { color: #f0c75e; font-size: 20px; margin: 18px 0 6px 0; }
p { margin: 6px 0; }
ul { margin: 6px 0 6px 22px; padding: 0; }
li { margin: 3px 0; }
b { color: #ffffff; }
table { border-collapse: collapse; margin: 6px 0; }
td { padding: 4px 14px 4px 0; vertical-align: top; }
.rules { background-color: #144d31; border: 1px solid #b8913a; padding: 8px 14px; }
"""

# Chinese needs a face with its characters ahead of the Latin ones; the bundled subset is named first.
FACES = {"ZH": '"Noto Sans CJK SC", "Noto Sans SC", sans-serif'}


def page(body, title, code):
    style = STYLE.replace("Arial, sans-serif", FACES[code]) if code in FACES else STYLE
    return (f"<!DOCTYPE html>\n<html lang=\"{code.lower()}\">\n<head>\n<meta charset=\"utf-8\">\n"
            f"<title>{title}</title>\n<style>{style}</style>\n</head>\n<body>\n{body}\n</body>\n</html>\n")


# The popup asks the web view for the page inside the chosen resource folder, and a device's web view
# opens exactly that file (no fall-back to the top of the assets as the game's own file reader has), so
# every folder carries its own copy; the pages are a few kilobytes each.
def main():
    for code in lang.LANGUAGES:
        h = lang.texts(code).HELP
        pages = {"help.html": page(h["rules"], h["title"], code),
                 "help_handset.html": page(h["keys"] + h["rules"], h["title"], code)}
        for res in ALL:
            for name, text in pages.items():
                files.write_text(files.out(res.name, "Localization", "Text", code, name), text)
    print("help pages")


if __name__ == "__main__":
    main()
