// SPDX-License-Identifier: GPL-3.0-or-later
// gamen: its retained image, its items and its mouse.

// How far a finger moves before its stroke is drawn (CSS px): a second finger landing sooner
// makes a pinch.
const kFingerSlop = 10;

/** @param {Row} row @param {HTMLElement} parent @param {number} id @returns {Control} */
function makePictureBox(row, parent, id) {
    const box = document.createElement("div");
    box.className = "picturebox";
    place(box, row, parent);
    const [left, top, width, height] = row.box;
    const clientWidth = width - 2 * kGamenBorder, clientHeight = height - 2 * kGamenBorder;
    const client = document.createElement("div");
    client.className = "client";
    client.style.width = clientWidth + "px";
    client.style.height = clientHeight + "px";
    // The drawing surface takes the focus on its own; the pen buttons stand beside it.
    client.setAttribute("role", "img");
    speak(client, row);
    box.appendChild(client);
    const picture = new Picture(client, clientWidth, clientHeight, id);
    picture.layer = new Layer(client, clientWidth, clientHeight, null);
    picture.children = [];
    picture.client = client;
    pictures.push(picture);
    layers.push(picture.layer);
    // The picture takes no keys; Space there would scroll a page taller than its window.
    client.addEventListener("keydown", (e) => e.key === " " && e.preventDefault());

    // Pointer Events give mouse, touch and stylus alike. A stroke belongs to the pointer that
    // began it: a palm or a second finger is not heard until it lifts, and while a stylus is
    // down no finger is. A finger's stroke is held back until it has moved past a finger's
    // slop, so that a second finger landing before then makes a pinch, which draws nothing.
    // Its release is heard wherever it comes, whether or not the capture took.
    const codeOf = (button) => ({ 0: 1, 1: 4, 2: 2 })[button] || 1;
    const shiftOf = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    const at = (e) => {
        const r = client.getBoundingClientRect();
        return [(e.clientX - r.left) / displayScale, (e.clientY - r.top) / displayScale];
    };
    const touches = new Set(), pens = new Set();
    let owner = null, held = 0, heldBack = null, pinched = false;
    const send = (...event) => (heldBack ? heldBack.events.push(event) : post(...event));
    const begin = (e) => {
        owner = e.pointerId;
        held = codeOf(e.button);
        heldBack = e.pointerType === "touch" ? { x: e.clientX, y: e.clientY, events: [] } : null;
        send(Event.MouseDown, id, held, shiftOf(e), ...at(e));
    };
    const finish = (e, kept) => {
        if (heldBack !== null && kept) {
            heldBack.events.forEach((event) => post(...event));
        }
        if (heldBack === null || kept) {
            post(Event.MouseUp, id, held, shiftOf(e), ...at(e));
        }
        owner = null;
        held = 0;
        heldBack = null;
    };
    let last = null;
    window.addEventListener("pointerdown", (e) => {
        if (e.pointerType === "touch") touches.add(e.pointerId);
        if (e.pointerType === "pen") pens.add(e.pointerId);
    }, true);
    client.addEventListener("pointerdown", (e) => {
        if (e.target !== picture.layer.canvas) {
            return;
        }
        e.preventDefault();
        if (e.pointerType === "touch") {
            if (owner !== null && heldBack !== null) {
                finish(e, false);
                pinched = true;
            }
            if (owner !== null || pinched || pens.size > 0) {
                return;
            }
        } else if (owner !== null) {
            if (e.pointerType !== "pen" || !touches.has(owner)) {
                return;
            }
            // A stylus takes over from the palm that rested first.
            finish(last || e, heldBack === null);
        }
        client.setPointerCapture(e.pointerId);
        last = e;
        begin(e);
    });
    window.addEventListener("pointermove", (e) => {
        if (owner === null) {
            if (e.target === picture.layer.canvas && e.pointerType !== "touch") {
                post(Event.MouseMove, id, 0, shiftOf(e), ...at(e));
            }
            return;
        }
        if (e.pointerId !== owner) {
            return;
        }
        last = e;
        // A release nobody told of: the buttons are up.
        if (e.pointerType === "mouse" && (e.buttons & 7) === 0) {
            finish(e, true);
            return;
        }
        // A second button pressed or released while one is held comes as a move, its button
        // named; WebKit names the held one on every plain move too, so only a change counts.
        const code = codeOf(e.button);
        const down = (e.buttons & code) !== 0;
        if (e.button >= 0 && held !== 0 && down !== ((held & code) !== 0)) {
            held = down ? held | code : held & ~code;
            send(down ? Event.MouseDown : Event.MouseUp, id, code, shiftOf(e), ...at(e));
            return;
        }
        const events = e.getCoalescedEvents ? e.getCoalescedEvents() : [e];
        for (const c of events.length > 0 ? events : [e]) {
            send(Event.MouseMove, id, e.buttons & 7, shiftOf(e), ...at(c));
        }
        if (heldBack !== null && Math.hypot(e.clientX - heldBack.x, e.clientY - heldBack.y) >= kFingerSlop) {
            const kept = heldBack.events;
            heldBack = null;
            kept.forEach((event) => post(...event));
        }
    }, true);
    // Up, cancelled, or its capture lost without an up: the stroke ends either way.
    const release = (e) => {
        touches.delete(e.pointerId);
        pens.delete(e.pointerId);
        if (touches.size === 0) {
            pinched = false;
        }
        if (owner !== null && e.pointerId === owner) {
            finish(e, e.type !== "pointercancel" || heldBack === null);
        }
    };
    window.addEventListener("pointerup", release, true);
    window.addEventListener("pointercancel", release, true);
    client.addEventListener("lostpointercapture", release);
    client.addEventListener("contextmenu", (e) => e.preventDefault());
    // Each control on gamen stands in a clip of its own over the client area, added to the document
    // where the design's focus order puts it, so that no control lies inside the surface.
    const clipFor = () => {
        const clip = document.createElement("div");
        clip.className = "onPicture";
        clip.style.left = left + kGamenBorder + "px";
        clip.style.top = top + kGamenBorder + "px";
        clip.style.width = clientWidth + "px";
        clip.style.height = clientHeight + "px";
        parent.appendChild(clip);
        return clip;
    };
    return { element: box, place: clipFor, picture, focusable: client };
}
