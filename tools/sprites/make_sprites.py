#!/usr/bin/env python3
"""Writes assets/sprites/Sprites.xpm, the sheet of the game's 22 sprites, from the grids below,
and beside it Sprites.h, the enumeration that names each sprite's index for the code.

Each base picture is a 32 x 32 grid of palette characters, one per pixel, '.' transparent. The
fork's other heads and handle ends, the other mark frames and the second creature are derived from
them by mirroring and turning, so those relations hold by construction. The build never runs this
script: the sheet it writes is committed, and either may be edited by hand. The sprite tests check
every sprite's extent and colours and the relations between them.

Usage: python3 tools/sprites/make_sprites.py [output.xpm]   (the header goes beside it)
"""

import os
import sys

CELL = 32
COLUMNS = 4
ROWS = 6

# Palette character, RGB (None: transparent), what wears it.
PALETTE = [
    (".", None, "transparent"),
    ("s", "F8F8F8", "silver: fork head"),
    ("g", "00FF00", "bright green: fork handle, salad leaf edges and veins"),
    ("W", "FFFFFF", "white: mark, egg white, rice, plate, hat, eyes, glint"),
    ("w", "F0F0F0", "off-white: white plate's inner rim"),
    ("l", "C0C0C0", "light grey: white plate's edge, tomato shadow, hat creases"),
    ("m", "808080", "mid grey: outlines of the cook and the creature"),
    ("k", "000000", "black: seaweed strip, the cook's pupils"),
    ("o", "FF8000", "orange: egg plate, the cook's cheeks and mouth"),
    ("a", "FF8040", "apricot: orange slices"),
    ("Y", "FFFF00", "yellow: yolks"),
    ("y", "FFE000", "golden yellow: rice plate, egg plate's rim, yolk shade"),
    ("d", "E0C000", "dark gold: rice plate's edge, the rice's shadow"),
    ("p", "FFFF80", "pale yellow: egg edges, rice plate's rim, rice shading"),
    ("c", "FFFFE0", "cream: rice grains and shading"),
    ("r", "FF0000", "red: tomato"),
    ("D", "00A000", "dark green: tomato leaf, salad leaves, salad plate's edge"),
    ("e", "60E060", "soft green: salad plate's rim, light on the leaves"),
    ("t", "00FF80", "mint: salad plate"),
    ("b", "804000", "brown: tomato stem, the cook's hair and brows"),
    ("v", "808000", "olive: tomato calyx, the creature's mouth"),
    ("f", "FFE3C8", "peach: the cook's face and ears"),
    ("M", "FF00FF", "magenta: the creature"),
    ("G", "008000", "deep green: the creature's pupils"),
]

# Sprite 0: fork head with its tines pointing left; the neck leaves the cell on the right.
FORK_HEAD = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "...ssssssssssssssssss...........",
    "..ssssssssssssssssssss..........",
    "..sssssssssssssssssssss.........",
    "...sssssssssssssssssssss........",
    "...................sssss........",
    "....................sssss.......",
    "....................sssss.......",
    "...................sssssss......",
    "...sssssssssssssssssssssss......",
    "..ssssssssssssssssssssssssssssss",
    "..ssssssssssssssssssssssssssssss",
    "...sssssssssssssssssssssss......",
    "...................sssssss......",
    "....................sssss.......",
    "....................sssss.......",
    "...................sssss........",
    "...sssssssssssssssssssss........",
    "..sssssssssssssssssssss.........",
    "..ssssssssssssssssssss..........",
    "...ssssssssssssssssss...........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

# Sprite 4: the handle's end, rounded on the right.
HANDLE_END = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "ggggggggggggggggggggggggggggg...",
    "gggggggggggggggggggggggggggggg..",
    "gggggggggggggggggggggggggggggg..",
    "ggggggggggggggggggggggggggggg...",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

# Sprite 8: the handle's middle, across the whole cell.
HANDLE_MIDDLE = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "gggggggggggggggggggggggggggggggg",
    "gggggggggggggggggggggggggggggggg",
    "gggggggggggggggggggggggggggggggg",
    "gggggggggggggggggggggggggggggggg",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

