// SPDX-License-Identifier: GPL-3.0-or-later
// gamen: its retained image, its items and its mouse.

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
    const picture = new Picture(client, clientWidth, clientHeight, id);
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
