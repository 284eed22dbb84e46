// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests and benchmarks read back.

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
    // The element a screen reader names for a control: the one that takes its focus, or a frame.
    spokenElement(name, index = -1) {
        const c = controls[design.controls.findIndex((r) => r.name === name && r.index === index)];
        return c.focusable || c.element;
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
    // Resolves once the program next sleeps until the user acts, so that a benchmark waits for
    // a run's end without asking the page anything while it runs.
    whenIdle: () => new Promise((resolve) => (record.onIdle = resolve)),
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
