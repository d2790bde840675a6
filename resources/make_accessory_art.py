#!/usr/bin/python3
"""Draws the tool-bar pictures and the guide page's pictures into resources/.

Tool bar: twelve 24 x 24 pictures (toolbar/<name>.png) and their 48 x 48
twins for high-density screens (toolbar/<name>@2x.png, which QIcon picks up
by itself), all from one drawing in a 24-unit grid with the same dark
outline. Guide: the opening position, one diagram per kind of piece and
small piece pictures cut from the piece strip CMRES4.bmp.

Needs Debian's python3-pil only. Deterministic: no clocks, no randomness,
PNGs written without metadata, so a second run rewrites identical files.

Usage: resources/make_accessory_art.py [output folder]   (default: beside this file)
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))

OUTLINE = (39, 49, 61, 255)
WHITE = (255, 255, 255, 255)


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, "PNG", optimize=True)


# ---------------------------------------------------------------- tool bar

U = 16            # supersampling: pixels per unit of the 24-unit grid
EDGE = 1.15       # outline width in units


class Icon:
    """Layers of filled shapes, each with its outline, drawn in order."""

    def __init__(self):
        self.img = Image.new("RGBA", (24 * U, 24 * U), (0, 0, 0, 0))

    @staticmethod
    def _mask(draw_fn):
        m = Image.new("L", (24 * U, 24 * U), 0)
        draw_fn(ImageDraw.Draw(m), lambda *v: [round(x * U) for x in v])
        return m

    def part(self, fill, draw_fn, outline=True):
        mask = self._mask(draw_fn)
        if outline:
            size = 2 * round(EDGE * U) + 1
            grown = mask.filter(ImageFilter.MaxFilter(size))
            self.img.paste(Image.new("RGBA", self.img.size, OUTLINE), (0, 0), grown)
        self.img.paste(Image.new("RGBA", self.img.size, fill), (0, 0), mask)

    def sizes(self):
        big = self.img.resize((48, 48), Image.LANCZOS)
        small = self.img.resize((24, 24), Image.LANCZOS)
        return small, big


def line(d, s, points, width):
    pts = [tuple(s(*p)) for p in points]
    w = round(width * U)
    d.line(pts, fill=255, width=w, joint="curve")
    for x, y in (pts[0], pts[-1]):
        d.ellipse((x - w / 2, y - w / 2, x + w / 2, y + w / 2), fill=255)


def arc_points(cx, cy, r, a0, a1, n=48):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def icon_new():
    i = Icon()
    i.part((252, 252, 248, 255), lambda d, s: d.polygon(s(5, 2, 14, 2, 19, 7, 19, 21, 5, 21), fill=255))
    i.part((214, 221, 230, 255), lambda d, s: d.polygon(s(14, 2, 14, 7, 19, 7), fill=255))
    i.part((214, 221, 230, 255), lambda d, s: [d.rectangle(s(8, 10, 15, 11), fill=255),
                                               d.rectangle(s(8, 13, 13, 14), fill=255)], outline=False)
    i.part((46, 157, 68, 255), lambda d, s: d.ellipse(s(12, 12, 22, 22), fill=255))
    i.part(WHITE, lambda d, s: [d.rectangle(s(16.2, 14, 17.8, 20), fill=255),
                                d.rectangle(s(14, 16.2, 20, 17.8), fill=255)], outline=False)
    return i


def icon_open():
    i = Icon()
    i.part((201, 139, 38, 255), lambda d, s: d.polygon(s(2, 4, 9, 4, 11, 6.5, 20, 6.5, 20, 19.5, 2, 19.5), fill=255))
    i.part((246, 200, 90, 255), lambda d, s: d.polygon(s(6, 10, 23, 10, 19.5, 19.5, 2, 19.5), fill=255))
    return i


def icon_save():
    i = Icon()
    i.part((58, 111, 196, 255), lambda d, s: d.rounded_rectangle(s(3, 3, 21, 21), radius=round(2 * U), fill=255))
    i.part((205, 212, 222, 255), lambda d, s: d.rectangle(s(7, 3, 16, 9), fill=255))
    i.part((58, 111, 196, 255), lambda d, s: d.rectangle(s(12.5, 4.3, 14.5, 7.7), fill=255), outline=False)
    i.part((252, 252, 248, 255), lambda d, s: d.rectangle(s(6, 13, 18, 21), fill=255))
    i.part((150, 165, 185, 255), lambda d, s: [d.rectangle(s(8, 15.5, 16, 16.3), fill=255),
                                               d.rectangle(s(8, 18, 16, 18.8), fill=255)], outline=False)
    return i


def icon_think():
    i = Icon()
    i.part((255, 213, 74, 255), lambda d, s: [d.ellipse(s(5.5, 2, 18.5, 15), fill=255),
                                              d.polygon(s(8.5, 13, 15.5, 13, 15, 17, 9, 17), fill=255)])
    i.part((150, 160, 172, 255), lambda d, s: d.rounded_rectangle(s(8.5, 17, 15.5, 21.5), radius=round(1 * U), fill=255))
    i.part(OUTLINE, lambda d, s: [d.rectangle(s(8.5, 18.8, 15.5, 19.5), fill=255)], outline=False)
    i.part((255, 247, 200, 255), lambda d, s: d.ellipse(s(8, 4.5, 12, 8.5), fill=255), outline=False)
    return i


def icon_undo():
    i = Icon()
    body = arc_points(13, 13.5, 6, -90, 90)

    def draw(d, s):
        line(d, s, [(9, 7.5)] + body + [(7, 19.5)], 3.2)
        d.polygon(s(2, 7.5, 9.5, 1.8, 9.5, 13.2), fill=255)
    i.part((42, 140, 122, 255), draw)
    return i


def icon_stop():
    i = Icon()
    octagon = [(12 + 9.5 * math.cos(math.radians(22.5 + 45 * k)), 12 + 9.5 * math.sin(math.radians(22.5 + 45 * k)))
               for k in range(8)]
    i.part((210, 58, 46, 255), lambda d, s: d.polygon(s(*[v for p in octagon for v in p]), fill=255))
    i.part(WHITE, lambda d, s: d.rounded_rectangle(s(8.5, 8.5, 15.5, 15.5), radius=round(0.8 * U), fill=255),
           outline=False)
    return i


def icon_tools():
    i = Icon()

    def wrench(d, s):
        line(d, s, [(4.5, 19.5), (13, 11)], 3.6)
        d.ellipse(s(10.5, 2.5, 21.5, 13.5), fill=255)
        # The jaw: a slot open towards the top right, cut before the outline
        # is drawn so that the outline follows it.
        d.polygon(s(15, 6.2, 19.2, 2, 23.5, 6.3, 19.3, 10.5), fill=0)
    i.part((125, 136, 148, 255), wrench)
    i.part((230, 234, 238, 255), lambda d, s: line(d, s, [(6.2, 17.8), (11.5, 12.5)], 0.8), outline=False)
    return i


def icon_about():
    i = Icon()
    i.part((58, 123, 213, 255), lambda d, s: d.ellipse(s(2, 2, 22, 22), fill=255))
    i.part(WHITE, lambda d, s: [d.ellipse(s(10.5, 5, 13.5, 8), fill=255),
                                d.rounded_rectangle(s(10.6, 10, 13.4, 18.5), radius=round(0.7 * U), fill=255)],
           outline=False)
    return i


def icon_website():
    i = Icon()
    i.part((90, 169, 230, 255), lambda d, s: d.ellipse(s(2, 2, 22, 22), fill=255))
    i.part((76, 160, 84, 255), lambda d, s: [d.polygon(s(6, 6, 11, 5, 12, 9, 9, 12, 10, 16, 7, 18, 4.5, 12), fill=255),
                                             d.polygon(s(14, 12, 19, 11, 20, 16, 16, 20), fill=255)], outline=False)

    def grid(d, s):
        w = round(0.9 * U)
        d.ellipse(s(8, 2.2, 16, 21.8), outline=255, width=w)
        d.line(s(12, 2.2, 12, 21.8), fill=255, width=w)
        d.line(s(2.5, 12, 21.5, 12), fill=255, width=w)
        d.arc(s(3, -3, 21, 9), 30, 150, fill=255, width=w)
        d.arc(s(3, 15, 21, 27), 210, 330, fill=255, width=w)
    i.part(OUTLINE, grid, outline=False)
    return i


def icon_donate():
    i = Icon()

    def heart(d, s):
        d.ellipse(s(2.5, 4, 12.5, 14), fill=255)
        d.ellipse(s(11.5, 4, 21.5, 14), fill=255)
        d.polygon(s(3.2, 11.5, 20.8, 11.5, 12, 21), fill=255)
    i.part((224, 69, 123, 255), heart)
    i.part((246, 170, 200, 255), lambda d, s: d.ellipse(s(5.5, 6.5, 8.5, 9.5), fill=255), outline=False)
    return i


def icon_sound():
    i = Icon()
    i.part((92, 106, 122, 255), lambda d, s: d.polygon(s(2.5, 9, 6.5, 9, 12, 4, 12, 20, 6.5, 15, 2.5, 15), fill=255))

    def waves(d, s):
        line(d, s, arc_points(13, 12, 4.5, -45, 45, 24), 1.7)
        line(d, s, arc_points(13, 12, 8.5, -50, 50, 32), 1.7)
    i.part((58, 123, 213, 255), waves)
    return i


def icon_animation():
    i = Icon()

    def trails(d, s):
        for y, x0 in ((8.5, 3.5), (12, 1.5), (15.5, 3.5)):
            line(d, s, [(x0, y), (x0 + 4.5, y)], 1.3)
    i.part((92, 106, 122, 255), trails, outline=False)
    i.part((243, 223, 181, 255), lambda d, s: d.ellipse(s(10.5, 6, 22.5, 18), fill=255))
    i.part((186, 24, 20, 255), lambda d, s: d.ellipse(s(12.6, 8.1, 20.4, 15.9), outline=255, width=round(1.0 * U)),
           outline=False)
    i.part((186, 24, 20, 255), lambda d, s: [d.rectangle(s(15.9, 9.8, 17.1, 14.2), fill=255),
                                             d.rectangle(s(14.3, 11.4, 18.7, 12.6), fill=255)], outline=False)
    return i


TOOLBAR = [
    ("new", icon_new), ("open", icon_open), ("save", icon_save), ("think", icon_think),
    ("undo", icon_undo), ("stop", icon_stop), ("tools", icon_tools), ("about", icon_about),
    ("website", icon_website), ("donate", icon_donate), ("sound", icon_sound), ("animation", icon_animation),
]


def make_toolbar(out):
    for name, draw in TOOLBAR:
        small, big = draw().sizes()
        save_png(small, os.path.join(out, "toolbar", name + ".png"))
        save_png(big, os.path.join(out, "toolbar", name + "@2x.png"))


# ---------------------------------------------------------------- guide

SS = 4  # supersampling of the guide's pictures
KINDS = ["king", "tank", "horse", "cannon", "guard", "elephant", "soldier"]
WOOD = (240, 217, 168, 255)
LINE = (92, 58, 30, 255)
DOT = (46, 157, 68, 255)
BLOCK = (205, 40, 32, 255)


def piece_cells(strip_path):
    """The fourteen strip cells as premultiplied RGBA, white keyed out."""
    strip = Image.open(strip_path).convert("RGB")
    cells = []
    for k in range(14):
        cell = strip.crop((45 * k, 0, 45 * k + 45, 52)).convert("RGBA")
        px = cell.load()
        for y in range(cell.height):
            for x in range(cell.width):
                if px[x, y][:3] == (255, 255, 255):
                    px[x, y] = (0, 0, 0, 0)
        cells.append(cell)
    return cells


def scaled(cell, size):
    return cell.convert("RGBa").resize((size, size), Image.LANCZOS).convert("RGBA")


def piece_index(side, kind):
    return (0 if side == "blue" else 7) + KINDS.index(kind)


class Diagram:
    """A part of the board, columns c0..c1 and rows r0..r1 (1-based, rows from
    the top), with pieces and markers, drawn at SS times its size."""

    def __init__(self, cells, c0, c1, r0, r1, pitch=28):
        self.cells, self.c0, self.c1, self.r0, self.r1 = cells, c0, c1, r0, r1
        self.p = pitch * SS
        self.m = round(pitch * 0.62) * SS
        w = (c1 - c0) * self.p + 2 * self.m
        h = (r1 - r0) * self.p + 2 * self.m
        self.img = Image.new("RGBA", (w, h), WOOD)
        self.d = ImageDraw.Draw(self.img)
        self._grid()

    def xy(self, c, r):
        return self.m + (c - self.c0) * self.p, self.m + (r - self.r0) * self.p

    def _seg(self, c0, r0, c1, r1, width):
        a, b = self.xy(c0, r0), self.xy(c1, r1)
        self.d.line([a, b], fill=LINE, width=width)

    def _grid(self):
        thin, thick = round(1.1 * SS), round(2.2 * SS)
        lo_c, hi_c = max(1, self.c0 - 0.62), min(9, self.c1 + 0.62)
        lo_r, hi_r = max(1, self.r0 - 0.62), min(10, self.r1 + 0.62)
        # The river: a band between rows 5 and 6.
        if self.r0 <= 5 and self.r1 >= 6:
            (x0, y0), (x1, y1) = self.xy(lo_c, 5), self.xy(hi_c, 6)
            self.d.rectangle((x0, y0, x1, y1), fill=(214, 230, 236, 255))
        for r in range(1, 11):
            if lo_r <= r <= hi_r:
                self._seg(lo_c, r, hi_c, r, thick if r in (1, 10) else thin)
        for c in range(1, 10):
            if not lo_c <= c <= hi_c:
                continue
            width = thick if c in (1, 9) else thin
            if c in (1, 9):
                self._seg(c, lo_r, c, hi_r, width)
            else:
                if lo_r < 5:
                    self._seg(c, lo_r, c, min(5, hi_r), width)
                if hi_r > 6:
                    self._seg(c, max(6, lo_r), c, hi_r, width)
        for top in (1, 8):  # palace diagonals
            for (ca, ra, cb, rb) in ((4, top, 6, top + 2), (6, top, 4, top + 2)):
                self._clipped_diagonal(ca, ra, cb, rb, lo_c, hi_c, lo_r, hi_r, thin)

    def _clipped_diagonal(self, ca, ra, cb, rb, lo_c, hi_c, lo_r, hi_r, width):
        pts = []
        for t in [k / 200 for k in range(201)]:
            c, r = ca + (cb - ca) * t, ra + (rb - ra) * t
            if lo_c <= c <= hi_c and lo_r <= r <= hi_r:
                pts.append((c, r))
        if len(pts) >= 2:
            self._seg(pts[0][0], pts[0][1], pts[-1][0], pts[-1][1], width)

    def piece(self, c, r, side, kind):
        size = round(self.p * 0.9)
        x, y = self.xy(c, r)
        pic = scaled(self.cells[piece_index(side, kind)], size)
        self.img.alpha_composite(pic, (x - size // 2, y - size // 2))

    def dot(self, c, r):
        x, y = self.xy(c, r)
        rad = self.p * 0.16
        self.d.ellipse((x - rad, y - rad, x + rad, y + rad), fill=DOT, outline=(20, 90, 36, 255), width=SS)

    def capture(self, c, r):
        x, y = self.xy(c, r)
        rad = self.p * 0.52
        self.d.ellipse((x - rad, y - rad, x + rad, y + rad), outline=DOT, width=round(2.6 * SS))

    def blocked(self, c, r):
        x, y = self.xy(c, r)
        a = self.p * 0.17
        for sx in (-1, 1):
            self.d.line([(x - a, y - sx * a), (x + a, y + sx * a)], fill=BLOCK, width=round(2.6 * SS))

    def result(self):
        w, h = self.img.size
        return self.img.resize((w // SS, h // SS), Image.LANCZOS).convert("RGB")


OPENING_BACK = ["tank", "horse", "elephant", "guard", "king", "guard", "elephant", "horse", "tank"]


def guide_board(cells):
    d = Diagram(cells, 1, 9, 1, 10, pitch=26)
    for c, kind in enumerate(OPENING_BACK, start=1):
        d.piece(c, 1, "blue", kind)
        d.piece(c, 10, "red", kind)
    for c in (2, 8):
        d.piece(c, 3, "blue", "cannon")
        d.piece(c, 8, "red", "cannon")
    for c in (1, 3, 5, 7, 9):
        d.piece(c, 4, "blue", "soldier")
        d.piece(c, 7, "red", "soldier")
    return d.result()


def guide_king(cells):
    d = Diagram(cells, 3, 7, 7, 10)
    d.piece(5, 9, "red", "king")
    for c, r in ((5, 8), (5, 10), (4, 9), (6, 9)):
        d.dot(c, r)
    return d.result()


def guide_tank(cells):
    d = Diagram(cells, 1, 7, 4, 9)
    d.piece(3, 7, "red", "tank")
    d.piece(6, 7, "blue", "horse")
    d.capture(6, 7)
    for c, r in ((1, 7), (2, 7), (4, 7), (5, 7), (3, 4), (3, 5), (3, 6), (3, 8), (3, 9)):
        d.dot(c, r)
    return d.result()


def guide_horse(cells):
    d = Diagram(cells, 3, 7, 4, 8)
    d.piece(5, 6, "red", "horse")
    d.piece(5, 5, "red", "soldier")
    for c, r in ((3, 5), (7, 5), (3, 7), (7, 7), (4, 8), (6, 8)):
        d.dot(c, r)
    d.blocked(4, 4)
    d.blocked(6, 4)
    return d.result()


def guide_cannon(cells):
    d = Diagram(cells, 1, 6, 2, 9)
    d.piece(3, 8, "red", "cannon")
    d.piece(3, 5, "blue", "soldier")
    d.piece(3, 3, "blue", "tank")
    d.capture(3, 3)
    for c, r in ((1, 8), (2, 8), (4, 8), (5, 8), (6, 8), (3, 7), (3, 6), (3, 9)):
        d.dot(c, r)
    return d.result()


def guide_guard(cells):
    d = Diagram(cells, 3, 7, 7, 10)
    d.piece(5, 9, "red", "guard")
    for c, r in ((4, 8), (6, 8), (4, 10), (6, 10)):
        d.dot(c, r)
    return d.result()


def guide_elephant(cells):
    d = Diagram(cells, 2, 8, 5, 10)
    d.piece(5, 8, "red", "elephant")
    d.piece(6, 7, "blue", "soldier")
    for c, r in ((3, 6), (3, 10), (7, 10)):
        d.dot(c, r)
    d.blocked(7, 6)
    return d.result()


def guide_soldier(cells):
    d = Diagram(cells, 1, 7, 2, 8)
    d.piece(2, 7, "red", "soldier")
    d.dot(2, 6)
    d.piece(5, 4, "red", "soldier")
    for c, r in ((5, 3), (4, 4), (6, 4)):
        d.dot(c, r)
    return d.result()


def make_guide(out):
    cells = piece_cells(os.path.join(HERE, "CMRES4.bmp"))
    folder = os.path.join(out, "guide")
    save_png(guide_board(cells), os.path.join(folder, "board.png"))
    for kind, draw in (("king", guide_king), ("tank", guide_tank), ("horse", guide_horse),
                       ("cannon", guide_cannon), ("guard", guide_guard), ("elephant", guide_elephant),
                       ("soldier", guide_soldier)):
        save_png(draw(cells), os.path.join(folder, "move-" + kind + ".png"))
        for side in ("red", "blue"):
            small = scaled(cells[piece_index(side, kind)], 24 * SS)
            pic = small.resize((24, 24), Image.LANCZOS)
            save_png(pic, os.path.join(folder, side + "-" + kind + ".png"))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    make_toolbar(out)
    make_guide(out)


if __name__ == "__main__":
    main()
