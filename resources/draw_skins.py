#!/usr/bin/env python3
"""Draws every window and button picture of Lumivar into resources/skins/.

Run: python3 resources/draw_skins.py  (needs Pillow, Debian package python3-pil).

Each picture is painted at twice its final size and reduced with LANCZOS, which gives
smooth edges; the twice-size painting is also written as "<name>@2x.png" for screens with
a device pixel ratio of 2. All randomness comes from fixed seeds, so a rerun writes
identical files.
Theme: a moonlit crystal night, dark panels with bevelled gold metal and cyan light.
"""
import math
import random
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

SCALE = 2
OUTPUT = Path(__file__).resolve().parent / "skins"

SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
CHINESE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

GOLD_BRIGHT = (255, 240, 196)
GOLD = (222, 176, 92)
GOLD_DEEP = (128, 86, 34)
GOLD_SHADOW = (64, 40, 14)
CYAN = (126, 228, 255)
CYAN_DEEP = (30, 128, 176)
NIGHT_TOP = (24, 20, 40)
NIGHT_BOTTOM = (14, 9, 5)
INK = (9, 6, 4)
CAPTION = (246, 226, 172)

# Vertical colour profile of polished gold: bright rim, dark band, warm reflection.
GOLD_STOPS = [(0.0, GOLD_BRIGHT), (0.18, GOLD), (0.48, GOLD_DEEP), (0.72, GOLD), (1.0, GOLD_SHADOW)]
# Lighter profile for lettering, which must stay readable on dark ground.
LETTER_GOLD_STOPS = [(0.0, GOLD_BRIGHT), (0.45, (240, 200, 120)), (0.55, (190, 138, 62)), (1.0, (250, 222, 150))]


# ---------------------------------------------------------------------------
# Painting helpers. Coordinates given to them are already in scaled pixels.

def px(value):
    """A length in final pixels converted to the scaled drawing surface."""
    return round(value * SCALE)


def scaled_box(left, top, right, bottom):
    return (px(left), px(top), px(right), px(bottom))


def scaled_points(points):
    return [(px(x), px(y)) for x, y in points]


def rgba(colour, alpha=255):
    return colour if len(colour) == 4 else (*colour, alpha)


def mix(first, second, amount):
    return tuple(round(a + (b - a) * amount) for a, b in zip(first, second))


def colour_at(stops, position):
    position = min(1.0, max(0.0, position))
    for (start, first), (end, second) in zip(stops, stops[1:]):
        if position <= end:
            return mix(rgba(first), rgba(second), (position - start) / (end - start))
    return rgba(stops[-1][1])


def vertical_gradient(size, stops, top=0, bottom=None):
    width, height = size
    bottom = height if bottom is None else bottom
    column = Image.new("RGBA", (1, height))
    column.putdata([colour_at(stops, (y - top) / max(1, bottom - top)) for y in range(height)])
    return column.resize(size, Image.Resampling.NEAREST)


def horizontal_gradient(size, stops, left=0, right=None):
    width, height = size
    right = width if right is None else right
    row = Image.new("RGBA", (width, 1))
    row.putdata([colour_at(stops, (x - left) / max(1, right - left)) for x in range(width)])
    return row.resize(size, Image.Resampling.NEAREST)


def new_mask(size):
    return Image.new("L", size, 0)


def mask_of(size, draw_shape):
    mask = new_mask(size)
    draw_shape(ImageDraw.Draw(mask))
    return mask


def amplify(mask, factor):
    return mask.point(lambda value: min(255, int(value * factor)))


def union(*masks):
    result = masks[0]
    for mask in masks[1:]:
        result = ImageChops.lighter(result, mask)
    return result


def shifted(mask, dx, dy):
    moved = new_mask(mask.size)
    moved.paste(mask, (dx, dy))
    return moved


def eroded(mask, distance):
    """Shrinks a shape by about distance pixels, keeping a soft edge."""
    inner = mask.filter(ImageFilter.BoxBlur(distance)).point(lambda v: 255 if v >= 250 else 0)
    return inner.filter(ImageFilter.GaussianBlur(1))


def paint(base, source, mask):
    """Composites a colour or an RGBA picture onto base through mask."""
    if isinstance(source, tuple):
        layer = Image.new("RGBA", base.size, rgba(source))
    else:
        layer = source.copy()
    layer.putalpha(ImageChops.multiply(layer.getchannel("A"), mask))
    base.alpha_composite(layer)


def glow(base, mask, colour, radius, strength=1.0, clip=None):
    halo = amplify(mask.filter(ImageFilter.GaussianBlur(radius)), strength)
    if clip is not None:
        halo = ImageChops.multiply(halo, clip)
    paint(base, colour, halo)


def bevel(base, mask, depth, strength=1.0, light=(255, 246, 220, 210), dark=(20, 12, 4, 230)):
    """Lights the upper-left slopes of a shape and shades its lower-right ones."""
    soft = mask.filter(ImageFilter.GaussianBlur(depth))
    lit = ImageChops.multiply(ImageChops.subtract(soft, shifted(soft, depth, depth)), mask)
    shade = ImageChops.multiply(ImageChops.subtract(soft, shifted(soft, -depth, -depth)), mask)
    paint(base, light, amplify(lit, strength))
    paint(base, dark, amplify(shade, strength))


def inner_shadow(base, mask, radius, colour, strength=1.0):
    outside = ImageOps.invert(mask).filter(ImageFilter.GaussianBlur(radius))
    paint(base, colour, amplify(ImageChops.multiply(outside, mask), strength))


def grain(base, mask, seed, strength):
    """Fine noise that lightens and darkens a surface a little, like brushed stone."""
    rng = random.Random(seed)
    width, height = base.size
    noise = Image.frombytes("L", base.size, rng.randbytes(width * height))
    noise = ImageOps.autocontrast(noise.filter(ImageFilter.GaussianBlur(0.8)), cutoff=1)
    lighter = noise.point(lambda v: int(max(0, v - 128) * strength))
    darker = noise.point(lambda v: int(max(0, 128 - v) * strength))
    paint(base, (255, 255, 255), ImageChops.multiply(lighter, mask))
    paint(base, (0, 0, 0), ImageChops.multiply(darker, mask))


