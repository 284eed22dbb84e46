// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program, and a stop on an error.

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
    const inputs = /** @type {NodeListOf<HTMLButtonElement | HTMLInputElement>} */ (
        stage.querySelectorAll("button, input"));
    for (const element of inputs) {
        element.disabled = true;
    }
    const tools = /** @type {NodeListOf<HTMLButtonElement>} */ (document.querySelectorAll("#tools button"));
    for (const button of tools) {
        button.disabled = true;
    }
    document.getElementById("ended").hidden = false;
    wake();
}
