# 简体中文：游戏文字、图片上的文字和帮助页面。

TEXTS = {
    "Blackjack": "黑杰克",
    "Push": "平局",
    "Bust": "爆牌",
    "Winner": "赢了",
    "Deal": "发牌",
    "Bet": "清除",
    "Dealbtntxt_deal": "发牌",
    "Dealbtntxt_stand": "停牌",
    "Dealbtntxt_yes": "是",
    "Betbtntxt_clear": "清除",
    "Betbtntxt_hit": "要牌",
    "Betbtntxt_no": "否",
    "SliderTxt": "点击筹码下注",
    "SliderTxtMsg_select": "点击筹码下注",
    "SliderTxtMsg_maximum": "每局下注上限为 500",
    "SliderTxtMsg_insufficient": "积分不足，无法下这枚筹码",
    "SliderTxtMsg_exceed": "加倍时追加不能超过原注",
    "amountcondition": "保险费用",
    "insurancecondition": "庄家明牌是 A，要买保险吗？",
    "splitcondition": "对子！要分成两手牌吗？",
    "doublecondition": "这手牌要加倍吗？",
    "insurancelose": "保险已赔付，这手牌输了",
    "emptycondition": " ",
    "refilled": "积分用完，已补充到 1000",
    "PlayerName": "玩家",
    "creditcaption": "积分",
    "betcaption": "下注",
    "wincaption": "赢得",
    "Loading": "加载中…",
    "pausetitle": "暂停",
    "helptitle": "玩法说明",
}

PICTURES = {
    "felt_insurance": "保险 2 赔 1",
    "felt_blackjack": "黑杰克 1 赔 1",
    "felt_dealer": "庄家所有 17 点停牌",
    "play": "开始游戏",
    "continue": "继续",
    "restart": "重新开始",
    "mainmenu": "主菜单",
}

HELP = {
    "title": "玩法说明",
    "rules": """
<h1>黑杰克（21 点）</h1>
<p>目标是赢过庄家：点数比庄家更接近 21，但不能超过 21。</p>

<div class="rules">
<h2>本桌规则</h2>
<ul>
<li>使用一副 52 张的牌，每局开始前重新洗牌。</li>
<li>数字牌按牌面计点，J、Q、K 都算 10 点，A 算 11 点或 1 点，以对这手牌更有利的为准。</li>
<li>庄家 16 点及以下必须要牌，<b>所有 17 点都停牌</b>，软 17 也一样。</li>
<li><b>黑杰克 1 赔 1</b>，和其他赢局相同。点数相同为平局，退还下注。</li>
<li><b>保险 2 赔 1。</b></li>
<li>每局下注 10 到 500 积分。开始时有 1000 积分；一局结束后如果不足 10 积分，会补充到 1000。</li>
</ul>
</div>

<h2>下注</h2>
<p>点击筹码（10、20、50 和 100）组成下注，金额显示在下注圈中。
<b>清除</b>收回下注，<b>发牌</b>开始这一局。你和庄家各得两张牌，庄家的第一张牌背面朝上。</p>

<h2>要牌和停牌</h2>
<ul>
<li><b>要牌</b>再拿一张牌。超过 21 点即为爆牌，下注立即输掉。</li>
<li><b>停牌</b>保留当前的牌。随后庄家翻开暗牌，并要牌到 17 点。</li>
<li>一手牌达到 21 点时会自动停牌。</li>
</ul>

<h2>加倍</h2>
<p>前两张牌共 10 点或 11 点时，牌桌会询问是否加倍。选择<b>是</b>，再追加不超过原注的筹码，然后点击<b>要牌</b>：
你只会再得到一张牌，整笔下注随即结算。</p>

<h2>分牌</h2>
<p>两张点数相同的牌（两张 8、两张 K）可以分成两手牌。第二手牌的下注与第一手相同。
每手牌各补一张新牌；先打第一手，再打第二手。箭头指示正在进行的那手牌。</p>

<h2>保险</h2>
<p>庄家的明牌是 A 时，你可以用一半的下注买保险，防备庄家拿到黑杰克。
如果庄家是黑杰克，保险 2 赔 1，正好弥补输掉的下注；如果不是，保险金输掉，这一局继续。</p>

<h2>暂停</h2>
<p>右上角的暂停按钮打开暂停菜单：继续、重新开始本桌、主菜单、帮助、开关声音以及退出。</p>
""",
    "keys": """
<h2>使用遥控器或手柄</h2>
<table>
<tr><td><b>方向键 / 十字键</b></td><td>在按钮和筹码之间移动高亮</td></tr>
<tr><td><b>确定（遥控器）/ A（手柄）</b></td><td>按下高亮的按钮</td></tr>
<tr><td><b>Start（手柄）</b></td><td>暂停牌桌</td></tr>
<tr><td><b>返回</b></td><td>暂停牌桌、关闭菜单，或在主菜单中退出游戏</td></tr>
</table>
<p>在帮助页面中，上、下按钮可滚动这段文字。也可以使用触摸和鼠标。</p>
""",
}
