"""Draws the title picture kwibo.gif: the word KWIBO in bouncy coloured letters with animals."""

from PIL import Image, ImageDraw, ImageFont

from common import TITLE_FONT, add_outline, asset_path, fit_square, render_emoji, save_gif

WIDTH, HEIGHT = 494, 302
LETTERS = [("K", (235, 64, 52)), ("W", (255, 150, 30)), ("I", (60, 180, 75)), ("B", (40, 130, 220)),
           ("O", (150, 80, 200))]
ANIMALS = ["1f420", "1f419", "1f422", "1f992", "1f418"]  # tropical fish, octopus, turtle, giraffe, elephant


def letter(char, colour, size):
    font = ImageFont.truetype(TITLE_FONT, size)
    box = font.getbbox(char, stroke_width=size // 14)
    img = Image.new("RGBA", (box[2] - box[0] + 8, box[3] - box[1] + 8), (0, 0, 0, 0))
    ImageDraw.Draw(img).text((4 - box[0], 4 - box[1]), char, font=font, fill=colour + (255,),
                             stroke_width=size // 14, stroke_fill=(255, 255, 255, 255))
    return img


def word(size):
    return [letter(char, colour, size).rotate((-1) ** i * 7, Image.BICUBIC, expand=True)
            for i, (char, colour) in enumerate(LETTERS)]


def title_picture():
    scale = 2
    canvas = Image.new("RGBA", (WIDTH * scale, HEIGHT * scale), (0, 0, 0, 0))
    overlap = 12 * scale
    glyphs = word(150 * scale)
    row_width = sum(g.width for g in glyphs) - overlap * (len(glyphs) - 1)
    glyphs = word(int(150 * scale * (canvas.width - 16 * scale) / row_width))
    x = (canvas.width - sum(g.width for g in glyphs) + overlap * (len(glyphs) - 1)) // 2
    for i, glyph in enumerate(glyphs):
        canvas.alpha_composite(glyph, (x, (22 + (i % 2) * 14) * scale))
        x += glyph.width - overlap
    for i, code in enumerate(ANIMALS):
        animal = fit_square(render_emoji(code, 256), 94 * scale, 0)
        canvas.alpha_composite(animal, ((5 + i * 97) * scale, (HEIGHT - 100) * scale))
    canvas = canvas.convert("RGBa").resize((WIDTH, HEIGHT), Image.LANCZOS).convert("RGBA")
    return add_outline(canvas, 3, (60, 40, 90, 255))


def main():
    save_gif(title_picture(), asset_path("Beeld", "kwibo.gif"))


if __name__ == "__main__":
    main()
