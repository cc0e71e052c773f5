# Italiano: i testi del gioco, le parole disegnate nelle immagini e la pagina di aiuto.

TEXTS = {
    "Blackjack": "BLACKJACK",
    "Push": "PAREGGIO",
    "Bust": "SBALLATO",
    "Winner": "HAI VINTO",
    "Deal": "GIOCA",
    "Bet": "AZZERA",
    "Dealbtntxt_deal": "GIOCA",
    "Dealbtntxt_stand": "STAI",
    "Dealbtntxt_yes": "SÌ",
    "Betbtntxt_clear": "AZZERA",
    "Betbtntxt_hit": "CARTA",
    "Betbtntxt_no": "NO",
    "SliderTxt": "Punta toccando le fiche",
    "SliderTxtMsg_select": "Punta toccando le fiche",
    "SliderTxtMsg_maximum": "Il limite del tavolo è 500 a mano",
    "SliderTxtMsg_insufficient": "Crediti insufficienti per questa fiche",
    "SliderTxtMsg_exceed": "Raddoppio: non oltre la puntata",
    "amountcondition": "L’assicurazione costa",
    "insurancecondition": "Il banco mostra un asso. Assicuri?",
    "splitcondition": "Una coppia! Dividi in due mani?",
    "doublecondition": "Raddoppi su questa mano?",
    "insurancelose": "Assicurazione pagata, mano persa",
    "emptycondition": " ",
    "refilled": "Crediti finiti: di nuovo a 1000",
    "PlayerName": "GIOCATORE",
    "creditcaption": "CREDITI",
    "betcaption": "PUNTATA",
    "wincaption": "VINCITA",
    "Loading": "Caricamento…",
    "pausetitle": "PAUSA",
    "helptitle": "COME SI GIOCA",
}

PICTURES = {
    "felt_insurance": "L’ASSICURAZIONE PAGA 2 A 1",
    "felt_blackjack": "IL BLACKJACK PAGA 1 A 1",
    "felt_dealer": "IL BANCO STA SU TUTTI I 17",
    "play": "GIOCA",
    "continue": "CONTINUA",
    "restart": "RICOMINCIA",
    "mainmenu": "MENU PRINCIPALE",
}

HELP = {
    "title": "Come si gioca",
    "rules": """
<h1>Blackjack</h1>
<p>Batti il banco: arriva più vicino a 21 del banco senza superarlo.</p>

<div class="rules">
<h2>Regole del tavolo</h2>
<ul>
<li>Un mazzo da 52 carte, rimescolato prima di ogni mano.</li>
<li>Le carte numerate valgono il loro numero, fante, donna e re valgono 10, l’asso vale 11 o 1, come conviene alla mano.</li>
<li>Il banco tira fino a 16 e <b>sta su tutti i 17</b>, anche sul 17 morbido.</li>
<li><b>Il blackjack paga 1 a 1</b>, come ogni altra vincita. In caso di pareggio la puntata ti viene restituita.</li>
<li><b>L’assicurazione paga 2 a 1.</b></li>
<li>La puntata di una mano va da 10 a 500 crediti. Si parte con 1000 crediti; se dopo una mano ne restano meno di 10, vengono ricaricati a 1000.</li>
</ul>
</div>

<h2>Puntare</h2>
<p>Tocca le fiche (10, 20, 50 e 100) per comporre la puntata; l’importo appare nel cerchio delle puntate.
<b>Azzera</b> ritira la puntata, <b>Gioca</b> avvia la mano. Tu e il banco ricevete due carte a testa;
la prima carta del banco resta coperta.</p>

<h2>Carta e stai</h2>
<ul>
<li><b>Carta</b> chiede un’altra carta. Oltre 21 hai sballato e la puntata è persa subito.</li>
<li><b>Stai</b> tiene la tua mano. Il banco scopre la carta coperta e tira fino a 17.</li>
<li>Una mano che arriva a 21 sta da sola.</li>
</ul>

<h2>Raddoppio</h2>
<p>Con 10 o 11 sulle prime due carte il tavolo ti offre il raddoppio. Rispondi <b>Sì</b>, aggiungi fiche fino a un’altra
volta la tua puntata, poi tocca <b>Carta</b>: ricevi una sola carta e tutta la puntata viene regolata.</p>

<h2>Dividere</h2>
<p>Due carte dello stesso valore (due otto, due re) si possono dividere in due mani. La seconda mano riceve
una puntata uguale alla prima. Ogni mano riceve una nuova carta; gioca la prima mano, poi la seconda.
La freccia indica la mano in gioco.</p>

<h2>Assicurazione</h2>
<p>Quando la carta scoperta del banco è un asso puoi assicurarti contro il blackjack del banco per metà della puntata.
Se il banco ha blackjack, l’assicurazione paga 2 a 1 e compensa la puntata persa; altrimenti l’assicurazione
è persa e la mano continua.</p>

<h2>Pausa</h2>
<p>Il pulsante di pausa (in alto a destra) apre il menu di pausa: continua, ricomincia il tavolo, il menu principale,
l’aiuto, l’audio acceso o spento, ed esci.</p>
""",
    "keys": """
<h2>Giocare con telecomando o gamepad</h2>
<table>
<tr><td><b>Frecce / croce direzionale</b></td><td>spostano la selezione tra pulsanti e fiche</td></tr>
<tr><td><b>OK (telecomando) / A (gamepad)</b></td><td>preme il pulsante selezionato</td></tr>
<tr><td><b>Start (gamepad)</b></td><td>mette in pausa il tavolo</td></tr>
<tr><td><b>Indietro</b></td><td>mette in pausa il tavolo, chiude un menu o esce dal gioco dal menu principale</td></tr>
</table>
<p>Nella pagina di aiuto i pulsanti su e giù scorrono questo testo. Funzionano anche il tocco e il mouse.</p>
""",
}
