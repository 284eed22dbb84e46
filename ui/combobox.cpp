// SPDX-License-Identifier: GPL-3.0-or-later
#include "combobox.h"

#include "runtime/halfwidth.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QValidator>
#include <QWheelEvent>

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
        input = QString::fromStdString(runtime::halfWidthNumbers(input.toStdString()));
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
    // The entry of the text it starts with, where the list has one, so that the list opens on it
    // and the wheel turns on from it.
    setCurrentIndex(findText(text));
    setEditText(text);
    lineEdit()->setValidator(new HalfWidthNumbers(this));
    // Not WheelFocus: a wheel turned over the box must not take the focus and then the choice.
    setFocusPolicy(Qt::StrongFocus);

    completed_ = currentText();
    typingPause_.setSingleShot(true);
    typingPause_.setTimerType(Qt::PreciseTimer);
    typingPause_.setInterval(kTypingPauseMs);
    connect(&typingPause_, &QTimer::timeout, this, &ComboBox::complete);
    // The line edit tells of a key before the box tells of the new text, so the text that
    // counted before the first key is still the one kept.
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        typing_ = true;
        if (composing_) {
            typingPause_.stop();
        } else {
            typingPause_.start();
        }
    });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString &text) {
        if (!typing_) {
            completed_ = text;
        }
    });
    // Enter or the focus leaving the box.
    connect(lineEdit(), &QLineEdit::editingFinished, this, &ComboBox::complete);
    connect(this, &QComboBox::activated, this, &ComboBox::complete);
}

void ComboBox::complete()
{
    typing_ = false;
    typingPause_.stop();
    completed_ = currentText();
}

// Told before the line edit takes the event, so the text it edits is known to be composed or not.
bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::InputMethod) {
        composing_ = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace ui
