"""Renders the animal pictures dier0..8.gif (reef) and dierB0..6.gif (savannah) from Twemoji,
and writes their Dutch names to namen.txt beside them."""

from common import add_outline, asset_path, fit_square, render_emoji, save_gif

SIDE = 240
OUTLINE = 4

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


def animal_picture(code, recolour):
    art = fit_square(render_emoji(code, 512, recolour), SIDE, OUTLINE + 2)
    return add_outline(art, OUTLINE)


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
    for name, code, recolour, _ in REEF + SAVANNAH:
        save_gif(animal_picture(code, recolour), asset_path("Beeld", name + ".gif"))
    write_names(asset_path("Beeld", "namen.txt"))


if __name__ == "__main__":
    main()
