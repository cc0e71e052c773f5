# Deutsch: die Texte des Spiels, die Wörter in den Bildern und die Hilfeseite.

TEXTS = {
    "Blackjack": "BLACKJACK",
    "Push": "REMIS",
    "Bust": "ÜBERKAUFT",
    "Winner": "GEWONNEN",
    "Deal": "GEBEN",
    "Bet": "LÖSCHEN",
    "Dealbtntxt_deal": "GEBEN",
    "Dealbtntxt_stand": "HALTEN",
    "Dealbtntxt_yes": "JA",
    "Betbtntxt_clear": "LÖSCHEN",
    "Betbtntxt_hit": "KARTE",
    "Betbtntxt_no": "NEIN",
    "SliderTxt": "Setzen Sie mit den Chips",
    "SliderTxtMsg_select": "Setzen Sie mit den Chips",
    "SliderTxtMsg_maximum": "Das Tischlimit ist 500 pro Runde",
    "SliderTxtMsg_insufficient": "Zu wenig Guthaben für diesen Chip",
    "SliderTxtMsg_exceed": "Verdoppeln: höchstens der Einsatz",
    "amountcondition": "Versicherung kostet",
    "insurancecondition": "Die Bank zeigt ein Ass. Versichern?",
    "splitcondition": "Ein Paar! In zwei Hände teilen?",
    "doublecondition": "Diese Hand verdoppeln?",
    "insurancelose": "Versicherung zahlt, Hand verloren",
    "emptycondition": " ",
    "refilled": "Kein Guthaben mehr: wieder 1000",
    "PlayerName": "SPIELER",
    "creditcaption": "GUTHABEN",
    "betcaption": "EINSATZ",
    "wincaption": "GEWINN",
    "Loading": "Wird geladen …",
    "pausetitle": "PAUSE",
    "helptitle": "SPIELREGELN",
}

PICTURES = {
    "felt_insurance": "VERSICHERUNG ZAHLT 2 ZU 1",
    "felt_blackjack": "BLACKJACK ZAHLT 1 ZU 1",
    "felt_dealer": "DIE BANK STEHT AUF JEDER 17",
    "play": "SPIELEN",
    "continue": "WEITER",
    "restart": "NEU STARTEN",
    "mainmenu": "HAUPTMENÜ",
}

HELP = {
    "title": "Spielregeln",
    "rules": """
<h1>Blackjack</h1>
<p>Schlagen Sie die Bank: Kommen Sie näher an 21 heran als die Bank, ohne darüber zu gehen.</p>

<div class="rules">
<h2>Regeln an diesem Tisch</h2>
<ul>
<li>Ein Blatt mit 52 Karten, vor jeder Runde neu gemischt.</li>
<li>Zahlenkarten zählen ihren Wert, Bube, Dame und König zählen 10, ein Ass zählt 11 oder 1, je nachdem, was für die Hand besser ist.</li>
<li>Die Bank zieht bis 16 und <b>steht auf jeder 17</b>, auch auf einer weichen 17.</li>
<li><b>Blackjack zahlt 1 zu 1</b>, wie jeder andere Gewinn. Bei Gleichstand (Remis) bekommen Sie Ihren Einsatz zurück.</li>
<li><b>Die Versicherung zahlt 2 zu 1.</b></li>
<li>Der Einsatz einer Runde beträgt 10 bis 500. Sie beginnen mit einem Guthaben von 1000; bleiben nach einer Runde weniger als 10 übrig, wird das Guthaben wieder auf 1000 aufgefüllt.</li>
</ul>
</div>

<h2>Setzen</h2>
<p>Tippen Sie auf die Chips (10, 20, 50 und 100), um Ihren Einsatz zu bilden; der Betrag steht im Setzkreis.
<b>Löschen</b> nimmt den Einsatz zurück, <b>Geben</b> startet die Runde. Sie und die Bank erhalten je zwei Karten;
die erste Karte der Bank liegt verdeckt.</p>

<h2>Karte und Halten</h2>
<ul>
<li><b>Karte</b> zieht eine weitere Karte. Über 21 ist die Hand überkauft und der Einsatz sofort verloren.</li>
<li><b>Halten</b> behält Ihre Hand. Dann deckt die Bank ihre verdeckte Karte auf und zieht bis 17.</li>
<li>Eine Hand, die 21 erreicht, hält von selbst.</li>
</ul>

<h2>Verdoppeln</h2>
<p>Mit 10 oder 11 auf den ersten beiden Karten bietet der Tisch das Verdoppeln an. Tippen Sie auf <b>Ja</b>, legen Sie
Chips bis noch einmal zur Höhe Ihres Einsatzes nach und tippen Sie dann auf <b>Karte</b>: Sie erhalten genau eine Karte, und der ganze Einsatz wird abgerechnet.</p>

<h2>Teilen</h2>
<p>Zwei Karten gleichen Rangs (zwei Achten, zwei Könige) lassen sich in zwei Hände teilen. Die zweite Hand bekommt
einen Einsatz in Höhe des ersten. Jede Hand erhält eine neue Karte; spielen Sie erst die erste Hand, dann die zweite.
Der Pfeil zeigt, welche Hand gerade dran ist.</p>

<h2>Versicherung</h2>
<p>Zeigt die offene Karte der Bank ein Ass, können Sie sich für die Hälfte Ihres Einsatzes gegen einen Blackjack der Bank versichern.
Hat die Bank Blackjack, zahlt die Versicherung 2 zu 1 und gleicht den verlorenen Einsatz aus; sonst ist die Versicherung
verloren und die Runde geht weiter.</p>

<h2>Pause</h2>
<p>Die Pausetaste (oben rechts) öffnet das Pausemenü: weiterspielen, den Tisch neu starten, das Hauptmenü,
die Hilfe, Ton an und aus, und Beenden.</p>
""",
    "keys": """
<h2>Spielen mit Fernbedienung oder Gamepad</h2>
<table>
<tr><td><b>Pfeiltasten / Steuerkreuz</b></td><td>bewegen die Markierung zwischen Tasten und Chips</td></tr>
<tr><td><b>OK (Fernbedienung) / A (Gamepad)</b></td><td>drückt die markierte Taste</td></tr>
<tr><td><b>Start (Gamepad)</b></td><td>unterbricht das Spiel am Tisch</td></tr>
<tr><td><b>Zurück</b></td><td>unterbricht das Spiel, schließt ein Menü oder beendet das Spiel im Hauptmenü</td></tr>
</table>
<p>Auf der Hilfeseite blättern die Tasten nach oben und nach unten durch diesen Text. Touch und Maus funktionieren ebenfalls.</p>
""",
}
