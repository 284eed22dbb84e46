// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/layout.h"
#include "sim/walkmodel.h"

#include <cstdio>
#include <string>

// Prints, as shell assignments, the design positions that the black-box scripts click and look
// at, so that the scripts repeat no position of the layout or of the walk.
namespace
{

// A control's box on the form: containers' corners added, gamen's border too.
layout::Box onForm(const char *name, int index = -1)
{
    const layout::ControlDesign &control = layout::design(name, index);
    layout::Box box = control.box;
    const std::string container = control.container;
    if (container == "gamen") {
        const layout::Point origin = layout::gamenClientOrigin();
        box.left += origin.x;
        box.top += origin.y;
    } else if (container != layout::kForm1Name) {
        const layout::Box &frame = layout::design(control.container).box;
        box.left += frame.left;
        box.top += frame.top;
    }
    return box;
}

void print(const char *variable, const layout::Box &b)
{
    std::printf("%s=(%d %d %d %d)\n", variable, int(b.left), int(b.top), int(b.width),
                int(b.height));
}

int stepShowing(const char *label)
{
    int step = walk::kStartStep;
    while (walk::minutesLabel(step) != label) {
        --step;
    }
    return step;
}

} // namespace

int main()
{
    print("end", onForm("end"));
    print("Combo1", onForm("Combo1"));
    print("Check3", onForm("Check3"));
    print("Command1", onForm("Command1"));
    print("Command2", onForm("Command2"));
    print("Command5", onForm("Command5"));
    print("pMarker", onForm("Shape1", 0));
    const layout::Point origin = layout::gamenClientOrigin();
    std::printf("gamen=(%d %d)\n", int(origin.x), int(origin.y));
    std::printf("graphOriginX=%d\n", walk::kGraphOriginX);
    std::printf("fiveMinutesStep=%d\n", stepShowing(" 5.0"));
    std::printf("pArrivalStep=%d\n", walk::kPArrivalStep);
    return 0;
}
