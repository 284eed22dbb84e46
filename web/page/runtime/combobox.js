// SPDX-License-Identifier: GPL-3.0-or-later
// The editable speed box with its list.

// Full-width digits, point, minus and space typed through an input method become the
// half-width ones the speed is read from, by the program's rule (web/programcalls.cpp). A direct
// call: ccall takes any call made while the program waits for one that waits itself.
const halfWidth = (text) =>
    Module.UTF8ToString(Module._program_halfWidthNumbers(Module.allocateUTF8(text)));

// The editable speed box with its list. A typed text counts once it is complete: Enter, the
// focus leaving the box, a choice from the list, or half a second without a key.
function makeComboBox(row, parent) {
    const box = document.createElement("div");
    box.className = "combo";
    place(box, row, parent);
    const input = document.createElement("input");
    input.type = "text";
    input.value = row.caption;
    input.style.font = fontOf(row.points, row.bold);
    input.spellcheck = false;
    input.autocomplete = "off";
    input.setAttribute("role", "combobox");
    input.setAttribute("aria-expanded", "false");
    speak(input, row);
    const arrow = document.createElement("button");
    arrow.type = "button";
    arrow.className = "arrow";
    arrow.tabIndex = -1;
    arrow.setAttribute("aria-hidden", "true");
    const list = document.createElement("div");
    list.className = "list";
    list.setAttribute("role", "listbox");
    list.hidden = true;
    const items = row.items.split(" ").filter((t) => t.length > 0);
    for (const item of items) {
        const option = document.createElement("div");
        option.className = "item";
        option.setAttribute("role", "option");
        option.textContent = item;
        option.addEventListener("mousedown", (e) => e.preventDefault());
        option.addEventListener("click", () => {
            input.value = item;
            closeList();
            complete();
        });
        list.appendChild(option);
    }
    box.append(input, arrow, list);
    list.style.font = input.style.font;

    let completed = input.value;
    let timer = 0;
    const complete = () => {
        clearTimeout(timer);
        timer = 0;
        if (completed !== input.value) {
            completed = input.value;
            wake(); // a waiting run reads the speed again
        }
    };
    const rewrite = () => {
        const at = input.selectionStart;
        const half = halfWidth(input.value);
        if (half !== input.value) {
            input.value = half;
            input.setSelectionRange(at, at);
        }
    };
    const openList = () => {
        list.hidden = false;
        input.setAttribute("aria-expanded", "true");
    };
    const closeList = () => {
        list.hidden = true;
        input.setAttribute("aria-expanded", "false");
    };
    const step = (by) => {
        const at = items.indexOf(input.value);
        const next = Math.min(items.length - 1, Math.max(0, at < 0 ? 0 : at + by));
        input.value = items[next];
        complete();
    };
    input.addEventListener("input", (e) => {
        if (!e.isComposing) {
            rewrite();
        }
        clearTimeout(timer);
        timer = setTimeout(complete, kTypingPauseMs);
    });
    input.addEventListener("compositionend", rewrite);
    input.addEventListener("keydown", (e) => {
        if (e.isComposing) {
            return;
        }
        if (e.key === "Enter") {
            closeList();
            complete();
        } else if ((e.key === "ArrowDown" && e.altKey) || e.key === "F4") {
            list.hidden ? openList() : closeList();
            e.preventDefault();
        } else if (e.key === "Escape" && !list.hidden) {
            closeList();
            e.stopPropagation();
        } else if (e.key === "ArrowDown" || e.key === "ArrowUp") {
            step(e.key === "ArrowDown" ? 1 : -1);
            e.preventDefault();
            e.stopPropagation();
        }
    });
    input.addEventListener("blur", () => {
        closeList();
        complete();
    });
    input.addEventListener("wheel", (e) => {
        if (document.activeElement === input) {
            step(e.deltaY > 0 ? 1 : -1);
            e.preventDefault();
        }
    }, { passive: false });
    arrow.addEventListener("mousedown", (e) => {
        e.preventDefault();
        input.focus();
        list.hidden ? openList() : closeList();
    });
    return {
        element: box, focusable: input,
        listOpen: () => !list.hidden,
        completedText: () => completed,
    };
}
