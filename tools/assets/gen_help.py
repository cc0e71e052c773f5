# Writes the help pages shown in the help popup's web view: Localization/Text/EN/help.html and help_handset.html.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bjassets import files  # noqa: E402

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

RULES = """
<h1>Blackjack</h1>
<p>Beat the dealer: finish closer to 21 than the dealer without going over.</p>

<div class="rules">
<h2>House rules</h2>
<ul>
<li>One deck of 52 cards, shuffled again before every round.</li>
<li>Number cards count their number, jacks, queens and kings count 10, an ace counts 11 or 1, whichever is better for the hand.</li>
<li>The dealer draws to 16 and <b>stands on all 17s</b>, soft 17 included.</li>
<li><b>Blackjack pays 1 to 1</b>, the same as any other win. A tie is a push: your bet comes back.</li>
<li><b>Insurance pays 2 to 1.</b></li>
<li>The bet for one round is 10 to 500 credits. You start with 1000 credits; when fewer than 10 are left after a round, they are refilled to 1000.</li>
</ul>
</div>

<h2>Betting</h2>
<p>Tap the chips (10, 20, 50 and 100) to build your bet; the amount shows in the betting circle.
<b>Clear</b> takes the bet back, <b>Deal</b> starts the round. You and the dealer get two cards each;
the dealer's first card lies face down.</p>

<h2>Hit and stand</h2>
<ul>
<li><b>Hit</b> takes another card. Over 21 is a bust and the bet is lost at once.</li>
<li><b>Stand</b> keeps your hand. The dealer then shows the hidden card and draws to 17.</li>
<li>A hand that reaches 21 stands by itself.</li>
</ul>

<h2>Double down</h2>
<p>With 10 or 11 on your first two cards the table offers a double. Say <b>Yes</b>, add chips up to your
bet again, then press <b>Hit</b>: you get exactly one more card and the whole bet is settled.</p>

<h2>Split</h2>
<p>Two cards of the same rank (two eights, two kings) can be split into two hands. The second hand takes
a bet equal to the first. Each hand gets a new card; play the first hand, then the second. The arrow shows
which hand is playing.</p>

<h2>Insurance</h2>
<p>When the dealer's open card is an ace you may insure against a dealer blackjack for half your bet.
If the dealer has blackjack, insurance pays 2 to 1 and makes up for the lost bet; if not, the insurance
is lost and the round goes on.</p>

<h2>Pausing</h2>
<p>The pause button (top right) opens the pause menu: continue, restart the table, the main menu,
help, sound on and off, and exit.</p>
"""

KEYS = """
<h2>Playing with a remote or a game pad</h2>
<table>
<tr><td><b>Arrows / D-pad</b></td><td>move the highlight between the buttons and chips</td></tr>
<tr><td><b>OK (remote) / A (pad)</b></td><td>press the highlighted button</td></tr>
<tr><td><b>Start (pad)</b></td><td>pause the table</td></tr>
<tr><td><b>Back</b></td><td>pause the table, close a menu, or leave the game from the main menu</td></tr>
</table>
<p>On the help page, the up and down buttons scroll this text. Touch and the mouse work as well.</p>
"""


def page(body, title):
    return ("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
            f"<title>{title}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n{body}\n</body>\n</html>\n")


def main():
    files.write_text(files.out("Localization", "Text", "EN", "help.html"), page(RULES, "How to play"))
    files.write_text(files.out("Localization", "Text", "EN", "help_handset.html"), page(KEYS + RULES, "How to play"))
    print("help pages")


if __name__ == "__main__":
    main()
