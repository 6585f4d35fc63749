#!/usr/bin/env python3
"""Draws the smiley pictures and the placeholder for undisplayable characters with ImageMagick.

Run from this folder when a picture changes: python3 make_pictures.py
Each picture is drawn at 64 x 64 and scaled down to 32 x 32, so that it stays sharp when the chat
shows it at 16 x 16 on a high-density screen.
"""

import math
import subprocess

CONVERT = "/usr/bin/convert"
INK = "#5D4037"
YELLOW = "#FFD54A"
EDGE = "#C79100"


def face(colour=YELLOW, edge=EDGE, cx=32, cy=32, r=29):
    return [f"fill {colour} stroke {edge} stroke-width 2.5 circle {cx},{cy} {cx},{cy - r}"]


def eyes(y=25, ry=5):
    return [f"fill {INK} stroke none ellipse 22,{y} 3.5,{ry} 0,360 ellipse 42,{y} 3.5,{ry} 0,360"]


def sample(path):
    """Points along a path of absolute M, L, Q and C commands."""
    tokens = path.replace(",", " ").split()
    points, i = [], 0
    while i < len(tokens):
        command = tokens[i]
        i += 1
        count = {"M": 1, "L": 1, "Q": 2, "C": 3}[command]
        controls = [(float(tokens[i + 2 * k]), float(tokens[i + 2 * k + 1])) for k in range(count)]
        i += 2 * count
        if command in "ML":
            points.append(controls[0])
            continue
        start = points[-1]
        for step in range(1, 17):
            t = step / 16
            if command == "Q":
                (x1, y1), (x2, y2) = controls
                x = (1 - t) ** 2 * start[0] + 2 * (1 - t) * t * x1 + t * t * x2
                y = (1 - t) ** 2 * start[1] + 2 * (1 - t) * t * y1 + t * t * y2
            else:
                (x1, y1), (x2, y2), (x3, y3) = controls
                x = ((1 - t) ** 3 * start[0] + 3 * (1 - t) ** 2 * t * x1 + 3 * (1 - t) * t * t * x2
                     + t ** 3 * x3)
                y = ((1 - t) ** 3 * start[1] + 3 * (1 - t) ** 2 * t * y1 + 3 * (1 - t) * t * t * y2
                     + t ** 3 * y3)
            points.append((x, y))
    return points


