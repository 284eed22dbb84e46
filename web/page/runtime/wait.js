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
