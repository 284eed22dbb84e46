#include "controlregistry.h"

#include "checkbox.h"
#include "classicfont.h"
#include "commandbutton.h"
#include "form.h"
#include "frame.h"
#include "imageitem.h"
#include "label.h"
#include "linecontrol.h"
#include "optionbutton.h"
#include "palette.h"
#include "picturebox.h"
#include "shape.h"
#include "textbox.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

using layout::ControlSpec;
using layout::Kind;

namespace
{

QColor colourOr(std::uint32_t value, QColor system)
{
    return value == layout::kSystem ? system : ui::bgr(value);
}

std::optional<QColor> optionalColour(std::uint32_t value)
{
    if (value == layout::kNone) {
        return std::nullopt;
    }
    return colourOr(value, Qt::black);
}

void setBackground(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setAccessibleTexts(QWidget *widget, const ControlSpec &spec)
{
    widget->setAccessibleName(QString::fromUtf8(spec.accessibleName));
    widget->setAccessibleDescription(QString::fromUtf8(spec.accessibleDescription));
}

Qt::Alignment alignmentOf(int code)
{
    return code == 1 ? Qt::AlignRight : code == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

QString ControlRegistry::key(const char *name, int index)
{
    const QString base = QString::fromUtf8(name);
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

void ControlRegistry::build(ui::Form &form, std::span<const ControlSpec> specs)
{
    form_ = &form;
    QWidget *previous = nullptr;
    for (const ControlSpec &spec : specs) {
        if (spec.kind >= Kind::Label) {
            addItem(spec);
            continue;
        }
        QWidget *parent = QString(spec.container) == "Form1" ? &form : widget(spec.container);
        addWidget(spec, parent);
        QWidget *added = widget(key(spec.name, spec.index));
        if (added->focusPolicy() != Qt::NoFocus) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, added);
            }
            previous = added;
        }
    }
}

void ControlRegistry::addWidget(const ControlSpec &spec, QWidget *parent)
{
    const QString caption = QString::fromUtf8(spec.caption);
    const QRect geometry(int(spec.left), int(spec.top), int(spec.width), int(spec.height));
    QWidget *widget = nullptr;
    switch (spec.kind) {
    case Kind::Frame:
        widget = new ui::Frame(parent, caption, ui::bgr(spec.backColor));
        break;
    case Kind::CommandButton:
        widget = new ui::CommandButton(parent, caption, ui::bgr(spec.backColor));
        break;
    case Kind::CheckBox:
        widget = new ui::CheckBox(parent, caption, ui::bgr(spec.backColor));
        break;
    case Kind::TextBox:
        widget = new ui::TextBox(parent, caption, alignmentOf(spec.alignment));
        break;
    case Kind::ComboBox: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        // What the teacher types is the speed; no completion from the list.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(QString::fromUtf8(spec.listItems).split(' '));
        combo->setCurrentIndex(-1);
        combo->setEditText(caption);
        // Screen readers on Linux read an editable combo box by its text field.
        combo->lineEdit()->setAccessibleName(QString::fromUtf8(spec.accessibleName));
        widget = combo;
        break;
    }
    case Kind::PictureBox: {
        // The sunken border is a frame of its own; the picture box proper is its client area.
        auto *border = new QFrame(parent);
        border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        border->setLineWidth(layout::kGamenBorder);
        border->setGeometry(geometry);
        border->setObjectName(QStringLiteral("%1Border").arg(spec.name));
        const int inset = layout::kGamenBorder;
        auto *box = new ui::PictureBox(border, geometry.size() - QSize(2 * inset, 2 * inset),
                                       ui::bgr(spec.backColor));
        box->move(inset, inset);
        box->setObjectName(spec.name);
        box->setFont(ui::classicFont(spec.fontPoints, spec.bold));
        setAccessibleTexts(box, spec);
        widgets_.insert(key(spec.name, spec.index), box);
        return;
    }
    case Kind::OptionButton: {
        auto *option = new ui::OptionButton(parent, caption, spec.index);
        option->setChecked(spec.selected);
        setBackground(option, ui::bgr(spec.backColor));
        widget = option;
        break;
    }
    default:
        return;
    }
    widget->setObjectName(key(spec.name, spec.index));
    widget->setFont(ui::classicFont(spec.fontPoints, spec.bold));
    setAccessibleTexts(widget, spec);
    if (auto *text = qobject_cast<ui::TextBox *>(widget)) {
        text->place(geometry);
    } else {
        widget->setGeometry(geometry);
    }
    widgets_.insert(key(spec.name, spec.index), widget);
}

void ControlRegistry::addItem(const ControlSpec &spec)
{
    ui::ItemLayer &layer =
        QString(spec.container) == "gamen" ? get<ui::PictureBox>("gamen")->items() : form_->items();
    const QString name = key(spec.name, spec.index);
    const QRectF box(spec.left, spec.top, spec.width, spec.height);
    ui::Lightweight *item = nullptr;
    switch (spec.kind) {
    case Kind::Label:
        item = new ui::Label(layer, name, box.topLeft(), QString::fromUtf8(spec.caption),
                             ui::classicFont(spec.fontPoints, spec.bold), ui::bgr(spec.backColor),
                             colourOr(spec.foreColor, Qt::black));
        break;
    case Kind::Rectangle:
    case Kind::Circle:
        item = new ui::Shape(layer, name, box,
                             {.kind = spec.kind == Kind::Circle ? ui::Shape::Kind::Circle
                                                                : ui::Shape::Kind::Rectangle,
                              .fill = optionalColour(spec.backColor),
                              .border = optionalColour(spec.foreColor)});
        break;
    case Kind::Line:
        item =
            new ui::LineControl(layer, name, QLineF(spec.left, spec.top, spec.width, spec.height),
                                colourOr(spec.foreColor, Qt::black), spec.borderWidth, spec.dashed);
        break;
    case Kind::Picture:
        item = new ui::ImageItem(layer, name, box, QImage(":/landscape.png"));
        break;
    default:
        return;
    }
    items_.insert(name, item);
    ownedItems_.emplace_back(item);
}
