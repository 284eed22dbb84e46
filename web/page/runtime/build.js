// SPDX-License-Identifier: GPL-3.0-or-later
// Building the form from the program's design.

function build(formDesign) {
    design = formDesign;
    document.title = design.caption;
    stage = document.getElementById("stage");
    document.getElementById("screen").style.setProperty("--form-back", bgr(design.back));
    stage.style.width = design.size[0] + "px";
    stage.style.height = design.size[1] + "px";
    stage.setAttribute("aria-label", design.caption);
    const formLayer = new Layer(stage, design.size[0], design.size[1], bgr(design.back));
    layers.push(formLayer);
    // Where a container's controls go: a frame holds its own, gamen gives each a place of its own
    // in the document (picturebox.js).
    const containers = { [design.name]: { place: () => stage, layer: formLayer } };
    controls = design.controls.map((row, id) => {
        const holder = containers[row.container];
        const parent = holder.place();
        /** @type {Control} */
        let control;
        switch (row.kind) {
        case Kind.Frame: control = makeFrame(row, parent); break;
        case Kind.CommandButton: control = makeButton(row, parent, id); break;
        case Kind.CheckBox: control = makeCheckBox(row, parent, id); break;
        case Kind.OptionButton: control = makeOptionButton(row, parent, id); break;
        case Kind.TextBox: control = makeTextBox(row, parent); break;
        case Kind.ComboBox: control = makeComboBox(row, parent); break;
        case Kind.PictureBox: control = makePictureBox(row, parent, id); break;
        case Kind.Label: control = new LabelItem(holder.layer, row); break;
        case Kind.Rectangle:
        case Kind.Circle: control = new ShapeItem(holder.layer, row); break;
        case Kind.Line: control = new LineItem(holder.layer, row); break;
        case Kind.Picture: control = new PictureItem(holder.layer, row); break;
        }
        // The windowed rows come in the design's focus order, and so do their elements in the
        // document: the tab order is the document's.
        if (control.focusable) {
            control.focusable.tabIndex = 0;
        }
        if (holder.picture && control.drawInto) {
            holder.picture.children.push(control);
        }
        if (control.place) {
            containers[row.name] = { place: control.place,
                layer: control.picture ? control.picture.layer : holder.layer,
                picture: control.picture };
        }
        if (row.kind === Kind.Label && row.spokenName) {
            addHeading(row, control);
        }
        return control;
    });
    document.addEventListener("keydown", onKey, true);
    buildTools();
    watchScreen();
    watchLeaving();
}

// The label that names the lesson is the page's heading for screen readers, where it is drawn.
function addHeading(row, label) {
    const heading = document.createElement("h1");
    heading.className = "spoken";
    heading.textContent = row.spokenName;
    heading.style.left = label.box.x + "px";
    heading.style.top = label.box.y + "px";
    stage.prepend(heading);
}

function paint() {
    for (const layer of layers) {
        layer.paint();
    }
}
