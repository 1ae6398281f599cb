"""Writers for the picture formats of the installation: BMP (1, 4 and 8 bits per pixel),
GIF (LZW, one image) and PNG (palette with transparency). Standard library only; every writer
is deterministic, so the same canvas always gives the same bytes."""

import struct
import zlib


def bmp_bytes(canvas, bits):
    """A Windows bitmap of the canvas at 1, 4 or 8 bits per pixel, rows bottom up."""
    colours = 1 << bits
    if len(canvas.palette) > colours:
        raise ValueError("%d colours do not fit %d bits per pixel" % (len(canvas.palette), bits))
    palette = list(canvas.palette) + [(0, 0, 0)] * (colours - len(canvas.palette))
    row_bytes = ((canvas.w * bits + 31) // 32) * 4
    rows = []
    for y in range(canvas.h - 1, -1, -1):
        row = bytearray(row_bytes)
        base = y * canvas.w
        for x in range(canvas.w):
            value = canvas.px[base + x]
            bit = x * bits
            row[bit >> 3] |= value << (8 - bits - (bit & 7))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, bits, 0, len(pixels),
                       3780, 3780, colours, 0)
    return header + info + table + pixels


def _lzw(indices, min_code_size):
    """GIF's variable-length LZW, codes packed least significant bit first."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    size = min_code_size + 1
    next_code = end + 1
    table = {}
    emit(clear, size)
    prefix = indices[0]
    for i in range(1, len(indices)):
        value = indices[i]
        key = (prefix << 8) | value
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, size)
        if next_code >= 4095:
            emit(clear, size)
            table = {}
            size = min_code_size + 1
            next_code = end + 1
        else:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        prefix = value
    emit(prefix, size)
    emit(end, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif_bytes(canvas):
    """A GIF89a file of one image with a global colour table of the canvas's palette."""
    count = len(canvas.palette)
    table_bits = 1
    while (1 << table_bits) < count:
        table_bits += 1
    palette = list(canvas.palette) + [(0, 0, 0)] * ((1 << table_bits) - count)
    min_code_size = max(2, table_bits)
    data = _lzw(canvas.px, min_code_size)
    blocks = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        blocks.append(len(chunk))
        blocks += chunk
    blocks.append(0)
    screen = struct.pack("<6sHHBBB", b"GIF89a", canvas.w, canvas.h,
                         0x80 | 0x70 | (table_bits - 1), 0, 0)
    colours = b"".join(bytes(c) for c in palette)
    image = struct.pack("<BHHHHB", 0x2C, 0, 0, canvas.w, canvas.h, 0)
    return screen + colours + image + bytes([min_code_size]) + bytes(blocks) + b";"


def _chunk(kind, payload):
    crc = zlib.crc32(kind + payload) & 0xFFFFFFFF
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", crc)


def _stored_zlib(raw):
    """A zlib stream of stored deflate blocks: the same bytes whatever zlib is installed."""
    out = bytearray(b"\x78\x01")
    pos = 0
    while True:
        block = raw[pos:pos + 65535]
        pos += len(block)
        final = 1 if pos >= len(raw) else 0
        out.append(final)
        out += struct.pack("<HH", len(block), len(block) ^ 0xFFFF)
        out += block
        if final:
            break
    out += struct.pack(">I", zlib.adler32(raw) & 0xFFFFFFFF)
    return bytes(out)


def png_bytes(canvas, transparent=()):
    """A PNG of the canvas with its palette; the indices in transparent are fully transparent."""
    raw = bytearray()
    for y in range(canvas.h):
        raw.append(0)
        raw += canvas.px[y * canvas.w:(y + 1) * canvas.w]
    header = struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in canvas.palette)
    alpha = bytes(0 if i in transparent else 255 for i in range(len(canvas.palette)))
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"PLTE", palette) +
            _chunk(b"tRNS", alpha) + _chunk(b"IDAT", _stored_zlib(bytes(raw))) +
            _chunk(b"IEND", b""))
