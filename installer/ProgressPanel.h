// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/CopyProgress.h"

#include <QString>
#include <QWidget>

class QPainter;

// The progress panel: two lines naming the file being copied, a blue bar,
// the percentage and the entry's display text.
class ProgressPanel : public QWidget, public CopyObserver
{
    Q_OBJECT

public:
    explicit ProgressPanel(QWidget *parent);

    int LineHeight() const;
    QSize PanelSize() const { return QSize(360, 8 * LineHeight() + 10); }
    int Percent() const { return ShownPercent; }

    // How long the panel stays after the last file (1.5 s; tests shorten it).
    void SetFinalPause(int milliseconds) { FinalPause = milliseconds; }

    void BeginCopy() override;
    void ShowEntry(const QString &displayText) override;
    void ShowLines(const QString &line1, const QString &line2) override;
    // Shows percent at once; a later repaint shows 0 % again.
    void ProgressMessage(int percent) override;
    void DispatchMessages() override;
    void EndCopy() override;

    // Draws the panel as it looks at percent.
    void Paint(QPainter &painter, int percent) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int ShownPercent = 0;
    int FinalPause = 1500;
    QString DisplayText;
    QString Line1;
    QString Line2;
};
