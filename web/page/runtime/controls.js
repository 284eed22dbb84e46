// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed controls as HTML elements: frames, buttons, check boxes, option buttons, text boxes.

/** @param {HTMLElement} element @param {Row} row @param {HTMLElement} parent */
function place(element, row, parent) {
    const [left, top, width, height] = row.box;
    element.style.left = left + "px";
    element.style.top = top + "px";
    element.style.width = width + "px";
    element.style.height = height + "px";
    element.dataset.name = row.name;
    if (row.index >= 0) {
        element.dataset.index = String(row.index);
    }
    parent.appendChild(element);
}

/** @param {HTMLElement} element @param {Row} row */
function speak(element, row) {
    if (row.spokenName) {
        element.setAttribute("aria-label", row.spokenName);
    }
    if (row.spokenDescription) {
        element.setAttribute("aria-description", row.spokenDescription);
    }
}

const isTextField = (element) => element instanceof HTMLInputElement && element.type === "text";

// Text drawn the way the page's own fields show it, for a copied picture.
function drawFieldText(ctx, element, left, top, width, height, align) {
    const style = getComputedStyle(element);
    ctx.font = `${style.fontWeight} ${style.fontSize} ${kFamily}`;
    ctx.fillStyle = "#000";
    ctx.textBaseline = "middle";
    ctx.textAlign = align;
    const x = align === "right" ? left + width - 4 : align === "center" ? left + width / 2 : left + 4;
    ctx.fillText(element.value, x, top + height / 2);
    ctx.textAlign = "left";
}

/** @param {Row} row @param {HTMLElement} parent @returns {Control} */
function makeFrame(row, parent) {
    const frame = document.createElement("div");
    frame.className = "frame";
    frame.style.background = bgr(row.back);
    place(frame, row, parent);
    frame.setAttribute("role", "group");
    speak(frame, row);
    const font = fontOf(12, false);
    const line = lineMetrics(12);
    const middle = Math.floor(line.height / 2);
    const [, , width, height] = row.box;
    for (const [name, offset] of /** @type {[string, number][]} */ ([["dark", 0], ["light", 1]])) {
        const ring = document.createElement("div");
        ring.className = "frameRing " + name;
        ring.style.left = offset + "px";
        ring.style.top = middle + offset + "px";
        ring.style.width = width - 1 + "px";
        ring.style.height = height - 1 - middle + "px";
        frame.appendChild(ring);
    }
    const caption = document.createElement("div");
    caption.className = "frameCaption";
    caption.textContent = row.caption;
    caption.style.background = bgr(row.back);
    caption.style.width = Math.ceil(metrics(font, row.caption).width) + 2 + "px";
    caption.style.height = line.height + "px";
    caption.style.lineHeight = line.height + "px";
    frame.appendChild(caption);
    return { element: frame, place: () => frame };
}

/** @param {Row} row @param {HTMLElement} parent @param {number} id @returns {Control} */
function makeButton(row, parent, id) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "command";
    button.textContent = row.caption;
    button.style.background = bgr(row.back);
    place(button, row, parent);
    speak(button, row);
    button.addEventListener("click", () => post(Event.Click, id));
    // A command button is pressed with the mouse or the space bar; Enter, which a browser's
    // button also takes, leaves it alone, as on the desktop, so that Enter typed after the
    // speed box was left does not start a run again.
    button.addEventListener("keydown", (e) => e.key === "Enter" && e.preventDefault());
    return {
        element: button, focusable: button,
        set(property, value) {
            if (property === Property.Enabled) button.disabled = value === 0;
        },
        pressLook() {
            button.classList.add("down");
            setTimeout(() => button.classList.remove("down"), 100);
        },
    };
}

/** @param {Row} row @param {HTMLElement} parent @param {number} id @returns {Control} */
function makeCheckBox(row, parent, id) {
    const box = document.createElement("label");
    box.className = "check";
    box.style.background = bgr(row.back);
    place(box, row, parent);
    const input = document.createElement("input");
    input.type = "checkbox";
    speak(input, row);
    box.appendChild(input);
    input.addEventListener("click", () => post(Event.Click, id));
    return {
        element: box, focusable: input,
        get: (property) => property === Property.Value && input.checked ? 1 : 0,
    };
}

