# Where everything sits on each resource folder's design screen (origin bottom-left, y up, node centres).
#
# Rules the table code imposes, and how the numbers below meet them:
# - a hand's cards are centred on its card point; its score travels with the first card, so the
#   score point sits left of the first card's top corner, clear of the turn indicator (which the
#   split round puts 10 points left of the leftmost card, at the hand's y);
# - flying cards leave, on screen, from (card point x + anim width, player card y + anim height):
#   with the dealer and the player on one x, both leave from the shoe's mouth;
# - the chip panel (slider, chips, message) is moved 500 to the right to go away, so it lives at the
#   bottom right and leaves the screen that way;
# - the message box node holds its picture centred on its point and the message at (0, 0).
from dataclasses import dataclass, field


@dataclass
class Res:
    name: str
    w: int
    h: int
    s: float                  # drawing scale of the art, 1.0 at 1280x720
    card: tuple               # card width, height
    dealer: tuple             # dealer's card point
    player: tuple             # player's card point
    split: tuple              # split hand's card point
    score_bg: tuple           # size of the score background
    shoe: tuple               # centre of the shoe sprite
    shoe_size: tuple
    shoe_mouth: tuple         # where flights start on screen (inside the shoe, lower left)
    msgbox: tuple
    msgbox_size: tuple
    info: tuple               # centre of the info panel (avatar, name, amounts)
    info_size: tuple
    pause: tuple
    pause_size: int
    bet_circle: tuple
    bet_radius: int
    btn_size: tuple           # play buttons
    btnbet: tuple             # Clear / Hit / No
    btndeal: tuple            # Deal / Stand / Yes
    slider: tuple             # chip panel picture centre
    slider_size: tuple
    chip: int                 # chip diameter (frames carry a glow margin around it)
    chip_y: int
    chip_dx: int
    slider_text_y: int
    arcs: dict = field(default_factory=dict)
    menu: dict = field(default_factory=dict)
    pause_menu: dict = field(default_factory=dict)
    help: dict = field(default_factory=dict)
    fonts: dict = field(default_factory=dict)
    ttf: dict = field(default_factory=dict)
    atlas_width: int = 1024   # width of the sprite atlases; the full-HD logo needs a wider sheet
    popbg: int = 96           # side of the popup backdrop's nine-slice picture

    def score_point(self, card_point):
        cw, ch = self.card
        bw, bh = self.score_bg
        gap = round(12 * self.s)
        return (card_point[0] - cw // 2 - gap - bw // 2, card_point[1] + ch // 2 - bh // 2)

    def anim_dist(self):
        return (self.shoe_mouth[0] - self.player[0], self.shoe_mouth[1] - self.player[1])

    def chip_xs(self):
        cx = self.slider[0]
        return [cx + round((i - 1.5) * self.chip_dx) for i in range(4)]


HD = Res(
    name="Resource1280x720", w=1280, h=720, s=1.0,
    card=(100, 140),
    dealer=(640, 575), player=(640, 285), split=(960, 285),
    score_bg=(60, 38),
    shoe=(1012, 598), shoe_size=(204, 134), shoe_mouth=(952, 582),
    msgbox=(640, 435), msgbox_size=(560, 80),
    info=(160, 605), info_size=(290, 200),
    pause=(1228, 668), pause_size=64,
    bet_circle=(640, 140), bet_radius=46,
    btn_size=(170, 62), btnbet=(290, 60), btndeal=(476, 60),
    slider=(1012, 74), slider_size=(500, 128),
    chip=80, chip_y=90, chip_dx=120, slider_text_y=26,
    arcs=dict(centre_x=640, radius=900, bj_y=478, dealer_y=440, ins_y=392, ins_band=28, ins_span=330,
              bj_size=31, dealer_size=21, ins_size=16),
    menu=dict(logo=(640, 480), play=(640, 250), play_size=(300, 92), setting=(1192, 78), round=84,
              strip_size=(430, 100), strip_buttons=[862, 962, 1062], adview=(640, 30, 320, 50),
              spinner=(640, 250), loading=(640, 168, 420, 44)),
    pause_menu=dict(panel=(640, 360), panel_size=(720, 470), title=(640, 548, 420, 54),
                    left_x=540, right_x=860, ys=[452, 352, 252], wide=(330, 84), round=92),
    help=dict(panel=(640, 360), panel_size=(1180, 690), title=(600, 660, 600, 50),
              view=(600, 372, 1000, 520), back=(1168, 636), up=(1168, 452), down=(1168, 292),
              version=(600, 68, 400, 30), round=84),
    fonts=dict(total=26, button=25, amount=24, stack=30, result=31, small=19),
    ttf=dict(caption=17, name=21, title=40, loading=28, panel_title=36),
)

SD = Res(
    name="Resource1024x768", w=1024, h=768, s=0.9,
    card=(90, 126),
    dealer=(512, 615), player=(512, 320), split=(768, 320),
    score_bg=(54, 34),
    shoe=(808, 640), shoe_size=(184, 121), shoe_mouth=(754, 626),
    msgbox=(512, 476), msgbox_size=(500, 76),
    info=(135, 662), info_size=(250, 188),
    pause=(976, 722), pause_size=58,
    bet_circle=(512, 178), bet_radius=42,
    btn_size=(150, 56), btnbet=(130, 60), btndeal=(296, 60),
    slider=(790, 72), slider_size=(446, 118),
    chip=72, chip_y=86, chip_dx=106, slider_text_y=25,
    arcs=dict(centre_x=512, radius=760, bj_y=524, dealer_y=488, ins_y=436, ins_band=26, ins_span=290,
              bj_size=28, dealer_size=19, ins_size=15),
    menu=dict(logo=(512, 500), play=(512, 250), play_size=(280, 86), setting=(944, 78), round=78,
              strip_size=(400, 94), strip_buttons=[628, 722, 816], adview=(512, 30, 320, 50),
              spinner=(512, 250), loading=(512, 160, 400, 40)),
    pause_menu=dict(panel=(512, 384), panel_size=(660, 470), title=(512, 572, 400, 50),
                    left_x=428, right_x=718, ys=[476, 378, 280], wide=(300, 78), round=86),
    help=dict(panel=(512, 384), panel_size=(990, 730), title=(478, 708, 560, 46),
              view=(478, 392, 860, 580), back=(952, 684), up=(952, 500), down=(952, 320),
              version=(478, 62, 400, 30), round=78),
    fonts=dict(total=24, button=23, amount=22, stack=27, result=28, small=17),
    ttf=dict(caption=16, name=19, title=36, loading=26, panel_title=32),
)

# Full HD: the 1280x720 plan drawn half as large again, except the chip panel. The table moves the panel a
# fixed 500 points to put it away, so at this size it stays 500 wide (chips 100, panel text 20) and keeps
# HD's share of a sliver at the right edge while it is out.
FHD = Res(
    name="Resource1920x1080", w=1920, h=1080, s=1.5,
    card=(150, 210),
    dealer=(960, 862), player=(960, 428), split=(1440, 428),
    score_bg=(90, 57),
    shoe=(1518, 897), shoe_size=(306, 201), shoe_mouth=(1428, 873),
    msgbox=(960, 652), msgbox_size=(840, 120),
    info=(240, 907), info_size=(435, 300),
    pause=(1842, 1002), pause_size=96,
    bet_circle=(960, 210), bet_radius=69,
    btn_size=(255, 93), btnbet=(435, 90), btndeal=(714, 90),
    slider=(1643, 105), slider_size=(500, 180),
    chip=100, chip_y=127, chip_dx=116, slider_text_y=37,
    arcs=dict(centre_x=960, radius=1350, bj_y=717, dealer_y=660, ins_y=588, ins_band=42, ins_span=495,
              bj_size=46, dealer_size=31, ins_size=24),
    menu=dict(logo=(960, 720), play=(960, 375), play_size=(450, 138), setting=(1788, 117), round=126,
              strip_size=(645, 150), strip_buttons=[1293, 1443, 1593], adview=(960, 45, 480, 75),
              spinner=(960, 375), loading=(960, 252, 630, 66)),
    pause_menu=dict(panel=(960, 540), panel_size=(1080, 705), title=(960, 822, 630, 81),
                    left_x=810, right_x=1290, ys=[678, 528, 378], wide=(495, 126), round=138),
    help=dict(panel=(960, 540), panel_size=(1770, 1035), title=(900, 990, 900, 75),
              view=(900, 558, 1500, 780), back=(1752, 954), up=(1752, 678), down=(1752, 438),
              version=(900, 102, 600, 45), round=126),
    fonts=dict(total=39, button=37, amount=36, stack=45, result=46, small=20),
    ttf=dict(caption=25, name=31, title=60, loading=42, panel_title=54),
    atlas_width=2048, popbg=144,
)

ALL = [HD, SD, FHD]