def mottle(size, seed, blur):
    """Soft cloudy pattern, 0..255, for moon seas and nebulae."""
    rng = random.Random(seed)
    small = (max(1, size[0] // 8), max(1, size[1] // 8))
    noise = Image.frombytes("L", small, rng.randbytes(small[0] * small[1]))
    noise = noise.resize(size, Image.Resampling.BICUBIC).filter(ImageFilter.GaussianBlur(blur))
    return ImageOps.autocontrast(noise, cutoff=2)


def stars(base, clip, region, count, seed):
    rng = random.Random(seed)
    points = new_mask(base.size)
    bright = new_mask(base.size)
    draw_points = ImageDraw.Draw(points)
    draw_bright = ImageDraw.Draw(bright)
    left, top, right, bottom = region
    for _ in range(count):
        x, y = rng.uniform(left, right), rng.uniform(top, bottom)
        radius = rng.choice([0.6, 0.8, 1.0, 1.0, 1.4]) * SCALE
        draw_points.ellipse((x - radius, y - radius, x + radius, y + radius), fill=rng.randint(90, 230))
        if rng.random() < 0.08:
            arm = rng.uniform(4, 8) * SCALE
            draw_bright.line((x - arm, y, x + arm, y), fill=150, width=1)
            draw_bright.line((x, y - arm, x, y + arm), fill=150, width=1)
            draw_bright.ellipse((x - 2 * SCALE, y - 2 * SCALE, x + 2 * SCALE, y + 2 * SCALE), fill=255)
    glow(base, bright, CYAN, 3 * SCALE, 1.6, clip)
    paint(base, (236, 244, 255), ImageChops.multiply(union(points, bright), clip))


def gold_fill(size, top, bottom):
    return vertical_gradient(size, GOLD_STOPS, top, bottom)


def metal(base, mask, top, bottom, depth=None):
    """Paints a shape as bevelled gold lit from above."""
    paint(base, gold_fill(base.size, top, bottom), mask)
    bevel(base, mask, depth or px(1.5), 1.4)


def gem(base, centre, radius, colour=CYAN, deep=CYAN_DEEP):
    """A round cut gem: dark rim, radial body, glint."""
    cx, cy = centre
    body = mask_of(base.size, lambda d: d.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=255))
    sphere = radial_paint(base.size, (cx - radius * 0.35, cy - radius * 0.35), radius * 1.6,
                          [(0.0, (240, 252, 255)), (0.35, colour), (1.0, deep)])
    paint(base, sphere, body)
    glint = radius * 0.28
    spot = mask_of(base.size, lambda d: d.ellipse((cx - radius * 0.55 - glint, cy - radius * 0.55 - glint,
                                                   cx - radius * 0.55 + glint, cy - radius * 0.55 + glint), fill=230))
    paint(base, (255, 255, 255), spot.filter(ImageFilter.GaussianBlur(radius * 0.1)))
    inner_shadow(base, body, radius * 0.25, (0, 20, 40, 200))


def radial_paint(size, centre, radius, stops):
    """An RGBA picture whose colour depends on the distance from centre."""
    ramp = Image.radial_gradient("L")  # 256 x 256, 0 at the centre, 255 at radius 128
    diameter = max(2, round(radius * 2))
    ramp = ramp.resize((diameter, diameter), Image.Resampling.BILINEAR)
    distance = Image.new("L", size, 255)
    distance.paste(ramp, (round(centre[0] - radius), round(centre[1] - radius)))
    palette = [colour_at(stops, i / 255) for i in range(256)]
    lookup = [channel for colour in palette for channel in colour]
    picture = distance.convert("P")
    picture.putpalette(lookup, rawmode="RGBA")
    return picture.convert("RGBA")


def text_mask(size, position, text, font, stroke=0, anchor="mm"):
    mask = new_mask(size)
    ImageDraw.Draw(mask).text(position, text, font=font, fill=255, anchor=anchor,
                              stroke_width=stroke, stroke_fill=255)
    return mask


def font(path, size_px):
    return ImageFont.truetype(path, px(size_px))


def snapped_alpha(alpha):
    """Alpha within a few steps of empty or solid made exactly empty or solid, so that the
    outline has no faint halo and solid areas stay fully opaque."""
    return alpha.point(lambda v: 0 if v < 8 else 255 if v > 247 else v)


def double_alpha(canvas, single_alpha):
    """The scaled canvas's alpha, held to the outline of the final-size picture.

    Each final pixel covers two by two scaled pixels: where the final pixel is empty they
    are empty and where it is solid they are solid, so the twice-size picture has exactly
    the outline the window's shape is computed from.
    """
    def blown_up(selection):
        return single_alpha.point(selection).resize(canvas.size, Image.Resampling.NEAREST)

    inside = blown_up(lambda v: 255 if v else 0)
    solid = blown_up(lambda v: 255 if v == 255 else 0)
    return ImageChops.lighter(ImageChops.multiply(snapped_alpha(canvas.getchannel("A")), inside), solid)


def finish(canvas, size):
    """Reduces a scaled canvas to its final size; returns (final, twice-size) pictures.

    LANCZOS rings slightly at hard edges, hence the snapped alpha.
    """
    single = canvas.resize(size, Image.Resampling.LANCZOS)
    single.putalpha(snapped_alpha(single.getchannel("A")))
    double = canvas.copy()
    double.putalpha(double_alpha(canvas, single.getchannel("A")))
    return single, double


def canvas_for(size):
    return Image.new("RGBA", (px(size[0]), px(size[1])), (0, 0, 0, 0))


# ---------------------------------------------------------------------------
# Launcher window

LAUNCHER_SIZE = (1127, 621)
PAGE_AREA = (485, 195, 1090, 560)
MOON_CENTRE = (262, 318)
MOON_RADIUS = 212

# Crystal shards, each as (tip, left foot, base, right foot) in final pixels.
BACK_SHARDS = [
    [(128, 36), (100, 190), (130, 244), (162, 186)],
    [(206, 14), (170, 150), (206, 206), (240, 146)],
    [(52, 140), (40, 250), (72, 286), (104, 222)],
    [(432, 56), (392, 176), (424, 226), (454, 170)],
]
FRONT_SHARDS = [
    [(172, 466), (146, 566), (172, 572), (206, 566)],
    [(236, 424), (196, 566), (236, 574), (282, 566)],
    [(304, 484), (272, 566), (304, 572), (334, 566)],
    [(354, 520), (336, 566), (354, 570), (374, 566)],
    [(112, 512), (100, 566), (116, 570), (134, 566)],
]


def shard_masks(size, shard):
    """The lit left facet and the shaded right facet of one shard."""
    tip, left, base, right = scaled_points(shard)
    left_face = mask_of(size, lambda d: d.polygon([tip, left, base], fill=255))
    right_face = mask_of(size, lambda d: d.polygon([tip, base, right], fill=255))
    return left_face, right_face


def draw_shards(canvas, shards, brightness):
    whole = new_mask(canvas.size)
    for index, shard in enumerate(shards):
        left_face, right_face = shard_masks(canvas.size, shard)
        tip_y, base_y = px(shard[0][1]), px(shard[2][1])
        light = vertical_gradient(canvas.size, [(0, (210, 248, 255)), (0.5, (80, 190, 230)), (1, (18, 60, 96))],
                                  tip_y, base_y)
        shade = vertical_gradient(canvas.size, [(0, (120, 200, 236)), (0.6, (30, 96, 140)), (1, (8, 28, 52))],
                                  tip_y, base_y)
        paint(canvas, light, amplify(left_face, brightness))
        paint(canvas, shade, amplify(right_face, brightness))
        both = union(left_face, right_face)
        grain(canvas, both, 300 + index, 0.12)
        edges = mask_of(canvas.size, lambda d: d.line(scaled_points([shard[0], shard[2]]), fill=200, width=px(1)))
        paint(canvas, (230, 252, 255), ImageChops.multiply(edges, both))
        whole = union(whole, both)
    outline = ImageChops.subtract(whole, eroded(whole, px(1)))
    paint(canvas, (6, 24, 40), outline)
    return whole


def draw_moon(canvas):
    size = canvas.size
    cx, cy, radius = px(MOON_CENTRE[0]), px(MOON_CENTRE[1]), px(MOON_RADIUS)
    disk = mask_of(size, lambda d: d.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=255))
    face = radial_paint(size, (cx - radius * 0.3, cy - radius * 0.35), radius * 1.55,
                        [(0.0, (250, 252, 255)), (0.45, (200, 214, 236)), (1.0, (86, 104, 150))])
    paint(canvas, face, disk)
    seas = ImageChops.multiply(mottle(size, 41, px(9)).point(lambda v: max(0, v - 110)), disk)
    paint(canvas, (70, 86, 130), amplify(seas, 0.55))
    craters = new_mask(size)
    rims = new_mask(size)
    rng = random.Random(7)
    draw_craters, draw_rims = ImageDraw.Draw(craters), ImageDraw.Draw(rims)
    for _ in range(26):
        angle, distance = rng.uniform(0, 2 * math.pi), math.sqrt(rng.random()) * radius * 0.85
        x, y = cx + math.cos(angle) * distance, cy + math.sin(angle) * distance
        r = rng.uniform(4, 22) * SCALE
        draw_craters.ellipse((x - r, y - r, x + r, y + r), fill=90)
        draw_rims.arc((x - r, y - r, x + r, y + r), 200, 380, fill=140, width=px(1.5))
    paint(canvas, (60, 70, 110), ImageChops.multiply(craters.filter(ImageFilter.GaussianBlur(px(2))), disk))
    paint(canvas, (255, 255, 255), ImageChops.multiply(rims.filter(ImageFilter.GaussianBlur(px(1))), disk))
    # Crystal facets: a fan of planes that catch the light differently.
    facets = new_mask(size)
    draw_facets = ImageDraw.Draw(facets)
    hub = (cx - radius * 0.18, cy - radius * 0.12)
    count = 11
    for index in range(count):
        start = 2 * math.pi * index / count + 0.3
        end = 2 * math.pi * (index + 1) / count + 0.3
        corners = [hub, (cx + math.cos(start) * radius * 1.2, cy + math.sin(start) * radius * 1.2),
                   (cx + math.cos(end) * radius * 1.2, cy + math.sin(end) * radius * 1.2)]
        draw_facets.polygon(corners, fill=(34, 0, 20, 0, 26, 8, 30, 0, 16, 4, 22)[index])
        draw_facets.line([corners[0], corners[1]], fill=60, width=px(1))
    paint(canvas, (230, 248, 255), ImageChops.multiply(facets, disk))
    # Earth-shine crescent: a dusky shadow over the right side of the face.
    shadow = mask_of(size, lambda d: d.ellipse((cx - radius * 0.12, cy - radius * 1.15,
                                                cx + radius * 1.7, cy + radius * 0.8), fill=235))
    shadow = ImageChops.multiply(shadow.filter(ImageFilter.GaussianBlur(px(10))), disk)
    paint(canvas, (18, 22, 48), shadow)
    stars(canvas, ImageChops.multiply(shadow, disk), (cx, cy - radius, cx + radius, cy + radius), 40, 17)
    inner_shadow(canvas, disk, px(26), (8, 12, 30), 1.4)
    rim_light = ImageChops.subtract(disk, shifted(disk, px(5), px(-4)))
    paint(canvas, rgba(CYAN, 220), rim_light.filter(ImageFilter.GaussianBlur(px(2))))
    # Gold bezel around the moon.
    ring = ImageChops.subtract(disk, eroded(disk, px(9)))
    metal(canvas, ring, cy - radius, cy + radius, px(2))
    inner_edge = ImageChops.subtract(eroded(disk, px(9)), eroded(disk, px(10)))
    paint(canvas, (20, 12, 4), inner_edge)
    outer_edge = ImageChops.subtract(disk, eroded(disk, px(1)))
    paint(canvas, (24, 14, 6), outer_edge)
    for step in range(8):
        angle = math.pi / 4 * step + math.pi / 8
        gem(canvas, (cx + math.cos(angle) * (radius - px(4.5)), cy + math.sin(angle) * (radius - px(4.5))),
            px(4.5) if step % 2 else px(3.5))
    return disk


