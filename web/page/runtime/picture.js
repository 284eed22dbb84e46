// SPDX-License-Identifier: GPL-3.0-or-later
// gamen's retained image: the program tells what to draw, and what to draw again where.

class Picture {
    constructor(parent, width, height, id) {
        this.canvas = layerCanvas(parent, width, height);
        this.ctx = layerContext(this.canvas);
        this.width = width;
        this.height = height;
        this.id = id;
        // Kept by the program, which holds the strokes.
        this.strokesShown = 0;
        // Given by gamen once it is made (picturebox.js): the layer of its items, those of them
        // that are drawn into a copy of it, and its client area.
        /** @type {Layer} */
        this.layer = null;
        /** @type {Control[]} */
        this.children = [];
        /** @type {HTMLElement} */
        this.client = null;
        this.size();
        this.cls();
    }
    size() {
        this.ratio = sizeToRatio(this.canvas, this.width, this.height);
    }
    // At a new resolution the program draws the picture again; until then it is shown stretched.
    resize() {
        const old = document.createElement("canvas");
        old.width = this.canvas.width;
        old.height = this.canvas.height;
        old.getContext("2d").drawImage(this.canvas, 0, 0);
        this.size();
        this.ctx.drawImage(old, 0, 0, this.canvas.width, this.canvas.height);
        post(Event.Redraw, this.id);
    }
    cls() {
        this.ctx.setTransform(1, 0, 0, 1, 0, 0);
        this.ctx.fillStyle = "#fff";
        this.ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    }
    // Until endRedraw(), drawings land inside the area only (x, y, w, h four by four), which is
    // filled white first. The area is widened to whole canvas pixels: a clip edge inside a pixel
    // would blend the drawing again with what was there, and leave the grid a shade lighter
    // along it at a scale that is not whole.
    beginRedraw(rects) {
        const ctx = this.ctx;
        const r = this.ratio;
        ctx.save();
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.beginPath();
        for (let i = 0; i + 3 < rects.length; i += 4) {
            const left = Math.floor(rects[i] * r), top = Math.floor(rects[i + 1] * r);
            ctx.rect(left, top, Math.ceil((rects[i] + rects[i + 2]) * r) - left,
                Math.ceil((rects[i + 1] + rects[i + 3]) * r) - top);
        }
        ctx.clip();
        ctx.fillStyle = "#fff";
        ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    }
    endRedraw() {
        this.ctx.restore();
    }
    line(x1, y1, x2, y2, rgb, width) {
        this.ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
        strokeSegment(this.ctx, x1, y1, x2, y2, rgbText(rgb), width, false);
    }
    circle(x, y, radius, width, solid) {
        const ctx = this.ctx;
        ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
        ctx.beginPath();
        if (width > 2 * radius) {
            // An outline wider than the circle covers its inside: a solid disc.
            ctx.arc(x + 0.5, y + 0.5, radius + width / 2, 0, 2 * Math.PI);
            ctx.fillStyle = "#000";
            ctx.fill();
            return;
        }
        ctx.arc(x + 0.5, y + 0.5, radius, 0, 2 * Math.PI);
        if (solid) {
            ctx.fillStyle = "#000";
            ctx.fill();
        }
        ctx.strokeStyle = "#000";
        ctx.lineWidth = width;
        ctx.stroke();
    }
    print(text, x, y, points) {
        const ctx = this.ctx;
        ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
        ctx.font = fontOf(points, false);
        ctx.fillStyle = "#000";
        ctx.textBaseline = "alphabetic";
        ctx.fillText(text, x, y + lineMetrics(points).ascent);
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
    // The write starts within the key's handler, with a promise of the picture: a browser
    // allows the clipboard only while the key's activation lasts, which WebKit ends before
    // toBlob's callback. A refusal is shown to the teacher, not swallowed.
    copyPicture() {
        const canvas = this.shown();
        if (!navigator.clipboard || typeof ClipboardItem === "undefined") {
            downloadPicture(canvas);
            return;
        }
        tellCopyRefused(null);
        const png = new Promise((resolve, reject) => canvas.toBlob(
            (blob) => (blob ? resolve(blob) : reject(new Error("no picture"))), "image/png"));
        navigator.clipboard.write([new ClipboardItem({ "image/png": png })]).catch((e) =>
            tellCopyRefused(`グラフをコピーできませんでした（${e.name || e}）。`));
    }
}

// Says beside the full-screen button why Ctrl+C put nothing on the clipboard; null clears it.
function tellCopyRefused(text) {
    let notice = document.getElementById("copyRefused");
    if (text === null) {
        notice?.remove();
        return;
    }
    if (!notice) {
        notice = document.createElement("p");
        notice.id = "copyRefused";
        notice.setAttribute("role", "alert");
        document.getElementById("tools").prepend(notice);
    }
    notice.textContent = text;
}

// Where text printed at (x, y) may put ink, its advance included, as left, top, right and bottom,
// and the height of its line.
function textReach(text, points, x, y) {
    const m = metrics(fontOf(points, false), text);
    const line = lineMetrics(points);
    const baseline = y + line.ascent;
    return [Math.min(x, x - m.actualBoundingBoxLeft), Math.min(y, baseline - m.actualBoundingBoxAscent),
        Math.max(x + m.width, x + m.actualBoundingBoxRight),
        Math.max(y + line.height, baseline + m.actualBoundingBoxDescent), line.height];
}
