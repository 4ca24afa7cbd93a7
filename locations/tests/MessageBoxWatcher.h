#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

// Answers the message boxes a piece of code opens while the watcher lives,
// and records what they said. Boxes run their own event loop, in which the
// watcher's timer finds them.
class MessageBoxWatcher : public QObject
{
public:
    struct Box
    {
        QString Caption;
        QString Text;
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
    };

    explicit MessageBoxWatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);

    const QVector<Box> &Seen() const { return seen; }
    QStringList Texts() const;

private:
    void Look();

    QMessageBox::StandardButton answer;
    QVector<Box> seen;
    QTimer timer;
};