# Sprite 10: the first frame of the click mark.
SPIRAL = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..........WWWWWWWWWWW...........",
    "....................W...........",
    "..........WWWWWWWWW.W...........",
    "..........W.......W.W...........",
    "..........W.WWWWW.W.W...........",
    "..........W.W...W.W.W...........",
    "..........W.W.WWW.W.W...........",
    "..........W.W.....W.W...........",
    "..........W.WWWWWWW.W...........",
    "..........W.........W...........",
    "..........WWWWWWWWWWW...........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

# Sprite 14: two fried eggs on an orange plate.
EGGS = [
    "................................",
    "............oooooooo............",
    ".........oooooooooooooo.........",
    "........oooooooooooooooo........",
    "......oooooooooooooooooooo......",
    ".....oooppppppyyyyyyyoooooo.....",
    "....ooppWWWWWWppoooooyoooooo....",
    "....opWWWWWWWWWWpoooooyyoooo....",
    "...oopWWWWYYYWWWWpooooooyoooo...",
    "..ooopWWWYWYYYWWWpooooooyooooo..",
    "..ooopWWWYYYYyWWWpoooooooyoooo..",
    "..oooypWWYYYyyWWWpooooooooyooo..",
    ".ooooypWWWyyyWWWpoooooooooyoooo.",
    ".ooooypWWWWWWWWWpoooooooooyoooo.",
    ".ooooyoppWWWWWppooooooooooyoooo.",
    ".ooooyooopppppooooooooooooyoooo.",
    ".ooooyooooooooooooppppppooyoooo.",
    ".ooooyooooooooooppWWWWWWppyoooo.",
    ".ooooyooooooooopWWWWWWWWWWpoooo.",
    ".ooooyoooooooopWWWWYYYWWWWpoooo.",
    "..oooyoooooooopWWWYWYYYWWWpooo..",
    "..ooooyooooooopWWWYYYYyWWWpooo..",
    "..oooooyoooooopWWWYYYyyWWpoooo..",
    "...ooooyoooooopWWWWyyyWWWpooo...",
    "....ooooyyooooopWWWWWWWWpooo....",
    "....ooooooyoooooppWWWWWppooo....",
    ".....ooooooyyyyyyypppppoooo.....",
    "......oooooooooooooooooooo......",
    "........oooooooooooooooo........",
    ".........oooooooooooooo.........",
    "............oooooooo............",
    "................................",
]

# Sprite 15: a rice triangle with its seaweed strip on a yellow plate.
RICE = [
    "................................",
    "............dddddddd............",
    ".........dddyyyyyyyyddd.........",
    "........dyyyyyyyyyyyyyyd........",
    "......ddyyyyyyyyyyyyyyyydd......",
    ".....dyyyyyppppppppppyyyyyd.....",
    "....dyyyyypyyyyWpdyyypyyyyyd....",
    "....dyyyppyyyyWWWpdyyyppyyyd....",
    "...dyyypyyyyyWWWWcpdyyyypyyyd...",
    "..dyyyypyyyyyWWcWcpdyyyypyyyyd..",
    "..dyyypyyyyyWWWWWWcpdyyyypyyyd..",
    "..dyypyyyyyyWWWWWWcpdyyyyypyyd..",
    ".dyyypyyyyyWWcWWWWWcpdyyyypyyyd.",
    ".dyyypyyyyyWWWWWWcWcpdyyyypyyyd.",
    ".dyyypyyyyWWWWWcWWWWcpdyyypyyyd.",
    ".dyyypyyyyWWWWWWWWWWcpdyyypyyyd.",
    ".dyyypyyyWWWckkkkkkWWcpdyypyyyd.",
    ".dyyypyyyWWWWkkkkkkcWcpdyypyyyd.",
    ".dyyypyyWWWWWkkkkkkWWWcpdypyyyd.",
    ".dyyypyyWWWcWkkkkkkWWWcpdypyyyd.",
    "..dyypyWWWWWWkkkkkkWcWWcpdpyyd..",
    "..dyyypWWWcWWkkkkkkWWWWcpdyyyd..",
    "..dyyyyWccccckkkkkkcccccpdyyyd..",
    "...dyyydpppppkkkkkkpppppdyyyd...",
    "....dyyydddddddddddddddddyyd....",
    "....dyyyyypyyyyyyyyyypyyyyyd....",
    ".....dyyyyyppppppppppyyyyyd.....",
    "......ddyyyyyyyyyyyyyyyydd......",
    "........dyyyyyyyyyyyyyyd........",
    ".........dddyyyyyyyyddd.........",
    "............dddddddd............",
    "................................",
]

