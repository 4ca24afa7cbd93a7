#pragma once

#include <QStringList>
#include <QWidget>

class Printer;
class Scroller;
class TitelWindow;

// The scrolled list of a text window: its lines in the fixed-pitch font,
// with both scroll bars; one scroll unit is one character across and one
// line down.
class TextPane : public QWidget
{
    Q_OBJECT

public:
    TextPane(QWidget *parent, Printer *printer, TitelWindow *header);

    // Appends a copy of `text` as the last line.
    void AddLine(const QString &text);

    QStringList Lines;
    Printer *PrinterObject;
    TitelWindow *Header;
    Scroller *PaneScroller;

protected:
    void paintEvent(QPaintEvent *event) override;
};