def draw_panel(canvas):
    size = canvas.size
    panel = mask_of(size, lambda d: d.rounded_rectangle(scaled_box(440, 118, 1116, 617), px(26), fill=255))
    base_bar = mask_of(size, lambda d: d.rounded_rectangle(scaled_box(96, 562, 1116, 617), px(18), fill=255))
    crest = mask_of(size, lambda d: d.polygon(scaled_points([(717, 120), (741, 98), (833, 98), (857, 120)]),
                                              fill=255))
    roundels = [(1110, 124, 12), (1114, 367, 9), (1108, 606, 10), (102, 589, 11)]
    knobs = new_mask(size)
    for x, y, r in roundels:
        ImageDraw.Draw(knobs).ellipse(scaled_box(x - r, y - r, x + r, y + r), fill=255)
    body = union(panel, base_bar, crest)
    top, bottom = px(98), px(616)
    paint(canvas, vertical_gradient(size, [(0, NIGHT_TOP), (0.55, (20, 14, 20)), (1, NIGHT_BOTTOM)], top, bottom),
          body)
    nebula = ImageChops.multiply(mottle(size, 5, px(14)).point(lambda v: max(0, v - 120)), body)
    paint(canvas, (60, 44, 110), amplify(nebula, 0.35))
    aura = radial_paint(size, (px(787), px(130)), px(300), [(0, (90, 200, 240, 70)), (1, (90, 200, 240, 0))])
    paint(canvas, aura, body)
    grain(canvas, body, 11, 0.16)
    stars(canvas, body, scaled_box(450, 104, 1110, 190), 90, 23)
    # Bevelled gold frame along the whole outline.
    frame = ImageChops.subtract(body, eroded(body, px(7)))
    metal(canvas, frame, top, bottom, px(2))
    paint(canvas, (16, 10, 4), ImageChops.subtract(eroded(body, px(7)), eroded(body, px(8))))
    hairline = ImageChops.subtract(eroded(body, px(10)), eroded(body, px(11)))
    paint(canvas, rgba(GOLD, 90), hairline)
    paint(canvas, (20, 12, 4), ImageChops.subtract(body, eroded(body, px(1))))
    gem(canvas, (px(787), px(110)), px(7))
    metal(canvas, knobs, px(110), px(620), px(2))
    paint(canvas, (20, 12, 4), ImageChops.subtract(knobs, eroded(knobs, px(1))))
    for x, y, r in roundels:
        gem(canvas, (px(x), px(y)), px(r * 0.55))
    return union(body, knobs)


