// SPDX-License-Identifier: GPL-3.0-or-later
// The queue of input events and the one wait in which the program's call stack sleeps.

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

// Wakes the program at its deadline as precisely as the browser allows without polling: the
// scheduler's delayed task where there is one, which no browser clamps; elsewhere a timer that
// only posts a message, so that the program runs in a task that is no timer's and the browser
// never stretches its next short timer to 4 ms. Timers take whole milliseconds: the delay is
// rounded to the nearest, so a wake is at most half a millisecond early, which the program takes
// as on time (its pump's timer grain), or late, which the run's schedule takes back from the next
// wait. Rounded up, every wake would be half a millisecond late on average, and a run at 1 ms a
// step would fall more than a step behind at every frame the browser draws.
const postTask = typeof scheduler !== "undefined" && typeof scheduler.postTask === "function"
    ? (task, delay) => scheduler.postTask(task, { delay }) : null;

function wakeAt(deadline, token) {
    // A timer's delay is a signed 32-bit count: a longer one would fire at once, and the program
    // would wake and sleep again without end. The program sleeps again after a capped one.
    const delay = Math.min(Math.round(deadline - performance.now()), 0x7FFFFFFF);
    const hop = () => wakeChannel.port2.postMessage(token);
    if (delay <= 0) {
        hop();
    } else if (postTask !== null) {
        postTask(() => token === wakeToken && wake(), delay);
    } else {
        setTimeout(hop, delay);
    }
}

// The deadline counts from the call: the painting is part of the wait, not added to it.
function wait(timeoutMs) {
    const paintStart = performance.now();
    const deadline = paintStart + timeoutMs;
    paint();
    if (record !== null) {
        record.paintMs = (record.paintMs || 0) + performance.now() - paintStart;
    }
    if (record !== null && record.resumedAt !== null) {
        record.spans.push(performance.now() - record.resumedAt);
        record.resumedAt = null;
        if (timeoutMs < 0 && queue.length === 0) {
            record.idleAt = performance.now();
            if (record.onIdle) {
                record.onIdle();
            }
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
        if (timeoutMs >= 0) {
            wakeAt(deadline, token);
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
