// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the program gives a meaning to.

function onKey(e) {
    if (ended) {
        return;
    }
    const upper = e.code.startsWith("Key") ? e.code.slice(3) : "";
    const key = { F11: Keys.F11, Escape: Keys.Escape, PageDown: Keys.PageDown, ArrowRight: Keys.Right,
        ArrowDown: Keys.Down }[e.key] ?? { C: Keys.C, Z: Keys.Z, Y: Keys.Y }[upper];
    if (key === undefined || e.isComposing || controls.some((c) => c.listOpen && c.listOpen())) {
        return;
    }
    const inTextField = isTextField(document.activeElement);
    // What the program may take must not also do the browser's own thing; in a text field
    // only F11 is taken before the field sees it.
    if (key === Keys.F11 || (!inTextField && key !== Keys.Escape)) {
        e.preventDefault();
    }
    // On a Mac the command key is what Ctrl is elsewhere; elsewhere it is the Windows key.
    const command = /Mac|iPhone|iPad/.test(navigator.platform) && e.metaKey;
    post(Event.Key, key, e.ctrlKey || command ? 1 : 0, e.shiftKey ? 1 : 0, e.altKey ? 1 : 0,
        e.repeat ? 1 : 0, inTextField ? 1 : 0, e.metaKey && !command ? 1 : 0);
}
