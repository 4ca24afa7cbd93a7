// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// The status line along the bottom of the main frame: a sunken frame with
// one line of bold text. It shows the text last set, or the idle text (the
// program's name line) when that text is empty.
class StatusWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxText = 90;

    StatusWindow(QWidget *parent, const QString &idleText);

    // At most 90 characters are kept; an empty text brings back the idle text.
    void SetStatusText(const QString &text);

    QString Text() const { return CurrentText; }
    QString IdleText() const { return Idle; }
    QString ShownText() const { return CurrentText.isEmpty() ? Idle : CurrentText; }

    // Character height of the status font on the screen + 8 pixels.
    int StatusHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont StatusFont;
    QString CurrentText;
    QString Idle;
};
