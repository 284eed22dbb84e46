// SPDX-License-Identifier: GPL-3.0-or-later
// gamen's retained image, with the list of its drawings.

class Picture {
    constructor(parent, width, height) {
        this.canvas = document.createElement("canvas");
        this.canvas.className = "layer";
        this.canvas.style.width = width + "px";
        this.canvas.style.height = height + "px";
        parent.appendChild(this.canvas);
        this.ctx = this.canvas.getContext("2d");
        this.width = width;
        this.height = height;
        this.drawings = [];
        this.done = [];
        this.undone = [];
        this.openStroke = 0;
        this.lastStroke = 0;
        this.resize();
    }
    resize() {
        this.ratio = ratio();
        this.canvas.width = Math.ceil(this.width * this.ratio);
        this.canvas.height = Math.ceil(this.height * this.ratio);
        this.replay({ x: 0, y: 0, w: this.width, h: this.height });
    }
    cls() {
        this.drawings = [];
        this.done = [];
        this.undone = [];
        this.openStroke = 0;
        this.replay({ x: 0, y: 0, w: this.width, h: this.height });
    }
    add(drawing, stroke) {
        if (stroke) {
            if (this.openStroke === 0) {
                this.drawings = this.drawings.filter((d) => !this.undone.includes(d.stroke));
                this.undone = [];
                this.openStroke = ++this.lastStroke;
                this.done.push(this.openStroke);
            }
            drawing.stroke = this.openStroke;
        } else {
            drawing.stroke = 0;
        }
        this.drawings.push(drawing);
        this.drawOn(this.ctx, drawing, true);
    }
    drawOn(ctx, d, scaled) {
        if (scaled) {
            ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
        }
        if (d.kind === "line") {
            strokeSegment(ctx, d.x1, d.y1, d.x2, d.y2, d.colour, d.width, false);
        } else if (d.kind === "circle") {
            ctx.beginPath();
            if (d.width > 2 * d.radius) {
                // An outline wider than the circle covers its inside: a solid disc.
                ctx.arc(d.x + 0.5, d.y + 0.5, d.radius + d.width / 2, 0, 2 * Math.PI);
                ctx.fillStyle = "#000";
                ctx.fill();
            } else {
                ctx.arc(d.x + 0.5, d.y + 0.5, d.radius, 0, 2 * Math.PI);
                if (d.solid) {
                    ctx.fillStyle = "#000";
                    ctx.fill();
                }
                ctx.strokeStyle = "#000";
                ctx.lineWidth = d.width;
                ctx.stroke();
            }
        } else {
            ctx.font = fontOf(d.points, false);
            ctx.fillStyle = "#000";
            ctx.textBaseline = "alphabetic";
            ctx.fillText(d.text, d.x, d.y + lineMetrics(d.points).ascent);
        }
    }
    reach(d) {
        const half = (d.width || 0) / 2 + 2;
        if (d.kind === "line") {
            return { x: Math.min(d.x1, d.x2) - half, y: Math.min(d.y1, d.y2) - half,
                w: Math.abs(d.x2 - d.x1) + 2 * half, h: Math.abs(d.y2 - d.y1) + 2 * half };
        }
        if (d.kind === "circle") {
            const r = d.radius + half;
            return { x: d.x - r, y: d.y - r, w: 2 * r, h: 2 * r };
        }
        const font = fontOf(d.points, false);
        const m = metrics(font, d.text);
        return { x: d.x - 2, y: d.y - 2, w: Math.max(m.width, m.actualBoundingBoxRight) + 4,
            h: lineMetrics(d.points).height + 4 };
    }
    // Draws again, inside area only, every drawing that is not undone.
    replay(area) {
        const ctx = this.ctx;
        ctx.save();
        ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
        ctx.beginPath();
        ctx.rect(area.x, area.y, area.w, area.h);
        ctx.clip();
        ctx.fillStyle = "#fff";
        ctx.fillRect(area.x, area.y, area.w, area.h);
        for (const d of this.drawings) {
            if (!this.undone.includes(d.stroke) && intersects(this.reach(d), area)) {
                this.drawOn(ctx, d, false);
            }
        }
        ctx.restore();
    }
    line(x1, y1, x2, y2, rgb, width, stroke) {
        this.add({ kind: "line", x1, y1, x2, y2, colour: rgbText(rgb), width }, stroke);
    }
    circle(x, y, radius, width, solid) {
        this.add({ kind: "circle", x, y, radius, width, solid }, false);
    }
    print(text, x, y, points) {
        this.add({ kind: "print", text, x, y, points }, false);
        return lineMetrics(points).height;
    }
    beginStroke() {
        this.openStroke = 0;
    }
    redrawStroke(stroke) {
        if (!stroke) {
            return false;
        }
        const reaches = this.drawings.filter((d) => d.stroke === stroke).map((d) => this.reach(d));
        if (reaches.length > 0) {
            this.replay(unite(reaches));
        }
        return true;
    }
    undoStroke() {
        this.beginStroke();
        if (this.done.length === 0) {
            return false;
        }
        this.undone.push(this.done.pop());
        return this.redrawStroke(this.undone[this.undone.length - 1]);
    }
    redoStroke() {
        this.beginStroke();
        if (this.undone.length === 0) {
            return false;
        }
        this.done.push(this.undone.pop());
        return this.redrawStroke(this.done[this.done.length - 1]);
    }
    // What gamen shows, its items and the values of its text boxes and buttons included.
    shown() {
        paint();
        const canvas = document.createElement("canvas");
        canvas.width = this.canvas.width;
        canvas.height = this.canvas.height;
        const ctx = canvas.getContext("2d");
        ctx.drawImage(this.canvas, 0, 0);
        ctx.drawImage(this.layer.canvas, 0, 0);
        ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
        for (const c of this.children) {
            c.drawInto(ctx);
        }
        return canvas;
    }
    copyPicture() {
        const canvas = this.shown();
        if (!navigator.clipboard || typeof ClipboardItem === "undefined") {
            downloadPicture(canvas);
            return;
        }
        canvas.toBlob((blob) => {
            navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]).catch(() => {});
        });
    }
}
