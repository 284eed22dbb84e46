// SPDX-License-Identifier: GPL-3.0-or-later
// The page's wait chain and schedule, for the benchmark's floors: the floor page's own, and the
// page's changes replayed inside the page. Defines floorRun(delayMs, steps, step).
window.floorRun = (() => {
    const channel = new MessageChannel();
    let resume = null;
    channel.port1.onmessage = () => resume && resume();
    const postTask = typeof scheduler !== "undefined" && typeof scheduler.postTask === "function"
        ? (task, delay) => scheduler.postTask(task, { delay }) : null;

    // As the page's wait: the scheduler's delayed task, or a timer that posts a message.
    function sleepUntil(deadline) {
        return new Promise((resolve) => {
            resume = () => { resume = null; resolve(); };
            const delay = Math.round(deadline - performance.now());
            if (delay <= 0) {
                channel.port2.postMessage(0);
            } else if (postTask !== null) {
                postTask(() => resume && resume(), delay);
            } else {
                setTimeout(() => channel.port2.postMessage(0), delay);
            }
        });
    }

    // The run's schedule as the program keeps it: due one delay after the step before was due.
    return async (delayMs, steps, step) => {
        const start = performance.now();
        let due = start;
        for (let k = 0; k < steps; ++k) {
            step(k);
            let deadline = due + delayMs;
            if (performance.now() - deadline > delayMs) {
                due = performance.now();
                deadline = due + delayMs;
            }
            // A wake up to half a millisecond early is on time, as the page's timers take whole ones.
            do {
                await sleepUntil(deadline);
            } while (deadline - performance.now() > 0.5);
            due = deadline;
        }
        return { wallMs: performance.now() - start };
    };
})();
