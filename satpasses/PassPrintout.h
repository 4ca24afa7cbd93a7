// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TextPrintout.h"
#include "platform/DrawingObjects.h"

// The lines of a text window printed in a fixed-pitch font small enough
// that the widest line, with the margin of two characters on either side,
// fits the page's width, so that every column stays on the paper.
class PassPrintout : public TextPrintout
{
public:
    PassPrintout(const QString &title, const QStringList &lines, const QStringList &header);

    void SetPrintParams(DeviceContext &dc, QSize pageSize) override;
    void PrintPage(DeviceContext &dc, int page, const QRect &pageRect) override;

    const Font &PageFont() const { return Chosen; }

private:
    QString Widest;
    Font Chosen;
};
