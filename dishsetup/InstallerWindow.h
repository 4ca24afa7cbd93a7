// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TextResultWindow.h"

#include <string>
#include <vector>

// A window of the installer's computations: a title, lines of UTF-8 text
// and the same values as CSV, with the dish windows' icon. It prints,
// copies and saves as text or as CSV.
class InstallerWindow : public TextResultWindow
{
    Q_OBJECT

public:
    struct Content
    {
        QString Name; // the window's object name
        std::string Title;
        std::vector<std::string> Lines;
        std::string Csv;
        int HelpContext = 0;
    };

    InstallerWindow(QWidget *parent, Printer *printer, Content content);

protected:
    void FillContent() override;
    QByteArray CsvFileText() const override;

private:
    Content Shown;
};
