"""Makes the pictures compiled into the program: maker's logo, toolbar icons, hand pointer,
window icon (assets/forms/*.png), and writes the hand pointer's hot spot to README.md."""

from PIL import Image, ImageDraw, ImageFont

from common import TITLE_FONT, add_outline, asset_path, crop_to_art, fit_square, render_emoji, save_png

ICON_SIDE = 64

TOOLBAR = [
    ("info", "2139"),  # information
    ("muziek", "1f3b6"),  # music on / off
    ("muziekkeuze", "1f4fb"),  # choosing the background music
    ("help", "2753"),  # help
    ("instellen", "2699"),  # settings
    ("sluiten", "1f6aa"),  # close: the door out
]


def toolbar_icon(code):
    return add_outline(fit_square(render_emoji(code, 256), ICON_SIDE, 3), 1)


def hand_pointer():
    """A pointing hand (finger up) at 32 x 32; returns it with its fingertip."""
    hand = add_outline(fit_square(render_emoji("1f446", 256), 32, 1), 1, (60, 40, 20, 255))
    alpha = hand.getchannel("A")
    top = alpha.point(lambda a: 255 if a >= 128 else 0).getbbox()[1]
    xs = [x for x in range(hand.width) if alpha.getpixel((x, top)) >= 128]
    return hand, ((xs[0] + xs[-1]) // 2, top)


# The window icon: the tropical fish on a blue tile with a darker edge. Sizes
# below are for the 64-pixel icon; other sizes scale them, down to an edge of
# one pixel and a margin of two, so that a small tile keeps its edge and the
# fish stays off it.
ICON_FISH = "1f420"
ICON_TILE = (70, 170, 230, 255)
ICON_EDGE = (30, 90, 150, 255)
ICON_RADIUS, ICON_EDGE_WIDTH, ICON_FISH_MARGIN = 14, 2, 5


def window_icon(side=ICON_SIDE, fish=None):
    """The tile at `side` pixels with `fish` on it: a large RGBA rendering, by default the emoji's."""
    scale = side / ICON_SIDE
    inset, margin = round(scale), max(2, round(ICON_FISH_MARGIN * scale))
    if fish is None:
        fish = render_emoji(ICON_FISH, max(256, side * 4))
    icon = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    ImageDraw.Draw(icon).rounded_rectangle((inset, inset, side - 1 - inset, side - 1 - inset),
                                           radius=round(ICON_RADIUS * scale), fill=ICON_TILE,
                                           outline=ICON_EDGE, width=max(1, round(ICON_EDGE_WIDTH * scale)))
    icon.alpha_composite(fit_square(fish, side - 2 * margin, 0), (margin, margin))
    return icon


def logo():
    width, height = 434, 290
    card = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    ImageDraw.Draw(card).rounded_rectangle((3, 3, width - 4, height - 4), radius=36, fill=(255, 252, 240, 255),
                                           outline=(255, 170, 40, 255), width=6)
    owl = crop_to_art(render_emoji("1f989", 150))
    card.alpha_composite(owl, ((width - owl.width) // 2, 22))
    font = ImageFont.truetype(TITLE_FONT, 92)
    colours = [(235, 64, 52), (255, 150, 30), (60, 180, 75), (40, 130, 220), (150, 80, 200), (230, 70, 150)]
    advances = [font.getlength(c) for c in "LUMOKI"]
    x = (width - sum(advances)) / 2
    draw = ImageDraw.Draw(card)
    for char, colour, advance in zip("LUMOKI", colours, advances):
        draw.text((x, 172), char, font=font, fill=colour + (255,), stroke_width=3, stroke_fill=(70, 50, 90, 255))
        x += advance
    return card


def main():
    for name, code in TOOLBAR:
        save_png(toolbar_icon(code), asset_path("forms", name + ".png"))
    hand, (hx, hy) = hand_pointer()
    save_png(hand, asset_path("forms", "hand.png"))
    save_png(window_icon(), asset_path("forms", "icon.png"))
    save_png(logo(), asset_path("forms", "logo.png"))
    with open(asset_path("forms", "README.md"), "w", encoding="utf-8") as f:
        f.write("# Pictures compiled into the program (Qt resources :/forms/...)\n\n"
                "logo.png: maker's logo; info.png, muziek.png, muziekkeuze.png, help.png, instellen.png,\n"
                "sluiten.png: toolbar icons; hand.png: the links' and grid's mouse pointer; icon.png: window icon.\n"
                "Made by tools/assets/make-assets (tools/assets/art/forms.py).\n\n"
                f"hand.png hotspot: {hx},{hy}\n")


if __name__ == "__main__":
    main()
