#!/usr/bin/python3
"""Draws every picture, sound and icon of the program into resources/.

Needs Debian's python3-pil, python3-numpy, python3-fonttools and
fonts-arphic-ukai (the brush script of the pieces and the river). Deterministic: fixed seeds, no clocks, no metadata that
changes between runs, so a second run rewrites byte-identical files.

Usage: resources/make_resources.py [output folder]   (default: beside this file)
"""

import io
import math
import os
import sys
import wave

import numpy as np
from PIL import Image, ImageDraw, ImageFont

KAI = ("/usr/share/fonts/truetype/arphic/ukai.ttc", 2)  # AR PL UKai TW

# On-screen geometry of the board view: squares 60 px apart, the board
# picture stretched to 485 x 545 with its top-left corner on the centre of
# square (1, 1); the picture itself is stored at 556 x 629.
PITCH = 60
RECT_W, RECT_H = 8 * PITCH + 5, 9 * PITCH + 5
BOARD_W, BOARD_H = 556, 629

# Pieces: stored in 45 x 52 cells, shown at 57 x 57; they are drawn at the
# shown size (times SS) and squeezed into the cell, so the stretch on screen
# makes them round again.
CELL_W, CELL_H = 45, 52
SHOWN = 57

BLUE_INK = (22, 58, 150)
RED_INK = (186, 24, 20)
RIM = (58, 34, 18)

TOP_CHARS = "將車馬砲士象卒"
BOTTOM_CHARS = "帥俥傌炮仕相兵"


# ---------------------------------------------------------------- helpers

def font(spec, size):
    return ImageFont.truetype(spec[0], size, index=spec[1])


def smooth_noise(rng, h, w, cell_y, cell_x):
    """Value noise in [0, 1], one random value per cell, bicubic between."""
    gh, gw = h // cell_y + 4, w // cell_x + 4
    grid = rng.random((gh, gw)).astype(np.float32)
    big = Image.fromarray(grid, "F").resize((gw * cell_x, gh * cell_y), Image.BICUBIC)
    a = np.asarray(big)[cell_y:cell_y + h, cell_x:cell_x + w]
    return np.clip(a, 0.0, 1.0)


def downsample(a, w, h):
    """Area-average a float image (H x W or H x W x C) to w x h."""
    if a.ndim == 2:
        return np.asarray(Image.fromarray(a.astype(np.float32), "F").resize((w, h), Image.BOX))
    return np.stack([downsample(a[..., c], w, h) for c in range(a.shape[2])], axis=-1)


def to_u8(rgb):
    return np.clip(np.rint(rgb), 0, 255).astype(np.uint8)


def blend(base, colour, alpha):
    """Paint colour over base with per-pixel alpha (H x W in [0, 1])."""
    c = np.asarray(colour, dtype=np.float32)
    return base * (1.0 - alpha[..., None]) + c * alpha[..., None]


def text_mask(text, spec, size, box_w, box_h, cx, cy, stroke=0, squeeze_y=1.0):
    """Coverage mask of text whose ink box is centred on (cx, cy)."""
    f = font(spec, size)
    probe = Image.new("L", (size * (len(text) + 2), size * 3), 0)
    ImageDraw.Draw(probe).text((size, size), text, font=f, fill=255,
                               stroke_width=stroke, stroke_fill=255)
    bbox = probe.getbbox()
    glyphs = probe.crop(bbox)
    if squeeze_y != 1.0:
        glyphs = glyphs.resize((glyphs.width, max(1, round(glyphs.height * squeeze_y))), Image.LANCZOS)
    out = Image.new("L", (box_w, box_h), 0)
    out.paste(glyphs, (round(cx - glyphs.width / 2), round(cy - glyphs.height / 2)))
    return np.asarray(out, dtype=np.float32) / 255.0


def no_white(rgb_u8, inside):
    """White is the transparent colour: nothing painted may be pure white."""
    white = np.all(rgb_u8 == 255, axis=-1) & inside
    rgb_u8[white] = (254, 254, 254)
    return rgb_u8


def save_bmp(path, rgb_u8):
    Image.fromarray(rgb_u8, "RGB").save(path, format="BMP")


# ---------------------------------------------------------------- wood

