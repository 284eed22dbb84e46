#pragma once

#include <QComboBox>

namespace ui
{

// An editable combo box whose text is what the user typed: the list only offers texts, nothing
// is completed or added to it. Full-width digits, point and minus and the ideographic space,
// which a Japanese input method produces, turn into their ASCII forms as they are entered, so
// that the text shown is the number that is read.
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    ComboBox(QWidget *parent, const QString &text, const QStringList &items);
};

} // namespace ui
