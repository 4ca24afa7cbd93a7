// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/DishPointingWindow.h"

#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "dish/PointingHorizon.h"
#include "platform/InterfaceTexts.h"
#include "text/CsvWriter.h"

#include <QIcon>

// Shows a computed dish pointing as lines of text and offers its report as CSV. The constructor
// computes the pointing and builds the report on it; FillContent and CsvFileText only turn that
// report into pane lines and file text. Pointing must stay declared before Text, because members
// are initialised in the order of declaration and Text is built from it.
DishPointingWindow::DishPointingWindow(QWidget *parent, Printer *printer, const DishPointingRequest &request,
                                       const WorldMagneticModel &model, const QString &satelliteName,
                                       const QString &placeName, std::optional<InterfaceLanguage> language,
                                       const HorizonProfile &profile)
    : TextResultWindow(parent, QString(), printer), Pointing(request, model),
      Text(Pointing, satelliteName.toStdString(), placeName.toStdString(), language.value_or(ShownLanguage())),
      Profile(profile)
{
    setObjectName(QStringLiteral("OXDISHPOINTWIN"));
    setWindowTitle(QString::fromStdString(Text.Title()));
    setWindowIcon(QIcon(QStringLiteral(":/dishsetup/SONNENSTOERICON.xpm")));
    HelpContext = HelpContextNumber;
    OfferCsvFile();
}

void DishPointingWindow::FillContent()
{
    for (const std::string &line : Text.Lines())
        Pane()->AddLine(QString::fromStdString(line));
    // These lines come from the horizon profile and not from the report, so the CSV text does not
    // contain them.
    for (const std::string &line : PointingHorizonLines(Pointing, Profile, ShownLanguage()))
        Pane()->AddLine(QString::fromStdString(line));
    // Done after the last line is added, so that the range covers them all.
    UpdateScrollRange();
}

QByteArray DishPointingWindow::CsvFileText() const
{
    return QByteArray::fromStdString(Text.Csv(CsvWriter::SeparatorFor(ShownLanguage())).Text());
}
