"""Draws the reef scenes rif1..7.jpg and the savannah scenes savanne1..2.jpg (1600 x 1120).

The scenes are kept soft and low in contrast (a haze of the water or sky colour lies over
everything) so that the brightly coloured, outlined animals stand out in front of them.
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common import asset_path

WIDTH, HEIGHT = 1600, 1120
SS = 2  # drawing is done at twice the size and scaled down for smooth edges


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def vertical_gradient(top, bottom, size=(WIDTH * SS, HEIGHT * SS)):
    column = Image.new("RGB", (1, 256))
    column.putdata([mix(top, bottom, i / 255) for i in range(256)])
    return column.resize(size, Image.BILINEAR)


def layer():
    return Image.new("RGBA", (WIDTH * SS, HEIGHT * SS), (0, 0, 0, 0))


def wavy_edge(rng, base_y, amplitude, waves):
    phases = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.6, 1.4) * w) for w in waves]
    points = []
    for x in range(0, WIDTH * SS + 1, 8):
        y = base_y + sum(amplitude / len(phases) * math.sin(x / (WIDTH * SS) * 2 * math.pi * f + p)
                         for p, f in phases)
        points.append((x, y))
    return points


def blob(draw, rng, cx, cy, rx, ry, fill, lumps=7):
    for _ in range(lumps):
        dx, dy = rng.uniform(-0.5, 0.5) * rx, rng.uniform(-0.3, 0.3) * ry
        sx, sy = rx * rng.uniform(0.45, 0.7), ry * rng.uniform(0.5, 0.8)
        draw.ellipse((cx + dx - sx, cy + dy - sy, cx + dx + sx, cy + dy + sy), fill=fill)


# --- reef parts -------------------------------------------------------------------

def light_rays(rng, count, strength):
    rays = layer()
    draw = ImageDraw.Draw(rays)
    for _ in range(count):
        x = rng.uniform(-0.1, 1.0) * WIDTH * SS
        top_w, bottom_w = rng.uniform(20, 60) * SS, rng.uniform(120, 260) * SS
        slant = rng.uniform(80, 260) * SS
        alpha = round(rng.uniform(0.5, 1.0) * strength)
        draw.polygon([(x, 0), (x + top_w, 0), (x + slant + bottom_w, HEIGHT * SS * 0.95),
                      (x + slant, HEIGHT * SS * 0.95)], fill=(255, 255, 240, alpha))
    return rays.filter(ImageFilter.GaussianBlur(30 * SS))


def far_reef(rng, colour, base_y):
    """A soft, low-contrast silhouette of distant reef hills."""
    shape = Image.new("L", (WIDTH * SS, HEIGHT * SS), 0)
    draw = ImageDraw.Draw(shape)
    points = wavy_edge(rng, base_y, 50 * SS, [2, 5, 9])
    draw.polygon(points + [(WIDTH * SS, HEIGHT * SS), (0, HEIGHT * SS)], fill=255)
    for _ in range(10):
        x = rng.uniform(0, WIDTH * SS)
        blob(draw, rng, x, base_y + 20 * SS, rng.uniform(80, 160) * SS, rng.uniform(40, 80) * SS, 255)
    far = Image.new("RGBA", shape.size, colour + (255,))
    far.putalpha(shape.filter(ImageFilter.GaussianBlur(12 * SS)).point(lambda a: a * 130 // 255))
    return far


def sand(rng, top_y, light, dark):
    ground = layer()
    draw = ImageDraw.Draw(ground)
    edge = wavy_edge(rng, top_y, 50 * SS, [1, 3, 6])
    draw.polygon(edge + [(WIDTH * SS, HEIGHT * SS), (0, HEIGHT * SS)], fill=light + (255,))
    shade = vertical_gradient(light, dark)
    mask = ground.getchannel("A")
    ground.paste(shade, mask=mask)
    ripples = ImageDraw.Draw(ground)
    for _ in range(60):
        x = rng.uniform(0, WIDTH * SS)
        y = rng.uniform(top_y + 60 * SS, HEIGHT * SS)
        w = rng.uniform(60, 160) * SS
        ripples.arc((x - w, y - 14 * SS, x + w, y + 14 * SS), 200, 340,
                    fill=mix(light, (255, 255, 255), 0.35) + (170,), width=3 * SS)
    return ground


def rock(draw, rng, cx, base, size, colour):
    dark = mix(colour, (20, 30, 50), 0.35)
    blob(draw, rng, cx, base - size * 0.35, size, size * 0.6, dark + (255,), lumps=9)
    blob(draw, rng, cx - size * 0.12, base - size * 0.45, size * 0.85, size * 0.48, colour + (255,), lumps=6)


def branch(draw, rng, x, y, angle, length, width, colour, depth):
    if depth == 0 or length < 8 * SS:
        draw.ellipse((x - width, y - width, x + width, y + width), fill=colour)
        return
    x2 = x + math.cos(angle) * length
    y2 = y - math.sin(angle) * length
    draw.line((x, y, x2, y2), fill=colour, width=round(width * 2))
    draw.ellipse((x2 - width, y2 - width, x2 + width, y2 + width), fill=colour)
    for turn in (-1, 1):
        branch(draw, rng, x2, y2, angle + turn * rng.uniform(0.25, 0.6), length * rng.uniform(0.62, 0.8),
               width * 0.78, colour, depth - 1)


def branching_coral(draw, rng, x, base, size, colour):
    for _ in range(3):
        branch(draw, rng, x + rng.uniform(-20, 20) * SS, base, math.pi / 2 + rng.uniform(-0.5, 0.5),
               size * rng.uniform(0.35, 0.45), size * 0.07, colour + (255,), 5)


def fan_coral(draw, rng, x, base, size, colour):
    for i in range(26):
        a = math.pi * (0.15 + 0.7 * i / 25)
        r = size * rng.uniform(0.8, 1.0)
        draw.line((x, base, x + math.cos(a) * r, base - math.sin(a) * r), fill=colour + (255,), width=5 * SS)
    for k in range(1, 5):
        r = size * k / 5
        draw.arc((x - r, base - r, x + r, base + r), 200, 340, fill=colour + (255,), width=4 * SS)


def brain_coral(draw, rng, x, base, size, colour):
    size *= 0.6
    dark = mix(colour, (60, 30, 40), 0.3)
    draw.pieslice((x - size, base - size * 0.9, x + size, base + size * 0.9), 180, 360, fill=colour + (255,))
    for k in range(1, 6):
        r = size * k / 6
        draw.arc((x - r, base - r * 0.9, x + r, base + r * 0.9), 190, 350, fill=dark + (255,), width=4 * SS)


def tube_sponges(draw, rng, x, base, size, colour):
    inner = mix(colour, (40, 20, 40), 0.45)
    for i in range(rng.randint(3, 5)):
        w = size * rng.uniform(0.14, 0.2)
        h = size * rng.uniform(0.6, 1.1)
        cx = x + (i - 2) * w * 1.9
        draw.rounded_rectangle((cx - w, base - h, cx + w, base), radius=w, fill=colour + (255,))
        draw.ellipse((cx - w * 0.7, base - h + w * 0.2, cx + w * 0.7, base - h + w * 0.8), fill=inner + (255,))


def seaweed(draw, rng, x, base, size, colour):
    for _ in range(rng.randint(3, 6)):
        sx = x + rng.uniform(-40, 40) * SS
        height = size * rng.uniform(0.7, 1.3)
        phase = rng.uniform(0, 6.28)
        points = [(sx + math.sin(phase + t / 40) * 22 * SS * (t / height + 0.2), base - t)
                  for t in range(0, int(height), 6 * SS)]
        draw.line(points, fill=colour + (255,), width=9 * SS, joint="curve")


def bubbles(rng, count, colour):
    bub = layer()
    draw = ImageDraw.Draw(bub)
    for _ in range(count):
        x, y = rng.uniform(0, WIDTH * SS), rng.uniform(0, HEIGHT * SS * 0.75)
        for k in range(rng.randint(1, 4)):
            r = rng.uniform(5, 14) * SS
            by = y - k * 40 * SS
            draw.ellipse((x - r, by - r, x + r, by + r), outline=colour + (150,), width=2 * SS)
            draw.ellipse((x - r * 0.5, by - r * 0.6, x - r * 0.1, by - r * 0.2), fill=(255, 255, 255, 170))
    return bub


CORAL_KINDS = [branching_coral, fan_coral, brain_coral, tube_sponges, seaweed]

# Each reef: water top/bottom, sand light/dark, coral palette, ray count, layout seed.
REEFS = [
    dict(top=(120, 205, 235), bottom=(30, 110, 170), sand=((240, 222, 170), (205, 180, 130)),
         corals=[(240, 140, 150), (250, 190, 120), (190, 150, 220), (110, 180, 120)], rays=7, seed=11),
    dict(top=(140, 225, 220), bottom=(40, 150, 160), sand=((245, 235, 195), (215, 200, 150)),
         corals=[(255, 170, 120), (240, 120, 140), (150, 200, 120), (250, 220, 120)], rays=9, seed=22),
    dict(top=(90, 160, 220), bottom=(20, 60, 130), sand=((210, 200, 175), (150, 145, 135)),
         corals=[(200, 120, 190), (120, 160, 230), (230, 150, 110), (90, 170, 150)], rays=5, seed=33),
    dict(top=(150, 215, 200), bottom=(50, 120, 110), sand=((230, 215, 165), (180, 165, 120)),
         corals=[(230, 130, 90), (200, 100, 120), (240, 200, 110), (120, 160, 90)], rays=6, seed=44),
    dict(top=(160, 180, 235), bottom=(60, 70, 150), sand=((235, 210, 200), (190, 160, 160)),
         corals=[(250, 160, 190), (170, 130, 220), (120, 200, 210), (250, 200, 140)], rays=6, seed=55),
    dict(top=(170, 225, 240), bottom=(70, 150, 200), sand=((250, 225, 180), (220, 185, 140)),
         corals=[(250, 130, 110), (250, 180, 60), (230, 110, 160), (100, 190, 140)], rays=10, seed=66),
    dict(top=(100, 195, 200), bottom=(15, 90, 120), sand=((225, 225, 200), (170, 175, 160)),
         corals=[(180, 220, 110), (240, 140, 170), (140, 150, 230), (250, 170, 110)], rays=8, seed=77),
]


def reef(spec, index):
    rng = random.Random(spec["seed"])
    top, bottom = spec["top"], spec["bottom"]
    scene = vertical_gradient(top, bottom).convert("RGBA")
    scene.alpha_composite(light_rays(rng, spec["rays"], 60))
    far_colour = mix(bottom, (20, 50, 80), 0.3)
    scene.alpha_composite(far_reef(rng, far_colour, HEIGHT * SS * rng.uniform(0.58, 0.66)))
    sand_top = HEIGHT * SS * rng.uniform(0.76, 0.84)
    scene.alpha_composite(sand(rng, sand_top, *spec["sand"]))

    front = layer()
    draw = ImageDraw.Draw(front)
    rock_colour = mix((130, 125, 120), bottom, 0.25)
    # Corals and rocks gather in two groups; the group places differ per reef.
    groups = [rng.uniform(0.02, 0.3), rng.uniform(0.62, 0.98)]
    if index in (1, 4, 6):
        groups.append(rng.uniform(0.4, 0.55))
    for g in groups:
        gx = g * WIDTH * SS
        for _ in range(rng.randint(1, 2)):
            rock(draw, rng, gx + rng.uniform(-120, 120) * SS, sand_top + rng.uniform(40, 120) * SS,
                 rng.uniform(90, 160) * SS, rock_colour)
        for _ in range(rng.randint(3, 5)):
            kind = rng.choice(CORAL_KINDS)
            colour = rng.choice(spec["corals"])
            kind(draw, rng, gx + rng.uniform(-200, 200) * SS, sand_top + rng.uniform(30, 140) * SS,
                 rng.uniform(120, 220) * SS, colour)
    for _ in range(6):
        x = rng.uniform(0, WIDTH * SS)
        seaweed(draw, rng, x, HEIGHT * SS + 10, rng.uniform(100, 180) * SS, mix((80, 160, 100), bottom, 0.2))
    scene.alpha_composite(front.filter(ImageFilter.GaussianBlur(1.5 * SS)))
    scene.alpha_composite(bubbles(rng, 12, (230, 250, 255)))
    haze = Image.new("RGBA", scene.size, mix(top, bottom, 0.5) + (60,))
    scene.alpha_composite(haze)
    return finish(scene)


# --- savannah parts -----------------------------------------------------------------

def acacia(draw, rng, x, base, size, trunk, leaves):
    draw.line((x, base, x + size * 0.05, base - size * 0.55), fill=trunk, width=round(size * 0.06))
    for side in (-1, 1):
        draw.line((x + size * 0.04, base - size * 0.45, x + side * size * 0.35, base - size * 0.78),
                  fill=trunk, width=round(size * 0.035))
    cy = base - size * 0.82
    for k in range(9):
        dx = (k - 4) / 4 * size * 0.55
        rx, ry = size * rng.uniform(0.18, 0.26), size * rng.uniform(0.07, 0.11)
        draw.ellipse((x + dx - rx, cy - ry + abs(dx) * 0.08, x + dx + rx, cy + ry + abs(dx) * 0.08), fill=leaves)


def grass_tufts(draw, rng, count, y_from, y_to, colours):
    for _ in range(count):
        x, y = rng.uniform(0, WIDTH * SS), rng.uniform(y_from, y_to)
        scale = 0.4 + 0.9 * (y - y_from) / max(1, y_to - y_from)
        colour = rng.choice(colours)
        for _ in range(7):
            a = math.pi / 2 + rng.uniform(-0.6, 0.6)
            h = rng.uniform(20, 50) * SS * scale
            draw.line((x, y, x + math.cos(a) * h, y - math.sin(a) * h), fill=colour, width=round(3 * SS * scale) + 1)


def cloud(draw, x, y, size, colour):
    for dx, dy, r in ((0, 0, 1.0), (-0.9, 0.25, 0.7), (0.9, 0.25, 0.75), (0.4, -0.35, 0.7), (-0.4, -0.2, 0.6)):
        draw.ellipse((x + (dx - r) * size, y + (dy - r * 0.6) * size, x + (dx + r) * size, y + (dy + r * 0.6) * size),
                     fill=colour)


SAVANNAHS = [
    dict(sky=((120, 190, 240), (215, 235, 245)), sun=((255, 250, 210), 0.8, 0.16), hills=(150, 175, 190),
         grass=((230, 200, 110), (190, 160, 80)), trees=((110, 80, 60), (100, 140, 70)), seed=101, mountain=False),
    dict(sky=((250, 170, 110), (255, 225, 160)), sun=((255, 240, 190), 0.22, 0.3), hills=(190, 140, 130),
         grass=((235, 180, 100), (200, 140, 70)), trees=((90, 60, 50), (120, 120, 60)), seed=202, mountain=True),
]


def savannah(spec):
    rng = random.Random(spec["seed"])
    scene = vertical_gradient(*spec["sky"]).convert("RGBA")
    sky = layer()
    draw = ImageDraw.Draw(sky)
    colour, sx, sy = spec["sun"]
    r = 90 * SS
    draw.ellipse((sx * WIDTH * SS - r, sy * HEIGHT * SS - r, sx * WIDTH * SS + r, sy * HEIGHT * SS + r),
                 fill=colour + (255,))
    glow = sky.filter(ImageFilter.GaussianBlur(60 * SS))
    scene.alpha_composite(glow)
    scene.alpha_composite(sky)
    clouds = layer()
    cdraw = ImageDraw.Draw(clouds)
    for _ in range(4):
        cloud(cdraw, rng.uniform(0, WIDTH * SS), rng.uniform(0.08, 0.3) * HEIGHT * SS, rng.uniform(50, 90) * SS,
              (255, 255, 255, 200))
    scene.alpha_composite(clouds.filter(ImageFilter.GaussianBlur(4 * SS)))

    horizon = HEIGHT * SS * 0.55
    land = layer()
    ldraw = ImageDraw.Draw(land)
    if spec["mountain"]:
        mx = WIDTH * SS * 0.7
        ldraw.polygon([(mx - 600 * SS, horizon), (mx - 90 * SS, horizon - 300 * SS), (mx + 80 * SS, horizon - 310 * SS),
                       (mx + 620 * SS, horizon)], fill=mix(spec["hills"], spec["sky"][1], 0.3) + (255,))
        ldraw.polygon([(mx - 150 * SS, horizon - 240 * SS), (mx - 90 * SS, horizon - 300 * SS),
                       (mx + 80 * SS, horizon - 310 * SS), (mx + 160 * SS, horizon - 230 * SS)],
                      fill=(255, 250, 245, 255))
    hills = wavy_edge(rng, horizon - 30 * SS, 60 * SS, [2, 5])
    ldraw.polygon(hills + [(WIDTH * SS, HEIGHT * SS), (0, HEIGHT * SS)], fill=spec["hills"] + (255,))
    scene.alpha_composite(land.filter(ImageFilter.GaussianBlur(3 * SS)))

    plain = layer()
    edge = wavy_edge(rng, horizon + 20 * SS, 25 * SS, [1, 4])
    ImageDraw.Draw(plain).polygon(edge + [(WIDTH * SS, HEIGHT * SS), (0, HEIGHT * SS)], fill=(0, 0, 0, 255))
    plain.paste(vertical_gradient(*spec["grass"]), mask=plain.getchannel("A"))
    pdraw = ImageDraw.Draw(plain)
    trunk, leaves = spec["trees"]
    for fx, size in ((rng.uniform(0.05, 0.2), 420), (rng.uniform(0.75, 0.92), 330), (rng.uniform(0.42, 0.55), 140)):
        acacia(pdraw, rng, fx * WIDTH * SS, horizon + size * 0.25 * SS, size * SS, trunk + (255,), leaves + (255,))
    for _ in range(5):
        blob(pdraw, rng, rng.uniform(0, WIDTH * SS), horizon + rng.uniform(30, 120) * SS, rng.uniform(40, 90) * SS,
             rng.uniform(20, 40) * SS, mix(leaves, spec["grass"][0], 0.3) + (255,))
    grass_tufts(pdraw, rng, 260, horizon + 40 * SS, HEIGHT * SS,
                [mix(spec["grass"][1], (120, 100, 40), 0.3) + (255,), mix(spec["grass"][0], (255, 240, 180), 0.3) + (255,)])
    scene.alpha_composite(plain.filter(ImageFilter.GaussianBlur(1.2 * SS)))
    haze = Image.new("RGBA", scene.size, spec["sky"][1] + (45,))
    scene.alpha_composite(haze)
    return finish(scene)


def finish(scene):
    return scene.convert("RGB").resize((WIDTH, HEIGHT), Image.LANCZOS)


def save_jpeg(img, name):
    img.save(asset_path("Beeld", name), "JPEG", quality=88, optimize=True, progressive=False)


def main():
    for i, spec in enumerate(REEFS):
        save_jpeg(reef(spec, i), f"rif{i + 1}.jpg")
    for i, spec in enumerate(SAVANNAHS):
        save_jpeg(savannah(spec), f"savanne{i + 1}.jpg")


if __name__ == "__main__":
    main()