def draw_page_frame(canvas):
    size = canvas.size
    left, top, right, bottom = PAGE_AREA
    outer = mask_of(size, lambda d: d.rounded_rectangle(scaled_box(left - 8, top - 8, right + 8, bottom + 8),
                                                        px(10), fill=255))
    opening = mask_of(size, lambda d: d.rectangle(scaled_box(left, top, right, bottom), fill=255))
    glow(canvas, outer, CYAN, px(8), 0.45)
    frame = ImageChops.subtract(outer, opening)
    metal(canvas, frame, px(top - 8), px(bottom + 8), px(2))
    paint(canvas, (16, 10, 4), ImageChops.subtract(outer, eroded(outer, px(1))))
    inner_lip = mask_of(size, lambda d: d.rectangle(scaled_box(left - 1, top - 1, right + 1, bottom + 1),
                                                    outline=255, width=px(1)))
    paint(canvas, (20, 12, 4), inner_lip)
    paint(canvas, (14, 9, 5), opening)
    for x, y in ((left - 4, top - 4), (right + 4, top - 4), (left - 4, bottom + 4), (right + 4, bottom + 4)):
        gem(canvas, (px(x), px(y)), px(3.5))


def draw_header(canvas):
    size = canvas.size
    centre_x, centre_y = 787, 160
    title_font = font(CHINESE, 22)
    title = text_mask(size, (px(centre_x), px(centre_y)), "星 落 之 夜", title_font)
    glow(canvas, title, CYAN, px(6), 1.2)
    paint(canvas, vertical_gradient(size, LETTER_GOLD_STOPS, px(centre_y - 11), px(centre_y + 11)), title)
    flourish = new_mask(size)
    draw = ImageDraw.Draw(flourish)
    for direction in (-1, 1):
        inner, outer = centre_x + direction * 78, centre_x + direction * 250
        draw.line(scaled_points([(inner, centre_y), (outer, centre_y)]), fill=255, width=px(1.5))
        draw.line(scaled_points([(inner + direction * 20, centre_y - 5), (outer - direction * 40, centre_y - 5)]),
                  fill=140, width=px(1))
        tip = outer + direction * 7
        draw.polygon(scaled_points([(outer, centre_y - 5), (tip, centre_y), (outer, centre_y + 5),
                                    (outer - direction * 7, centre_y)]), fill=255)
        draw.ellipse(scaled_box(inner - 3, centre_y - 3, inner + 3, centre_y + 3), fill=255)
    glow(canvas, flourish, GOLD, px(3), 0.8)
    paint(canvas, gold_fill(size, px(centre_y - 6), px(centre_y + 6)), flourish)
    # Recessed housing behind the minimise and close buttons.
    housing = mask_of(size, lambda d: d.rounded_rectangle(scaled_box(1012, 137, 1103, 182), px(10), fill=255))
    paint(canvas, (12, 8, 10), housing)
    inner_shadow(canvas, housing, px(4), (0, 0, 0), 1.5)
    paint(canvas, rgba(GOLD, 150), ImageChops.subtract(housing, eroded(housing, px(1))))
    separator = mask_of(size, lambda d: d.line(scaled_points([(1057, 146), (1057, 173)]), fill=120, width=px(1)))
    paint(canvas, GOLD, separator)