def wood(rng, h, w, light, dark, ring_px, warp, fibre_strength=0.25):
    """Wood with the grain along x: growth rings that darken slowly through
    the late wood and start light again at once, each ring of its own
    strength, bent gently by low noise; long thin fibres along the grain and
    a slow drift of colour across the panel."""
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    low = smooth_noise(rng, h, w, max(8, h // 2), max(8, w // 2))
    mid = smooth_noise(rng, h, w, max(4, h // 10), max(4, w // 4))
    phase = (yy + warp * (low - 0.5) * 2.0 + 0.2 * warp * (mid - 0.5)) / ring_px + 8.0
    k = np.floor(phase).astype(np.int64)
    frac = phase - k
    strength = 0.35 + 0.65 * rng.random(int(np.max(k)) + 2).astype(np.float32)
    ring = strength[k] * (frac ** 3 + 0.6 * np.exp(-((frac - 0.97) / 0.04) ** 2))
    fibre = smooth_noise(rng, h, w, 1, max(6, w // 6))
    fine = smooth_noise(rng, h, w, 1, 2)
    drift = smooth_noise(rng, h, w, max(8, h // 2), max(8, w // 2))
    t = 0.55 * ring + fibre_strength * (fibre - 0.5) + 0.06 * (fine - 0.5) + 0.25 * drift + 0.1
    t = np.clip(t, 0.0, 1.0)[..., None]
    return np.asarray(light, np.float32) * (1.0 - t) + np.asarray(dark, np.float32) * t


# ---------------------------------------------------------------- board

def board_x(k):
    """Centre, in stored-picture pixels, of vertical line k (0..8)."""
    return (k * PITCH + 0.5) * BOARD_W / RECT_W - 0.5


def board_y(k):
    return (k * PITCH + 0.5) * BOARD_H / RECT_H - 0.5


def make_board(out):
    ss = 4
    W, H = BOARD_W * ss, BOARD_H * ss
    rng = np.random.default_rng(20261212)
    base = wood(rng, BOARD_H, BOARD_W, (228, 182, 114), (178, 120, 62), ring_px=21.0, warp=30.0)
    # Darken towards the edges a little, like oiled wood that has been handled.
    yy, xx = np.mgrid[0:BOARD_H, 0:BOARD_W].astype(np.float32)
    ex = np.minimum(xx, BOARD_W - 1 - xx) / 30.0
    ey = np.minimum(yy, BOARD_H - 1 - yy) / 30.0
    edge = np.clip(np.minimum(ex, ey), 0, 1)
    base *= (0.90 + 0.10 * edge)[..., None]

    lines = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(lines)

    def vline(x, y0, y1, width):
        d.rectangle([round((x - width / 2 + 0.5) * ss), round((y0 + 0.5) * ss) - width * ss // 2,
                     round((x + width / 2 + 0.5) * ss) - 1, round((y1 + 0.5) * ss) + width * ss // 2], fill=255)

    def hline(y, x0, x1, width):
        d.rectangle([round((x0 + 0.5) * ss) - width * ss // 2, round((y - width / 2 + 0.5) * ss),
                     round((x1 + 0.5) * ss) + width * ss // 2, round((y + width / 2 + 0.5) * ss) - 1], fill=255)

    def seg(p, q, width):
        d.line([((p[0] + 0.5) * ss, (p[1] + 0.5) * ss), ((q[0] + 0.5) * ss, (q[1] + 0.5) * ss)],
               fill=255, width=round(width * ss))

    inner, outer = 1.25, 2.75
    X = [board_x(k) for k in range(9)]
    Y = [board_y(k) for k in range(10)]
    for j in range(10):
        hline(Y[j], X[0], X[8], outer if j in (0, 9) else inner)
    for k in range(9):
        w_ = outer if k in (0, 8) else inner
        if k in (0, 8):
            vline(X[k], Y[0], Y[9], w_)
        else:
            vline(X[k], Y[0], Y[4], w_)
            vline(X[k], Y[5], Y[9], w_)
    for (a, b, c, e) in ((3, 0, 5, 2), (5, 0, 3, 2), (3, 7, 5, 9), (5, 7, 3, 9)):
        seg((X[a], Y[b]), (X[c], Y[e]), inner)

    # Position marks: small corners around the cannon and soldier points,
    # left out on the side of a point that lies on the board's edge.
    gap, arm, mw = 4.0, 9.0, 1.25
    points = [(1, 2), (7, 2), (1, 7), (7, 7)] + [(k, r) for k in (0, 2, 4, 6, 8) for r in (3, 6)]
    for (k, r) in points:
        cx, cy = X[k], Y[r]
        for sx in (-1, 1):
            if (k == 0 and sx < 0) or (k == 8 and sx > 0):
                continue
            for sy in (-1, 1):
                x0, y0 = cx + sx * gap, cy + sy * gap
                hline(y0, min(x0, x0 + sx * arm), max(x0, x0 + sx * arm), mw)
                vline(x0, min(y0, y0 + sy * arm), max(y0, y0 + sy * arm), mw)

    cover = np.asarray(lines.resize((BOARD_W, BOARD_H), Image.BOX), np.float32) / 255.0
    ink = (52, 30, 14)
    img = blend(base, ink, 0.92 * cover)

    # The river inscriptions, cut into the wood and darkened.
    river_h = Y[5] - Y[4]
    size = round(river_h * 0.62)
    left = text_mask("楚  河", KAI, size * ss, W, H, (X[1] + X[3]) / 2 * ss + ss / 2,
                     (Y[4] + Y[5]) / 2 * ss + ss / 2, stroke=ss)
    right = text_mask("漢  界", KAI, size * ss, W, H, (X[5] + X[7]) / 2 * ss + ss / 2,
                      (Y[4] + Y[5]) / 2 * ss + ss / 2, stroke=ss)
    txt = downsample(np.maximum(left, right), BOARD_W, BOARD_H)
    # A one-pixel lighter lip under each stroke reads as an engraving.
    lip = np.zeros_like(txt)
    lip[1:, 1:] = txt[:-1, :-1]
    img = blend(img, (246, 214, 160), 0.35 * np.clip(lip - txt, 0, 1))
    img = blend(img, (70, 38, 16), 0.9 * txt)

    Image.fromarray(to_u8(img), "RGB").save(os.path.join(out, "board.jpg"), format="JPEG",
                                             quality=92, subsampling=0, optimize=True)


# ---------------------------------------------------------------- river strip

def make_river(out):
    # Drawn at its shown size (479 x 60) times ss, then squeezed to 373 x 43.
    sw, sh, ss = 479, 60, 4
    W, H = sw * ss, sh * ss
    rng = np.random.default_rng(373043)
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    paper = np.empty((H, W, 3), np.float32)
    paper[:] = (244, 238, 224)
    fib = smooth_noise(rng, H, W, 3 * ss, 40 * ss)
    paper -= (6.0 * fib)[..., None]
    # Thin ruled edges just inside the band, each on one row of the stored strip.
    row_h = sh / 43.0
    rule = np.zeros((H, W), np.float32)
    for r in (4, 38):
        rule[int(round(r * row_h * ss)):int(round((r + 1) * row_h * ss)), :] = 1.0
    paper = blend(paper, (170, 140, 100), 0.8 * rule)
    size = round(sh * 0.62)
    left = text_mask("楚  河", KAI, size * ss, W, H, sw * 0.25 * ss, sh * 0.52 * ss, stroke=ss)
    right = text_mask("漢  界", KAI, size * ss, W, H, sw * 0.75 * ss, sh * 0.52 * ss, stroke=ss)
    paper = blend(paper, (48, 40, 34), np.maximum(left, right))
    small = downsample(paper, 373, 43)
    rgb = to_u8(small)
    # The top row stays transparent so that the grid line under it shows.
    rgb[0, :, :] = 255
    inside = np.ones(rgb.shape[:2], bool)
    inside[0, :] = False
    save_bmp(os.path.join(out, "river.bmp"), no_white(rgb, inside))


# ---------------------------------------------------------------- markers

def hard_marker(cover, colour, outline_cover, outline):
    """Markers have no soft edges: a blend with white would show as a pale
    fringe on the wooden board. Outline first, colour on top."""
    rgb = np.full(cover.shape + (3,), 255, np.uint8)
    rgb[outline_cover >= 0.5] = outline
    rgb[cover >= 0.5] = colour
    return rgb


def make_markers(out):
    n, ss = 34, 16
    N = n * ss
    c = N / 2

    # Source: a ring round the point the piece left (shown at 40 x 40).
    ring_o = Image.new("L", (N, N), 0)
    ring_c = Image.new("L", (N, N), 0)
    r_mid, half = 12.0 * ss, 1.5 * ss
    ImageDraw.Draw(ring_o).ellipse([c - r_mid - half - ss, c - r_mid - half - ss,
                                    c + r_mid + half + ss, c + r_mid + half + ss], fill=255)
    ImageDraw.Draw(ring_o).ellipse([c - r_mid + half + ss, c - r_mid + half + ss,
                                    c + r_mid - half - ss, c + r_mid - half - ss], fill=0)
    ImageDraw.Draw(ring_c).ellipse([c - r_mid - half, c - r_mid - half, c + r_mid + half, c + r_mid + half], fill=255)
    ImageDraw.Draw(ring_c).ellipse([c - r_mid + half, c - r_mid + half, c + r_mid - half, c + r_mid - half], fill=0)
    f = lambda im: np.asarray(im.resize((n, n), Image.BOX), np.float32) / 255.0
    save_bmp(os.path.join(out, "from.bmp"), hard_marker(f(ring_c), (30, 170, 70), f(ring_o), (10, 70, 25)))

    # Destination: four corner brackets round the piece that arrived
    # (shown at 59 x 59, so they stand outside the 57 x 57 disc).
    br_o = Image.new("L", (N, N), 0)
    br_c = Image.new("L", (N, N), 0)
    do, dc = ImageDraw.Draw(br_o), ImageDraw.Draw(br_c)
    arm, th = 10 * ss, 2 * ss
    for (x0, y0, sx, sy) in ((0, 0, 1, 1), (N, 0, -1, 1), (0, N, 1, -1), (N, N, -1, -1)):
        def rect(dr, a, b, e, g):
            dr.rectangle([min(a, e), min(b, g), max(a, e) - 1, max(b, g) - 1], fill=255)
        # outline: one pixel round the coloured bracket (outer pixel is the edge itself)
        rect(do, x0, y0, x0 + sx * (arm + ss), y0 + sy * (th + 2 * ss))
        rect(do, x0, y0, x0 + sx * (th + 2 * ss), y0 + sy * (arm + ss))
        rect(dc, x0 + sx * ss, y0 + sy * ss, x0 + sx * arm, y0 + sy * (th + ss))
        rect(dc, x0 + sx * ss, y0 + sy * ss, x0 + sx * (th + ss), y0 + sy * arm)
    save_bmp(os.path.join(out, "to.bmp"), hard_marker(f(br_c), (30, 170, 70), f(br_o), (10, 70, 25)))


# ---------------------------------------------------------------- pieces

def piece_art(char, ink, size, rng, small=False):
    """A wooden disc filling a size x size square, on a background of the rim
    colour, plus its coverage; colours in float RGB. The small variant (for
    tiny icons) drops the ring and gives the character all the room."""
    R = size / 2.0
    yy, xx = np.mgrid[0:size, 0:size].astype(np.float32)
    dx, dy = (xx + 0.5 - R) / R, (yy + 0.5 - R) / R  # unit disc coordinates
    r = np.sqrt(dx * dx + dy * dy)
    px = 1.0 / (SHOWN / 2.0)  # one shown pixel as a fraction of the radius

    face = wood(rng, size, size, (238, 206, 150), (205, 160, 100), ring_px=size / 7.0,
                warp=size / 9.0, fibre_strength=0.18)
    # Light from the top left.
    light = -(dx + dy) / math.sqrt(2.0)
    face *= (1.0 + 0.07 * light)[..., None]
    face *= (1.0 - 0.10 * np.clip(r - 0.55, 0, 1) / 0.45)[..., None]

    img = np.empty((size, size, 3), np.float32)
    img[:] = RIM
    side = np.asarray((150, 100, 55), np.float32) * (0.85 + 0.30 * np.clip(light, -1, 1))[..., None] * 0.5 \
        + face * 0.5
    img = np.where((r < 1.0 - 1.6 * px)[..., None], side, img)
    img = np.where((r < 1.0 - 4.2 * px)[..., None], face, img)
    # A soft dark line where the face meets the bevel.
    seam = np.exp(-((r - (1.0 - 4.2 * px)) / (0.55 * px)) ** 2)
    img = blend(img, (95, 60, 30), 0.55 * seam)

    # Engraved ring filled with the ink, with a pale lip below-right.
    ring_r = 1.0 - 7.8 * px
    ring = np.clip(1.0 - np.abs(r - ring_r) / (0.75 * px), 0, 1)
    lip_r = np.sqrt((dx - 0.8 * px) ** 2 + (dy - 0.8 * px) ** 2)
    lip = np.clip(1.0 - np.abs(lip_r - ring_r) / (0.75 * px), 0, 1)
    if not small:
        img = blend(img, (250, 228, 186), 0.45 * np.clip(lip - ring, 0, 1))
        img = blend(img, ink, 0.95 * ring)

    # The character, engraved and inked the same way.
    glyph_size, stroke = (0.74, 0.022) if small else (0.60, 0.012)
    glyph = text_mask(char, KAI, round(size * glyph_size), size, size, R, R, stroke=round(size * stroke))
    g_lip = np.zeros_like(glyph)
    sh = max(1, round(0.7 * px * R))
    g_lip[sh:, sh:] = glyph[:-sh, :-sh]
    img = blend(img, (250, 228, 186), 0.40 * np.clip(g_lip - glyph, 0, 1))
    img = blend(img, ink, glyph)

    cover = (r < 1.0).astype(np.float32)
    return img, cover


def make_pieces(out):
    ss = 10
    size = SHOWN * ss
    rng = np.random.default_rng(5704514)
    strip = np.full((CELL_H, CELL_W * 14, 3), 255, np.uint8)
    inside_all = np.zeros((CELL_H, CELL_W * 14), bool)
    for i, ch in enumerate(TOP_CHARS + BOTTOM_CHARS):
        ink = BLUE_INK if i < 7 else RED_INK
        art, cover = piece_art(ch, ink, size, rng)
        small = downsample(art, CELL_W, CELL_H)
        cov = downsample(cover, CELL_W, CELL_H)
        inside = cov >= 0.5
        cell = np.full((CELL_H, CELL_W, 3), 255, np.uint8)
        cell[inside] = to_u8(small)[inside]
        strip[:, i * CELL_W:(i + 1) * CELL_W] = cell
        inside_all[:, i * CELL_W:(i + 1) * CELL_W] = inside
    save_bmp(os.path.join(out, "CMRES4.bmp"), no_white(strip, inside_all))


# ---------------------------------------------------------------- icons

def make_icons(out):
    icons = os.path.join(out, "icons")
    os.makedirs(icons, exist_ok=True)
    big = 1024
    rng = np.random.default_rng(1024)
    art, cover = piece_art("帥", RED_INK, big, rng)
    tiny_art, _ = piece_art("帥", RED_INK, big, np.random.default_rng(1024), small=True)
    # Leave a small margin so the disc's edge is not cut by the icon's frame.
    for n in (16, 32, 48, 64, 128, 256):
        inner = n - max(1, n // 32) * 2
        rgb = downsample(tiny_art if n <= 32 else art, inner, inner)
        a = downsample(cover, inner, inner)
        rgba = np.zeros((n, n, 4), np.uint8)
        o = (n - inner) // 2
        rgba[o:o + inner, o:o + inner, :3] = to_u8(rgb)
        rgba[o:o + inner, o:o + inner, 3] = to_u8(a * 255.0)
        buf = io.BytesIO()
        Image.fromarray(rgba, "RGBA").save(buf, format="PNG", optimize=True)
        with open(os.path.join(icons, "tavoli-%d.png" % n), "wb") as fh:
            fh.write(buf.getvalue())
    with open(os.path.join(icons, "tavoli.svg"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write(icon_svg())


def icon_svg():
    from fontTools.ttLib import TTCollection
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.boundsPen import BoundsPen

    ttf = TTCollection(KAI[0]).fonts[KAI[1]]
    gs = ttf.getGlyphSet()
    name = ttf.getBestCmap()[ord("帥")]
    bp = BoundsPen(gs)
    gs[name].draw(bp)
    x0, y0, x1, y1 = bp.bounds
    pen = SVGPathPen(gs, ntos=lambda v: ("%.1f" % v).rstrip("0").rstrip("."))
    gs[name].draw(pen)
    # Fit the glyph's ink box into a 132-unit square centred on the disc.
    s = 132.0 / max(x1 - x0, y1 - y0)
    tx = 128 - s * (x0 + x1) / 2
    ty = 128 + s * (y0 + y1) / 2
    path = pen.getCommands()
    r, g, b = RED_INK
    ink = "#%02x%02x%02x" % (r, g, b)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>Tavoli Chinese Chess</title>
  <defs>
    <radialGradient id="face" cx="0.42" cy="0.38" r="0.7">
      <stop offset="0" stop-color="#f3d8a4"/>
      <stop offset="0.7" stop-color="#e4bf84"/>
      <stop offset="1" stop-color="#c99a5e"/>
    </radialGradient>
    <linearGradient id="side" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#d9ae70"/>
      <stop offset="1" stop-color="#8c5c30"/>
    </linearGradient>
  </defs>
  <circle cx="128" cy="128" r="124" fill="#3a2212"/>
  <circle cx="128" cy="128" r="118" fill="url(#side)"/>
  <circle cx="128" cy="128" r="106" fill="url(#face)" stroke="#5f3c1e" stroke-width="2"/>
  <circle cx="128" cy="128" r="92" fill="none" stroke="{ink}" stroke-width="5"/>
  <g transform="matrix({s:.5f} 0 0 {-s:.5f} {tx:.3f} {ty:.3f})">
    <path fill="{ink}" stroke="{ink}" stroke-width="{4.0 / s:.2f}" stroke-linejoin="round" d="{path}"/>
  </g>
</svg>
"""


# ---------------------------------------------------------------- sounds

RATE = 44100


def knock(t, rng, modes, click_ms, click_gain, thump_hz, thump_gain):
    """A wooden knock: a short bright click, a few inharmonic body modes
    that die within tens of milliseconds, and a soft low thump."""
    s = np.zeros_like(t)
    for f, tau_ms, amp in modes:
        s += amp * np.sin(2 * np.pi * f * t + rng.random() * 0.5) * np.exp(-t / (tau_ms / 1000.0))
    # The click: noise band-limited to a few kHz (a short smoothing window
    # against hiss, a difference of neighbours against rumble).
    noise = np.convolve(rng.standard_normal(t.shape), np.hanning(7), mode="same")
    band = np.concatenate([[0.0], np.diff(noise)])
    s += click_gain * band * np.exp(-t / (click_ms / 1000.0))
    s += thump_gain * np.sin(2 * np.pi * thump_hz * t) * np.exp(-t / 0.018)
    attack = np.clip(t / 0.0004, 0, 1)
    return s * attack


def normalise(s, peak):
    s = s / np.max(np.abs(s)) * peak
    fade = min(len(s), int(0.025 * RATE))
    s[-fade:] *= np.linspace(1.0, 0.0, fade)
    return s


def write_wav(path, s):
    pcm = np.clip(np.rint(s * 32767.0), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def make_sounds(out):
    rng = np.random.default_rng(441)
    n = int(0.16 * RATE)
    t = np.arange(n) / RATE
    move = knock(t, rng, [(520, 24, 1.0), (1180, 14, 0.65), (1900, 9, 0.35), (2950, 5, 0.2)],
                 click_ms=1.2, click_gain=0.35, thump_hz=140, thump_gain=0.6)
    write_wav(os.path.join(out, "move.wav"), normalise(move, 0.70))

    n = int(0.30 * RATE)
    t = np.arange(n) / RATE
    sharp = [(620, 20, 1.0), (1390, 12, 0.7), (2270, 7, 0.45), (3650, 4, 0.25)]
    first = knock(t, rng, sharp, click_ms=1.0, click_gain=0.6, thump_hz=150, thump_gain=0.5)
    lag = int(0.085 * RATE)
    t2 = np.arange(n - lag) / RATE
    second = knock(t2, rng, [(f * 1.06, tau, a) for f, tau, a in sharp], click_ms=0.9, click_gain=0.7,
                   thump_hz=140, thump_gain=0.6)
    eat = 0.75 * first
    eat[lag:] += 1.0 * second
    write_wav(os.path.join(out, "eat.wav"), normalise(eat, 0.80))

    n = int(0.38 * RATE)
    t = np.arange(n) / RATE

    def tone(f0, start):
        tt = np.clip(t - start, 0, None)
        on = (t >= start).astype(np.float64)
        s = np.zeros_like(t)
        for mult, amp, tau in ((1.0, 1.0, 0.12), (2.0, 0.25, 0.07), (2.76, 0.18, 0.05), (5.40, 0.06, 0.02)):
            s += amp * np.sin(2 * np.pi * f0 * mult * tt) * np.exp(-tt / tau)
        return s * on * np.clip(tt / 0.004, 0, 1)

    chime = tone(1046.5, 0.0) + tone(1568.0, 0.14)
    write_wav(os.path.join(out, "notify.wav"), normalise(chime, 0.70))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    make_board(out)
    make_river(out)
    make_markers(out)
    make_pieces(out)
    make_icons(out)
    make_sounds(out)


if __name__ == "__main__":
    main()
