// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's window runtime: the form's controls as HTML elements and canvas items, the queue
// of input events, and the one wait in which the program's call stack sleeps. The program calls
// in through web/bridge.cpp; input handlers here only queue events and wake the wait.
"use strict";

const hireiPage = (() => {
    const Kind = { Frame: 0, CommandButton: 1, CheckBox: 2, TextBox: 3, ComboBox: 4, PictureBox: 5,
        OptionButton: 6, Label: 7, Rectangle: 8, Circle: 9, Line: 10, Picture: 11 };
    const Property = { Left: 0, Top: 1, Width: 2, Height: 3, Visible: 4, X1: 5, Y1: 6, X2: 7, Y2: 8,
        Enabled: 9, Value: 10 };
    const Event = { Click: 1, MouseDown: 2, MouseMove: 3, MouseUp: 4, Key: 5 };
    // The keys the program gives a meaning to, in the order of runtime::Key.
    const Keys = { F11: 0, Escape: 1, C: 2, Z: 3, Y: 4, PageDown: 5, Right: 6, Down: 7 };
    const kSystem = 0xFF000000;
    const kNone = 0xFE000000;
    const kFamily = "HireiGothic";
    const kTypingPauseMs = 500;
    const kGamenBorder = 2;

    const queue = [];
    let waiter = null;
    let waitingForever = false;
    let ended = false;
    let design = null;
    let controls = [];
    let stage = null;
    let layers = [];
    let pictures = [];
    let landscape = null;
    let displayScale = 1;

    // ---- colours, fonts, measures ----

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

    // ---- the queue and the wait ----

    const wakeChannel = new MessageChannel();
    let wakeToken = 0;
    wakeChannel.port1.onmessage = (message) => {
        if (message.data === wakeToken) {
            wake();
        }
    };

    // The benchmark's record: how long the program runs each time it wakes, to its next sleep.
    let record = null;
    let firstWaitAt = 0;
    let firstFrameAt = 0;

    function wake() {
        if (record !== null) {
            record.resumedAt = performance.now();
            record.firstResumedAt = record.firstResumedAt || record.resumedAt;
        }
        if (waiter !== null) {
            const resolve = waiter;
            waiter = null;
            ++wakeToken;
            resolve();
        }
    }

    function post(kind, ...fields) {
        if (ended) {
            return;
        }
        queue.push([kind, ...fields]);
        wake();
    }

    // The deadline's timer only posts a message: the program then runs in a task that is no
    // timer's, so the browser never stretches its next short timer to 4 ms.
    function wait(timeoutMs) {
        const paintStart = performance.now();
        paint();
        if (record !== null) {
            record.paintMs = (record.paintMs || 0) + performance.now() - paintStart;
        }
        if (record !== null && record.resumedAt !== null) {
            record.spans.push(performance.now() - record.resumedAt);
            record.resumedAt = null;
            if (timeoutMs < 0 && queue.length === 0) {
                record.idleAt = performance.now();
            }
        }
        if (firstWaitAt === 0) {
            firstWaitAt = performance.now();
            requestAnimationFrame(() => setTimeout(() => (firstFrameAt = performance.now()), 0));
        }
        if (ended || queue.length > 0) {
            if (record !== null) {
                record.resumedAt = performance.now();
            }
            return Promise.resolve();
        }
        return new Promise((resolve) => {
            waiter = resolve;
            waitingForever = timeoutMs < 0;
            const token = wakeToken;
            if (timeoutMs === 0) {
                wakeChannel.port2.postMessage(token);
            } else if (timeoutMs > 0) {
                setTimeout(() => wakeChannel.port2.postMessage(token), Math.ceil(timeoutMs));
            }
        });
    }

    function takeEvent(fields) {
        const event = queue.shift();
        if (event === undefined) {
            return 0;
        }
        fields.fill(0);
        for (let i = 1; i < event.length; ++i) {
            fields[i - 1] = event[i];
        }
        return event[0];
    }

    // ---- canvas layers: the lightweight items of a container, repainted where they changed ----

    class Layer {
        constructor(parent, width, height, back) {
            this.canvas = document.createElement("canvas");
            this.canvas.className = "layer";
            this.canvas.style.width = width + "px";
            this.canvas.style.height = height + "px";
            parent.appendChild(this.canvas);
            this.ctx = this.canvas.getContext("2d");
            this.width = width;
            this.height = height;
            this.back = back;
            this.items = [];
            this.dirty = [];
            this.resize();
        }
        resize() {
            this.ratio = ratio();
            this.canvas.width = Math.ceil(this.width * this.ratio);
            this.canvas.height = Math.ceil(this.height * this.ratio);
            this.dirty = [{ x: 0, y: 0, w: this.width, h: this.height }];
        }
        invalidate(r) {
            this.dirty.push(r);
        }
        paint() {
            if (this.dirty.length === 0) {
                return;
            }
            const areas = this.dirty.length > 8 ? [unite(this.dirty)] : this.dirty;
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

    const intersects = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    function unite(rects) {
        let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
        for (const r of rects) {
            x0 = Math.min(x0, r.x); y0 = Math.min(y0, r.y);
            x1 = Math.max(x1, r.x + r.w); y1 = Math.max(y1, r.y + r.h);
        }
        return { x: x0, y: y0, w: x1 - x0, h: y1 - y0 };
    }

    class Item {
        constructor(layer, row) {
            this.layer = layer;
            this.row = row;
            this.visible = true;
            layer.items.push(this);
        }
        change(apply) {
            this.layer.invalidate(this.bounds());
            apply();
            this.layer.invalidate(this.bounds());
        }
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
        constructor(layer, row) {
            super(layer, row);
            [this.left, this.top, this.width, this.height] = row.box;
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

    // ---- gamen's retained image, with the list of its drawings ----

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
                return;
            }
            canvas.toBlob((blob) => {
                navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]).catch(() => {});
            });
        }
    }

    // ---- windowed controls ----

    function place(element, row, parent) {
        const [left, top, width, height] = row.box;
        element.style.left = left + "px";
        element.style.top = top + "px";
        element.style.width = width + "px";
        element.style.height = height + "px";
        element.dataset.name = row.name;
        if (row.index >= 0) {
            element.dataset.index = row.index;
        }
        parent.appendChild(element);
    }

    function speak(element, row) {
        if (row.spokenName) {
            element.setAttribute("aria-label", row.spokenName);
        }
        if (row.spokenDescription) {
            element.setAttribute("aria-description", row.spokenDescription);
        }
    }

    const isTextField = (element) => element instanceof HTMLInputElement && element.type === "text";

    // Text drawn the way the page's own fields show it, for a copied picture.
    function drawFieldText(ctx, element, left, top, width, height, align) {
        const style = getComputedStyle(element);
        ctx.font = `${style.fontWeight} ${style.fontSize} ${kFamily}`;
        ctx.fillStyle = "#000";
        ctx.textBaseline = "middle";
        ctx.textAlign = align;
        const x = align === "right" ? left + width - 4 : align === "center" ? left + width / 2 : left + 4;
        ctx.fillText(element.value, x, top + height / 2);
        ctx.textAlign = "left";
    }

    function makeFrame(row, parent) {
        const frame = document.createElement("div");
        frame.className = "frame";
        frame.style.background = bgr(row.back);
        place(frame, row, parent);
        frame.setAttribute("role", "group");
        speak(frame, row);
        const font = fontOf(12, false);
        const line = lineMetrics(12);
        const middle = Math.floor(line.height / 2);
        const [, , width, height] = row.box;
        for (const [name, offset] of [["dark", 0], ["light", 1]]) {
            const ring = document.createElement("div");
            ring.className = "frameRing " + name;
            ring.style.left = offset + "px";
            ring.style.top = middle + offset + "px";
            ring.style.width = width - 1 + "px";
            ring.style.height = height - 1 - middle + "px";
            frame.appendChild(ring);
        }
        const caption = document.createElement("div");
        caption.className = "frameCaption";
        caption.textContent = row.caption;
        caption.style.background = bgr(row.back);
        caption.style.width = Math.ceil(metrics(font, row.caption).width) + 2 + "px";
        caption.style.height = line.height + "px";
        caption.style.lineHeight = line.height + "px";
        frame.appendChild(caption);
        return { element: frame, container: frame };
    }

    function makeButton(row, parent, id) {
        const button = document.createElement("button");
        button.type = "button";
        button.className = "command";
        button.textContent = row.caption;
        button.style.background = bgr(row.back);
        place(button, row, parent);
        speak(button, row);
        button.addEventListener("click", () => post(Event.Click, id));
        // A command button is pressed with the mouse or the space bar; Enter, which a browser's
        // button also takes, leaves it alone, as on the desktop, so that Enter typed after the
        // speed box was left does not start a run again.
        button.addEventListener("keydown", (e) => e.key === "Enter" && e.preventDefault());
        return {
            element: button,
            set(property, value) {
                if (property === Property.Enabled) button.disabled = value === 0;
            },
            pressLook() {
                button.classList.add("down");
                setTimeout(() => button.classList.remove("down"), 100);
            },
        };
    }

    function makeCheckBox(row, parent, id) {
        const box = document.createElement("label");
        box.className = "check";
        box.style.background = bgr(row.back);
        place(box, row, parent);
        const input = document.createElement("input");
        input.type = "checkbox";
        speak(input, row);
        box.appendChild(input);
        input.addEventListener("click", () => post(Event.Click, id));
        return {
            element: box, focusable: input,
            get: (property) => property === Property.Value && input.checked ? 1 : 0,
        };
    }

    function makeOptionButton(row, parent, id) {
        const box = document.createElement("label");
        box.className = "option";
        box.style.background = bgr(row.back);
        box.style.font = fontOf(row.points, row.bold);
        place(box, row, parent);
        const input = document.createElement("input");
        input.type = "radio";
        input.name = row.name;
        input.checked = row.selected;
        speak(input, row);
        const caption = document.createElement("span");
        caption.textContent = row.caption;
        box.append(input, caption);
        input.addEventListener("click", () => post(Event.Click, id));
        return {
            element: box, focusable: input,
            get: (property) => property === Property.Value && input.checked ? 1 : 0,
            set(property, value) {
                if (property === Property.Value) input.checked = value !== 0;
            },
            drawInto(ctx) {
                const [left, top, width, height] = row.box;
                ctx.fillStyle = bgr(row.back);
                ctx.fillRect(left, top, width, height);
                ctx.beginPath();
                ctx.arc(left + 6.5, top + height / 2, 5.5, 0, 2 * Math.PI);
                ctx.fillStyle = "#fff";
                ctx.fill();
                ctx.strokeStyle = "#666";
                ctx.lineWidth = 1;
                ctx.stroke();
                if (input.checked) {
                    ctx.beginPath();
                    ctx.arc(left + 6.5, top + height / 2, 2.5, 0, 2 * Math.PI);
                    ctx.fillStyle = "#000";
                    ctx.fill();
                }
                ctx.font = fontOf(row.points, row.bold);
                ctx.fillStyle = "#000";
                ctx.textBaseline = "middle";
                ctx.fillText(row.caption, left + 17, top + height / 2);
            },
        };
    }

    function makeTextBox(row, parent) {
        const input = document.createElement("input");
        input.type = "text";
        input.className = "text";
        input.value = row.caption;
        input.style.font = fontOf(row.points, row.bold);
        input.style.textAlign = ["left", "right", "center"][row.align];
        input.spellcheck = false;
        input.autocomplete = "off";
        place(input, row, parent);
        speak(input, row);
        // A right-aligned text too long for its box shows its end, as the desktop's does. Measured
        // on a canvas, so that a step does not wait for the page's layout.
        const showEnd = () => {
            if (row.align === 1 && document.activeElement !== input &&
                metrics(input.style.font, input.value).width > row.box[2] - 8) {
                input.scrollLeft = 1e6;
            }
        };
        return {
            element: input,
            text: () => input.value,
            setText(text) {
                if (input.value !== text) {
                    input.value = text;
                    showEnd();
                }
            },
            set(property, value) {
                if (property === Property.Left) input.style.left = Math.round(value) + "px";
                if (property === Property.Top) input.style.top = Math.round(value) + "px";
            },
            drawInto(ctx) {
                const left = parseFloat(input.style.left), top = parseFloat(input.style.top);
                const [, , width, height] = row.box;
                ctx.fillStyle = "#fff";
                ctx.fillRect(left, top, width, height);
                ctx.strokeStyle = "#808080";
                ctx.strokeRect(left + 0.5, top + 0.5, width - 1, height - 1);
                drawFieldText(ctx, input, left, top, width, height, input.style.textAlign);
            },
        };
    }

    // Full-width digits, point, minus and space typed through an input method become the
    // half-width ones the speed is read from.
    function halfWidth(text) {
        return text.replace(/[\uFF10-\uFF19\uFF0E\uFF0D\u3000]/g, (c) => {
            const code = c.charCodeAt(0);
            if (code >= 0xFF10 && code <= 0xFF19) return String.fromCharCode(0x30 + code - 0xFF10);
            return { "\uFF0E": ".", "\uFF0D": "-", "\u3000": " " }[c];
        });
    }

    // The editable speed box with its list. A typed text counts once it is complete: Enter, the
    // focus leaving the box, a choice from the list, or half a second without a key.
    function makeComboBox(row, parent) {
        const box = document.createElement("div");
        box.className = "combo";
        place(box, row, parent);
        const input = document.createElement("input");
        input.type = "text";
        input.value = row.caption;
        input.style.font = fontOf(row.points, row.bold);
        input.spellcheck = false;
        input.autocomplete = "off";
        input.setAttribute("role", "combobox");
        input.setAttribute("aria-expanded", "false");
        speak(input, row);
        const arrow = document.createElement("button");
        arrow.type = "button";
        arrow.className = "arrow";
        arrow.tabIndex = -1;
        arrow.setAttribute("aria-hidden", "true");
        const list = document.createElement("div");
        list.className = "list";
        list.setAttribute("role", "listbox");
        list.hidden = true;
        const items = row.items.split(" ").filter((t) => t.length > 0);
        for (const item of items) {
            const option = document.createElement("div");
            option.className = "item";
            option.setAttribute("role", "option");
            option.textContent = item;
            option.addEventListener("mousedown", (e) => e.preventDefault());
            option.addEventListener("click", () => {
                input.value = item;
                closeList();
                complete();
            });
            list.appendChild(option);
        }
        box.append(input, arrow, list);
        list.style.font = input.style.font;

        let completed = input.value;
        let timer = 0;
        const complete = () => {
            clearTimeout(timer);
            timer = 0;
            if (completed !== input.value) {
                completed = input.value;
                wake(); // a waiting run reads the speed again
            }
        };
        const rewrite = () => {
            const at = input.selectionStart;
            const half = halfWidth(input.value);
            if (half !== input.value) {
                input.value = half;
                input.setSelectionRange(at, at);
            }
        };
        const openList = () => {
            list.hidden = false;
            input.setAttribute("aria-expanded", "true");
        };
        const closeList = () => {
            list.hidden = true;
            input.setAttribute("aria-expanded", "false");
        };
        const step = (by) => {
            const at = items.indexOf(input.value);
            const next = Math.min(items.length - 1, Math.max(0, at < 0 ? 0 : at + by));
            input.value = items[next];
            complete();
        };
        input.addEventListener("input", (e) => {
            if (!e.isComposing) {
                rewrite();
            }
            clearTimeout(timer);
            timer = setTimeout(complete, kTypingPauseMs);
        });
        input.addEventListener("compositionend", rewrite);
        input.addEventListener("keydown", (e) => {
            if (e.isComposing) {
                return;
            }
            if (e.key === "Enter") {
                closeList();
                complete();
            } else if ((e.key === "ArrowDown" && e.altKey) || e.key === "F4") {
                list.hidden ? openList() : closeList();
                e.preventDefault();
            } else if (e.key === "Escape" && !list.hidden) {
                closeList();
                e.stopPropagation();
            } else if (e.key === "ArrowDown" || e.key === "ArrowUp") {
                step(e.key === "ArrowDown" ? 1 : -1);
                e.preventDefault();
                e.stopPropagation();
            }
        });
        input.addEventListener("blur", () => {
            closeList();
            complete();
        });
        input.addEventListener("wheel", (e) => {
            if (document.activeElement === input) {
                step(e.deltaY > 0 ? 1 : -1);
                e.preventDefault();
            }
        }, { passive: false });
        arrow.addEventListener("mousedown", (e) => {
            e.preventDefault();
            input.focus();
            list.hidden ? openList() : closeList();
        });
        return {
            element: box, focusable: input,
            listOpen: () => !list.hidden,
            completedText: () => completed,
        };
    }

    function makePictureBox(row, parent, id) {
        const box = document.createElement("div");
        box.className = "picturebox";
        place(box, row, parent);
        box.setAttribute("role", "img");
        speak(box, row);
        const [, , width, height] = row.box;
        const clientWidth = width - 2 * kGamenBorder, clientHeight = height - 2 * kGamenBorder;
        const client = document.createElement("div");
        client.className = "client";
        client.style.width = clientWidth + "px";
        client.style.height = clientHeight + "px";
        client.tabIndex = -1;
        box.appendChild(client);
        const picture = new Picture(client, clientWidth, clientHeight);
        picture.layer = new Layer(client, clientWidth, clientHeight, null);
        picture.children = [];
        picture.client = client;
        pictures.push(picture);
        layers.push(picture.layer);
        // The picture takes no keys; Space there would scroll a page taller than its window.
        client.addEventListener("keydown", (e) => e.key === " " && e.preventDefault());

        // Pointer Events give mouse, touch and stylus alike; a press keeps every move and the
        // release until it ends, wherever the pointer goes.
        const codeOf = (button) => ({ 0: 1, 1: 4, 2: 2 })[button] || 1;
        const shiftOf = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
        const at = (e) => {
            const r = client.getBoundingClientRect();
            return [(e.clientX - r.left) / displayScale, (e.clientY - r.top) / displayScale];
        };
        let held = 0;
        client.addEventListener("pointerdown", (e) => {
            if (e.target !== picture.layer.canvas) {
                return;
            }
            client.setPointerCapture(e.pointerId);
            held |= codeOf(e.button);
            post(Event.MouseDown, id, codeOf(e.button), shiftOf(e), ...at(e));
            e.preventDefault();
        });
        client.addEventListener("pointermove", (e) => {
            if (e.target !== picture.layer.canvas && held === 0) {
                return;
            }
            // A second button pressed or released while one is held comes as a move.
            if (e.button >= 0 && held !== 0) {
                const code = codeOf(e.button);
                const down = (e.buttons & code) !== 0;
                held = down ? held | code : held & ~code;
                post(down ? Event.MouseDown : Event.MouseUp, id, code, shiftOf(e), ...at(e));
                return;
            }
            const events = held !== 0 && e.getCoalescedEvents ? e.getCoalescedEvents() : [e];
            for (const c of events.length > 0 ? events : [e]) {
                post(Event.MouseMove, id, e.buttons & 7, shiftOf(e), ...at(c));
            }
        });
        const release = (e) => {
            if (held === 0) {
                return;
            }
            const code = e.type === "pointercancel" ? held : codeOf(e.button);
            held &= ~code;
            post(Event.MouseUp, id, code, shiftOf(e), ...at(e));
        };
        client.addEventListener("pointerup", release);
        client.addEventListener("pointercancel", release);
        client.addEventListener("contextmenu", (e) => e.preventDefault());
        return { element: box, container: client, picture, focusable: client };
    }

    // ---- building the form ----

    function build(formDesign) {
        design = formDesign;
        document.title = design.caption;
        stage = document.getElementById("stage");
        document.getElementById("screen").style.setProperty("--form-back", bgr(design.back));
        stage.style.width = design.size[0] + "px";
        stage.style.height = design.size[1] + "px";
        stage.setAttribute("aria-label", design.caption);
        const formLayer = new Layer(stage, design.size[0], design.size[1], bgr(design.back));
        layers.push(formLayer);
        const containers = { [design.name]: { element: stage, layer: formLayer } };
        let focusOrder = 1;
        controls = design.controls.map((row, id) => {
            const holder = containers[row.container];
            let control;
            switch (row.kind) {
            case Kind.Frame: control = makeFrame(row, holder.element); break;
            case Kind.CommandButton: control = makeButton(row, holder.element, id); break;
            case Kind.CheckBox: control = makeCheckBox(row, holder.element, id); break;
            case Kind.OptionButton: control = makeOptionButton(row, holder.element, id); break;
            case Kind.TextBox: control = makeTextBox(row, holder.element); break;
            case Kind.ComboBox: control = makeComboBox(row, holder.element); break;
            case Kind.PictureBox: control = makePictureBox(row, holder.element, id); break;
            case Kind.Label: control = new LabelItem(holder.layer, row); break;
            case Kind.Rectangle:
            case Kind.Circle: control = new ShapeItem(holder.layer, row); break;
            case Kind.Line: control = new LineItem(holder.layer, row); break;
            case Kind.Picture: control = new PictureItem(holder.layer, row); break;
            }
            if (control.element) {
                // The design's focus order, whatever element holds which.
                (control.focusable || control.element).tabIndex = focusOrder++;
                if (holder.picture && control.drawInto) {
                    holder.picture.children.push(control);
                }
            }
            if (control.container) {
                containers[row.name] = { element: control.container,
                    layer: control.picture ? control.picture.layer : holder.layer,
                    picture: control.picture };
            }
            return control;
        });
        document.addEventListener("keydown", onKey, true);
        document.addEventListener("fullscreenchange", fitScreen);
        window.addEventListener("resize", () => isFullScreen() && fitScreen());
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", rescale);
        document.getElementById("fullScreenButton").addEventListener("click",
            () => post(Event.Key, Keys.F11, 0, 0, 0, 0, 0, 0));
    }

    function paint() {
        for (const layer of layers) {
            layer.paint();
        }
    }

    // ---- keys, full screen, the end ----

    function onKey(e) {
        if (ended) {
            return;
        }
        const upper = e.code.startsWith("Key") ? e.code.slice(3) : "";
        const key = { F11: Keys.F11, Escape: Keys.Escape, PageDown: Keys.PageDown, ArrowRight: Keys.Right,
            ArrowDown: Keys.Down }[e.key] ?? { C: Keys.C, Z: Keys.Z, Y: Keys.Y }[upper];
        if (key === undefined || e.isComposing || controls.some((c) => c.listOpen && c.listOpen())) {
            return;
        }
        const inTextField = isTextField(document.activeElement);
        // What the program may take must not also do the browser's own thing; in a text field
        // only F11 is taken before the field sees it.
        if (key === Keys.F11 || (!inTextField && key !== Keys.Escape)) {
            e.preventDefault();
        }
        // On a Mac the command key is what Ctrl is elsewhere; elsewhere it is the Windows key.
        const command = /Mac|iPhone|iPad/.test(navigator.platform) && e.metaKey;
        post(Event.Key, key, e.ctrlKey || command ? 1 : 0, e.shiftKey ? 1 : 0, e.altKey ? 1 : 0,
            e.repeat ? 1 : 0, inTextField ? 1 : 0, e.metaKey && !command ? 1 : 0);
    }

    const isFullScreen = () => document.fullscreenElement === document.getElementById("screen");

    function enterFullScreen() {
        const screen = document.getElementById("screen");
        if (screen.requestFullscreen && !isFullScreen()) {
            screen.requestFullscreen().catch(() => {});
        }
    }

    function leaveFullScreen() {
        if (isFullScreen()) {
            document.exitFullscreen().catch(() => {});
        }
    }

    // Enlarged by min(W / 1024, H / 687), centred on whole device pixels, every canvas drawn
    // again at the screen's resolution.
    function fitScreen() {
        const dpr = window.devicePixelRatio || 1;
        if (isFullScreen()) {
            const w = window.innerWidth, h = window.innerHeight;
            displayScale = Math.min(w / design.size[0], h / design.size[1]);
            const left = Math.round((w - design.size[0] * displayScale) / 2 * dpr) / dpr;
            const top = Math.round((h - design.size[1] * displayScale) / 2 * dpr) / dpr;
            stage.style.transform = `translate(${left}px, ${top}px) scale(${displayScale})`;
        } else {
            displayScale = 1;
            stage.style.transform = "";
        }
        rescale();
    }

    function rescale() {
        for (const layer of layers) {
            layer.resize();
        }
        for (const picture of pictures) {
            picture.resize();
        }
        paint();
    }

    // The program stopped on an error: the page says so instead of silently freezing.
    function fail() {
        end();
        document.getElementById("ended").hidden = true;
        document.getElementById("failed").hidden = false;
    }

    function end() {
        ended = true;
        queue.length = 0;
        leaveFullScreen();
        paint();
        for (const element of stage.querySelectorAll("button, input")) {
            element.disabled = true;
        }
        document.getElementById("fullScreenButton").disabled = true;
        document.getElementById("ended").hidden = false;
        wake();
    }

    // ---- start-up: the font and the picture before the program ----

    function load(pictureUrl) {
        landscape = new Image();
        landscape.src = pictureUrl;
        // Neither may keep the program from starting: without them it still works, drawn plainer.
        return Promise.allSettled([landscape.decode(), document.fonts.load(`16px ${kFamily}`, "比例")]);
    }

    // What went wrong in the page, for its tests: an error nobody caught ends the test.
    const errors = [];
    window.addEventListener("error", (e) => errors.push(String(e.message)));
    window.addEventListener("unhandledrejection", (e) => errors.push(String(e.reason)));

    const probe = {
        errors: () => errors,
        design: () => design,
        completedText(name) {
            const id = design.controls.findIndex((r) => r.name === name);
            return controls[id].completedText();
        },
        item(name, index = -1) {
            const id = design.controls.findIndex((r) => r.name === name && r.index === index);
            const c = controls[id];
            return { left: c.left, top: c.top, width: c.width, height: c.height, visible: c.visible,
                x1: c.x1, y1: c.y1, x2: c.x2, y2: c.y2 };
        },
        // The colour shown at a client pixel of gamen (image and items), read from its canvases.
        gamenPixel(x, y) {
            paint();
            const picture = pictures[0];
            const r = picture.ratio;
            const px = Math.floor((x + 0.5) * r), py = Math.floor((y + 0.5) * r);
            const item = picture.layer.ctx.getImageData(px, py, 1, 1).data;
            if (item[3] === 255) {
                return [item[0], item[1], item[2]];
            }
            const image = picture.ctx.getImageData(px, py, 1, 1).data;
            return [image[0], image[1], image[2]];
        },
        queued: () => queue.length,
        displayScale: () => displayScale,
        gamenImageSize: () => [pictures[0].canvas.width, pictures[0].canvas.height],
        startRecording() {
            record = { spans: [], resumedAt: null, firstResumedAt: 0, idleAt: 0 };
        },
        // What the program ran each time it woke, in milliseconds, and the time from its first
        // waking to its last sleep without a deadline.
        takeRecord() {
            const taken = { spans: record.spans, wallMs: record.idleAt - record.firstResumedAt, paintMs: record.paintMs };
            record = null;
            return taken;
        },
        // From opening the file: the program's first sleep, and the frame that shows it.
        startUp: () => ({ firstWaitMs: firstWaitAt, firstFrameMs: firstFrameAt }),
        isWaiting: () => waiter !== null,
        // Asleep until the user acts: no deadline, nothing queued.
        isIdle: () => waiter !== null && waitingForever && queue.length === 0,
        isEnded: () => ended,
    };

    return {
        build, load, wait, takeEvent, paint, end, fail, probe,
        set: (id, property, value) => controls[id].set(property, value),
        get: (id, property) => controls[id].get(property),
        setText: (id, text) => controls[id].setText(text),
        text: (id) => controls[id].text(),
        completedText: (id) => controls[id].completedText(),
        pressLook: (id) => controls[id].pressLook(),
        focus: (id) => (controls[id].focusable || controls[id].element).focus(),
        picture: (id) => controls[id].picture,
        textWidth: (text, points) => metrics(fontOf(points, false), text).width,
        textInkRight: (text, points) => metrics(fontOf(points, false), text).actualBoundingBoxRight,
        enterFullScreen, leaveFullScreen, isFullScreen,
        setDescription: (text) => stage.setAttribute("aria-description", text),
    };
})();
