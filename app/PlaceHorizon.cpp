// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlaceHorizon.h"

#include "app/ProgramState.h"
#include "profile/AtomicFile.h"
#include "profile/OutsideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Stores one horizon profile per place as a text file and keeps the profile of the current place
// in ProgramState. The place's name gives the file name, the data places give the folder, and
// ReadHorizonFile() turns the file into a profile or a message. CurrentHorizon() reads through
// that chain when the place has changed. Writing a file leaves the kept profile alone, so a new
// profile for the current place also has to go to SetCurrentHorizon().
constexpr int LongestFileStem = 64;

QString Translated(const char *text)
{
    return QCoreApplication::translate("PlaceHorizon", text);
}

}

// "Köln/Bonn" gives "Köln_Bonn.txt". The limit counts UTF-16 units of the name, before ".txt" is
// added; a character made of two such units becomes two underscores.
QString HorizonFileName(const QString &ort)
{
    QString stem;
    for (const QChar c : ort.left(LongestFileStem)) {
        const bool kept = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_');
        stem += kept ? c : QLatin1Char('_');
    }
    // An empty name or one of blanks alone would leave nothing visible before the extension; it
    // becomes "_.txt".
    if (stem.trimmed().isEmpty())
        stem = QStringLiteral("_");
    return stem + QStringLiteral(".txt");
}

// Only builds the path; the folder itself is made by WriteHorizonFile(). The list is tested before
// first(), which must not be called on an empty list.
QString HorizonFolder(const DataPlaces &places)
{
    const QString base = !places.User.isEmpty() ? places.User
                         : !places.Folders.isEmpty() ? places.Folders.first()
                                                     : QDir::currentPath();
    return QDir(base).filePath(QStringLiteral("horizonte"));
}

QString HorizonFileOf(const DataPlaces &places, const QString &ort)
{
    return QDir(HorizonFolder(places)).filePath(HorizonFileName(ort));
}

QString HorizonTextMessage(HorizonTextError error, int line)
{
    switch (error) {
    case HorizonTextError::None:
        return {};
    case HorizonTextError::NotANumber:
        return Translated(QT_TRANSLATE_NOOP("PlaceHorizon", "Zeile %1: zwei Zahlen erwartet (Richtung und Höhe).")).arg(line);
    case HorizonTextError::OutOfRange:
        return Translated(QT_TRANSLATE_NOOP("PlaceHorizon", "Zeile %1: Richtung nicht zwischen 0 und 360° oder Höhe nicht zwischen -90 und 90°.")).arg(line);
    case HorizonTextError::NotSorted:
        return Translated(QT_TRANSLATE_NOOP("PlaceHorizon", "Zeile %1: die Richtungen müssen von Zeile zu Zeile wachsen.")).arg(line);
    case HorizonTextError::ThreeOnOneAzimuth:
        return Translated(QT_TRANSLATE_NOOP("PlaceHorizon", "Zeile %1: mehr als zwei Punkte in derselben Richtung.")).arg(line);
    case HorizonTextError::TooManyPoints:
        // Each arg() fills the lowest marker left, so the line has to come before the maximum.
        return Translated(QT_TRANSLATE_NOOP("PlaceHorizon", "Zeile %1: mehr als %2 Punkte.")).arg(line).arg(HorizonProfile::MaximumPoints);
    }
    return {};
}

// Either the profile is set and the message empty, or the profile is missing and the message says
// why.
HorizonFileRead ReadHorizonFile(const QString &path)
{
    QByteArray bytes;
    const QString name = QDir::toNativeSeparators(path);
    switch (ReadOutsideFile(path, MaximumHorizonFileBytes, bytes)) {
    case OutsideFileStatus::Missing:
        // A default profile, not an empty optional: a place without a file is no error.
        return {HorizonProfile(), {}};
    case OutsideFileStatus::Refused:
        return {std::nullopt, Translated(QT_TRANSLATE_NOOP("PlaceHorizon", "Die Horizontdatei %1 ist keine gewöhnliche Datei oder größer als %2 KB."))
                                  .arg(name).arg(MaximumHorizonFileBytes / 1024)};
    case OutsideFileStatus::Failed:
        return {std::nullopt, Translated(QT_TRANSLATE_NOOP("PlaceHorizon", "Die Horizontdatei %1 kann nicht gelesen werden.")).arg(name)};
    case OutsideFileStatus::Read:
        break;
    }
    // The view borrows the memory of bytes, which must outlive the parsing.
    const HorizonTextResult read = ReadHorizonText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Both texts go into one arg() call, so a "%2" within the file name is not taken for a marker.
    if (!read.Profile)
        return {std::nullopt, Translated(QT_TRANSLATE_NOOP("PlaceHorizon", "Die Horizontdatei %1 wird nicht gelesen. %2"))
                                  .arg(name, HorizonTextMessage(read.Error, read.Line))};
    return {read.Profile, {}};
}

bool WriteHorizonFile(const QString &path, const HorizonProfile &profile, QString *reason)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteFileAtomically(path, QByteArray::fromStdString(HorizonTextOf(profile)), reason);
}

const HorizonProfile &CurrentHorizon(ProgramState &state)
{
    PlaceHorizon &kept = state.CurrentHorizon;
    // Loaded is needed besides the name: before the first read Ort is empty and would match a
    // place with an empty name.
    if (!kept.Loaded || kept.Ort != state.CurrentStandort.Ort) {
        const HorizonFileRead read = ReadHorizonFile(HorizonFileOf(state.Paths.DataFiles, state.CurrentStandort.Ort));
        // A failed read also counts as loaded, so the file is not tried again until the place
        // changes. The message is dropped here.
        kept.Profile = read.Profile.value_or(HorizonProfile());
        kept.Ort = state.CurrentStandort.Ort;
        kept.Loaded = true;
    }
    return kept.Profile;
}

// Stores the name along with the profile, so the next CurrentHorizon() for this place returns it
// without reading the file.
void SetCurrentHorizon(ProgramState &state, const HorizonProfile &profile)
{
    state.CurrentHorizon = {state.CurrentStandort.Ort, true, profile};
}
