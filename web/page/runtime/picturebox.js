// SPDX-License-Identifier: GPL-3.0-or-later
// gamen: its retained image, its items and its mouse.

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
