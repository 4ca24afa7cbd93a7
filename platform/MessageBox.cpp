// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include <QKeyEvent>
#include <QMessageBox>

namespace
{
MessageHandler &Handler()
{
    static MessageHandler handler;
    return handler;
}

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// German button texts with the platform's mnemonics.
void AddButtons(QMessageBox &box, MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    case MessageButtons::OkCancel:
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        break;
    case MessageButtons::YesNo:
        box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        break;
    case MessageButtons::YesNoCancel:
        box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        break;
    case MessageButtons::RetryCancel:
        box.addButton(QStringLiteral("&Wiederholen"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        break;
    }
}

// A box whose buttons offer no way out (Yes and No only) must be answered
// with one of them: Escape and closing the window do nothing, so that a
// stray Escape cannot count as "No" (which ends the program on the fatal
// error box).
class AnswerRequired : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

MessageAnswer Answer(MessageButtons buttons, QMessageBox::ButtonRole role)
{
    switch (role) {
    case QMessageBox::YesRole: return MessageAnswer::Yes;
    case QMessageBox::NoRole: return MessageAnswer::No;
    case QMessageBox::AcceptRole:
        return buttons == MessageButtons::RetryCancel ? MessageAnswer::Retry : MessageAnswer::Ok;
    default: break;
    }
    // Closing the box counts as its cancel button, or as "No" / "OK" where
    // there is none.
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}
} // namespace

MessageAnswer ShowMessage(QWidget *owner, const QString &text, const QString &caption,
                          MessageButtons buttons, MessageIcon icon)
{
    const MessageRequest request{owner, text, caption, buttons, icon};
    if (Handler())
        return Handler()(request);
    QMessageBox box(BoxIcon(icon), caption, text, QMessageBox::NoButton, owner);
    AddButtons(box, buttons);
    AnswerRequired answerRequired;
    if (buttons == MessageButtons::YesNo)
        box.installEventFilter(&answerRequired);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    return Answer(buttons, clicked ? box.buttonRole(clicked) : QMessageBox::RejectRole);
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}