def stroke(path, colour=INK, width=3.5):
    # ImageMagick 6 closes open stroked paths, so a line is drawn as one round-capped filled segment
    # per piece of the path.
    commands = []
    points = sample(path)
    half = width / 2
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        length = math.hypot(x2 - x1, y2 - y1) or 1
        nx, ny = -(y2 - y1) / length * half, (x2 - x1) / length * half
        quad = " ".join(f"{x:.2f},{y:.2f}" for x, y in
                        [(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])
        commands.append(f"fill {colour} stroke none polygon {quad}")
    for x, y in points:
        commands.append(f"fill {colour} stroke none circle {x:.2f},{y:.2f} {x + half:.2f},{y:.2f}")
    return commands


def shape(path, colour, edge="none", width=0):
    return [f"fill {colour} stroke {edge} stroke-width {width} path '{path}'"]


SMILE = "M 18,38 Q 32,54 46,38"
FROWN = "M 20,48 Q 32,36 44,48"
OPEN_MOUTH = "M 16,36 L 48,36 Q 48,56 32,56 Q 16,56 16,36 Z"
CLOSED_EYES_UP = stroke("M 16,27 Q 22,20 28,27") + stroke("M 36,27 Q 42,20 48,27")
CLOSED_EYES_DOWN = stroke("M 16,24 Q 22,30 28,24") + stroke("M 36,24 Q 42,30 48,24")
ANGRY_BROWS = stroke("M 14,16 L 28,22", width=4) + stroke("M 50,16 L 36,22", width=4)
HEART = "M 32,56 C 4,36 8,10 24,12 C 29,13 32,18 32,20 C 32,18 35,13 40,12 C 56,10 60,36 32,56 Z"

PICTURES = {
    "happy": face() + eyes() + stroke(SMILE),
    "sad": face() + eyes(y=27) + stroke(FROWN),
    "wink": face() + stroke("M 16,26 Q 22,21 28,26") + [f"fill {INK} stroke none ellipse 42,25 3.5,5 0,360"]
    + stroke(SMILE),
    "grin": face() + eyes() + shape(OPEN_MOUTH, INK) + shape("M 19,37 L 45,37 L 44,42 L 20,42 Z", "white"),
    "confused": face() + eyes() + stroke("M 20,46 Q 26,40 32,44 Q 38,48 44,41"),
    "blush": face() + eyes() + ["fill #FF8A80 stroke none ellipse 14,38 6,4 0,360 ellipse 50,38 6,4 0,360"]
    + stroke("M 22,40 Q 32,48 42,40"),
    "tongue": face() + eyes() + stroke(SMILE) + shape("M 30,44 L 44,42 Q 48,54 38,54 Q 31,54 30,44 Z", "#EF5350"),
    "kiss": face() + CLOSED_EYES_DOWN + shape("M 32,50 C 22,42 26,36 30,38 Q 32,39 32,41 Q 32,39 34,38 "
                                              "C 38,36 42,42 32,50 Z", "#E53935"),
    "surprised": face() + eyes(y=23, ry=6) + [f"fill {INK} stroke none ellipse 32,44 6,8 0,360"],
    "cool": face() + shape("M 10,20 L 54,20 L 52,26 Q 50,33 42,33 Q 35,33 34,26 L 30,26 Q 29,33 22,33 "
                           "Q 14,33 12,26 Z", "#212121") + stroke(SMILE),
    "empathy": face() + eyes(y=28) + stroke("M 15,18 L 26,14", width=3) + stroke("M 49,18 L 38,14", width=3)
    + stroke("M 20,46 Q 24,41 28,45 Q 32,49 36,45 Q 40,41 44,46"),
    "devil": shape("M 8,16 L 14,2 L 22,10 Z", "#B71C1C") + shape("M 56,16 L 50,2 L 42,10 Z", "#B71C1C")
    + face("#E53935", "#B71C1C") + ANGRY_BROWS + eyes(y=28) + stroke(SMILE),
    "cry": face() + eyes(y=27) + stroke(FROWN) + shape("M 42,31 Q 46,40 46,43 Q 46,47 42,47 Q 38,47 38,43 "
                                                       "Q 38,40 42,31 Z", "#42A5F5"),
    "laughing": face() + CLOSED_EYES_UP + shape(OPEN_MOUTH, INK) + shape("M 24,50 Q 32,44 40,50 Q 36,56 32,56 "
                                                                         "Q 28,56 24,50 Z", "#EF5350"),
    "straightface": face() + eyes() + stroke("M 20,44 L 44,44"),
    "angel": face(cy=36, r=25) + ["fill none stroke #FFC400 stroke-width 3.5 ellipse 32,7 15,4.5 0,360"]
    + [f"fill {INK} stroke none ellipse 24,31 3,4.5 0,360 ellipse 40,31 3,4.5 0,360"]
    + stroke("M 21,42 Q 32,54 43,42"),
    "nerd": face() + ["fill white stroke #37474F stroke-width 3 circle 21,25 21,16 circle 43,25 43,16"]
    + [f"fill {INK} stroke none circle 21,25 21,22 circle 43,25 43,22"] + stroke("M 30,25 L 34,25", "#37474F", 3)
    + stroke(SMILE) + shape("M 28,44 L 36,44 L 36,50 L 28,50 Z", "white", INK, 1.5),
    "tired": face() + stroke("M 16,27 L 28,27") + stroke("M 36,27 L 48,27")
    + [f"fill {INK} stroke none ellipse 32,46 4,5 0,360"] + stroke("M 46,8 L 54,8 L 46,16 L 54,16", INK, 2.5),
    "rolleyes": face() + ["fill white stroke #8D6E00 stroke-width 1.5 ellipse 22,25 7,8 0,360 ellipse 42,25 7,8 0,360"]
    + [f"fill {INK} stroke none circle 22,20 22,17 circle 42,20 42,17"] + stroke("M 22,45 L 42,43"),
    "sick": face("#9CCC65", "#558B2F") + eyes() + stroke("M 18,44 Q 22,39 26,44 Q 30,49 34,44 Q 38,39 42,44 "
                                                         "Q 44,46 46,44"),
    "silent": face() + eyes() + stroke("M 18,43 L 46,43") + stroke("M 22,39 L 22,47", width=2.5)
    + stroke("M 28,39 L 28,47", width=2.5) + stroke("M 34,39 L 34,47", width=2.5) + stroke("M 40,39 L 40,47", width=2.5),
    "rose": stroke("M 32,30 Q 28,46 32,62", "#2E7D32", 4) + shape("M 32,44 Q 18,40 16,48 Q 26,52 32,46 Z", "#43A047")
    + ["fill #E53935 stroke #B71C1C stroke-width 2 circle 32,18 32,2"]
    + stroke("M 26,14 Q 32,8 38,14 Q 36,24 28,22 Q 24,18 30,16", "#B71C1C", 2.5),
    "coffee": stroke("M 24,4 Q 20,10 24,16 Q 28,22 24,26", "#9E9E9E", 2.5)
    + stroke("M 36,4 Q 32,10 36,16 Q 40,22 36,26", "#9E9E9E", 2.5)
    + ["fill none stroke #6D4C41 stroke-width 5 ellipse 50,42 7,8 270,90"]
    + shape("M 10,30 L 50,30 L 46,56 Q 45,60 41,60 L 19,60 Q 15,60 14,56 Z", "#8D6E63", "#4E342E", 2)
    + ["fill #4E342E stroke none ellipse 30,32 18,3 0,360"],
    "drink": shape("M 8,8 L 56,8 L 34,32 L 30,32 Z", "#4FC3F7", "#0277BD", 2) + stroke("M 32,32 L 32,54", "#0277BD", 4)
    + stroke("M 20,58 L 44,58", "#0277BD", 4) + ["fill #FF7043 stroke none circle 46,12 46,6"],
    "lightbulb": ["fill #FFEB3B stroke #F9A825 stroke-width 2.5 circle 32,24 32,4"]
    + shape("M 22,38 L 42,38 L 40,46 L 24,46 Z", "#FFEB3B", "#F9A825", 2)
    + shape("M 24,47 L 40,47 L 39,58 Q 32,62 25,58 Z", "#9E9E9E", "#616161", 2)
    + stroke("M 28,36 L 30,24 L 34,24 L 36,36", "#F57F17", 2),
    "inlove": shape(HEART, "#E53935", "#B71C1C", 2.5) + ["fill white stroke none ellipse 20,22 4,6 0,360"],
    "bomb": ["fill #263238 stroke #000000 stroke-width 2 circle 28,38 28,16"]
    + shape("M 40,20 L 46,14 L 50,18 L 44,24 Z", "#455A64") + stroke("M 48,16 Q 52,8 58,8", "#8D6E63", 2.5)
    + ["fill #FFB300 stroke #FF6F00 stroke-width 1.5 circle 58,7 58,3"]
    + ["fill white stroke none ellipse 20,30 4,6 0,360"],
    "mad": face("#FF8A65", "#D84315") + ANGRY_BROWS + eyes(y=28) + stroke("M 22,48 Q 32,40 42,48"),
    "relaxed": face() + CLOSED_EYES_DOWN + stroke("M 20,40 Q 32,50 44,40")
    + ["fill #FFAB91 stroke none ellipse 14,36 5,3 0,360 ellipse 50,36 5,3 0,360"],
    "angry": face("#E53935", "#B71C1C") + ANGRY_BROWS + eyes(y=29) + stroke("M 20,50 Q 32,40 44,50", "#3E2723", 4),
    # Stands for a character that cannot be shown: a framed question mark.
    "unicode_placeholder": shape("M 8,4 L 56,4 L 56,60 L 8,60 Z", "white", "#757575", 3)
    + stroke("M 22,24 C 22,10 42,10 42,22 C 42,30 32,30 32,40", "#616161", 5)
    + ["fill #616161 stroke none circle 32,50 32,46"],
}


def main():
    for name, commands in PICTURES.items():
        args = [CONVERT, "-size", "64x64", "xc:none"]
        for command in commands:
            args += ["-draw", command]
        args += ["-resize", "32x32", "-strip", "PNG32:" + name + ".png"]
        subprocess.run(args, check=True)


if __name__ == "__main__":
    main()
