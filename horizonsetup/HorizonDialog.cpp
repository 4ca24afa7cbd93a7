// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizonsetup/HorizonDialog.h"

#include "app/PlaceHorizon.h"
#include "app/SaveFolder.h"
#include "horizon/HorizonText.h"
#include "horizonsetup/HorizonSketch.h"
#include "platform/MessageBox.h"
#include "text/StrictNumber.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace {

// Runs the horizon editor, whose working copy is the text in the table cells. Insert, delete and
// typing change the cells directly, while an import or an obstacle makes a whole profile first and
// refills the table through ShowProfile. Whatever needs the profile gets it from TableProfile,
// which parses the cells and has ReadHorizonText judge them by the rules for files. The caller's
// profile is written in CanClose alone, so edits stay inside the dialog until then. The flag
// Filling keeps the table's change signal quiet while code fills the cells.
QString Translated(const char *text)
{
    return QCoreApplication::translate("HorizonDialog", text);
}

// A number as the user types it, a decimal comma as good as a point.
std::optional<double> TypedNumber(QString text)
{
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    return StrictNumber(text.toStdString());
}

QString Degrees(double value)
{
    // Ten significant digits: 33.3333333333 is shown as 33.33333333. As the profile is read back
    // from the cells, this is also the precision that a shown profile keeps.
    return QString::number(value, 'g', 10);
}

}

const DialogTemplate &HorizonDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    // Built on the first call and shared by all later dialogs. The Icon entries IdTable and
    // IdSketch are placeholders whose rectangles the constructor hands to the real widgets, so
    // those two are moved or resized here.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("HORIZONTDLG"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "Horizont")),
        .X = 20, .Y = 20, .Width = 330, .Height = 236,
        .FontName = QStringLiteral("HELV"),
        .FontPointSize = 8,
        .Controls = {
            {IdTable, K::Icon, QString(), 8, 8, 110, 150},
            {IdInsert, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "&Einfügen")), 8, 162, 52, 14},
            {IdDelete, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "&Löschen")), 66, 162, 52, 14},
            {IdSketch, K::Icon, QString(), 126, 8, 196, 70},
            {IdObstacleText, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "Hindernis: Höhe über der Antenne h m in Entfernung d m, von Richtung a1 bis a2")), 126, 84, 196, 20},
            {IdHeightLabel, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "H&öhe h")), 126, 108, 46, 8},
            {IdHeight, K::Edit, QString(), 126, 118, 40, 12, None, 10},
            {IdDistanceLabel, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "E&ntf. d")), 174, 108, 46, 8},
            {IdDistance, K::Edit, QString(), 174, 118, 40, 12, None, 10},
            {IdFromLabel, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "&von a1")), 222, 108, 46, 8},
            {IdFrom, K::Edit, QString(), 222, 118, 40, 12, None, 10},
            {IdToLabel, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "&bis a2")), 270, 108, 46, 8},
            {IdTo, K::Edit, QString(), 270, 118, 40, 12, None, 10},
            {IdObstacle, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "Hindernis da&zu")), 126, 136, 70, 14},
            {IdImport, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "&Import...")), 126, 162, 60, 14},
            {IdExport, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "E&xport...")), 192, 162, 60, 14},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "&Ok")), 290, 214, 32, 14, DefaultButton},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "&Hilfe")), 250, 214, 34, 14},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("HORIZONTDLG", "&Abbruch")), 206, 214, 38, 14},
        },
    };
    return dialog;
}

// Keeps references to `profile` and `saves`, so both must outlive the dialog.
HorizonDialog::HorizonDialog(QWidget *parent, const QString &ort, HorizonProfile &profile, SaveFolder &saves)
    : BaseDialog(parent, Template(), HelpContextNumber), Result(profile), Saves(saves)
{
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and returns it unchanged;
    // Translated does the lookup at run time. The context must read "HorizonDialog" in both, or
    // the lookup does not find the text.
    setWindowTitle(Translated(QT_TRANSLATE_NOOP("HorizonDialog", "Horizont für %1")).arg(ort));
    // The table and the panorama take the places the template keeps free.
    Points = new QTableWidget(0, 2, this);
    Points->setObjectName(QStringLiteral("HorizonPoints"));
    Points->setGeometry(Control(IdTable)->geometry());
    Points->setHorizontalHeaderLabels({Translated(QT_TRANSLATE_NOOP("HorizonDialog", "Richtung °")),
                                       Translated(QT_TRANSLATE_NOOP("HorizonDialog", "Höhe °"))});
    Points->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Points->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    Control(IdTable)->hide();
    Panorama = new HorizonSketch(this);
    Panorama->setGeometry(Control(IdSketch)->geometry());
    Control(IdSketch)->hide();
    if (auto *label = qobject_cast<QLabel *>(Control(IdObstacleText)))
        label->setWordWrap(true);
    // Each field's "&" letter is on the label above it.
    for (const auto &[label, field] : {std::pair{IdHeightLabel, IdHeight}, std::pair{IdDistanceLabel, IdDistance},
                                      std::pair{IdFromLabel, IdFrom}, std::pair{IdToLabel, IdTo}}) {
        // A label passes its "&" shortcut on to its buddy; without one the key would not move the
        // focus to the field.
        if (auto *shown = qobject_cast<QLabel *>(Control(label)))
            shown->setBuddy(Edit(field));
    }
    // cellChanged comes for cells set by code as well as for cells the user edits, which is why
    // TableEdited has to look at Filling.
    connect(Points, &QTableWidget::cellChanged, this, [this] { TableEdited(); });
    ShowProfile(profile);
}

