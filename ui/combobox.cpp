#include "combobox.h"

#include <QLineEdit>
#include <QValidator>

namespace ui
{
namespace
{

// Accepts every text; only rewrites the full-width forms of number characters.
class HalfWidthNumbers : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        for (QChar &c : input) {
            const char16_t code = c.unicode();
            if (code >= u'０' && code <= u'９') {
                c = QChar(u'0' + (code - u'０'));
            } else if (code == u'．') {
                c = u'.';
            } else if (code == u'－') {
                c = u'-';
            } else if (code == u'　') {
                c = u' ';
            }
        }
        return Acceptable;
    }
};

} // namespace

ComboBox::ComboBox(QWidget *parent, const QString &text, const QStringList &items)
    : QComboBox(parent)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(items);
    setCurrentIndex(-1);
    setEditText(text);
    lineEdit()->setValidator(new HalfWidthNumbers(this));
}

} // namespace ui
