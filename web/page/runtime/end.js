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
    for (const element of stage.querySelectorAll("button, input")) {
        element.disabled = true;
    }
    for (const button of document.querySelectorAll("#tools button")) {
        button.disabled = true;
    }
    document.getElementById("ended").hidden = false;
    wake();
}