// Replaces the whole table with the profile's points. The sketch gets the profile itself and not
// the rounded text of the cells.
void HorizonDialog::ShowProfile(const HorizonProfile &profile)
{
    // Each setItem below emits cellChanged. Without the flag the table would be parsed and the
    // sketch redrawn for every cell, with half of the rows still empty.
    Filling = true;
    const std::vector<HorizonPoint> &points = profile.Points();
    // Must come before the items are set, since setItem ignores cells outside the table. It also
    // removes surplus rows of a longer profile shown before.
    Points->setRowCount(int(points.size()));
    for (int row = 0; row < int(points.size()); ++row) {
        Points->setItem(row, 0, new QTableWidgetItem(Degrees(points[std::size_t(row)].Azimuth)));
        Points->setItem(row, 1, new QTableWidgetItem(Degrees(points[std::size_t(row)].Altitude)));
    }
    Filling = false;
    Panorama->SetProfile(profile);
}

// Turns the cells into a profile in three steps: parse each row, sort by azimuth, then write the
// points as text for ReadHorizonText. Range, order, number of points and repeated azimuths are
// thus judged in one place for files and table alike. `message` may be null when the caller does
// not want the reason.
std::optional<HorizonProfile> HorizonDialog::TableProfile(QString *message) const
{
    std::vector<HorizonPoint> points;
    for (int row = 0; row < Points->rowCount(); ++row) {
        const QTableWidgetItem *azimuth = Points->item(row, 0);
        const QTableWidgetItem *altitude = Points->item(row, 1);
        // A cell that was never filled has no item and counts as empty text.
        const auto a = TypedNumber(azimuth ? azimuth->text() : QString());
        const auto h = TypedNumber(altitude ? altitude->text() : QString());
        if (!a || !h) {
            if (message)
                *message = HorizonTextMessage(HorizonTextError::NotANumber, row + 1);
            return std::nullopt;
        }
        points.push_back({*a, *h});
    }
    // The rows may stand in any order; the profile runs by direction.
    std::stable_sort(points.begin(), points.end(),
                     [](const HorizonPoint &l, const HorizonPoint &r) { return l.Azimuth < r.Azimuth; });
    // The sort above is stable, so two rows on one azimuth keep their table order. That order
    // carries meaning: 90/0 before 90/20 is an edge that rises at 90, the reverse one that falls.
    // The 17 significant digits written below bring each double back unchanged.
    std::string text;
    for (const HorizonPoint &point : points)
        text += QStringLiteral("%1 %2\n").arg(point.Azimuth, 0, 'g', 17).arg(point.Altitude, 0, 'g', 17).toStdString();
    const HorizonTextResult read = ReadHorizonText(text);
    if (!read.Profile && message)
        *message = HorizonTextMessage(read.Error, read.Line);
    return read.Profile;
}

void HorizonDialog::TableEdited()
{
    if (Filling)
        return;
    // While the table does not make a valid profile, for instance with a cell just emptied, the
    // sketch keeps the last valid one and no message interrupts the typing.
    if (const auto profile = TableProfile(nullptr))
        Panorama->SetProfile(*profile);
}

void HorizonDialog::HandleCommand(int id)
{
    switch (id) {
    case IdInsert:
        InsertPoint();
        return;
    case IdDelete:
        DeletePoint();
        return;
    case IdObstacle:
        AddObstacle();
        return;
    case IdImport:
        // An empty path means that the file dialog was cancelled.
        if (const QString path = AskImportFile(); !path.isEmpty())
            Import(path);
        return;
    case IdExport:
        if (const QString path = AskExportFile(); !path.isEmpty())
            Export(path);
        return;
    default:
        // Ok, Cancel and Help have no case here and go to the base class.
        BaseDialog::HandleCommand(id);
    }
}

