/*
 * Polls every 5 ms for an active modal QMessageBox, records it and then answers it. The recording
 * comes first because the answer ends the box.
 */
#include "MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxWatcher::MessageBoxWatcher(QMessageBox::StandardButton answer)
    : answer(answer)
{
    connect(&timer, &QTimer::timeout, this, &MessageBoxWatcher::Look);
    timer.start(5);
}

QStringList MessageBoxWatcher::Texts() const
{
    QStringList texts;
    for (const Box &box : seen)
        texts << box.Text;
    return texts;
}

void MessageBoxWatcher::Look()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    QAbstractButton *button = box->button(answer);
    // A box without the wanted button gets OK, and one without OK either is rejected, so that the
    // waiting code can go on.
    if (button == nullptr)
        button = box->button(QMessageBox::Ok);
    if (button != nullptr)
        button->click();
    else
        box->reject();
}
