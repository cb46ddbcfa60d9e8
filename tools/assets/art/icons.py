"""Makes the menu icons of the installed game from the window icon's art:
packaging/icons/hicolor/<size>/apps/<id>.png and a scalable SVG of the same tile."""

import os
import re

from common import REPO, emoji_svg, render_emoji, render_svg, save_png
from forms import (ICON_EDGE, ICON_EDGE_WIDTH, ICON_FISH, ICON_FISH_MARGIN, ICON_RADIUS, ICON_SIDE, ICON_TILE,
                   window_icon)

APP_ID = "example.lumoki.kwibo"
SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
# Below this side the fish's stripes run together and its eye fades into its
# body: the smaller icons show a plain fish.
PLAIN_FISH_BELOW = 32
ICONS = os.path.join(REPO, "packaging", "icons", "hicolor")


def icon_path(size_folder, extension):
    folder = os.path.join(ICONS, size_folder, "apps")
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, APP_ID + "." + extension)


def fish_box():
    """The fish's bounding box in its SVG's 36-unit view box, measured on a large rendering."""
    pixels = 720
    left, top, right, bottom = render_emoji(ICON_FISH, pixels).getchannel("A").point(
        lambda a: 255 if a > 8 else 0).getbbox()
    unit = 36 / pixels
    return left * unit, top * unit, (right - left) * unit, (bottom - top) * unit


def plain_fish():
    """The fish without its stripes and with a larger eye, rendered large."""
    svg, stripes = re.subn(r'<g fill="#F4900C">.*?</g>', "", emoji_svg(ICON_FISH))
    svg, eyes = re.subn(r'(<circle [^>]*)r="1\.5"', r'\1r="2.2"', svg)
    if (stripes, eyes) != (1, 1):
        raise SystemExit(f"the fish's art has changed: {stripes} stripe groups and {eyes} eyes found, not one each")
    return render_svg(svg, 256)


def rgb(colour):
    return "#%02x%02x%02x" % colour[:3]


def scalable_icon():
    """The tile as vector shapes with the fish's own paths inside, in 64 units like the bitmap."""
    fish = re.sub(r"^<svg[^>]*>|</svg>\s*$", "", emoji_svg(ICON_FISH).strip())
    half = ICON_EDGE_WIDTH / 2
    fish_side = ICON_SIDE - 2 * ICON_FISH_MARGIN
    x, y, width, height = fish_box()
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_SIDE}" height="{ICON_SIDE}" '
            f'viewBox="0 0 {ICON_SIDE} {ICON_SIDE}">'
            f'<rect x="{1 + half}" y="{1 + half}" width="{ICON_SIDE - 2 - 2 * half}" '
            f'height="{ICON_SIDE - 2 - 2 * half}" rx="{ICON_RADIUS - half}" fill="{rgb(ICON_TILE)}" '
            f'stroke="{rgb(ICON_EDGE)}" stroke-width="{ICON_EDGE_WIDTH}"/>'
            f'<svg x="{ICON_FISH_MARGIN}" y="{ICON_FISH_MARGIN}" width="{fish_side}" height="{fish_side}" '
            f'viewBox="{x:.3f} {y:.3f} {width:.3f} {height:.3f}">{fish}</svg></svg>\n')


def main():
    plain = plain_fish()
    for side in SIZES:
        save_png(window_icon(side, plain if side < PLAIN_FISH_BELOW else None), icon_path(f"{side}x{side}", "png"))
    with open(icon_path("scalable", "svg"), "w", encoding="utf-8") as f:
        f.write(scalable_icon())


if __name__ == "__main__":
    main()
