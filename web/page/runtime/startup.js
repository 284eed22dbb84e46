// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the font and the picture before the program.

function load(pictureUrl) {
    landscape = new Image();
    landscape.src = pictureUrl;
    // Neither may keep the program from starting: without them it still works, drawn plainer.
    return Promise.allSettled([landscape.decode(), document.fonts.load(`16px ${kFamily}`, "比例")]);
}
