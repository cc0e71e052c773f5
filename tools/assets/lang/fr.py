# Français : les textes du jeu, les mots dessinés dans les images et la page d'aide.
NB = "\u00a0"  # the narrow space French puts before ? ! : stays glued to its word

TEXTS = {
    "Blackjack": "BLACKJACK",
    "Push": "ÉGALITÉ",
    "Bust": "DÉPASSÉ",
    "Winner": "GAGNÉ",
    "Deal": "DONNER",
    "Bet": "ANNULER",
    "Dealbtntxt_deal": "DONNER",
    "Dealbtntxt_stand": "RESTER",
    "Dealbtntxt_yes": "OUI",
    "Betbtntxt_clear": "ANNULER",
    "Betbtntxt_hit": "TIRER",
    "Betbtntxt_no": "NON",
    "SliderTxt": "Misez en touchant les jetons",
    "SliderTxtMsg_select": "Misez en touchant les jetons",
    "SliderTxtMsg_maximum": "La mise est limitée à 500 par partie",
    "SliderTxtMsg_insufficient": "Pas assez de crédits pour ce jeton",
    "SliderTxtMsg_exceed": "Pour doubler, pas plus que la mise",
    "amountcondition": "L’assurance coûte",
    "insurancecondition": f"As chez le croupier. Assurance{NB}?",
    "splitcondition": f"Une paire{NB}! Partager la main{NB}?",
    "doublecondition": f"Doubler sur cette main{NB}?",
    "insurancelose": "Assurance payée, main perdue",
    "emptycondition": " ",
    "refilled": f"Plus de crédits{NB}: retour à 1000",
    "PlayerName": "JOUEUR",
    "creditcaption": "CRÉDITS",
    "betcaption": "MISE",
    "wincaption": "GAIN",
    "Loading": "Chargement…",
    "pausetitle": "PAUSE",
    "helptitle": "COMMENT JOUER",
}

PICTURES = {
    "felt_insurance": "L’ASSURANCE PAIE 2 CONTRE 1",
    "felt_blackjack": "LE BLACKJACK PAIE 1 CONTRE 1",
    "felt_dealer": "LE CROUPIER RESTE SUR TOUS LES 17",
    "play": "JOUER",
    "continue": "CONTINUER",
    "restart": "RECOMMENCER",
    "mainmenu": "MENU PRINCIPAL",
}

HELP = {
    "title": "Comment jouer",
    "rules": """
<h1>Blackjack</h1>
<p>Battez le croupier&nbsp;: approchez-vous plus que lui de 21 sans jamais le dépasser.</p>

<div class="rules">
<h2>Règles de la table</h2>
<ul>
<li>Un seul jeu de 52 cartes, battu de nouveau avant chaque partie.</li>
<li>Les cartes de 2 à 10 valent leur chiffre, le valet, la dame et le roi valent 10, l’as vaut 11 ou 1, selon ce qui arrange la main.</li>
<li>Le croupier tire jusqu’à 16 et <b>reste sur tous les 17</b>, 17 souple compris.</li>
<li><b>Le blackjack paie 1 contre 1</b>, comme tout autre gain. En cas d’égalité, votre mise vous est rendue.</li>
<li><b>L’assurance paie 2 contre 1.</b></li>
<li>La mise d’une partie va de 10 à 500 crédits. Vous commencez avec 1000 crédits&nbsp;; s’il en reste moins de 10 après une partie, vous repartez avec 1000.</li>
</ul>
</div>

<h2>Miser</h2>
<p>Touchez les jetons (10, 20, 50 et 100) pour composer votre mise&nbsp;; le montant s’affiche dans le cercle de mise.
<b>Annuler</b> reprend la mise, <b>Donner</b> lance la partie. Vous et le croupier recevez deux cartes chacun&nbsp;;
la première carte du croupier reste face cachée.</p>

<h2>Tirer et rester</h2>
<ul>
<li><b>Tirer</b> prend une carte de plus. Au-delà de 21, la main a dépassé et la mise est perdue aussitôt.</li>
<li><b>Rester</b> garde votre main. Le croupier retourne alors sa carte cachée et tire jusqu’à 17.</li>
<li>Une main qui atteint 21 reste d’elle-même.</li>
</ul>

<h2>Doubler</h2>
<p>Avec 10 ou 11 sur vos deux premières cartes, la table vous propose de doubler. Répondez <b>Oui</b>, ajoutez
des jetons jusqu’à une seconde fois votre mise, puis touchez <b>Tirer</b>&nbsp;: vous recevez une seule carte et toute la mise est réglée.</p>

<h2>Partager</h2>
<p>Deux cartes de même valeur (deux huit, deux rois) peuvent être partagées en deux mains. La seconde main
reçoit une mise égale à la première. Chaque main reçoit une nouvelle carte&nbsp;; jouez la première main, puis la seconde.
La flèche montre la main en jeu.</p>

<h2>Assurance</h2>
<p>Quand la carte visible du croupier est un as, vous pouvez vous assurer contre un blackjack du croupier pour la moitié de votre mise.
Si le croupier a un blackjack, l’assurance paie 2 contre 1 et compense la mise perdue&nbsp;; sinon, l’assurance
est perdue et la partie continue.</p>

<h2>Pause</h2>
<p>Le bouton pause (en haut à droite) ouvre le menu pause&nbsp;: continuer, recommencer la table, le menu principal,
l’aide, le son et la sortie du jeu.</p>
""",
    "keys": """
<h2>Jouer avec une télécommande ou une manette</h2>
<table>
<tr><td><b>Flèches / croix directionnelle</b></td><td>déplacent la sélection entre les boutons et les jetons</td></tr>
<tr><td><b>OK (télécommande) / A (manette)</b></td><td>appuie sur le bouton sélectionné</td></tr>
<tr><td><b>Start (manette)</b></td><td>met la table en pause</td></tr>
<tr><td><b>Retour</b></td><td>met la table en pause, ferme un menu, ou quitte le jeu depuis le menu principal</td></tr>
</table>
<p>Sur la page d’aide, les boutons haut et bas font défiler ce texte. L’écran tactile et la souris marchent aussi.</p>
""",
}
