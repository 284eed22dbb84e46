#include "optionbutton.h"

namespace ui
{

OptionButton::OptionButton(QWidget *parent, const QString &caption, int index)
    : QRadioButton(caption, parent), index_(index)
{
    connect(this, &QRadioButton::clicked, this, [this] { emit optionClicked(index_); });
}

void OptionButton::setValue(bool selected)
{
    setChecked(selected);
    if (selected) {
        emit optionClicked(index_);
    }
}

} // namespace ui
