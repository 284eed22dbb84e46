// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen, and drawing again at a new scale or pixel ratio.

const isFullScreen = () => document.fullscreenElement === document.getElementById("screen");

function enterFullScreen() {
    const screen = document.getElementById("screen");
    if (screen.requestFullscreen && !isFullScreen()) {
        screen.requestFullscreen().catch(() => {});
    }
}

function leaveFullScreen() {
    if (isFullScreen()) {
        document.exitFullscreen().catch(() => {});
    }
}

// Enlarged by min(W / 1024, H / 687), centred on whole device pixels, every canvas drawn
// again at the screen's resolution.
function fitScreen() {
    const dpr = window.devicePixelRatio || 1;
    if (isFullScreen()) {
        const w = window.innerWidth, h = window.innerHeight;
        displayScale = Math.min(w / design.size[0], h / design.size[1]);
        const left = Math.round((w - design.size[0] * displayScale) / 2 * dpr) / dpr;
        const top = Math.round((h - design.size[1] * displayScale) / 2 * dpr) / dpr;
        stage.style.transform = `translate(${left}px, ${top}px) scale(${displayScale})`;
    } else {
        displayScale = 1;
        stage.style.transform = "";
    }
    rescale();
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
