"""Writes one-page A4 handouts in the standard fonts, so that the files stay tiny."""

import textwrap
from pathlib import Path

WIDTH, HEIGHT, MARGIN = 595, 842, 56
NAVY, INK, SUN, WHITE, HAIRLINE = "16304F", "1B2436", "FFC857", "FFFFFF", "C4C7CE"
COURSE_COLOURS = {"reading": "0A5F58", "writing": "7A4708", "speaking": "962847", "listening": "4A399C"}


def _fill(colour):
    return " ".join(f"{channel / 255:.3f}" for channel in bytes.fromhex(colour)) + " rg"


class Handout:
    """A coloured band with the title; everything else flows down from there."""

    def __init__(self, title, colour=NAVY):
        self.colour = colour
        self.drawing = []
        self.box(0, HEIGHT - 110, WIDTH, 110, colour)
        self.box(0, HEIGHT - 114, WIDTH, 4, SUN)
        self.text(MARGIN, HEIGHT - 46, "BANDWISE  |  TOLVA", 10, SUN, bold=True)
        self.text(MARGIN, HEIGHT - 80, title, 24, WHITE, bold=True)
        self.y = HEIGHT - 134

    def box(self, x, y, width, height, colour):
        self.drawing.append(f"{_fill(colour)} {x} {y} {width} {height} re f")

    def text(self, x, y, text, size=11, colour=INK, bold=False):
        encoded = text.encode("cp1252").hex()
        self.drawing.append(f"BT {_fill(colour)} /{'Bold' if bold else 'Plain'} {size} Tf {x} {y} Td <{encoded}> Tj ET")

    def advance(self, distance):
        self.y -= distance
        if self.y < MARGIN:
            raise ValueError("The handout does not fit on one page")

    def heading(self, text):
        self.advance(28)
        self.text(MARGIN, self.y, text, 15, self.colour, bold=True)
        self.advance(6)

    def paragraph(self, text, bullet=False):
        for index, line in enumerate(textwrap.wrap(text, 88)):
            self.advance(16)
            if bullet and index == 0:
                self.text(MARGIN, self.y, "•", colour=self.colour)
            self.text(MARGIN + (14 if bullet else 0), self.y, line)
        self.advance(6)

    def row(self, cells, bold=False):
        """`cells` holds the offset from the margin and the text of each."""
        self.advance(26)
        for offset, text in cells:
            self.text(MARGIN + offset, self.y, text, 10, bold=bold)
        self.advance(14)
        self.box(MARGIN, self.y, WIDTH - 2 * MARGIN, 0.7, HAIRLINE)

    def save(self, path):
        stream = "\n".join(self.drawing)
        font = "<< /Type /Font /Subtype /Type1 /BaseFont /{} /Encoding /WinAnsiEncoding >>"
        objects = [
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {WIDTH} {HEIGHT}] /Contents 4 0 R"
            " /Resources << /Font << /Plain 5 0 R /Bold 6 0 R >> >> >>",
            f"<< /Length {len(stream)} >>\nstream\n{stream}\nendstream",
            font.format("Helvetica"),
            font.format("Helvetica-Bold"),
        ]
        body, table = "%PDF-1.4\n", f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n"
        for number, source in enumerate(objects, 1):
            table += f"{len(body):010} 00000 n \n"
            body += f"{number} 0 obj\n{source}\nendobj\n"
        trailer = f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{len(body)}\n%%EOF\n"
        Path(path).write_bytes((body + table + trailer).encode("ascii"))