def draw_footer(canvas):
    size = canvas.size
    # Plain dark strip under the debug address box and its button.
    strip = mask_of(size, lambda d: d.rounded_rectangle(scaled_box(124, 581, 550, 613), px(5), fill=255))
    paint(canvas, rgba(GOLD_DEEP, 200), strip)
    paint(canvas, (11, 8, 6), eroded(strip, px(1)))
    # Plain plate under the version label.
    plate = mask_of(size, lambda d: d.rectangle(scaled_box(1008, 598, 1088, 616), fill=255))
    paint(canvas, (14, 10, 8), plate)
    # Soft cyan light line along the top of the footer.
    line = mask_of(size, lambda d: d.line(scaled_points([(560, 568), (960, 568)]), fill=255, width=px(1)))
    glow(canvas, line, CYAN, px(4), 1.0)
    paint(canvas, rgba(CYAN, 160), line)


def draw_wordmark(canvas):
    size = canvas.size
    centre = (px(252), px(470))
    word_font = font(SERIF_BOLD, 96)
    letters = text_mask(size, centre, "Lumivar", word_font)
    outline = text_mask(size, centre, "Lumivar", word_font, stroke=px(5))
    backing = text_mask(size, (centre[0] + px(3), centre[1] + px(5)), "Lumivar", word_font, stroke=px(5))
    paint(canvas, (6, 4, 2), union(outline, backing))
    glow(canvas, letters, CYAN, px(4), 1.1, outline)
    left, top, right, bottom = letters.getbbox()
    paint(canvas, vertical_gradient(size, LETTER_GOLD_STOPS, top, bottom), letters)
    bevel(canvas, letters, px(1.5), 1.6)
    shine = ImageChops.multiply(letters, mask_of(size, lambda d: d.rectangle((left, top, right, top + (bottom - top) * 0.38),
                                                                            fill=70)))
    paint(canvas, (255, 255, 255), shine)
    return union(outline, backing)


def draw_launcher_background():
    size = (px(LAUNCHER_SIZE[0]), px(LAUNCHER_SIZE[1]))
    canvas = Image.new("RGBA", size, (*NIGHT_BOTTOM, 255))
    paint(canvas, vertical_gradient(size, [(0, (18, 18, 40)), (1, NIGHT_BOTTOM)]), Image.new("L", size, 255))
    back = draw_shards(canvas, BACK_SHARDS, 1.0)
    panel = draw_panel(canvas)
    draw_page_frame(canvas)
    draw_header(canvas)
    draw_footer(canvas)
    halo_clip = union(panel, back)
    moon_area = mask_of(size, lambda d: d.ellipse((px(MOON_CENTRE[0] - MOON_RADIUS - 30), px(MOON_CENTRE[1] - MOON_RADIUS - 30),
                                                   px(MOON_CENTRE[0] + MOON_RADIUS + 30), px(MOON_CENTRE[1] + MOON_RADIUS + 30)),
                                                  fill=255))
    glow(canvas, moon_area, CYAN, px(18), 0.5, halo_clip)
    moon = draw_moon(canvas)
    front = draw_shards(canvas, FRONT_SHARDS, 1.0)
    word = draw_wordmark(canvas)
    canvas.putalpha(union(back, panel, moon, front, word))
    return finish(canvas, LAUNCHER_SIZE)


def draw_launcher_decoration():
    size = (339, 37)
    canvas = canvas_for(size)
    big = canvas.size
    middle_x, middle_y = 169.5, 18.5
    shape = new_mask(big)
    draw = ImageDraw.Draw(shape)
    for direction in (-1, 1):
        end = middle_x + direction * 160
        draw.polygon(scaled_points([(middle_x + direction * 24, middle_y - 1.5), (end, middle_y - 0.4),
                                    (end, middle_y + 0.4), (middle_x + direction * 24, middle_y + 1.5)]), fill=255)
        for offset, radius in ((46, 3), (86, 2.2), (122, 1.6)):
            x = middle_x + direction * offset
            draw.polygon(scaled_points([(x, middle_y - radius * 2), (x + radius, middle_y), (x, middle_y + radius * 2),
                                        (x - radius, middle_y)]), fill=255)
        draw.arc(scaled_box(middle_x + direction * 30 - 12, middle_y - 12, middle_x + direction * 30 + 12,
                            middle_y + 12), 270 if direction > 0 else 90, 450 if direction > 0 else 270,
                 fill=255, width=px(1.4))
    crescent_outer = scaled_box(middle_x - 13, middle_y - 13, middle_x + 13, middle_y + 13)
    draw.ellipse(crescent_outer, fill=255)
    cut = mask_of(big, lambda d: d.ellipse(scaled_box(middle_x - 7, middle_y - 15, middle_x + 17, middle_y + 9),
                                           fill=255))
    shape = ImageChops.subtract(shape, cut)
    glow(canvas, shape, CYAN, px(4), 1.0)
    paint(canvas, gold_fill(big, px(middle_y - 13), px(middle_y + 13)), shape)
    bevel(canvas, shape, px(1), 1.2)
    gem(canvas, (px(middle_x + 4), px(middle_y + 3)), px(3.5))
    sparkle = new_mask(big)
    draw_sparkle = ImageDraw.Draw(sparkle)
    for x, y, r in ((middle_x + 9, middle_y - 8, 4), (middle_x + 16, middle_y + 6, 2.5)):
        draw_sparkle.polygon(scaled_points([(x, y - r), (x + r * 0.25, y), (x, y + r), (x - r * 0.25, y)]), fill=255)
        draw_sparkle.polygon(scaled_points([(x - r, y), (x, y - r * 0.25), (x + r, y), (x, y + r * 0.25)]), fill=255)
    glow(canvas, sparkle, CYAN, px(2), 1.5)
    paint(canvas, (240, 252, 255), sparkle)
    return finish(canvas, size)


