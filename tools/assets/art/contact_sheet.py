"""Builds contact sheets for checking the pictures by eye.

animals: every animal GIF over two backgrounds (at the scene size, 133 x 126 px) and over
the light frame colour of its answer panel (at the grid size, 69 x 70 px), plus the title.
scenes: all backgrounds side by side.
Usage: contact_sheet.py ANIMALS.png SCENES.png
"""

import sys

from PIL import Image

from common import asset_path

FRAME_ORANGE = (0xFF, 0xE0, 0xC0)  # &H00C0E0FF&, exercise 1
FRAME_CYAN = (0xC0, 0xFF, 0xFF)  # &H00FFFFC0&, exercise 2
CELL = 140


def load(name):
    return Image.open(asset_path("Beeld", name)).convert("RGBA")


def paste_scaled(canvas, picture, size, place):
    scaled = picture.resize(size, Image.NEAREST)
    canvas.paste(scaled, place, scaled)


def animal_rows(animals, scenes, frame_colour):
    strip = Image.new("RGB", (CELL * len(animals), CELL * (len(scenes) + 1)), frame_colour)
    for x, animal in enumerate(animals):
        for y, scene in enumerate(scenes):
            left, top = x * CELL, y * CELL
            strip.paste(scene.crop((150 + x * 150, 420, 150 + x * 150 + CELL, 420 + CELL)), (left, top))
            paste_scaled(strip, animal, (133, 126), (left + 3, top + 7))
        left, top = x * CELL, len(scenes) * CELL
        paste_scaled(strip, animal, (69, 70), (left + 4, top + 4))
        paste_scaled(strip, animal, (69, 70), (left + 4 + 69 - 4, top + 66))
    return strip


def animals_sheet(out):
    reef = [load(f"dier{i}.gif") for i in range(9)]
    savannah = [load(f"dierB{i}.gif") for i in range(7)]
    parts = [animal_rows(reef, [load("rif1.jpg"), load("rif3.jpg")], FRAME_ORANGE),
             animal_rows(savannah, [load("savanne1.jpg"), load("savanne2.jpg")], FRAME_CYAN)]
    title = load("kwibo.gif")
    height = sum(p.height for p in parts) + 170
    sheet = Image.new("RGB", (max(p.width for p in parts), height), (255, 255, 255))
    y = 0
    for part in parts:
        sheet.paste(part, (0, y))
        y += part.height
    for i, backdrop in enumerate((FRAME_ORANGE, FRAME_CYAN, (224, 224, 224))):
        sheet.paste(backdrop, (i * 280, y, i * 280 + 280, height))
        paste_scaled(sheet, title, (247, 151), (i * 280 + 16, y + 10))
    sheet.save(out)


def scenes_sheet(out):
    names = [f"rif{i}.jpg" for i in range(1, 8)] + ["savanne1.jpg", "savanne2.jpg"]
    sheet = Image.new("RGB", (3 * 400, 3 * 280), (0, 0, 0))
    for i, name in enumerate(names):
        sheet.paste(load(name).convert("RGB").resize((400, 280), Image.LANCZOS), ((i % 3) * 400, (i // 3) * 280))
    sheet.save(out)


if __name__ == "__main__":
    animals_sheet(sys.argv[1])
    scenes_sheet(sys.argv[2])
