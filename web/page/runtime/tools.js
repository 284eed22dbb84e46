// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own row of buttons, for a teacher with no keyboard: each does what its key does.

function buildTools() {
    const press = (name, key, ctrl) => document.getElementById(name).addEventListener("click",
        () => post(Event.Key, key, ctrl, 0, 0, 0, 0, 0));
    press("undoButton", Keys.Z, 1);
    press("redoButton", Keys.Y, 1);
    press("copyButton", Keys.C, 1);
    press("fullScreenButton", Keys.F11, 0);
}

// Where a browser cannot put a picture on the clipboard, the picture is saved instead, named
// after the window's title and the moment, so that it is found among the downloads.
function downloadPicture(canvas) {
    const at = new Date();
    const two = (n) => String(n).padStart(2, "0");
    const title = design.caption.replace(/[\\/:*?"<>|]/g, "_");
    const name = `${title}_${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())}_` +
        `${two(at.getHours())}${two(at.getMinutes())}${two(at.getSeconds())}.png`;
    canvas.toBlob((blob) => {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, "image/png");
}
