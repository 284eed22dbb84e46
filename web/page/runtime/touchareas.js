// SPDX-License-Identifier: GPL-3.0-or-later
// Touch areas for the small controls: at least 24 × 24 CSS px at the form's scale where their
// neighbours leave room, and never reaching into a neighbour's. What is drawn stays as laid out;
// only the area beyond it takes a press too.

const kTouchSize = 24;
const isSmall = (row) => [Kind.CheckBox, Kind.OptionButton, Kind.ComboBox].includes(row.kind) &&
    (row.box[2] < kTouchSize || row.box[3] < kTouchSize);

// One axis of an area: wanted centred on the control, then kept within lo..hi.
function span(start, size, wanted, lo, hi) {
    const length = Math.max(size, wanted);
    let from = Math.max(lo, Math.round(start + size / 2 - length / 2));
    const to = Math.min(hi, from + length);
    from = Math.max(lo, to - length);
    return [from, to];
}

// Areas of the small controls of one container, in its coordinates. Between two small controls
// the border lies halfway between them, on the axis they are apart on; a larger control's box
// is a border itself.
function touchAreas(rows, width, height, wanted) {
    const grown = (r) => [0, 1].map((i) => (isSmall(r) ? span(r.box[i], r.box[i + 2], wanted, -Infinity, Infinity)
        : [r.box[i], r.box[i] + r.box[i + 2]]));
    const areas = new Map();
    for (const row of rows.filter(isSmall)) {
        const limits = [[0, width], [0, height]];
        const mine = grown(row);
        for (const other of rows) {
            const theirs = grown(other);
            if (other === row || !mine.every(([a0, a1], i) => a0 < theirs[i][1] && theirs[i][0] < a1)) {
                continue;
            }
            const gaps = [0, 1].map((i) => Math.max(other.box[i] - row.box[i] - row.box[i + 2],
                row.box[i] - other.box[i] - other.box[i + 2]));
            const axis = gaps[0] >= gaps[1] ? 0 : 1;
            const before = row.box[axis] < other.box[axis];
            const [start, end] = before ? [row.box[axis] + row.box[axis + 2], other.box[axis]]
                : [other.box[axis] + other.box[axis + 2], row.box[axis]];
            const border = isSmall(other) ? Math.floor((start + end) / 2) : before ? end : start;
            limits[axis] = before ? [limits[axis][0], Math.min(limits[axis][1], border)]
                : [Math.max(limits[axis][0], border), limits[axis][1]];
        }
        const [x, y] = [0, 1].map((i) => span(row.box[i], row.box[i + 2], wanted, ...limits[i]));
        areas.set(row, { x: x[0], y: y[0], w: x[1] - x[0], h: y[1] - y[0] });
    }
    return areas;
}

function showTouchArea(element, area, left, top) {
    element.classList.add("touchArea");
    element.style.setProperty("--touch-left", area.x - left + "px");
    element.style.setProperty("--touch-top", area.y - top + "px");
    element.style.setProperty("--touch-width", area.w + "px");
    element.style.setProperty("--touch-height", area.h + "px");
}

// Again at every scale, so that the areas stay finger-sized in CSS px where there is room.
function layOutTouchAreas() {
    const wanted = Math.ceil(kTouchSize / Math.min(1, displayScale));
    const byContainer = new Map();
    design.controls.forEach((row, id) => {
        if (controls[id].element && row.kind !== Kind.Frame) {
            byContainer.set(row.container, [...(byContainer.get(row.container) || []), row]);
        }
    });
    for (const [container, rows] of byContainer) {
        const holder = design.controls.find((r) => r.name === container);
        const size = holder === undefined ? design.size : holder.kind === Kind.PictureBox
            ? [holder.box[2] - 2 * kGamenBorder, holder.box[3] - 2 * kGamenBorder] : holder.box.slice(2);
        for (const [row, area] of touchAreas(rows, size[0], size[1], wanted)) {
            const element = controls[design.controls.indexOf(row)].element;
            const [left, top, width] = row.box;
            showTouchArea(element, area, left, top);
            const arrow = element.querySelector(".arrow");
            if (arrow !== null) {
                // ▼ (14 px at 1 px from the right) centred in its area, which leaves the left
                // half of the box to the field and may reach past the box's right edge.
                const arrowLeft = left + width - 15;
                const x = Math.max(Math.round(arrowLeft + 7 - wanted / 2), left + Math.ceil(width / 2));
                showTouchArea(arrow, { x, y: area.y, w: wanted, h: area.h }, arrowLeft, top + 1);
            }
        }
    }
}
