"""Renders the animal pictures dier0..8.gif (reef) and dierB0..6.gif (savannah) from Twemoji."""

from common import add_outline, asset_path, fit_square, render_emoji, save_gif

SIDE = 240
OUTLINE = 4

# (file, Twemoji code, recolouring): each animal differs from the others in shape and colour.
REEF = [
    ("dier0", "1f420", None),  # tropical fish, yellow
    ("dier1", "1f421", None),  # pufferfish, sandy brown
    ("dier2", "1f419", None),  # octopus, purple
    ("dier3", "1f980", None),  # crab, red
    ("dier4", "1f422", None),  # sea turtle, green
    ("dier5", "1f42c", None),  # dolphin, blue
    ("dier6", "1f988", None),  # shark, slate grey
    ("dier7", "1f991", None),  # squid, pink
    ("dier8", "1fabc", {"#44ABF3": "#FF9F1C", "#2B87C7": "#E06C00"}),  # jellyfish, turned orange
]

SAVANNAH = [
    ("dierB0", "1f981", None),  # lion
    ("dierB1", "1f992", None),  # giraffe
    ("dierB2", "1f418", None),  # elephant, grey-blue
    ("dierB3", "1f993", None),  # zebra
    ("dierB4", "1f99b", {"#99AAB5": "#A98BD3", "#9AAAB4": "#A98BD3", "#66757F": "#7A5BA8",
                         "#67757F": "#7A5BA8"}),  # hippopotamus, made lilac
    ("dierB5", "1f412", None),  # monkey, brown
    ("dierB6", "1f9a9", None),  # flamingo, pink
]


def animal_picture(code, recolour):
    art = fit_square(render_emoji(code, 512, recolour), SIDE, OUTLINE + 2)
    return add_outline(art, OUTLINE)


def main():
    for name, code, recolour in REEF + SAVANNAH:
        save_gif(animal_picture(code, recolour), asset_path("Beeld", name + ".gif"))


if __name__ == "__main__":
    main()
