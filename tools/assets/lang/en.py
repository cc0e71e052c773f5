# English: the words drawn into pictures and the help page. (The English texts of the text files stand in gen_texts.py.)

PICTURES = {
    # printed on the felt, along three arcs
    "felt_insurance": "INSURANCE PAYS 2 TO 1",
    "felt_blackjack": "BLACKJACK PAYS 1 TO 1",
    "felt_dealer": "DEALER STANDS ON ALL 17s",
    # the words on the menu and pause buttons
    "play": "PLAY",
    "continue": "CONTINUE",
    "restart": "RESTART",
    "mainmenu": "MAIN MENU",
}

HELP = {
    "title": "How to play",
    "rules": """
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
""",
    "keys": """
<h2>Playing with a remote or a game pad</h2>
<table>
<tr><td><b>Arrows / D-pad</b></td><td>move the highlight between the buttons and chips</td></tr>
<tr><td><b>OK (remote) / A (pad)</b></td><td>press the highlighted button</td></tr>
<tr><td><b>Start (pad)</b></td><td>pause the table</td></tr>
<tr><td><b>Back</b></td><td>pause the table, close a menu, or leave the game from the main menu</td></tr>
</table>
<p>On the help page, the up and down buttons scroll this text. Touch and the mouse work as well.</p>
""",
}