void HorizonDialog::InsertPoint()
{
    // The new row goes below the current one, or to the end when no row is current.
    const int row = Points->currentRow() < 0 ? Points->rowCount() : Points->currentRow() + 1;
    // insertRow leaves both cells without items, so the table is not parsed until both are set;
    // TableEdited then runs once below.
    Filling = true;
    Points->insertRow(row);
    const QTableWidgetItem *before = row > 0 ? Points->item(row - 1, 0) : nullptr;
    // Suggests one degree more than the row above, at most 359: 45 gives 46, and 358.5 gives 359.
    // Unreadable text above counts as 0 and gives 1; a first row starts at 0.
    const double azimuth = before ? std::min(359.0, TypedNumber(before->text()).value_or(0) + 1) : 0;
    Points->setItem(row, 0, new QTableWidgetItem(Degrees(azimuth)));
    Points->setItem(row, 1, new QTableWidgetItem(Degrees(0)));
    Filling = false;
    Points->setCurrentCell(row, 0);
    TableEdited();
}

void HorizonDialog::DeletePoint()
{
    if (Points->currentRow() < 0)
        return;
    Points->removeRow(Points->currentRow());
    // Removing a row does not emit cellChanged, so the sketch has to be updated by hand.
    TableEdited();
}

// Works on a profile taken from the table and shows it only once the obstacle has been accepted.
// The table must be valid first, because the obstacle is added to what it holds.
void HorizonDialog::AddObstacle()
{
    QString message;
    std::optional<HorizonProfile> profile = TableProfile(&message);
    if (!profile) {
        Refused(message);
        return;
    }
    const auto h = TypedNumber(Edit(IdHeight)->text());
    const auto d = TypedNumber(Edit(IdDistance)->text());
    const auto from = TypedNumber(Edit(IdFrom)->text());
    const auto to = TypedNumber(Edit(IdTo)->text());
    // Both ends of 0 to 360 are allowed, and `from` may be greater than `to`. Testing the
    // optionals first keeps empty ones from being dereferenced.
    const bool inRange = from && to && *from >= 0 && *from <= 360 && *to >= 0 && *to <= 360;
    // The order matters: AddObstacle is reached only when all four numbers are present. Its own
    // refusal ends in the same message, which therefore names the limit on points too.
    if (!h || !d || !inRange || !profile->AddObstacle(*h, *d, *from, *to)) {
        Refused(Translated(QT_TRANSLATE_NOOP("HorizonDialog",
            "Das Hindernis braucht eine Höhe h, eine Entfernung d über 0 und die Richtungen a1 und a2 zwischen 0 und 360°; "
            "der Horizont darf höchstens %1 Punkte haben.")).arg(HorizonProfile::MaximumPoints));
        return;
    }
    ShowProfile(*profile);
}

void HorizonDialog::Import(const QString &path)
{
    const HorizonFileRead read = ReadHorizonFile(path);
    if (!read.Profile) {
        Refused(read.Message);
        return;
    }
    // Replaces all rows instead of merging them. The caller's profile stays unchanged until the
    // dialog is accepted.
    ShowProfile(*read.Profile);
}

// Writes what the table holds now, including edits not yet accepted with OK, and leaves the
// caller's profile alone.
void HorizonDialog::Export(const QString &path)
{
    QString message;
    const std::optional<HorizonProfile> profile = TableProfile(&message);
    if (!profile) {
        Refused(message);
        return;
    }
    QString reason;
    if (!WriteHorizonFile(path, *profile, &reason)) {
        Refused(Translated(QT_TRANSLATE_NOOP("HorizonDialog", "Die Datei %1 kann nicht geschrieben werden: %2"))
                    .arg(path, reason));
        return;
    }
    // Reached only after a successful write, so a path that failed is not remembered.
    Saves.Remember(path);
}

// Hands the table's profile to the caller through Result. An invalid table gives a message and
// false instead, with Result unchanged, so that the rows can be corrected.
bool HorizonDialog::CanClose()
{
    QString message;
    const std::optional<HorizonProfile> profile = TableProfile(&message);
    if (!profile) {
        Refused(message);
        return false;
    }
    Result = *profile;
    return true;
}

void HorizonDialog::Refused(const QString &text)
{
    ShowMessage(this, text, Translated(QT_TRANSLATE_NOOP("HorizonDialog", "Horizont")), MessageButtons::Ok,
                MessageIcon::Exclamation);
}

QString HorizonDialog::AskImportFile()
{
    return QFileDialog::getOpenFileName(this, Translated(QT_TRANSLATE_NOOP("HorizonDialog", "Horizont einlesen")),
                                        Saves.Start(),
                                        Translated(QT_TRANSLATE_NOOP("HorizonDialog", "Horizontdateien (*.txt *.hzn *.csv);;Alle Dateien (*)")));
}

QString HorizonDialog::AskExportFile()
{
    QFileDialog dialog(this, Translated(QT_TRANSLATE_NOOP("HorizonDialog", "Datei speichern unter")), Saves.Start(),
                       Translated(QT_TRANSLATE_NOOP("HorizonDialog", "Horizontdateien (*.txt);;Alle Dateien (*)")));
    // A dialog object is used here, unlike for the import, because the static call has no
    // parameter for a default suffix. With it, "garten" typed without an ending becomes
    // "garten.txt".
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // value(0) gives an empty string for an empty list, which HandleCommand treats like a
    // cancelled dialog.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
