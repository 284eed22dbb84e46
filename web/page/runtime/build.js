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
    const containers = { [design.name]: { element: stage, layer: formLayer } };
    let focusOrder = 1;
    controls = design.controls.map((row, id) => {
        const holder = containers[row.container];
        let control;
        switch (row.kind) {
        case Kind.Frame: control = makeFrame(row, holder.element); break;
        case Kind.CommandButton: control = makeButton(row, holder.element, id); break;
        case Kind.CheckBox: control = makeCheckBox(row, holder.element, id); break;
        case Kind.OptionButton: control = makeOptionButton(row, holder.element, id); break;
        case Kind.TextBox: control = makeTextBox(row, holder.element); break;
        case Kind.ComboBox: control = makeComboBox(row, holder.element); break;
        case Kind.PictureBox: control = makePictureBox(row, holder.element, id); break;
        case Kind.Label: control = new LabelItem(holder.layer, row); break;
        case Kind.Rectangle:
        case Kind.Circle: control = new ShapeItem(holder.layer, row); break;
        case Kind.Line: control = new LineItem(holder.layer, row); break;
        case Kind.Picture: control = new PictureItem(holder.layer, row); break;
        }
        if (control.element) {
            // The design's focus order, whatever element holds which.
            (control.focusable || control.element).tabIndex = focusOrder++;
            if (holder.picture && control.drawInto) {
                holder.picture.children.push(control);
            }
        }
        if (control.container) {
            containers[row.name] = { element: control.container,
                layer: control.picture ? control.picture.layer : holder.layer,
                picture: control.picture };
        }
        return control;
    });
    document.addEventListener("keydown", onKey, true);
    buildTools();
    watchScreen();
    watchLeaving();
}

function paint() {
    for (const layer of layers) {
        layer.paint();
    }
}
