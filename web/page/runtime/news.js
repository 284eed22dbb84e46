// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells screen readers of the walk, through the page's polite live region.

// A new paragraph each time, so that the same sentence twice (two resets) is told twice.
function announce(text) {
    const line = document.createElement("p");
    line.textContent = text;
    document.getElementById("news").replaceChildren(line);
}
