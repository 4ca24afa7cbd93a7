// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>

namespace
{
// The request a box of ShowMessage was made for, and the answer given to it
// without a click, kept on the box itself.
const char *const ButtonsProperty = "ortolanMessageButtons";
const char *const AnswerProperty = "ortolanMessageAnswer";
// Room that a title bar takes for its own buttons beside the caption.
constexpr int CaptionButtonsWidth = 96;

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

// The button texts with the platform's mnemonics, in the interface's language.
void AddButtons(QMessageBox &box, MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    case MessageButtons::OkCancel:
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.addButton(QCoreApplication::translate("MessageBox", "Abbrechen"), QMessageBox::RejectRole);
        break;
    case MessageButtons::YesNo:
        box.addButton(QCoreApplication::translate("MessageBox", "&Ja"), QMessageBox::YesRole);
        box.addButton(QCoreApplication::translate("MessageBox", "&Nein"), QMessageBox::NoRole);
        break;
    case MessageButtons::YesNoCancel:
        box.addButton(QCoreApplication::translate("MessageBox", "&Ja"), QMessageBox::YesRole);
        box.addButton(QCoreApplication::translate("MessageBox", "&Nein"), QMessageBox::NoRole);
        box.addButton(QCoreApplication::translate("MessageBox", "Abbrechen"), QMessageBox::RejectRole);
        break;
    case MessageButtons::RetryCancel:
        box.addButton(QCoreApplication::translate("MessageBox", "&Wiederholen"), QMessageBox::AcceptRole);
        box.addButton(QCoreApplication::translate("MessageBox", "Abbrechen"), QMessageBox::RejectRole);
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

// The title bar shows the caption beside the window's buttons; a short text
// would make the box too narrow for it, so the box keeps at least the
// caption's width (a little more, for the title bar's own buttons).
void FitCaption(QMessageBox &box, const QString &caption)
{
    auto *layout = qobject_cast<QGridLayout *>(box.layout());
    if (!layout)
        return;
    const int width = box.fontMetrics().horizontalAdvance(caption) * 5 / 4 + CaptionButtonsWidth;
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), layout->rowCount(), 0, 1,
                    layout->columnCount());
}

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
    QMessageBox box(BoxIcon(icon), caption, text, QMessageBox::NoButton, owner);
    box.setProperty(ButtonsProperty, int(buttons));
    AddButtons(box, buttons);
    FitCaption(box, caption);
    AnswerRequired answerRequired;
    if (buttons == MessageButtons::YesNo)
        box.installEventFilter(&answerRequired);
    box.exec();
    const QVariant given = box.property(AnswerProperty);
    if (given.isValid())
        return MessageAnswer(given.toInt());
    QAbstractButton *clicked = box.clickedButton();
    return Answer(buttons, clicked ? box.buttonRole(clicked) : QMessageBox::RejectRole);
}

std::optional<MessageRequest> MessageRequestOf(const QMessageBox &box)
{
    const QVariant buttons = box.property(ButtonsProperty);
    if (!buttons.isValid())
        return std::nullopt;
    MessageIcon icon = MessageIcon::None;
    for (MessageIcon kind : {MessageIcon::Stop, MessageIcon::Information, MessageIcon::Exclamation,
                             MessageIcon::Question})
        if (BoxIcon(kind) == box.icon())
            icon = kind;
    return MessageRequest{box.parentWidget(), box.text(), box.windowTitle(), MessageButtons(buttons.toInt()), icon};
}

bool AnswerMessageBox(QMessageBox &box, MessageAnswer answer)
{
    if (box.property(AnswerProperty).isValid())
        return false;
    box.setProperty(AnswerProperty, int(answer));
    // Ends the box's own loop once it runs; a YesNo box ignores closing.
    QMetaObject::invokeMethod(&box, [&box] { box.done(0); }, Qt::QueuedConnection);
    return true;
}
