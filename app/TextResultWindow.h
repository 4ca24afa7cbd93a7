// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ResultWindow.h"

class Printer;
class TextPane;
class TitelWindow;

// A result window of text lines under a fixed header of up to five lines.
// The concrete window sets the header lines in its constructor and adds the
// list lines in FillContent, which runs once when the window is set up.
// Saved as a text file (header, one empty line, the lines) or, where the
// window offers it, as a CSV file; copied as text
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

    // The texts the save and copy commands produce, and the CSV file's
    // (empty for a window that offers none).
    QString FileText() const;
    QString ClipboardText() const;
    virtual QByteArray CsvFileText() const { return {}; }
    // Writes FileText() to `path`; false when the file could not be written
    // completely (a file already there is then left as it was).
    bool WriteTextFile(const QString &path) const;

    TitelWindow *Header() const { return HeaderWindow; }
    TextPane *Pane() const { return PaneWindow; }
    // The name the save command proposes: the one last chosen in this window.
    const QString &FileName() const { return ProposedName; }
    // The header's height in pixels, taken when the window is set up.
    int HeaderHeight() const { return HeaderPixels; }

    // The save dialog's choice for CSV, offered by windows that call
    // OfferCsvFile.
    static QString CsvSaveType();

protected:
    virtual void FillContent() {}
    // The save dialog offers CSV beside the text file; a name ending in
    // ".csv", or another name with CSV chosen, writes CsvFileText().
    void OfferCsvFile();
    void SetupWindow() override;
    Scroller *KeyScroller() const override;
    void KeyScrolled() override { SyncHeader(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    TitelWindow *HeaderWindow;
    TextPane *PaneWindow;
    QString ProposedName = QStringLiteral("*.txt");
    int HeaderPixels = 0;

    void SaveText();
    bool SavesAsCsv(const QString &path) const;
    void CopyText();
    void PrintLines();
    void LayOut();
};
