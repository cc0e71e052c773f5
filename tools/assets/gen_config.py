# Writes res.cfg and 01config.xml in every resource folder, and the two key maps in Raw/Generic/.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bjassets import files, plist  # noqa: E402
from bjassets.geometry import ALL  # noqa: E402

CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<!-- Start-up switches of the game, read at launch (01config.xml, then 02config.xml, ... if present;
     a later file overrides an earlier one). Only the elements' attributes count. -->
<config>
  <!-- Adverts: "off", the game shows no banner and no full-screen advert. -->
  <ads support="off"/>
  <!-- Advert provider; only read while adverts are on at this point, so it is ignored here. -->
  <ads-sdk name="MopUb"/>
  <!-- Splash screen before the loading screen: "off", the loading screen comes first. -->
  <splash support="off"/>
  <!-- Seconds the splash stays; only read while the splash is on, so this keeps the default of 3. -->
  <splash-timeout timeout="3"/>
  <!-- Handset mode: "on", a focus moves between buttons with the arrow keys, a remote or a game pad,
       and the key map in Raw/Generic/ is read. Touch and the mouse work as well. -->
  <handset support="on"/>
</config>
"""

# Android KeyEvent codes. The select keys are kTypeYClicked (a remote's OK, DPAD_CENTER) and
# kTypeJoyYClicked (a pad's BUTTON_A); BUTTON_START opens the pause popup on the table.
KEYS = {
    "kTypeKeyboardBackClicked": 111,   # ESCAPE
    "kTypeKeyboardStartClicked": 66,   # ENTER
    "kTypeLeftDpadClicked": 21,        # DPAD_LEFT
    "kTypeRightDpadClicked": 22,       # DPAD_RIGHT
    "kTypeUpDpadClicked": 19,          # DPAD_UP
    "kTypeDownDpadClicked": 20,        # DPAD_DOWN
    "kTypeAClicked": 183,              # PROG_RED (a remote's red key)
    "kTypeBClicked": 184,              # PROG_GREEN
    "kTypeXClicked": 186,              # PROG_BLUE
    "kTypeYClicked": 23,               # DPAD_CENTER (a remote's OK): select
    "kTypeJoyBackClicked": 109,        # BUTTON_SELECT
    "kTypeJoyStartClicked": 108,       # BUTTON_START: pause on the table
    "kTypeJoyAClicked": 100,           # BUTTON_Y
    "kTypeJoyBClicked": 97,            # BUTTON_B
    "kTypeJoyXClicked": 99,            # BUTTON_X
    "kTypeJoyYClicked": 96,            # BUTTON_A (a pad's bottom face button): select
}


def main():
    for res in ALL:
        plist.write(files.out(res.name, "res.cfg"),
                    {"ResWidth": res.w, "ResHeight": res.h, "GameWidth": res.w, "GameHeight": res.h},
                    f"Layout resolution of this folder: {res.w}x{res.h}.")
        files.write_text(files.out(res.name, "01config.xml"), CONFIG)
    for name in ("KeypadValues_Android.xml", "KeypadValues_QIM.xml"):
        plist.write(files.out("Raw", "Generic", name), {"KeyValues": KEYS},
                    "Platform key code of every logical key (Android KeyEvent codes; see assets/README.md).")
    print("config")


if __name__ == "__main__":
    main()
