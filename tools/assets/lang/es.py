# Español: los textos del juego, las palabras dibujadas en las imágenes y la página de ayuda.

TEXTS = {
    "Blackjack": "BLACKJACK",
    "Push": "EMPATE",
    "Bust": "TE PASASTE",
    "Winner": "GANASTE",
    "Deal": "REPARTE",
    "Bet": "BORRA",
    "Dealbtntxt_deal": "REPARTE",
    "Dealbtntxt_stand": "PLÁNTATE",
    "Dealbtntxt_yes": "SÍ",
    "Betbtntxt_clear": "BORRA",
    "Betbtntxt_hit": "PIDE",
    "Betbtntxt_no": "NO",
    "SliderTxt": "Apuesta tocando las fichas",
    "SliderTxtMsg_select": "Apuesta tocando las fichas",
    "SliderTxtMsg_maximum": "El límite de la mesa es 500 por mano",
    "SliderTxtMsg_insufficient": "No tienes créditos para esa ficha",
    "SliderTxtMsg_exceed": "Al doblar, no más que la apuesta",
    "amountcondition": "El seguro cuesta",
    "insurancecondition": "El crupier muestra un as. ¿Seguro?",
    "splitcondition": "¡Pareja! ¿Dividir en dos manos?",
    "doublecondition": "¿Doblar en esta mano?",
    "insurancelose": "Seguro pagado, la mano pierde",
    "emptycondition": " ",
    "refilled": "Sin créditos: recargados a 1000",
    "PlayerName": "JUGADOR",
    "creditcaption": "CRÉDITOS",
    "betcaption": "APUESTA",
    "wincaption": "GANANCIA",
    "Loading": "Cargando…",
    "pausetitle": "PAUSA",
    "helptitle": "CÓMO JUGAR",
}

PICTURES = {
    "felt_insurance": "EL SEGURO PAGA 2 A 1",
    "felt_blackjack": "EL BLACKJACK PAGA 1 A 1",
    "felt_dealer": "EL CRUPIER SE PLANTA CON TODO 17",
    "play": "JUGAR",
    "continue": "CONTINUAR",
    "restart": "REINICIAR",
    "mainmenu": "MENÚ PRINCIPAL",
}

HELP = {
    "title": "Cómo jugar",
    "rules": """
<h1>Blackjack</h1>
<p>Gánale al crupier: acércate más que él a 21 sin pasarte.</p>

<div class="rules">
<h2>Reglas de la mesa</h2>
<ul>
<li>Una baraja de 52 cartas, que se vuelve a barajar antes de cada mano.</li>
<li>Las cartas numeradas valen su número, la sota, la reina y el rey valen 10, y el as vale 11 o 1, lo que más convenga a la mano.</li>
<li>El crupier pide hasta 16 y <b>se planta con todo 17</b>, también con el 17 blando.</li>
<li><b>El blackjack paga 1 a 1</b>, igual que cualquier otra ganancia. En un empate te devuelven la apuesta.</li>
<li><b>El seguro paga 2 a 1.</b></li>
<li>La apuesta de una mano va de 10 a 500 créditos. Empiezas con 1000 créditos; si tras una mano te quedan menos de 10, se recargan hasta 1000.</li>
</ul>
</div>

<h2>Apostar</h2>
<p>Toca las fichas (10, 20, 50 y 100) para formar tu apuesta; la cantidad aparece en el círculo de apuestas.
<b>Borra</b> retira la apuesta y <b>Reparte</b> empieza la mano. Recibes dos cartas y el crupier también;
su primera carta queda boca abajo.</p>

<h2>Pedir y plantarse</h2>
<ul>
<li><b>Pide</b> toma otra carta. Si pasas de 21, te has pasado y pierdes la apuesta al instante.</li>
<li><b>Plántate</b> conserva tu mano. Entonces el crupier descubre su carta oculta y pide hasta 17.</li>
<li>Una mano que llega a 21 se planta sola.</li>
</ul>

<h2>Doblar</h2>
<p>Con 10 u 11 en tus dos primeras cartas, la mesa te ofrece doblar. Responde <b>Sí</b>, añade fichas hasta otra vez
tu apuesta y pulsa <b>Pide</b>: recibes exactamente una carta más y se liquida toda la apuesta.</p>

<h2>Dividir</h2>
<p>Dos cartas del mismo valor (dos ochos, dos reyes) se pueden dividir en dos manos. La segunda mano lleva
una apuesta igual a la primera. Cada mano recibe una carta nueva; juega primero una mano y luego la otra.
La flecha indica qué mano se está jugando.</p>

<h2>Seguro</h2>
<p>Cuando la carta descubierta del crupier es un as, puedes asegurarte contra su blackjack por la mitad de tu apuesta.
Si el crupier tiene blackjack, el seguro paga 2 a 1 y compensa la apuesta perdida; si no, el seguro
se pierde y la mano sigue.</p>

<h2>Pausa</h2>
<p>El botón de pausa (arriba a la derecha) abre el menú de pausa: continuar, reiniciar la mesa, el menú principal,
la ayuda, activar o quitar el sonido, y salir.</p>
""",
    "keys": """
<h2>Jugar con mando a distancia o mando de juego</h2>
<table>
<tr><td><b>Flechas / cruceta</b></td><td>mueven la selección entre los botones y las fichas</td></tr>
<tr><td><b>OK (mando a distancia) / A (mando)</b></td><td>pulsa el botón seleccionado</td></tr>
<tr><td><b>Start (mando)</b></td><td>pone la mesa en pausa</td></tr>
<tr><td><b>Atrás</b></td><td>pone la mesa en pausa, cierra un menú o sale del juego desde el menú principal</td></tr>
</table>
<p>En la página de ayuda, los botones arriba y abajo desplazan este texto. También funcionan la pantalla táctil y el ratón.</p>
""",
}
