// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locations/AboutDialog.h"

#include "locations/SystemInfo.h"

#include <QLabel>
#include <QPainter>

// Tick marks the area at this point for repainting and paintEvent draws at it; both must use the
// same point, or parts of an old icon would stay.
const QPoint AboutDialog::IconPosition(30, 30);

const DialogTemplate &AboutDialog::Template()
{
    using namespace ControlStyle;
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks the texts for the catalogue and
    // leaves them German here. The labels with an empty text get theirs in SetupWindow.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("ABOUT"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("ABOUT", "Information")),
        .X = 43, .Y = 22, .Width = 143, .Height = 133,
        .Controls = {
            {-1, ControlKind::Label, QStringLiteral("Ortolan"), 0, 8, 143, 8, AlignCenter},
            {-1, ControlKind::Label, QStringLiteral("Version 1.0"), 52, 28, 80, 8},
            {IdSystem, ControlKind::Label, QString(), 19, 61, 120, 8},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("ABOUT", "System-Ressourcen")), 19, 72, 66, 8},
            {IdResources, ControlKind::Label, QString(), 86, 72, 30, 8, AlignRight},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("ABOUT", "Freier Speicher")), 19, 82, 62, 8},
            {IdMemory, ControlKind::Label, QString(), 84, 82, 56, 8},
            {1, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("ABOUT", "&Ok")), 51, 104, 40, 14, DefaultButton},
            {2, ControlKind::PushButton, QStringLiteral("Text"), 143, 124, 3, 6},
        },
    };
    return dialog;
}

AboutDialog::AboutDialog(QWidget *parent)
    : BaseDialog(parent, Template(), 0)
{
    // Frame 0 loads ABOUT2000.xpm and frame 7 ABOUT2007.xpm, so the resource names must run
    // without a gap.
    for (int frame = 0; frame < FrameCount; ++frame)
        Icons[frame] = QPixmap(QStringLiteral(":/locations/ABOUT%1.xpm").arg(2000 + frame));
    Timer.setInterval(StepMilliseconds);
    connect(&Timer, &QTimer::timeout, this, &AboutDialog::Tick);
}

void AboutDialog::SetupWindow()
{
    // One reading serves both the free amount and the percentage, so the two figures belong to the
    // same moment.
    const SystemInfo::Memory memory = SystemInfo::ReadMemory();
    static_cast<QLabel *>(Control(IdSystem))->setText(SystemInfo::OperatingSystemText());
    static_cast<QLabel *>(Control(IdMemory))->setText(SystemInfo::FreeMemoryText(memory.AvailableKb * 1024));
    static_cast<QLabel *>(Control(IdResources))->setText(SystemInfo::AvailablePercentText(memory));
    Frame = 0;
    Timer.start();
}

void AboutDialog::Tick()
{
    // Frame is the next icon, Shown the one on screen. After icon 7 Frame is 8, and the following
    // step wraps it to 0 before it is used as an index.
    if (Frame >= FrameCount)
        Frame = 0;
    Shown = Frame;
    update(QRect(IconPosition, Icons[Shown].size()));
    ++Frame;
}

void AboutDialog::paintEvent(QPaintEvent *event)
{
    BaseDialog::paintEvent(event);
    // Until the first timer step Shown is -1, which is no index into Icons. The base has painted
    // already, so the icon lies on top.
    if (Shown < 0)
        return;
    QPainter painter(this);
    painter.drawPixmap(IconPosition, Icons[Shown]);
}