# ---------------------------------------------------------------------------
# Buttons

STATE_STYLES = {
    # face gradient (top, bottom), caption colour, glow strength, caption drop
    "normal": ((46, 34, 44), (16, 10, 12), CAPTION, 0.0, 0),
    "over": ((70, 56, 70), (26, 20, 28), (255, 246, 214), 0.9, 0),
    "down": ((14, 10, 12), (34, 26, 32), (190, 240, 255), 0.6, 1),
}


def plaque_shape(size, chamfer):
    width, height = size
    inset = SCALE  # leaves room for the bevel's outer shadow
    corners = [(chamfer, 0), (width - chamfer, 0), (width, chamfer), (width, height - chamfer),
               (width - chamfer, height), (chamfer, height), (0, height - chamfer), (0, chamfer)]
    fitted = [(inset + x * (width - 2 * inset) / width, inset + y * (height - 2 * inset) / height) for x, y in corners]
    return mask_of(size, lambda d: d.polygon(fitted, fill=255))


def button_face(size, state, chamfer, rim_width):
    """Returns the scaled canvas with a bevelled, gold-rimmed plaque and its face mask."""
    canvas = canvas_for(size)
    big = canvas.size
    top_colour, bottom_colour, _, glow_strength, _ = STATE_STYLES[state]
    shape = plaque_shape(big, px(chamfer))
    paint(canvas, gold_fill(big, 0, big[1]), shape)
    face = eroded(shape, px(rim_width))
    paint(canvas, (18, 10, 4), ImageChops.subtract(eroded(shape, px(rim_width - 0.5)), face))
    paint(canvas, vertical_gradient(big, [(0, top_colour), (1, bottom_colour)]), face)
    grain(canvas, face, 5, 0.1)
    if state == "down":
        inner_shadow(canvas, face, px(3), (0, 0, 0), 1.6)
    else:
        sheen = ImageChops.multiply(face, mask_of(big, lambda d: d.rectangle((0, 0, big[0], big[1] * 0.45), fill=40)))
        paint(canvas, (255, 255, 255), sheen)
    if glow_strength:
        inner_shadow(canvas, face, px(4), CYAN, glow_strength)
    bevel(canvas, ImageChops.subtract(shape, face), px(0.8), 1.2)
    paint(canvas, (20, 12, 4), ImageChops.subtract(shape, eroded(shape, px(0.5))))
    return canvas, face


def caption_button(size, caption, state, font_px, chamfer=4, rim_width=2):
    canvas, face = button_face(size, state, chamfer, rim_width)
    big = canvas.size
    _, _, colour, glow_strength, drop = STATE_STYLES[state]
    centre = (big[0] / 2 + px(drop), big[1] / 2 + px(drop))
    caption_font = font(CHINESE, font_px)
    letters = text_mask(big, centre, caption, caption_font)
    shadow = text_mask(big, (centre[0], centre[1] + px(1)), caption, caption_font, stroke=px(0.6))
    paint(canvas, (0, 0, 0, 200), ImageChops.multiply(shadow, face))
    if glow_strength:
        glow(canvas, letters, CYAN, px(3), glow_strength, face)
    paint(canvas, colour, letters)
    return finish(canvas, size)


def glyph_button(size, glyph, state, danger=False):
    canvas, face = button_face(size, state, 3, 1.6)
    big = canvas.size
    _, _, colour, glow_strength, drop = STATE_STYLES[state]
    if danger and state != "normal":
        inner_shadow(canvas, face, px(5), (220, 60, 40), 0.9)
        colour = (255, 236, 226)
    marks = glyph_mask(big, glyph, (big[0] / 2 + px(drop), big[1] / 2 + px(drop)), px(5))
    paint(canvas, (0, 0, 0, 200), ImageChops.multiply(shifted(marks, 0, px(1)), face))
    if glow_strength:
        glow(canvas, marks, CYAN if not danger else (255, 120, 80), px(2.5), glow_strength, face)
    paint(canvas, colour, marks)
    return finish(canvas, size)


def glyph_mask(size, glyph, centre, half):
    """Line art for the window controls: minimise bar, window box or cross."""
    cx, cy = centre
    stroke = px(1.8)
    mask = new_mask(size)
    draw = ImageDraw.Draw(mask)
    if glyph == "minimise":
        draw.rounded_rectangle((cx - half, cy + half * 0.35, cx + half, cy + half * 0.35 + stroke), stroke / 2, fill=255)
    elif glyph == "window":
        draw.rectangle((cx - half, cy - half * 0.8, cx + half, cy + half * 0.8), outline=255, width=round(stroke * 0.8))
        draw.rectangle((cx - half, cy - half * 0.8, cx + half, cy - half * 0.8 + stroke * 1.4), fill=255)
    elif glyph == "cross":
        for sign in (-1, 1):
            draw.line((cx - half * 0.85, cy - sign * half * 0.85, cx + half * 0.85, cy + sign * half * 0.85),
                      fill=255, width=stroke)
    return mask


