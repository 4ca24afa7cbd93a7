// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class Scroller;

// The fixed header above the lines of a text window: up to five lines in
// the fixed-pitch font on light gray, inside a thin border. It scrolls only
// sideways, in step with the list below (its scroller is set from the
// list's).
class TitelWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxLines = 5;

    explicit TitelWindow(QWidget *parent);

    virtual void SetLineCount(int count);
    virtual void SetLine(int index, const QString &text);
    virtual int GetLineCount() const { return LineCount; }
    virtual QString GetLine(int index) const;

    // The lines in use, for a printout.
    QStringList LinesInUse() const;

    // Pixel height the header wants: lines x LineHeight + 7, 0 without lines.
    int WantedHeight() const { return Height; }
    // Character height of the default font on the screen.
    int LineHeight() const { return FontHeight; }
    Scroller *HeaderScroller() const { return SidewaysScroller; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int Height = 0;
    int FontHeight = 0;
    Scroller *SidewaysScroller;
    int LineCount = 0;
    QStringList Lines;
};
