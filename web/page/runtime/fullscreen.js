// SPDX-License-Identifier: GPL-3.0-or-later
// The form fitted into the window or the screen, full screen, and drawing again at a new scale
// or pixel ratio.

// The page's own row of buttons under the form, in CSS px whatever the form's scale, so that
// it stays finger-sized in a small window.
const kToolsHeight = 48;

const screenElement = () => document.getElementById("screen");
// Safari before 16.4 has only the prefixed calls.
const fullScreenElement = () => document.fullscreenElement || document.webkitFullscreenElement || null;
const isFullScreen = () => fullScreenElement() === screenElement();
const canFullScreen = () => {
    const screen = screenElement();
    return !!(screen.requestFullscreen || screen.webkitRequestFullscreen) &&
        (document.fullscreenEnabled || document.webkitFullscreenEnabled) !== false;
};

function enterFullScreen() {
    const screen = screenElement();
    if (isFullScreen() || !canFullScreen()) {
        return;
    }
    const asked = screen.requestFullscreen ? screen.requestFullscreen() : screen.webkitRequestFullscreen();
    if (asked) {
        asked.catch(() => {});
    }
}

function leaveFullScreen() {
    if (!isFullScreen()) {
        return;
    }
    const asked = document.exitFullscreen ? document.exitFullscreen() : document.webkitExitFullscreen();
    if (asked) {
        asked.catch(() => {});
    }
}

// Scaled by the smaller of the window's width and height over the form's (its row of buttons
// counted in), centred on whole device pixels, in the window as in full screen; every canvas
// drawn again at the new resolution.
function fitScreen() {
    const dpr = window.devicePixelRatio || 1;
    const screen = screenElement();
    const w = screen.clientWidth, h = screen.clientHeight;
    const [formWidth, formHeight] = design.size;
    const before = ratio();
    displayScale = Math.max(0.05, Math.min(w / formWidth, (h - kToolsHeight) / formHeight));
    const shownWidth = formWidth * displayScale, shownHeight = formHeight * displayScale;
    const left = Math.max(0, Math.round((w - shownWidth) / 2 * dpr) / dpr);
    const top = Math.max(0, Math.round((h - shownHeight - kToolsHeight) / 2 * dpr) / dpr);
    stage.style.transform = `translate(${left}px, ${top}px) scale(${displayScale})`;
    // Under the form, as wide as it is shown, or the window's width where that is too narrow.
    const tools = document.getElementById("tools");
    const needed = [.../** @type {HTMLCollectionOf<HTMLElement>} */ (tools.children)].reduce((sum, c) => sum + c.offsetWidth + 8, 8);
    const toolsWidth = Math.min(w, Math.max(shownWidth, needed));
    tools.style.left = Math.max(0, Math.min(left, w - toolsWidth)) + "px";
    tools.style.top = top + shownHeight + "px";
    tools.style.width = toolsWidth + "px";
    const button = document.getElementById("fullScreenButton");
    if (canFullScreen()) {
        button.textContent = isFullScreen() ? "全画面を終了" : "全画面";
        button.setAttribute("aria-pressed", isFullScreen() ? "true" : "false");
    }
    layOutTouchAreas();
    if (ratio() !== before) {
        rescale();
    }
}

function rescale() {
    for (const layer of layers) {
        layer.resize();
    }
    for (const picture of pictures) {
        picture.resize();
    }
    paint();
}

// Every change of the pixel ratio (the browser's zoom, a window moved to another screen), each
// one watched afresh, since a query matches only the ratio it was written for.
function watchPixelRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
        fitScreen();
        watchPixelRatio();
    }, { once: true });
}

function watchScreen() {
    document.getElementById("screen").style.setProperty("--tools-height", kToolsHeight + "px");
    document.addEventListener("fullscreenchange", fitScreen);
    document.addEventListener("webkitfullscreenchange", fitScreen);
    window.addEventListener("resize", fitScreen);
    watchPixelRatio();
    if (!canFullScreen()) {
        const button = /** @type {HTMLButtonElement} */ (document.getElementById("fullScreenButton"));
        button.textContent = "全画面にできません";
        button.title = "このブラウザーは全画面表示ができません";
        button.disabled = true;
    }
    fitScreen();
}