def gem_button(glyph):
    """The launcher's hexagonal crystal buttons for minimise and close."""
    size = (31, 33)
    canvas = canvas_for(size)
    big = canvas.size
    centre = (big[0] / 2, big[1] / 2)
    hexagon = mask_of(big, lambda d: d.regular_polygon((centre, big[1] / 2 - SCALE), 6, rotation=0, fill=255))
    paint(canvas, gold_fill(big, 0, big[1]), hexagon)
    bevel(canvas, hexagon, px(1), 1.3)
    body = eroded(hexagon, px(2.5))
    crystal = radial_paint(big, (centre[0] - px(4), centre[1] - px(6)), px(20),
                           [(0, (120, 200, 230)), (0.5, (26, 70, 104)), (1, (8, 18, 34))])
    paint(canvas, crystal, body)
    facets = mask_of(big, lambda d: [d.line((centre, corner), fill=70, width=px(0.8)) for corner in
                                     [(centre[0] + math.cos(math.pi / 3 * k + math.pi / 6) * big[1],
                                       centre[1] + math.sin(math.pi / 3 * k + math.pi / 6) * big[1]) for k in range(6)]])
    paint(canvas, (220, 250, 255), ImageChops.multiply(facets, body))
    inner_shadow(canvas, body, px(2), (0, 0, 0), 1.2)
    paint(canvas, (18, 10, 4), ImageChops.subtract(hexagon, eroded(hexagon, px(0.5))))
    marks = glyph_mask(big, glyph, centre, px(6))
    glow(canvas, marks, CYAN, px(2.5), 1.3, body)
    paint(canvas, (240, 252, 255), marks)
    return finish(canvas, size)


# ---------------------------------------------------------------------------
# Game window title strip

TITLE_HEIGHT = 45
TITLE_STOPS = [(0, (40, 30, 40)), (0.5, (22, 16, 22)), (1, (12, 8, 8))]


def title_base(width):
    """Strip background that depends on height only, so it stretches cleanly."""
    size = (width, TITLE_HEIGHT)
    canvas = canvas_for(size)
    big = canvas.size
    paint(canvas, vertical_gradient(big, TITLE_STOPS, 0, px(42)), Image.new("L", big, 255))
    bands = ImageDraw.Draw(canvas)
    bands.rectangle((0, 0, big[0], px(1) - 1), fill=(70, 58, 70, 255))
    gold_band = gold_fill(big, px(41), px(44))
    paint(canvas, gold_band, mask_of(big, lambda d: d.rectangle((0, px(41.5), big[0], px(43.5)), fill=255)))
    bands.rectangle((0, px(43.5), big[0], big[1]), fill=(8, 5, 3, 255))
    return canvas


def draw_title_left():
    canvas = title_base(400)
    return finish(canvas, (400, TITLE_HEIGHT))


def draw_title_right():
    size = (422, TITLE_HEIGHT)
    canvas = title_base(size[0])
    big = canvas.size
    # Light pooled behind the window controls and a filigree between the two button groups.
    aura = radial_paint(big, (px(358), px(14)), px(90), [(0, (90, 200, 240, 60)), (1, (90, 200, 240, 0))])
    canvas.alpha_composite(aura)
    ornament = new_mask(big)
    draw = ImageDraw.Draw(ornament)
    draw.line(scaled_points([(258, 30), (292, 30)]), fill=255, width=px(1))
    draw.polygon(scaled_points([(275, 22), (280, 30), (275, 38), (270, 30)]), fill=255)
    for x in (262, 288):
        draw.ellipse(scaled_box(x - 1.6, 28.4, x + 1.6, 31.6), fill=255)
    glow(canvas, ornament, CYAN, px(3), 0.8)
    paint(canvas, gold_fill(big, px(22), px(38)), ornament)
    wells = mask_of(big, lambda d: d.rounded_rectangle(scaled_box(298, 1, 417, 27), px(4), fill=255))
    paint(canvas, (8, 6, 8, 180), wells)
    paint(canvas, rgba(GOLD, 110), ImageChops.subtract(wells, eroded(wells, px(1))))
    return finish(canvas, size)


def crest(canvas, centre, radius):
    """The moon-and-crystal mark shared by the game logo and the icon."""
    big = canvas.size
    cx, cy = centre
    disk = mask_of(big, lambda d: d.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=255))
    paint(canvas, radial_paint(big, (cx, cy - radius * 0.2), radius * 1.3,
                               [(0, (40, 50, 96)), (1, (10, 8, 20))]), disk)
    moon_radius = radius * 0.62
    moon = mask_of(big, lambda d: d.ellipse((cx - moon_radius - radius * 0.1, cy - moon_radius,
                                             cx + moon_radius - radius * 0.1, cy + moon_radius), fill=255))
    bite = mask_of(big, lambda d: d.ellipse((cx - moon_radius * 0.55, cy - moon_radius * 1.05,
                                             cx + moon_radius * 1.35, cy + moon_radius * 0.85), fill=255))
    crescent = ImageChops.subtract(moon, bite)
    glow(canvas, crescent, (255, 236, 190), radius * 0.12, 1.2, disk)
    paint(canvas, radial_paint(big, (cx - radius * 0.5, cy - radius * 0.2), radius,
                               [(0, (255, 250, 232)), (1, (226, 190, 120))]), crescent)
    shard = [(cx + radius * 0.28, cy - radius * 0.62), (cx + radius * 0.06, cy + radius * 0.18),
             (cx + radius * 0.28, cy + radius * 0.55), (cx + radius * 0.5, cy + radius * 0.18)]
    left_face = mask_of(big, lambda d: d.polygon([shard[0], shard[1], shard[2]], fill=255))
    right_face = mask_of(big, lambda d: d.polygon([shard[0], shard[2], shard[3]], fill=255))
    glow(canvas, union(left_face, right_face), CYAN, radius * 0.15, 1.4, disk)
    paint(canvas, vertical_gradient(big, [(0, (220, 250, 255)), (1, (60, 170, 220))], round(shard[0][1]),
                                    round(shard[2][1])), left_face)
    paint(canvas, vertical_gradient(big, [(0, (110, 200, 236)), (1, (16, 70, 120))], round(shard[0][1]),
                                    round(shard[2][1])), right_face)
    ring = ImageChops.subtract(disk, eroded(disk, max(SCALE, round(radius * 0.12))))
    metal(canvas, ring, cy - radius, cy + radius, max(1, round(radius * 0.03)))
    paint(canvas, (16, 10, 4), ImageChops.subtract(disk, eroded(disk, max(1, round(radius * 0.02)))))


