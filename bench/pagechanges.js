// SPDX-License-Identifier: GPL-3.0-or-later
// Put into the opened page by the page benchmark: records, step by step, the areas its canvases
// repaint (in device pixels) and the texts its text boxes take; then, in the page opened again,
// replays them on the floor's schedule (floorrun.js), each area filled once, no program running:
// what the page's own changes cost at the least, in the page's own document.
window.hireiPageChanges = {
    record() {
        const steps = [];
        const canvases = [...document.querySelectorAll("canvas")];
        const fields = [...document.querySelectorAll("input.text")];
        const texts = fields.map((field) => field.value);
        let step = null;
        // The step's painting ends its task: its texts are set by then.
        const close = () => {
            fields.forEach((field, i) => {
                if (field.value !== texts[i]) {
                    texts[i] = field.value;
                    step.texts.push([i, field.value]);
                }
            });
            steps.push(step);
            step = null;
        };
        const unwatch = hireiWatchClips((canvas, left, top, width, height) => {
            if (step === null) {
                step = { areas: [], texts: [] };
                queueMicrotask(close);
            }
            step.areas.push([canvases.indexOf(canvas), left, top, width, height]);
        });
        this.take = () => {
            unwatch();
            return steps;
        };
    },
    replay(delayMs, steps) {
        const contexts = [...document.querySelectorAll("canvas")].map((canvas) => canvas.getContext("2d"));
        const fields = [...document.querySelectorAll("input.text")];
        return floorRun(delayMs, steps.length, (k) => {
            for (const [canvas, x, y, w, h] of steps[k].areas) {
                const ctx = contexts[canvas];
                ctx.setTransform(1, 0, 0, 1, 0, 0);
                ctx.fillStyle = k % 2 ? "#f00" : "#00f";
                ctx.fillRect(x, y, w, h);
            }
            for (const [field, text] of steps[k].texts) {
                fields[field].value = text;
            }
        });
    },
};
