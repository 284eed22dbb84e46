// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas layers: the lightweight items of a container, repainted where they changed.

/**
 * A canvas of width × height CSS pixels added to parent, over the others there.
 * @param {HTMLElement} parent @param {number} width @param {number} height
 */
function layerCanvas(parent, width, height) {
    const canvas = document.createElement("canvas");
    canvas.className = "layer";
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    parent.appendChild(canvas);
    return canvas;
}

/**
 * The canvas's context, drawn by the processor. A step repaints a few small areas, which costs
 * the processor little; a canvas drawn by the graphics processor is a layer of its own to WebKit,
 * which then gives each control over it a layer as well and composes them all at every frame: on
 * a software renderer, 5 to 12 ms a frame, longer than a step at 05.
 * @param {HTMLCanvasElement} canvas
 */
function layerContext(canvas) {
    return canvas.getContext("2d", { willReadFrequently: true });
}

/**
 * Gives the canvas as many device pixels as its CSS size covers at the page's ratio now.
 * @param {HTMLCanvasElement} canvas @param {number} width @param {number} height
 * @returns {number} that ratio
 */
function sizeToRatio(canvas, width, height) {
    const r = ratio();
    canvas.width = Math.ceil(width * r);
    canvas.height = Math.ceil(height * r);
    return r;
}

class Layer {
    constructor(parent, width, height, back) {
        this.canvas = layerCanvas(parent, width, height);
        this.ctx = layerContext(this.canvas);
        this.width = width;
        this.height = height;
        this.back = back;
        this.items = [];
        this.dirty = [];
        this.resize();
    }
    resize() {
        this.ratio = sizeToRatio(this.canvas, this.width, this.height);
        this.dirty = [{ x: 0, y: 0, w: this.width, h: this.height }];
    }
    /** @param {Rect} r */
    invalidate(r) {
        this.dirty.push(r);
    }
    paint() {
        if (this.dirty.length === 0) {
            return;
        }
        const areas = separate(this.dirty);
        this.dirty = [];
        const ctx = this.ctx;
        const r = this.ratio;
        for (const a of areas) {
            // Whole device pixels, so that nothing is left half painted at the edge.
            const x0 = Math.floor(a.x * r) / r, y0 = Math.floor(a.y * r) / r;
            const x1 = Math.ceil((a.x + a.w) * r) / r, y1 = Math.ceil((a.y + a.h) * r) / r;
            const area = { x: x0, y: y0, w: x1 - x0, h: y1 - y0 };
            ctx.save();
            ctx.setTransform(r, 0, 0, r, 0, 0);
            ctx.beginPath();
            ctx.rect(area.x, area.y, area.w, area.h);
            ctx.clip();
            if (this.back) {
                ctx.fillStyle = this.back;
                ctx.fillRect(area.x, area.y, area.w, area.h);
            } else {
                ctx.clearRect(area.x, area.y, area.w, area.h);
            }
            for (const item of this.items) {
                if (item.visible && intersects(item.bounds(), area)) {
                    item.draw(ctx);
                }
            }
            ctx.restore();
        }
    }
}

// Each dirty area is repainted on its own, however many there are. Two are united only where
// that repaints no more than the two apart (an item's old and new bounds); a long line crossing
// another stays apart from it, since everything else in their common rectangle is unchanged.
const areaOf = (r) => r.w * r.h;
function separate(rects) {
    const areas = [];
    for (let r of rects) {
        for (let i = 0; i < areas.length;) {
            const both = unite([areas[i], r]);
            if (areaOf(both) <= areaOf(areas[i]) + areaOf(r)) {
                r = both;
                areas.splice(i, 1);
                i = 0;
            } else {
                ++i;
            }
        }
        areas.push(r);
    }
    return areas;
}

const intersects = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
function unite(rects) {
    let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
    for (const r of rects) {
        x0 = Math.min(x0, r.x); y0 = Math.min(y0, r.y);
        x1 = Math.max(x1, r.x + r.w); y1 = Math.max(y1, r.y + r.h);
    }
    return { x: x0, y: y0, w: x1 - x0, h: y1 - y0 };
}

