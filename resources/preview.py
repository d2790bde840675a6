#!/usr/bin/python3
"""Lays the opening out on the drawn white board (with the river strip) and on
the wooden board picture, side by side, the way the board view places them,
after one move (a horse) so that both last-move markers show.

Usage: resources/preview.py [--smooth] OUT.png [zoom]   (needs python3-pil only)
"""

import os
import sys

from PIL import Image, ImageChops, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
P, O = 60, 30  # pitch and origin
PANEL_W, PANEL_H = O + 8 * P + 5 + O, O + 9 * P + 5 + O

OPENING = [
    [2, 3, 6, 5, 1, 5, 6, 3, 2],
    [0] * 9,
    [0, 4, 0, 0, 0, 0, 0, 4, 0],
    [7, 0, 7, 0, 7, 0, 7, 0, 7],
    [0] * 9,
    [0] * 9,
    [14, 0, 14, 0, 14, 0, 14, 0, 14],
    [0, 11, 0, 0, 0, 0, 0, 11, 0],
    [0] * 9,
    [9, 10, 13, 12, 8, 12, 13, 10, 9],
]


def centre(x, y):
    return O + (x - 1) * P, O + (y - 1) * P


SMOOTH = False


def keyed(img, w, h):
    """Make white transparent and stretch: without smoothing, or (SMOOTH)
    keyed first and then stretched smoothly in premultiplied form."""
    img = img.convert("RGB")
    if not SMOOTH:
        img = img.resize((w, h), Image.NEAREST)
    r, g, b = img.split()
    white = ImageChops.multiply(ImageChops.multiply(
        *[c.point(lambda v: 255 if v == 255 else 0) for c in (r, g)]), b.point(lambda v: 255 if v == 255 else 0))
    alpha = ImageChops.invert(white)
    if SMOOTH:
        pre = Image.merge("RGBa", (*ImageChops.multiply(img, Image.merge("RGB", (alpha,) * 3)).split(), alpha))
        out = pre.resize((w, h), Image.BILINEAR).convert("RGBA")
        return out.convert("RGB"), out.getchannel("A")
    return img, alpha


def place(canvas, img, x, y, size):
    pic, alpha = keyed(img, size, size)
    cx, cy = centre(x, y)
    canvas.paste(pic, (cx - size // 2, cy - size // 2), alpha)


def draw_lines(canvas):
    d = ImageDraw.Draw(canvas)
    d.line([(O - 3, O - 4), (O + 8 * P + 4, O - 4)], fill="black", width=3)
    d.line([(O + 8 * P + 4, O - 4), (O + 8 * P + 4, O + 9 * P + 4)], fill="black", width=2)
    d.line([(O + 8 * P + 4, O + 9 * P + 4), (O - 3, O + 9 * P + 4)], fill="black", width=3)
    d.line([(O - 3, O + 9 * P + 4), (O - 3, O - 4)], fill="black", width=2)
    for y in range(10):
        d.line([(O, O + y * P), (O + 8 * P, O + y * P)], fill="black")
    for x in range(9):
        d.line([(O + x * P, O), (O + x * P, O + 4 * P)], fill="black")
        d.line([(O + x * P, O + 5 * P), (O + x * P, O + 9 * P)], fill="black")
    for x in (0, 8):
        d.line([(O + x * P, O), (O + x * P, O + 9 * P)], fill="black")
    for a, b, c, e in ((3, 0, 5, 2), (5, 0, 3, 2), (3, 7, 5, 9), (5, 7, 3, 9)):
        d.line([(O + a * P, O + b * P), (O + c * P, O + e * P)], fill="black")


def panel(wooden, res):
    canvas = Image.new("RGB", (PANEL_W, PANEL_H), "white")
    if wooden:
        board = Image.open(os.path.join(res, "board.jpg")).convert("RGB")
        canvas.paste(board.resize((8 * P + 5, 9 * P + 5), Image.BILINEAR), (O, O))
    else:
        draw_lines(canvas)
        river, alpha = keyed(Image.open(os.path.join(res, "river.bmp")), 8 * P - 1, P)
        canvas.paste(river, (O + 1, O + 4 * P), alpha)
    strip = Image.open(os.path.join(res, "CMRES4.bmp"))
    cell = strip.width // 14
    cells = [strip.crop((i * cell, 0, (i + 1) * cell, strip.height)) for i in range(14)]
    board = [row[:] for row in OPENING]
    board[7][2], board[9][1] = board[9][1], 0  # the right-hand horse has moved
    place(canvas, Image.open(os.path.join(res, "from.bmp")), 2, 10, round(P / 1.5))
    place(canvas, Image.open(os.path.join(res, "to.bmp")), 3, 8, P - 1)
    for y in range(10):
        for x in range(9):
            if board[y][x]:
                place(canvas, cells[board[y][x] - 1], x + 1, y + 1, round(P / 1.05))
    return canvas


def main():
    global SMOOTH
    args = [a for a in sys.argv[1:] if a != "--smooth"]
    SMOOTH = len(args) < len(sys.argv) - 1
    out = args[0]
    zoom = float(args[1]) if len(args) > 1 else 1.0
    res = HERE
    both = Image.new("RGB", (2 * PANEL_W + 10, PANEL_H), (128, 128, 128))
    both.paste(panel(False, res), (0, 0))
    both.paste(panel(True, res), (PANEL_W + 10, 0))
    if zoom != 1.0:
        both = both.resize((round(both.width * zoom), round(both.height * zoom)), Image.NEAREST)
    both.save(out)


if __name__ == "__main__":
    main()