/** @param {Row} row @param {HTMLElement} parent @param {number} id @returns {Control} */
function makeOptionButton(row, parent, id) {
    const box = document.createElement("label");
    box.className = "option";
    box.style.background = bgr(row.back);
    box.style.font = fontOf(row.points, row.bold);
    place(box, row, parent);
    const input = document.createElement("input");
    input.type = "radio";
    input.name = row.name;
    input.checked = row.selected;
    speak(input, row);
    const caption = document.createElement("span");
    caption.textContent = row.caption;
    box.append(input, caption);
    input.addEventListener("click", () => post(Event.Click, id));
    return {
        element: box, focusable: input,
        get: (property) => property === Property.Value && input.checked ? 1 : 0,
        set(property, value) {
            if (property === Property.Value) input.checked = value !== 0;
        },
        drawInto(ctx) {
            const [left, top, width, height] = row.box;
            ctx.fillStyle = bgr(row.back);
            ctx.fillRect(left, top, width, height);
            ctx.beginPath();
            ctx.arc(left + 6.5, top + height / 2, 5.5, 0, 2 * Math.PI);
            ctx.fillStyle = "#fff";
            ctx.fill();
            ctx.strokeStyle = "#666";
            ctx.lineWidth = 1;
            ctx.stroke();
            if (input.checked) {
                ctx.beginPath();
                ctx.arc(left + 6.5, top + height / 2, 2.5, 0, 2 * Math.PI);
                ctx.fillStyle = "#000";
                ctx.fill();
            }
            ctx.font = fontOf(row.points, row.bold);
            ctx.fillStyle = "#000";
            ctx.textBaseline = "middle";
            ctx.fillText(row.caption, left + 17, top + height / 2);
        },
    };
}

/** @param {Row} row @param {HTMLElement} parent @returns {Control} */
function makeTextBox(row, parent) {
    const input = document.createElement("input");
    input.type = "text";
    input.className = "text";
    input.value = row.caption;
    input.style.font = fontOf(row.points, row.bold);
    input.style.textAlign = ["left", "right", "center"][row.align];
    input.spellcheck = false;
    input.autocomplete = "off";
    place(input, row, parent);
    speak(input, row);
    // Moved from its design place by a transform, which the browser applies after layout: a
    // box that moves at every step of a run then costs no layout of the form around it.
    let left = row.box[0], top = row.box[1];
    // A right-aligned text too long for its box shows its end, as the desktop's does. Measured
    // on a canvas, and scrolled just before the next frame, whose layout is due then anyway:
    // scrolled inside the step, the field would make the page lay out at once, at every step.
    let scrollPending = false;
    const scrollToEnd = () => {
        scrollPending = false;
        if (document.activeElement !== input) {
            input.scrollLeft = 1e6;
        }
    };
    const showEnd = () => {
        if (row.align === 1 && !scrollPending && document.activeElement !== input &&
            metrics(input.style.font, input.value).width > row.box[2] - 8) {
            scrollPending = true;
            requestAnimationFrame(scrollToEnd);
        }
    };
    return {
        element: input, focusable: input,
        text: () => input.value,
        setText(text) {
            if (input.value !== text) {
                input.value = text;
                showEnd();
            }
        },
        set(property, value) {
            if (property === Property.Left) {
                left = Math.round(value);
            } else if (property === Property.Top) {
                top = Math.round(value);
            } else {
                return;
            }
            input.style.transform = `translate(${left - row.box[0]}px, ${top - row.box[1]}px)`;
        },
        drawInto(ctx) {
            const [, , width, height] = row.box;
            ctx.fillStyle = "#fff";
            ctx.fillRect(left, top, width, height);
            ctx.strokeStyle = "#808080";
            ctx.strokeRect(left + 0.5, top + 0.5, width - 1, height - 1);
            drawFieldText(ctx, input, left, top, width, height, input.style.textAlign);
        },
    };
}
