"""Renders the animal pictures dier0..8.gif (reef) and dierB0..6.gif (savannah) from Twemoji,
each with a high-resolution PNG of the same art and outline beside it for large screens, and
writes their Dutch names to namen.txt beside them."""

from common import HighResolutionList, add_outline, asset_path, fit_square, render_emoji

SIDE = 240
OUTLINE = 4
# Scene pictures are shown up to 500 pixels high on a 3840 x 2160 screen.
HIRES_SIDE = 512

# (file, Twemoji code, recolouring, Dutch name): each animal differs from the others in shape and colour.
REEF = [
    ("dier0", "1f420", None, "vis"),  # tropical fish, yellow
    ("dier1", "1f421", None, "kogelvis"),  # pufferfish, sandy brown
    ("dier2", "1f419", None, "octopus"),  # octopus, purple
    ("dier3", "1f980", None, "krab"),  # crab, red
    ("dier4", "1f422", None, "schildpad"),  # sea turtle, green
    ("dier5", "1f42c", None, "dolfijn"),  # dolphin, blue
    ("dier6", "1f988", None, "haai"),  # shark, slate grey
    ("dier7", "1f991", None, "inktvis"),  # squid, pink
    ("dier8", "1fabc", {"#44ABF3": "#FF9F1C", "#2B87C7": "#E06C00"}, "kwal"),  # jellyfish, turned orange
]

SAVANNAH = [
    ("dierB0", "1f981", None, "leeuw"),  # lion
    ("dierB1", "1f992", None, "giraf"),  # giraffe
    ("dierB2", "1f418", None, "olifant"),  # elephant, grey-blue
    ("dierB3", "1f993", None, "zebra"),  # zebra
    ("dierB4", "1f99b", {"#99AAB5": "#A98BD3", "#9AAAB4": "#A98BD3", "#66757F": "#7A5BA8",
                         "#67757F": "#7A5BA8"}, "nijlpaard"),  # hippopotamus, made lilac
    ("dierB5", "1f412", None, "aap"),  # monkey, brown
    ("dierB6", "1f9a9", None, "flamingo"),  # flamingo, pink
]


def animal_picture(code, recolour, side=SIDE, smooth=False):
    """The animal on a square of `side` pixels, its outline and margin in proportion."""
    outline = OUTLINE * side / SIDE
    art = fit_square(render_emoji(code, max(512, 2 * side), recolour), side, round(outline + 2 * side / SIDE))
    return add_outline(art, outline, smooth=smooth)


NAMES_HEADER = """\
# De naam van elk dier, zoals een schermlezer die uitspreekt: bestand=naam.
# Wie een plaatje vervangt, past hier de naam aan.
"""


def write_names(path):
    with open(path, "w", encoding="utf-8", newline="\n") as names:
        names.write(NAMES_HEADER)
        for name, _, _, dutch in REEF + SAVANNAH:
            names.write(f"{name}.gif={dutch}\n")


def main():
    hires = HighResolutionList()
    for name, code, recolour, _ in REEF + SAVANNAH:
        hires.save(animal_picture(code, recolour), animal_picture(code, recolour, HIRES_SIDE, smooth=True),
                   asset_path("Beeld", name + ".gif"))
    hires.write(asset_path("Beeld", "hires.txt"))
    write_names(asset_path("Beeld", "namen.txt"))


if __name__ == "__main__":
    main()