# Sprite 16: a tomato on a white plate.
TOMATO = [
    "................................",
    "............llllllll............",
    ".........lllWWWWWWWWlll.........",
    "........lWWWWWWWWWWWWWWl........",
    "......llWWWWWWWWWWWWWWWWll......",
    ".....lWWWWWwwwwwwwwwwWWWDWl.....",
    "....lWWWWWwWWWWbWWWWWwDDDWWl....",
    "....lWWWwwWWWWWbbWWDDDDDWWWl....",
    "...lWWWwWWWWWWWbbWDDDDWWwWWWl...",
    "..lWWWWwWWWWWWvvvDDWWWWWwWWWWl..",
    "..lWWWwWWWWWvvrvvvvvWWWWWwWWWl..",
    "..lWWwWWWWWrrrvrrvrrrWWWWWwWWl..",
    ".lWWWwWWWrrrrrrrrrrrrrrWWWwWWWl.",
    ".lWWWwWWWrrWrrrrrrrrrrrlWWwWWWl.",
    ".lWWWwWWrrWrrrrrrrrrrrrrWWwWWWl.",
    ".lWWWwWWrrWrrrrrrrrrrrrrlWwWWWl.",
    ".lWWWwWrrrrrrrrrrrrrrrrrrWwWWWl.",
    ".lWWWwWrrrrrrrrrrrrrrrrrrlwWWWl.",
    ".lWWWwWrrrrrrrrrrrrrrrrrrlwWWWl.",
    ".lWWWwWWrrrrrrrrrrrrrrrrllwWWWl.",
    "..lWWwWWrrrrrrrrrrrrrrrrlWwWWl..",
    "..lWWWwWWrrrrrrrrrrrrrrllwWWWl..",
    "..lWWWWwWrrrrrrrrrrrrrrllWWWWl..",
    "...lWWWwWWlrrrrrrrrrrlllwWWWl...",
    "....lWWWwwWWrrrrrrrrlllwWWWl....",
    "....lWWWWWwWWllllllllwWWWWWl....",
    ".....lWWWWWwwwwwwwwwwWWWWWl.....",
    "......llWWWWWWWWWWWWWWWWll......",
    "........lWWWWWWWWWWWWWWl........",
    ".........lllWWWWWWWWlll.........",
    "............llllllll............",
    "................................",
]

# Sprite 17: a green salad with orange slices on a mint plate.
SALAD = [
    "................................",
    "............DDDDDDDD............",
    ".........DDDttttttttDDD.........",
    "........DttttttttttttttD........",
    "......DDttttttttttttttttDD......",
    ".....DttttgggeeegggggtttttD.....",
    "....DtttggeeegggeeeeegtttttD....",
    "....DtttgeDDDegeDDDDDegetttD....",
    "...DtttgeDDDDDgDDDDDDDgaaaatD...",
    "..DttttgDDDDDggggggDDDgaaaaatD..",
    "..DtttegDDDDgeeeeegggDgaaaaatD..",
    "..DttgggggggeDDDDDegDggggaaatD..",
    ".DtttgeeeeggDDDDDDDggeeeegaattD.",
    ".DttgeDDDDegDDDDDDDgeDDDDegtttD.",
    ".DttgDDDgDDgDDDDgDDgDDDDDDgtttD.",
    ".DttgDDDDgggDDDDDggggDDgDDgtttD.",
    ".DtttgDDggeeggDDgeeeegDDgDgtttD.",
    ".DttagggeeDDeeggeDDDDegDDgetttD.",
    ".DtaaaagDDDDDDgeDDDDDgggggetttD.",
    ".DtaaageDDDDDDgDDDDDgeeeeegtttD.",
    "..DaaagDDDDgDggggDDggDDDDDgttD..",
    "..DtaaagDDDDgeeeegDDgDDDgDgttD..",
    "..DttaagDDDDgDDDDgDDgDDDgDgttD..",
    "...DttteggDgDDDDDDgDDgggggttD...",
    "....DttteegggDDggggggaaaattD....",
    "....DtttttetgDDDDgaaaaaaattD....",
    ".....DttttteeggggeeaaaaattD.....",
    "......DDttttttttttttaaatDD......",
    "........DttttttttttttttD........",
    ".........DDDttttttttDDD.........",
    "............DDDDDDDD............",
    "................................",
]

