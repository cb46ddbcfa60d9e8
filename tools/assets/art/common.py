"""Helpers shared by the picture scripts: emoji rendering, outlines, GIF output."""

import hashlib
import os
import subprocess
import tempfile

from PIL import Image, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(HERE)
REPO = os.path.dirname(os.path.dirname(TOOLS))
ASSETS = os.path.join(REPO, "assets")
EMOJI_DIR = os.path.join(TOOLS, "node_modules", "@twemoji", "svg")
TITLE_FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"


def asset_path(*parts):
    path = os.path.join(ASSETS, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def emoji_svg(code):
    """The Twemoji picture `code` (e.g. "1f420") as SVG text."""
    with open(os.path.join(EMOJI_DIR, code + ".svg"), encoding="utf-8") as f:
        return f.read()


def render_emoji(code, size, recolour=None):
    """Renders the Twemoji picture `code` to an RGBA image of size x size.

    `recolour` maps fill colours of the SVG ("#99AAB5") to new ones before rendering.
    """
    svg = emoji_svg(code)
    for old, new in (recolour or {}).items():
        svg = svg.replace(old, new).replace(old.lower(), new)
    return render_svg(svg, size)


def render_svg(svg, size):
    """Renders SVG text to an RGBA image of size x size."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        out = os.path.join(tmp, "out.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), src, "-o", out], check=True)
        return Image.open(out).convert("RGBA")


def crop_to_art(img):
    return img.crop(img.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox())


def resize_rgba(img, size):
    """Resizes with premultiplied alpha so that edges do not pick up a dark fringe."""
    return img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


def fit_square(img, side, margin):
    """Scales the art so that its long side fills `side - 2*margin` and centres it on a square."""
    art = crop_to_art(img)
    scale = (side - 2 * margin) / max(art.size)
    art = resize_rgba(art, (max(1, round(art.width * scale)), max(1, round(art.height * scale))))
    canvas = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    canvas.alpha_composite(art, ((side - art.width) // 2, (side - art.height) // 2))
    return canvas


def outline_colour(img):
    """A dark shade of the art's own average colour: friendlier than plain black."""
    rgb = img.convert("RGB")
    mask = img.getchannel("A").point(lambda a: 255 if a > 128 else 0)
    hist_r, hist_g, hist_b = (rgb.getchannel(c).histogram(mask) for c in "RGB")
    count = max(1, sum(hist_r))
    mean = [sum(i * n for i, n in enumerate(h)) / count for h in (hist_r, hist_g, hist_b)]
    return tuple(int(c * 0.3) for c in mean) + (255,)


def add_outline(img, width, colour=None, smooth=False):
    """Puts the art on a rounded silhouette `width` pixels wider on every side.

    The silhouette's edge is the only edge that meets the background. It is hard-edged and
    fully opaque, so that a one-bit transparency mask cuts it cleanly over any background,
    or `smooth`: the same edge with its partly covered pixels partly transparent.
    """
    colour = colour or outline_colour(img)
    big = img.getchannel("A").resize((img.width * 4, img.height * 4), Image.BILINEAR)
    grown = big.filter(ImageFilter.GaussianBlur(width * 4 * 0.6)).point(lambda a: 255 if a > 10 else 0)
    grown = grown.resize(img.size, Image.BOX)
    if not smooth:
        grown = grown.point(lambda a: 255 if a >= 128 else 0)
    base = Image.new("RGBA", img.size, colour)
    base.putalpha(grown)
    base.alpha_composite(img)
    return base


def save_gif(img, path):
    """Saves RGBA art as a GIF with one-bit transparency (alpha < 128 becomes transparent)."""
    mask = img.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = Image.new("RGB", img.size, (255, 255, 255))
    rgb.paste(img.convert("RGB"), mask=mask)
    pal = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = pal.getpalette()[: 255 * 3]
    palette += [0] * (255 * 3 - len(palette)) + [255, 0, 255]
    pal.putpalette(palette)
    pal.paste(255, (0, 0) + img.size, mask=mask.point(lambda a: 255 - a))
    pal.save(path, transparency=255, optimize=False)


def save_png(img, path):
    img.save(path, optimize=True)


class HighResolutionList:
    """Beeld/hires.txt: the SHA-256 of each GIF that has a high-resolution PNG beside it, in
    the form sha256sum writes. The program shows the PNG only while the GIF is still the one
    listed, so a GIF that a parent replaced wins."""

    HEADER = ("# De GIF-bestanden die de tools maakten, elk met een scherpere PNG ernaast.\n"
              "# De PNG wordt alleen getoond zolang de GIF deze is: een vervangen GIF gaat voor.\n")

    def __init__(self):
        self.lines = []

    def save(self, img, hires, gif_path):
        """Saves `img` as the GIF and `hires` as the PNG of the same name, and lists the GIF."""
        save_gif(img, gif_path)
        save_png(hires, os.path.splitext(gif_path)[0] + ".png")
        with open(gif_path, "rb") as gif:
            self.lines.append(f"{hashlib.sha256(gif.read()).hexdigest()}  {os.path.basename(gif_path)}\n")

    def write(self, path):
        """Writes the list into `path`, keeping the entries of other GIFs already there."""
        names = {line.split()[1] for line in self.lines}
        kept = []
        if os.path.exists(path):
            with open(path, encoding="utf-8") as old:
                kept = [line for line in old if line.strip() and not line.startswith("#")
                        and line.split()[1] not in names]
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(self.HEADER)
            out.writelines(sorted(kept + self.lines, key=lambda line: line.split()[1]))