/**
 * What each kind of item adds: where it draws, how, and the numbers it takes besides being shown.
 * @typedef {Item & { bounds(): Rect, draw(ctx: CanvasRenderingContext2D): void,
 *     setNumber(property: number, value: number): void }} DrawnItem
 */

class Item {
    /** @param {Layer} layer @param {Row} row */
    constructor(layer, row) {
        this.layer = layer;
        this.row = row;
        this.visible = true;
        layer.items.push(this);
    }
    change(apply) {
        this.areas().forEach((r) => this.layer.invalidate(r));
        apply();
        this.areas().forEach((r) => this.layer.invalidate(r));
    }
    // What the item covers, as the rectangles to repaint when it changes.
    /** @this {DrawnItem} */
    areas() {
        return [this.bounds()];
    }
    /** @this {DrawnItem} */
    set(property, value) {
        this.change(() => {
            if (property === Property.Visible) {
                this.visible = value !== 0;
            } else {
                this.setNumber(property, value);
            }
        });
    }
}

// The ideographic spaces of the captions are set two thirds of an em wide, as the classic face
// sets them.
class LabelItem extends Item {
    /** @param {Layer} layer @param {Row} row */
    constructor(layer, row) {
        super(layer, row);
        this.font = fontOf(row.points, row.bold);
        const px = pixelsForPoints(row.points);
        this.gap = Math.round(px * 2 / 3);
        this.pieces = row.caption.split("\u3000");
        let width = -this.gap;
        for (const piece of this.pieces) {
            width += metrics(this.font, piece).width + this.gap;
        }
        const line = lineMetrics(row.points);
        this.ascent = line.ascent;
        this.box = { x: row.box[0], y: row.box[1], w: Math.ceil(width), h: line.height };
    }
    bounds() {
        return this.box;
    }
    draw(ctx) {
        const back = bgr(this.row.back);
        if (back) {
            ctx.fillStyle = back;
            ctx.fillRect(this.box.x, this.box.y, this.box.w, this.box.h);
        }
        ctx.font = this.font;
        ctx.fillStyle = bgr(this.row.fore) || "#000";
        ctx.textBaseline = "alphabetic";
        let x = this.box.x;
        for (const piece of this.pieces) {
            ctx.fillText(piece, x, this.box.y + this.ascent);
            x += metrics(this.font, piece).width + this.gap;
        }
    }
}

class ShapeItem extends Item {
    /** @param {Layer} layer @param {Row} row */
    constructor(layer, row) {
        super(layer, row);
        const [left, top, width, height] = row.box;
        this.left = left;
        this.top = top;
        this.width = width;
        this.height = height;
    }
    setNumber(property, value) {
        if (property === Property.Left) this.left = value;
        if (property === Property.Top) this.top = value;
        if (property === Property.Width) this.width = value;
    }
    figure() {
        if (this.row.kind === Kind.Rectangle) {
            return { x: this.left, y: this.top, w: this.width, h: this.height };
        }
        const d = Math.min(this.width, this.height);
        return { x: this.left + (this.width - d) / 2, y: this.top + (this.height - d) / 2, w: d, h: d };
    }
    pixels() {
        const f = this.figure();
        const x = Math.round(f.x), y = Math.round(f.y);
        return { x, y, w: Math.round(f.x + f.w) - x, h: Math.round(f.y + f.h) - y };
    }
    bounds() {
        const p = this.pixels();
        return { x: p.x - 1, y: p.y - 1, w: p.w + 2, h: p.h + 2 };
    }
    draw(ctx) {
        // Whole pixels, the outline inside the figure, as the classic shapes are drawn.
        const p = this.pixels();
        const fill = bgr(this.row.back);
        const border = this.row.fore === kNone ? null : (bgr(this.row.fore) || "#000");
        if (this.row.kind === Kind.Rectangle) {
            if (fill) {
                ctx.fillStyle = fill;
                ctx.fillRect(p.x, p.y, p.w, p.h);
            }
            if (border) {
                ctx.strokeStyle = border;
                ctx.lineWidth = 1;
                ctx.strokeRect(p.x + 0.5, p.y + 0.5, p.w - 1, p.h - 1);
            }
            return;
        }
        ctx.beginPath();
        ctx.ellipse(p.x + p.w / 2, p.y + p.h / 2, (p.w - 1) / 2, (p.h - 1) / 2, 0, 0, 2 * Math.PI);
        if (fill) {
            ctx.fillStyle = fill;
            ctx.fill();
        }
        if (border) {
            ctx.strokeStyle = border;
            ctx.lineWidth = 1;
            ctx.stroke();
        }
    }
}

