// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogTemplate.h"

#include <QFont>
#include <QMap>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

// Turns a DialogTemplate into the child widgets of a QDialog, converting
// dialog units with the base units of the dialog's font as the platform did.
class DialogBuilder
{
public:
    // A caption or control text of the template in the interface's
    // language: the translation in the context named after the template
    // (its Name). A template marks its texts for the catalogue with
    // QT_TRANSLATE_NOOP("<Name>", "<German text>").
    static QString ShownText(const DialogTemplate &dialogTemplate, const QString &text);

    // The font a template names; the old screen font names map to the
    // installed metric-compatible sans-serif face.
    static QFont TemplateFont(const DialogTemplate &dialogTemplate);

    // Average character width (from the 52 Latin letters, rounded) and
    // character height of `font`, in pixels.
    static QSize BaseUnits(const QFont &font);

    static QRect ToPixels(int x, int y, int width, int height, QSize baseUnits);

    // Creates one widget per control on `dialog`, sets the dialog's font,
    // caption and client size. Gives the widgets by control id (labels and
    // group boxes with id -1 are not in the map).
    static QMap<int, QWidget *> Build(QDialog &dialog, const DialogTemplate &dialogTemplate);
};
