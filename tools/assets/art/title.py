"""Draws the title picture kwibo.gif: the word KWIBO in bouncy coloured letters above sea waves
with bubbles, stars and shells, and beside it kwibo.png, the same picture three times as large
for large screens. No animal is drawn, so that the picture cannot be taken for one of the
animals of the game."""

import math

from PIL import Image, ImageDraw, ImageFont

from common import TITLE_FONT, HighResolutionList, add_outline, asset_path

WIDTH, HEIGHT = 494, 302
# The drawing functions draw at SCALE times the picture's size (in WIDTH x HEIGHT pixels);
# title_picture sets it for the size it makes.
SCALE = 2
HIRES_FACTOR = 3
LETTERS = [("K", (235, 64, 52)), ("W", (255, 150, 30)), ("I", (60, 180, 75)), ("B", (40, 130, 220)),
           ("O", (150, 80, 200))]
OUTLINE = (60, 40, 90, 255)
WHITE = (255, 255, 255, 255)


def letter(char, colour, size):
    font = ImageFont.truetype(TITLE_FONT, size)
    box = font.getbbox(char, stroke_width=size // 14)
    img = Image.new("RGBA", (box[2] - box[0] + 4 * SCALE, box[3] - box[1] + 4 * SCALE), (0, 0, 0, 0))
    ImageDraw.Draw(img).text((2 * SCALE - box[0], 2 * SCALE - box[1]), char, font=font, fill=colour + (255,),
                             stroke_width=size // 14, stroke_fill=WHITE)
    return img


def word(size):
    return [letter(char, colour, size).rotate((-1) ** i * 7, Image.BICUBIC, expand=True)
            for i, (char, colour) in enumerate(LETTERS)]


def draw_lettering(canvas):
    overlap = 12 * SCALE
    glyphs = word(150 * SCALE)
    row_width = sum(g.width for g in glyphs) - overlap * (len(glyphs) - 1)
    glyphs = word(int(150 * SCALE * (canvas.width - 16 * SCALE) / row_width))
    x = (canvas.width - sum(g.width for g in glyphs) + overlap * (len(glyphs) - 1)) // 2
    for i, glyph in enumerate(glyphs):
        canvas.alpha_composite(glyph, (x, (22 + (i % 2) * 14) * SCALE))
        x += glyph.width - overlap


def wave_band(draw, top, amplitude, length, phase, colour, crest):
    """A band of water from `top` (in picture pixels) to the bottom edge, its upper edge a wave."""
    points = []
    for x in range(0, WIDTH * SCALE + 1, 2):
        y = top + amplitude * math.sin(2 * math.pi * x / (length * SCALE) + phase)
        points.append((x, y * SCALE))
    draw.polygon(points + [(WIDTH * SCALE, HEIGHT * SCALE), (0, HEIGHT * SCALE)], fill=colour)
    draw.line(points, fill=crest, width=3 * SCALE)


def bubble(draw, cx, cy, r):
    s = SCALE
    draw.ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s], fill=(190, 230, 255, 255),
                 outline=(40, 120, 200, 255), width=2 * s)
    hr = max(2, r // 3)
    hx, hy = cx - r * 0.4, cy - r * 0.4
    draw.ellipse([(hx - hr) * s, (hy - hr) * s, (hx + hr) * s, (hy + hr) * s], fill=WHITE)


def star(draw, cx, cy, r, colour=(255, 205, 40, 255)):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points.append(((cx + radius * math.cos(angle)) * SCALE, (cy + radius * math.sin(angle)) * SCALE))
    draw.polygon(points, fill=colour, outline=(230, 120, 20, 255), width=2 * SCALE)


def shell(draw, cx, bottom, r, colour):
    """A scallop shell: a fan of ribs over a small hinge, opening upwards."""
    s = SCALE
    hinge = (cx * s, bottom * s)
    ribs = 7
    for i in range(ribs):
        a0 = math.pi + i * math.pi / ribs
        a1 = math.pi + (i + 1) * math.pi / ribs
        fan = [hinge]
        for k in range(9):
            a = a0 + (a1 - a0) * k / 8
            bulge = 1 + 0.08 * math.sin(math.pi * k / 8)
            fan.append(((cx + r * bulge * math.cos(a)) * s, (bottom - 6 + r * bulge * math.sin(a)) * s))
        draw.polygon(fan, fill=colour, outline=(170, 70, 60, 255), width=2 * s)
    draw.polygon([((cx - r * 0.3) * s, (bottom + 4) * s), ((cx + r * 0.3) * s, (bottom + 4) * s), hinge],
                 fill=colour, outline=(170, 70, 60, 255), width=2 * s)


def water():
    """The two wave bands, in a pool with rounded lower corners so that the picture's corners stay free."""
    layer = Image.new("RGBA", (WIDTH * SCALE, HEIGHT * SCALE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    wave_band(draw, 238, 7, 96, 0.0, (70, 160, 230, 255), (210, 240, 255, 255))
    wave_band(draw, 262, 6, 120, 1.7, (30, 110, 200, 255), (170, 220, 255, 255))
    pool = Image.new("L", layer.size, 0)
    ImageDraw.Draw(pool).rounded_rectangle([6 * SCALE, 200 * SCALE, (WIDTH - 6) * SCALE, (HEIGHT - 5) * SCALE],
                                           radius=28 * SCALE, fill=255)
    clear = Image.new("RGBA", layer.size, (0, 0, 0, 0))
    return Image.composite(layer, clear, pool)


def draw_sea(canvas):
    canvas.alpha_composite(water())
    draw = ImageDraw.Draw(canvas)
    for cx, cy, r in [(36, 190, 9), (58, 166, 6), (118, 204, 12), (214, 178, 7), (262, 206, 10),
                      (330, 172, 6), (398, 198, 11), (462, 170, 8)]:
        bubble(draw, cx, cy, r)
    for cx, cy, r in [(88, 176, 17), (300, 184, 15), (440, 214, 13)]:
        star(draw, cx, cy, r)
    shell(draw, 160, 282, 26, (255, 170, 150, 255))
    shell(draw, 372, 284, 22, (255, 205, 150, 255))


def title_picture(factor=1, smooth=False):
    """The picture at `factor` times WIDTH x HEIGHT, drawn at twice that size and shrunk."""
    global SCALE
    SCALE = 2 * factor
    canvas = Image.new("RGBA", (WIDTH * SCALE, HEIGHT * SCALE), (0, 0, 0, 0))
    draw_sea(canvas)
    draw_lettering(canvas)
    canvas = canvas.convert("RGBa").resize((WIDTH * factor, HEIGHT * factor), Image.LANCZOS).convert("RGBA")
    return add_outline(canvas, 3 * factor, OUTLINE, smooth=smooth)


def main():
    hires = HighResolutionList()
    hires.save(title_picture(), title_picture(HIRES_FACTOR, smooth=True), asset_path("Beeld", "kwibo.gif"))
    hires.write(asset_path("Beeld", "hires.txt"))


if __name__ == "__main__":
    main()