def draw_game_logo():
    size = (110, TITLE_HEIGHT)
    canvas = canvas_for(size)
    big = canvas.size
    wing = new_mask(big)
    draw = ImageDraw.Draw(wing)
    draw.polygon(scaled_points([(36, 30), (108, 35.5), (108, 36.5), (34, 36)]), fill=255)
    draw.polygon(scaled_points([(38, 24), (90, 29.5), (90, 30.2), (37, 28)]), fill=180)
    glow(canvas, wing, CYAN, px(2), 0.8)
    paint(canvas, gold_fill(big, px(24), px(37)), wing)
    crest(canvas, (px(23), px(22.5)), px(19))
    return finish(canvas, size)


def draw_game_emblem():
    size = (101, TITLE_HEIGHT)
    canvas = canvas_for(size)
    big = canvas.size
    centre = (px(52), px(19))
    word_font = font(SERIF_BOLD, 21)
    letters = text_mask(big, centre, "Lumivar", word_font)
    outline = text_mask(big, centre, "Lumivar", word_font, stroke=px(1.5))
    glow(canvas, letters, CYAN, px(4), 1.0)
    paint(canvas, (8, 5, 2), outline)
    left, top, right, bottom = letters.getbbox()
    paint(canvas, vertical_gradient(big, LETTER_GOLD_STOPS, top, bottom), letters)
    bevel(canvas, letters, px(0.6), 1.2)
    return finish(canvas, size)


# ---------------------------------------------------------------------------
# Application icon

def draw_icon(size):
    canvas = canvas_for((size, size))
    big = canvas.size[0]
    tile = mask_of(canvas.size, lambda d: d.rounded_rectangle((px(1), px(1), big - px(1), big - px(1)),
                                                             big * 0.2, fill=255))
    paint(canvas, vertical_gradient(canvas.size, [(0, (34, 28, 56)), (1, NIGHT_BOTTOM)]), tile)
    if size >= 48:
        stars(canvas, tile, (0, 0, big, big), size // 4, 29)
        frame = ImageChops.subtract(tile, eroded(tile, max(SCALE, round(big * 0.035))))
        metal(canvas, frame, 0, big, max(1, round(big * 0.01)))
    # Small icons drop the tile's frame and enlarge the mark so it stays recognisable.
    crest(canvas, (big / 2, big / 2), big * (0.36 if size >= 48 else 0.47))
    return finish(canvas, (size, size))


# ---------------------------------------------------------------------------

SITE_LINK_CAPTIONS = ["官方网站", "新手指南", "游戏充值", "客服中心"]
GAME_CAPTION_BUTTONS = {"game_back": "返回大厅", "game_refresh": "刷新游戏", "game_tray": "隐藏托盘"}
GAME_GLYPH_BUTTONS = {"game_minimize": ((29, 24), "minimise"), "game_toggle": ((29, 24), "window"),
                      "game_exit": ((57, 24), "cross")}


def all_pictures():
    """Every picture as (file name, (final, twice-size image)) as finish() returns it."""
    yield "launcher_background.png", draw_launcher_background()
    yield "launcher_decoration.png", draw_launcher_decoration()
    yield "launcher_minimize.png", gem_button("minimise")
    yield "launcher_close.png", gem_button("cross")
    yield "launcher_purge.png", caption_button((88, 21), "清除缓存", "normal", 12, chamfer=3, rim_width=1.5)
    for index, caption in enumerate(SITE_LINK_CAPTIONS, start=1):
        yield f"sitelink{index}_normal.png", caption_button((128, 35), caption, "normal", 15, chamfer=7)
        yield f"sitelink{index}_down.png", caption_button((128, 35), caption, "down", 15, chamfer=7)
    yield "game_title_left.png", draw_title_left()
    yield "game_title_right.png", draw_title_right()
    yield "game_logo.png", draw_game_logo()
    yield "game_emblem.png", draw_game_emblem()
    for state in STATE_STYLES:
        for name, caption in GAME_CAPTION_BUTTONS.items():
            yield f"{name}_{state}.png", caption_button((81, 24), caption, state, 12, chamfer=4, rim_width=1.5)
        for name, (size, glyph) in GAME_GLYPH_BUTTONS.items():
            yield f"{name}_{state}.png", glyph_button(size, glyph, state, danger=name == "game_exit")
    yield "app_icon.png", draw_icon(256)
    for size in (48, 32, 16):
        yield f"app_icon_{size}.png", draw_icon(size)


def check_launcher_shape(background):
    """The window's shape must leave the program's controls on solid ground."""
    alpha = background.getchannel("A")
    solid_areas = [(485, 195, 605, 365), (1020, 143, 75, 33), (1002, 570, 88, 21), (1014, 602, 66, 13),
                   (600, 573, 339, 37), (128, 585, 418, 25)]
    for left, top, width, height in solid_areas:
        low, _ = alpha.crop((left, top, left + width, top + height)).getextrema()
        if low != 255:
            raise SystemExit(f"launcher background not opaque in {left},{top} {width}x{height}")
    for corner in ((0, 0), (1126, 620)):
        if alpha.getpixel(corner) != 0:
            raise SystemExit(f"launcher background not transparent at {corner}")


def double_name(name):
    return name.removesuffix(".png") + "@2x.png"


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, (single, double) in all_pictures():
        if double.size != (single.size[0] * 2, single.size[1] * 2):
            raise SystemExit(f"{double_name(name)} is not twice the size of {name}")
        if name == "launcher_background.png":
            check_launcher_shape(single)
        for file_name, picture in ((name, single), (double_name(name), double)):
            picture.save(OUTPUT / file_name, optimize=True)
            print(f"{file_name} {picture.size[0]}x{picture.size[1]}")


if __name__ == "__main__":
    main()
