// SPDX-License-Identifier: GPL-3.0-or-later
// The editable speed box with its list.

// Full-width digits, point, minus and space typed through an input method become the
// half-width ones the speed is read from, by the program's rule (web/programcalls.cpp). A direct
// call: ccall takes any call made while the program waits for one that waits itself.
const halfWidth = (text) =>
    Module.UTF8ToString(Module._program_halfWidthNumbers(Module.allocateUTF8(text)));

// The editable speed box with its list. A typed text counts once it is complete: Enter, the
// focus leaving the box, a choice from the list, or half a second without a key.
/** @param {Row} row @param {HTMLElement} parent @returns {Control} */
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
    // The number keys, with the point, on a tablet's keyboard.
    input.inputMode = "decimal";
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
    // Opened by a finger or a stylus, the list is finger-sized, and a choice puts the keyboard
    // away, since no more typing is wanted.
    let byTouch = false;
    const options = items.map((item) => {
        const option = document.createElement("div");
        option.className = "item";
        option.setAttribute("role", "option");
        option.textContent = item;
        option.addEventListener("mousedown", (e) => e.preventDefault());
        option.addEventListener("click", () => {
            input.value = item;
            closeList();
            complete();
            if (byTouch) {
                input.blur();
            }
        });
        list.appendChild(option);
        return option;
    });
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
    // The list marks the entry of the value shown, as the desktop's does.
    const openList = () => {
        options.forEach((option, i) => {
            const current = items[i] === input.value;
            option.classList.toggle("current", current);
            option.setAttribute("aria-selected", current ? "true" : "false");
        });
        list.classList.toggle("byTouch", byTouch);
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
    // Text still being composed by an input method is not typed yet: the pause counts from its
    // commit. Some browsers send the last input of a composition after its end, some before.
    let composing = false;
    const typed = () => {
        clearTimeout(timer);
        timer = composing ? 0 : setTimeout(complete, kTypingPauseMs);
    };
    input.addEventListener("compositionstart", () => {
        composing = true;
        typed();
    });
    input.addEventListener("compositionend", () => {
        composing = false;
        rewrite();
        typed();
    });
    input.addEventListener("input", (e) => {
        if (!composing && !/** @type {InputEvent} */ (e).isComposing) {
            rewrite();
        }
        typed();
    });
    input.addEventListener("keydown", (e) => {
        if (composing || e.isComposing) {
            return;
        }
        byTouch = false;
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
    // A tap on ▼ leaves the focus where it is, so that it raises no on-screen keyboard.
    arrow.addEventListener("pointerdown", (e) => {
        e.preventDefault();
        byTouch = e.pointerType !== "mouse";
        if (!byTouch) {
            input.focus();
        }
        list.hidden ? openList() : closeList();
    });
    arrow.addEventListener("mousedown", (e) => e.preventDefault());
    // The edge of the box's touch area beyond the field.
    box.addEventListener("pointerdown", (e) => {
        if (e.target === box) {
            e.preventDefault();
            input.focus();
        }
    });
    // A list opened without the focus closes at a press anywhere else.
    document.addEventListener("pointerdown", (e) => {
        if (!list.hidden && !box.contains(/** @type {Node} */ (e.target))) {
            closeList();
        }
    }, true);
    return {
        element: box, focusable: input,
        listOpen: () => !list.hidden,
        completedText: () => completed,
    };
}
