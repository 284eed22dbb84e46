// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

namespace ui
{

Form::Form(const QString &caption, QSize clientSize, QColor backColor) : backColor_(backColor)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    // Qt no longer clears the background before paintEvent(), so the fill there must cover every
    // exposed pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Form::ended()
{
    // Input already queued behind the ending (a second click, a key) must not run a handler.
    setEnabled(false);
    close();
    // exit() only tells the event loop to return; a handler still running goes on until it returns
    // itself.
    QCoreApplication::exit(0);
}

void Form::setAccessibleDescription(std::string_view text)
{
    description_ = QString::fromUtf8(text.data(), qsizetype(text.size()));
    describe();
}

void Form::announce(std::string_view text)
{
    news_ = QString::fromUtf8(text.data(), qsizetype(text.size()));
    describe();
}

void Form::describe()
{
    // News "Saved" with description "Main" gives "Saved", then "Main" on the next line; without
    // news no empty line comes first.
    QWidget::setAccessibleDescription(news_.isEmpty() ? description_ : news_ + '\n' + description_);
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    items_.paint(painter, event->region(),
                 [&](const QRect &rect) { painter.fillRect(rect, backColor_); });
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    end();
}

} // namespace ui
