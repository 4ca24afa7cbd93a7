#pragma once

#include "app/ResultWindow.h"

class Printer;
class TextPane;
class TitelWindow;

// A result window of text lines under a fixed header of up to five lines.
// The concrete window sets the header lines in its constructor and adds the
// list lines in FillContent, which runs once when the window is set up.
// Saved as a text file (header, one empty line, the lines), copied as text
// (each header line followed by an empty line, then the lines), printed on
// as many pages as needed with the header on each.
class TextResultWindow : public ResultWindow
{
    Q_OBJECT

public:
    TextResultWindow(QWidget *parent, const QString &title, Printer *printer);

    bool HandleCommand(int id) override;
    // Room for lines of 80 characters and 20 of them below the header.
    QSize sizeHint() const override;

    // Sets the list's scroll range to the first line's length and the
    // number of lines (when there is a line).
    void UpdateScrollRange();
    // Gives the header the list's horizontal scrolling and no vertical one.
    void SyncHeader();

    // The texts the save and copy commands produce.
    QString FileText() const;
    QString ClipboardText() const;
    // Writes FileText() to `path`; false when the file could not be written
    // completely (a file already there is then left as it was).
    bool WriteTextFile(const QString &path) const;

    TitelWindow *Header;
    TextPane *Pane;
    QString FileName = "*.txt";
    int HeaderHeight = 0;

protected:
    virtual void FillContent() {}
    void SetupWindow() override;
    Scroller *KeyScroller() const override;
    void KeyScrolled() override { SyncHeader(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    void SaveText();
    void CopyText();
    void PrintLines();
    void LayOut();
};