# Sprite 18: the cook, pleased, eyes to the right.
COOK_PROUD = [
    "................................",
    "................................",
    "............mmmmmmm.............",
    "..........mmWWWWWWWmm...........",
    "........mmWWWWWWWWWWWmm.........",
    ".......mWWWlWWWlWWWlWWWm........",
    "......mWWWWlWWWlWWWlWWWWm.......",
    "......mWWWWWlWWlWWlWWWWWm.......",
    "......mWWWWWlWWWWWlWWWWWm.......",
    ".......mWWWWWWWWWWWWWWWm........",
    ".......mmlllllllllllllmm........",
    "........mWWlWWWlWWWlWWm.........",
    "........mWWlWWWlWWWlWWm.........",
    "........mWWlWWWlWWWlWWm.........",
    ".......mmmmmmmmmmmmmmmmm........",
    ".......mbbbbbbbbbbbbbbbm........",
    ".......mbbbbfffffffbbbbm........",
    ".......mbbfffffffffffbbm........",
    "......mmbffbbfffffbbffbmm.......",
    ".....mfmbffWkfffffWkffbmfm......",
    ".....mfmbffWkfffffWkffbmfm......",
    ".....mfmffofffffffffoffmfm......",
    "......mmffffffoooffffffmm.......",
    ".......mffffffoooffffffm........",
    "........mfffffffffffffm.........",
    ".........mmfffffffffmm..........",
    "...........mmmmmmmmm............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

# Sprite 19: the cook, plain dot eyes looking ahead.
COOK_PLAIN = [
    "................................",
    "................................",
    "................................",
    "............mmmmmmm.............",
    "..........mmWWWWWWWmm...........",
    "........mmWWlWWWWWlWWmm.........",
    ".......mWWWWlWWWWWlWWWWm........",
    "......mWWWWWWlWWWlWWWWWWm.......",
    "......mWWWWWWlWWWlWWWWWWm.......",
    ".......mWWWWWWWWWWWWWWWm........",
    ".......mmlllllllllllllmm........",
    "........mWWlWWWlWWWlWWm.........",
    "........mWWlWWWlWWWlWWm.........",
    "........mWWlWWWlWWWlWWm.........",
    ".......mmmmmmmmmmmmmmmmm........",
    ".......mbbbbbbbbbbbbbbbm........",
    ".......mbbbbfffffffbbbbm........",
    ".......mbbfffffffffffbbm........",
    "......mmbffbbfffffbbffbmm.......",
    ".....mfmbfffkfffffkfffbmfm......",
    ".....mfmbfofkfffffkfofbmfm......",
    ".....mfmfffffffffffffffmfm......",
    "......mmfffffffofffffffmm.......",
    ".......mfffffffofffffffm........",
    "........mfffffffffffffm.........",
    ".........mmfffffffffmm..........",
    "...........mmmmmmmmm............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

# Sprite 20: the creature, eyes to the left.
CREATURE = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "........mm............mm........",
    "........mMmm........mmMm........",
    "........mMMMmmmmmmmmMMMm........",
    "........mMMWWMMMMMMWWMMm........",
    "........mMGGWWMMMMGGWWMm........",
    "........mMGGWWMMMMGGWWMm........",
    "........mMGGWWMMMMGGWWMm........",
    "........mMMWWMMMMMMWWMMm........",
    "........mMMMMmMMMMmMMMMm........",
    ".........mMMMMmvvmMMMMm.........",
    "..........mMMMMMMMMMMm..........",
    "...........mmmmmmmmmm...........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]

# Sprite 21 is sprite 20 with these rows replaced: the pupils in the middle of the eyes.
CREATURE_EYES_AHEAD = {
    17: "........mMWGGWMMMMWGGWMm........",
    18: "........mMWGGWMMMMWGGWMm........",
    19: "........mMWGGWMMMMWGGWMm........",
}


def mirror_left_right(grid):
    return [row[::-1] for row in grid]


def mirror_top_bottom(grid):
    return grid[::-1]


def turn_clockwise(grid):
    # A quarter turn clockwise about the cell centre: (x, y) goes to (31 - y, x).
    return ["".join(grid[CELL - 1 - x][y] for x in range(CELL)) for y in range(CELL)]


def turn_half(grid):
    return [row[::-1] for row in grid[::-1]]


def turn_anticlockwise(grid):
    return turn_clockwise(turn_half(grid))


def with_rows(grid, rows):
    return [rows.get(y, row) for y, row in enumerate(grid)]


def sprites():
    """The 22 sprites in index order, each with the name the code knows it by."""
    head_up = turn_clockwise(FORK_HEAD)
    end_up = turn_clockwise(HANDLE_END)
    return [
        ("spForkHeadLeft", FORK_HEAD),                           # tines left
        ("spForkHeadRight", mirror_left_right(FORK_HEAD)),
        ("spForkHeadUp", head_up),
        ("spForkHeadDown", mirror_top_bottom(head_up)),
        ("spForkEndRight", HANDLE_END),                          # the rounded end
        ("spForkEndLeft", mirror_left_right(HANDLE_END)),
        ("spForkEndBottom", end_up),
        ("spForkEndTop", mirror_top_bottom(end_up)),
        ("spForkHandleAcross", HANDLE_MIDDLE),                   # horizontal
        ("spForkHandleDown", turn_clockwise(HANDLE_MIDDLE)),     # vertical
        ("spMark0", SPIRAL),                                     # the mark's four frames
        ("spMark1", turn_half(SPIRAL)),
        ("spMark2", turn_anticlockwise(SPIRAL)),                 # three quarter turns clockwise
        ("spMark3", turn_clockwise(SPIRAL)),
        ("spDishEggs", EGGS),
        ("spDishRice", RICE),
        ("spDishTomato", TOMATO),
        ("spDishSalad", SALAD),
        ("spCookProud", COOK_PROUD),                             # beside a new high score
        ("spCookPlain", COOK_PLAIN),
        ("spCreature", CREATURE),                                # beside a new high score
        ("spCreatureEyesAhead", with_rows(CREATURE, CREATURE_EYES_AHEAD)),
    ]


def check(index, grid):
    known = {ch for ch, _, _ in PALETTE}
    if len(grid) != CELL or any(len(row) != CELL for row in grid):
        sys.exit("sprite %d is not %d x %d" % (index, CELL, CELL))
    for y, row in enumerate(grid):
        for x, ch in enumerate(row):
            if ch not in known:
                sys.exit("sprite %d: unknown colour %r at (%d, %d)" % (index, ch, x, y))


def sheet_rows(images):
    blank = ["." * CELL] * CELL
    cells = images + [blank] * (COLUMNS * ROWS - len(images))
    for r in range(ROWS):
        first = r * COLUMNS
        yield "sprites %d-%d" % (first, first + COLUMNS - 1), [
            "".join(cells[first + c][y] for c in range(COLUMNS)) for y in range(CELL)]


def write_xpm(path, images):
    lines = ["/* XPM */", "static const char* Sprites[] = {",
             '"%d %d %d 1",' % (CELL * COLUMNS, CELL * ROWS, len(PALETTE))]
    for ch, rgb, use in PALETTE:
        lines.append('"%s c %s", /* %s */' % (ch, "None" if rgb is None else "#" + rgb, use))
    last = ROWS - 1
    for r, (title, rows) in enumerate(sheet_rows(images)):
        lines.append("/* %s */" % title)
        for y, row in enumerate(rows):
            end = "" if r == last and y == CELL - 1 else ","
            lines.append('"%s"%s' % (row, end))
    lines.append("};")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_header(path, names):
    lines = ["// The index of each sprite in Sprites.xpm beside this file. Written with the sheet by",
             "// tools/sprites/make_sprites.py; edit the names there.",
             "#pragma once", "", "#include <cstdint>", "",
             "enum TSprite : int32_t {"]
    lines += ["    %s = %d," % (name, index) for index, name in enumerate(names)]
    lines += ["};", "", "constexpr int32_t SpriteCount = %d;" % len(names)]
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "sprites", "Sprites.xpm")
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(default)
    named = sprites()
    images = [grid for _, grid in named]
    for index, grid in enumerate(images):
        check(index, grid)
    write_xpm(path, images)
    write_header(os.path.join(os.path.dirname(path), "Sprites.h"), [name for name, _ in named])


if __name__ == "__main__":
    main()