class LineItem extends Item {
    /** @param {Layer} layer @param {Row} row */
    constructor(layer, row) {
        super(layer, row);
        [this.x1, this.y1, this.x2, this.y2] = row.segment;
    }
    setNumber(property, value) {
        if (property === Property.X1) this.x1 = value;
        if (property === Property.Y1) this.y1 = value;
        if (property === Property.X2) this.x2 = value;
        if (property === Property.Y2) this.y2 = value;
    }
    bounds() {
        const half = this.row.borderWidth / 2 + 1;
        const x = Math.min(this.x1, this.x2), y = Math.min(this.y1, this.y2);
        return { x: x - half, y: y - half, w: Math.abs(this.x2 - this.x1) + 2 * half,
            h: Math.abs(this.y2 - this.y1) + 2 * half };
    }
    // A slanted line's bounds are mostly empty: it is repainted in pieces of about 16 pixels
    // along its longer side instead.
    areas() {
        const dx = this.x2 - this.x1, dy = this.y2 - this.y1;
        const pieces = Math.max(1, Math.ceil(Math.min(Math.abs(dx), Math.abs(dy)) / 16));
        if (pieces === 1) {
            return [this.bounds()];
        }
        // The bounds' margin, and the half pixel a line of odd width is drawn off its ends.
        const half = this.row.borderWidth / 2 + 2;
        const areas = [];
        for (let i = 0; i < pieces; ++i) {
            const xa = this.x1 + dx * i / pieces, xb = this.x1 + dx * (i + 1) / pieces;
            const ya = this.y1 + dy * i / pieces, yb = this.y1 + dy * (i + 1) / pieces;
            areas.push({ x: Math.min(xa, xb) - half, y: Math.min(ya, yb) - half,
                w: Math.abs(xb - xa) + 2 * half, h: Math.abs(yb - ya) + 2 * half });
        }
        return areas;
    }
    draw(ctx) {
        strokeSegment(ctx, this.x1, this.y1, this.x2, this.y2, bgr(this.row.fore) || "#000",
            this.row.borderWidth, this.row.dashed);
    }
}

// Pixel centres lie half a pixel in from the coordinates, as the desktop's aliased painter
// puts them.
function strokeSegment(ctx, x1, y1, x2, y2, colour, width, dashed) {
    ctx.beginPath();
    ctx.strokeStyle = colour;
    ctx.lineWidth = width;
    ctx.lineCap = dashed ? "butt" : "round";
    ctx.lineJoin = "round";
    ctx.setLineDash(dashed ? [18 * width, 6 * width] : []);
    // The desktop draws lines without smoothing: one of odd width has its centre on a pixel's
    // centre, one of even width its edges on whole pixels.
    const centre = width % 2 === 1 ? 0.5 : 0;
    ctx.moveTo(x1 + centre, y1 + centre);
    ctx.lineTo(x2 + centre, y2 + centre);
    ctx.stroke();
    ctx.setLineDash([]);
}

class PictureItem extends Item {
    bounds() {
        const [x, y, w, h] = this.row.box;
        return { x, y, w, h };
    }
    draw(ctx) {
        const [x, y, w, h] = this.row.box;
        ctx.imageSmoothingEnabled = true;
        ctx.imageSmoothingQuality = "high";
        ctx.drawImage(landscape, x, y, w, h);
    }
}
