// SPDX-License-Identifier: GPL-3.0-or-later
// Put into a page by the page benchmark before the page's own script runs: counts, step by step,
// the device pixels its canvases repaint (the areas clipped to before repainting) and the pixels
// that changed (every canvas compared with itself after the step before). Slow, so only in a run
// of its own that is not timed. It reads the page from outside, so any build of it can be counted.
(() => {
    const counts = { repainted: 0, changed: 0, steps: 0 };
    const shown = new Map();
    let pending = false;
    const snapshot = (canvas) => new Uint32Array(
        canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    // The step's drawing is one task: compared once it has run to its end.
    const compare = () => {
        pending = false;
        ++counts.steps;
        for (const canvas of document.querySelectorAll("canvas")) {
            const now = snapshot(canvas);
            const before = shown.get(canvas);
            if (before !== undefined && before.length === now.length) {
                for (let i = 0; i < now.length; ++i) {
                    counts.changed += before[i] !== now[i] ? 1 : 0;
                }
            }
            shown.set(canvas, now);
        }
    };
    const drawn = () => {
        if (!pending) {
            pending = true;
            queueMicrotask(compare);
        }
    };
    const proto = CanvasRenderingContext2D.prototype;
    const wrap = (name, before) => {
        const original = proto[name];
        proto[name] = function (...args) {
            before.call(this, ...args);
            return original.apply(this, args);
        };
    };
    hireiWatchClips((canvas, left, top, width, height) => (counts.repainted += width * height));
    for (const name of ["clip", "fill", "stroke", "fillRect", "clearRect", "fillText", "drawImage"]) {
        wrap(name, drawn);
    }
    window.hireiPixelCount = {
        start() {
            for (const canvas of document.querySelectorAll("canvas")) {
                shown.set(canvas, snapshot(canvas));
            }
            Object.assign(counts, { repainted: 0, changed: 0, steps: 0 });
        },
        take: () => ({ ...counts }),
    };
})();
