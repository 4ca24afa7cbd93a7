// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/PlanetTableDialog.h"

#include <QLineEdit>
#include <QRegularExpression>

// Puts the sky dialog under its own caption and completes an hour typed alone, rewriting the text
// in the edit itself before the base class's CanClose runs.
PlanetTableDialog::PlanetTableDialog(QWidget *parent, StatusWindow *statusLine, const QString &placeName,
                                     SkyDialogFields &fields)
    : SkyDialog(parent, statusLine, placeName, fields)
{
    setWindowTitle(tr("Planetentabelle"));
}

bool PlanetTableDialog::CanClose()
{
    if (QLineEdit *time = Edit(IdTime))
        time->setText(WholeHourTime(time->text()));
    return SkyDialog::CanClose();
}

QString PlanetTableDialog::WholeHourTime(const QString &text)
{
    // One or two digits with an optional colon and surrounding spaces match; "930" and "9:30" do
    // not.
    static const QRegularExpression hourAlone(QStringLiteral("^\\s*(\\d{1,2}):?\\s*$"));
    const QRegularExpressionMatch match = hourAlone.match(text);
    // "24" fits the pattern but is no hour of the day, so it stays as typed.
    if (!match.hasMatch() || match.captured(1).toInt() > 23)
        return text;
    return QStringLiteral("%1:00").arg(match.captured(1).toInt(), 2, 10, QLatin1Char('0'));
}
