/*
 * Turns the rows of a design table into live controls and files them under string keys for later
 * lookup. build walks the table once: windowed kinds become child widgets of the form or of a
 * container built earlier, and the other kinds become items on the layer of gamen or of the form.
 * A container is looked up by its key, so its row must come before the rows placed in it. The
 * registry owns the items, while a widget is handed a parent and kept here only as a bare pointer.
 */
#include "controlregistry.h"

#include "ui/checkbox.h"
#include "ui/classicfont.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/imageitem.h"
#include "ui/label.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/palette.h"
#include "ui/picturebox.h"
#include "ui/portablepixmap.h"
#include "ui/shape.h"
#include "ui/sunkenborder.h"
#include "ui/textbox.h"

#include <QFile>
#include <QLineEdit>

using layout::ControlDesign;
using layout::Kind;

namespace
{

// kSystem is a marker and not a colour, so it is replaced by the caller's choice before ui::bgr
// could read it as one.
QColor colourOr(std::uint32_t value, QColor system)
{
    return value == layout::kSystem ? system : ui::bgr(value);
}

// kNone has to be tested first, because colourOr knows only the kSystem marker and would convert
// kNone like an ordinary colour. An empty result means no fill or no border; kSystem comes out
// black.
std::optional<QColor> optionalColour(std::uint32_t value)
{
    if (value == layout::kNone) {
        return std::nullopt;
    }
    return colourOr(value, Qt::black);
}

// If the resource cannot be opened the result is a null image, and the build goes on with it.
QImage landscape()
{
    QFile file(":/landscape.ppm");
    return file.open(QIODevice::ReadOnly) ? ui::readPortablePixmap(file.readAll()) : QImage();
}

void setAccessibleTexts(QWidget *widget, const ControlDesign &design)
{
    widget->setAccessibleName(QString::fromUtf8(design.spoken.name));
    widget->setAccessibleDescription(QString::fromUtf8(design.spoken.description));
}

Qt::Alignment alignmentOf(layout::Align alignment)
{
    switch (alignment) {
    case layout::Align::Right:
        return Qt::AlignRight;
    case layout::Align::Centre:
        return Qt::AlignHCenter;
    case layout::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

// A negative index marks a control outside any array and gives the bare name: ("end", -1) becomes
// "end", while ("Shape1", 0) becomes "Shape1(0)". Index 0 is thus a real array member.
QString ControlRegistry::key(const char *name, int index)
{
    const QString base = QString::fromUtf8(name);
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

// Reached for an unknown name and also for a known name of another type, since get casts what it
// finds and sees null in both cases. qFatal ends the program, so get never returns null.
void ControlRegistry::missing(const char *name, int index)
{
    qFatal("The window has no control %s of the kind asked for.", qPrintable(key(name, index)));
}

void ControlRegistry::build(ui::Form &form, std::span<const ControlDesign> designs)
{
    form_ = &form;
    // The last widget that can take the focus. Linking each such widget to the one before makes
    // the tab order follow the table: with rows A, a frame that takes no focus, and B, the only
    // link made is A to B.
    QWidget *previous = nullptr;
    for (const ControlDesign &design : designs) {
        if (!layout::isWindowed(design.kind)) {
            addItem(design);
            continue;
        }
        // The container's bare name serves as the key here, so a member of a control array cannot
        // be a container.
        QWidget *parent =
            QString(design.container) == layout::kForm1Name ? &form : widget(design.container);
        addWidget(design, parent);
        QWidget *added = widget(key(design.name, design.index));
        if (added->focusPolicy() != Qt::NoFocus) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, added);
            }
            previous = added;
        }
    }
}

void ControlRegistry::addWidget(const ControlDesign &design, QWidget *parent)
{
    const QString caption = QString::fromUtf8(design.caption);
    const layout::Box &box = design.box;
    // Widgets sit on whole pixels, so the casts cut off fractions (10.6 becomes 10); the
    // windowless items in addItem keep theirs.
    const QRect geometry(int(box.left), int(box.top), int(box.width), int(box.height));
    QWidget *widget = nullptr;
    switch (design.kind) {
    case Kind::Frame:
        widget = new ui::Frame(parent, caption, ui::bgr(design.backColor));
        break;
    case Kind::CommandButton:
        widget = new ui::CommandButton(parent, caption, ui::bgr(design.backColor));
        break;
    case Kind::CheckBox:
        widget = new ui::CheckBox(parent, caption, ui::bgr(design.backColor));
        break;
    case Kind::TextBox:
        widget = new ui::TextBox(parent, caption, alignmentOf(design.alignment));
        break;
    case Kind::ComboBox: {
        // The entries are split at every single blank: "1 2 5" gives three, and a doubled blank
        // would add an empty one.
        auto *combo =
            new ui::ComboBox(parent, caption, QString::fromUtf8(design.listItems).split(' '));
        // Screen readers on Linux read an editable combo box by its text field.
        combo->lineEdit()->setAccessibleName(QString::fromUtf8(design.spoken.name));
        widget = combo;
        break;
    }
    case Kind::PictureBox: {
        // The sunken border is a frame of its own; the picture box proper is its client area.
        auto *border = new ui::SunkenBorder(parent, layout::kGamenBorder);
        border->setGeometry(geometry);
        border->setObjectName(QStringLiteral("%1Border").arg(design.name));
        const int inset = layout::kGamenBorder;
        // The border takes the design's full size and the picture box loses the inset on both
        // sides: with an inset of 2, a border of 700 by 500 leaves 696 by 496.
        auto *box = new ui::PictureBox(border, geometry.size() - QSize(2 * inset, 2 * inset),
                                       ui::bgr(design.backColor));
        box->move(inset, inset);
        box->setObjectName(design.name);
        box->setFont(ui::classicFont(design.font.points, design.font.bold));
        setAccessibleTexts(box, design);
        // The inner box is filed under the design's name, not the border, so a lookup of "gamen"
        // finds the drawing surface. The early return keeps the common steps below from giving it
        // the outer geometry.
        widgets_.insert(key(design.name, design.index), box);
        return;
    }
    case Kind::OptionButton: {
        auto *option =
            new ui::OptionButton(parent, caption, design.index, ui::bgr(design.backColor));
        option->setChecked(design.selected);
        widget = option;
        break;
    }
    default:
        return;
    }
    widget->setObjectName(key(design.name, design.index));
    // A windowed control owns every press inside it, also the ones it does nothing with (a right
    // press on an option button): none of them may reach gamen's pens beneath it.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->setFont(ui::classicFont(design.font.points, design.font.bold));
    setAccessibleTexts(widget, design);
    if (auto *text = qobject_cast<ui::TextBox *>(widget)) {
        text->place(geometry);
    } else {
        widget->setGeometry(geometry);
    }
    widgets_.insert(key(design.name, design.index), widget);
}

void ControlRegistry::addItem(const ControlDesign &design)
{
    // get stops the program when gamen does not exist yet, so gamen's own row must precede its
    // items. Any other container name leads to the form's layer.
    ui::ItemLayer &layer = QString(design.container) == "gamen"
                               ? get<ui::PictureBox>("gamen")->items()
                               : form_->items();
    const QString name = key(design.name, design.index);
    const QRectF box(design.box.left, design.box.top, design.box.width, design.box.height);
    ui::Lightweight *item = nullptr;
    switch (design.kind) {
    case Kind::Label:
        item = new ui::Label(layer, name, box.topLeft(), QString::fromUtf8(design.caption),
                             ui::classicFont(design.font.points, design.font.bold),
                             ui::bgr(design.backColor), colourOr(design.foreColor, Qt::black));
        break;
    case Kind::Rectangle:
    case Kind::Circle:
        item = new ui::Shape(layer, name, box,
                             {.kind = design.kind == Kind::Circle ? ui::Shape::Kind::Circle
                                                                  : ui::Shape::Kind::Rectangle,
                              .fill = optionalColour(design.backColor),
                              .border = optionalColour(design.foreColor)});
        break;
    // A line takes its two end points from the segment; the box worked out above plays no part in
    // it.
    case Kind::Line:
        item = new ui::LineControl(
            layer, name,
            QLineF(design.segment.x1, design.segment.y1, design.segment.x2, design.segment.y2),
            colourOr(design.foreColor, Qt::black), design.borderWidth, design.dashed);
        break;
    case Kind::Picture:
        item = new ui::ImageItem(layer, name, box, landscape());
        break;
    default:
        return;
    }
    items_.insert(name, item);
    // This entry owns the item and deletes it with the registry; the pointer in items_ is only for
    // lookup.
    ownedItems_.emplace_back(item);
}
