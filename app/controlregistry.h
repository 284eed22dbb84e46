#pragma once

#include "design/layout.h"
#include "ui/lightweight.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class QWidget;

namespace ui
{
class Form;
} // namespace ui

// Builds the controls of a layout table and finds them again by name ("Option1(3)" for members
// of a control array).
class ControlRegistry
{
public:
    static QString key(const char *name, int index);

    void build(ui::Form &form, std::span<const layout::ControlDesign> designs);

    QWidget *widget(const QString &key) const { return widgets_.value(key); }
    ui::Lightweight *item(const QString &key) const { return items_.value(key); }
    // The control of that name and kind; there is no other, so a miss stops the program.
    template <typename T> T *get(const char *name, int index = -1) const;

private:
    [[noreturn]] static void missing(const char *name, int index);
    void addWidget(const layout::ControlDesign &design, QWidget *parent);
    void addItem(const layout::ControlDesign &design);

    ui::Form *form_ = nullptr;
    QHash<QString, QWidget *> widgets_;
    QHash<QString, ui::Lightweight *> items_;
    std::vector<std::unique_ptr<ui::Lightweight>> ownedItems_;
};

template <typename T> T *ControlRegistry::get(const char *name, int index) const
{
    T *found = nullptr;
    if constexpr (std::is_base_of_v<QWidget, T>) {
        found = qobject_cast<T *>(widget(key(name, index)));
    } else {
        found = dynamic_cast<T *>(item(key(name, index)));
    }
    if (found == nullptr) {
        missing(name, index);
    }
    return found;
}
