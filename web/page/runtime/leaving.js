// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing lost by accident: the browser asks before the page is left while a reload would lose
// something, strokes on gamen, a run under way, or the form changed since the teacher began.

let openedForm = null;
const formState = () => [...stage.querySelectorAll("input")]
    .map((input) => (input.type === "text" ? input.value : input.checked)).join("\n");
const hasStrokes = () => pictures.some((picture) => picture.strokesShown > 0);
const runUnderWay = () => waiter !== null && !waitingForever;

function watchLeaving() {
    // The form as it opened: taken when the teacher first acts, after the program set it up.
    const remember = () => {
        openedForm = openedForm ?? formState();
    };
    document.addEventListener("pointerdown", remember, true);
    document.addEventListener("keydown", remember, true);
    window.addEventListener("beforeunload", (e) => {
        if (!ended && (hasStrokes() || runUnderWay() || (openedForm !== null && formState() !== openedForm))) {
            e.preventDefault();
            e.returnValue = "";
        }
    });
}
