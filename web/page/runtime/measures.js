// SPDX-License-Identifier: GPL-3.0-or-later
// Colours, fonts and measures, as the desktop reads them.

const bgr = (v) => v === kSystem || v === kNone ? null
    : `rgb(${v & 0xFF},${(v >> 8) & 0xFF},${(v >> 16) & 0xFF})`;
const rgbText = (v) => "#" + (v & 0xFFFFFF).toString(16).padStart(6, "0");
const pixelsForPoints = (points) => Math.round(points * 96 / 72);
const fontOf = (points, bold) => `${bold ? "bold " : ""}${pixelsForPoints(points)}px ${kFamily}`;
const measurer = document.createElement("canvas").getContext("2d");
function metrics(font, text) {
    measurer.font = font;
    return measurer.measureText(text);
}
// A line of text as the desktop lays it out: the face's ascent and descent (hireiFontMetrics,
// written into the page from the font file) each rounded to whole pixels.
function lineMetrics(points) {
    const px = pixelsForPoints(points);
    const ascent = Math.round(px * hireiFontMetrics.ascent);
    const descent = Math.round(px * hireiFontMetrics.descent);
    return { ascent, height: ascent + descent };
}
const ratio = () => (window.devicePixelRatio || 1) * displayScale;
