// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/DishFieldsSettings.h"

#include "platform/IniFile.h"

#include <QList>

#include <span>
#include <utility>

namespace {

// Moves the field texts of two dialogs between their structs and sections of a settings file. For
// each section a table pairs a key with a pointer to a struct member, and the templates Load and
// Save walk that table, so reading and writing use the same keys. The public functions only pick
// the struct, section and table. Values travel as plain text and are not checked as numbers here.
const QString PointingSection = QStringLiteral("Antennenausrichtung");
const QString OutageSection = QStringLiteral("Sonnenstörungen");
// The fields hold short numbers; a longer text is cut by the read.
constexpr int FieldBuffer = 16;

template <typename Fields>
struct FieldKey
{
    const char *Key;
    QString Fields::*Field;
};

// The satellite line has no row, so Load and Save pass it by; a new struct member is kept between
// runs only once it is listed here.
constexpr FieldKey<DishPointingFields> PointingKeys[] = {
    {"Durchmesser", &DishPointingFields::Diameter},
    {"Frequenz", &DishPointingFields::Frequency},
    {"Offset", &DishPointingFields::Offset},
};
constexpr FieldKey<SunOutageFields> OutageKeys[] = {
    {"Durchmesser", &SunOutageFields::Diameter},
    {"Frequenz", &SunOutageFields::Frequency},
};

template <typename Fields>
void Load(const QString &settingsFile, const QString &section, std::span<const FieldKey<Fields>> keys, Fields &fields)
{
    IniFile settings(settingsFile);
    for (const FieldKey<Fields> &key : keys) {
        const QString value = settings.ReadString(section, QString::fromLatin1(key.Key), QString(), FieldBuffer);
        // An absent key reads as the empty default and blanks alone count as empty too, so the
        // field keeps its preset, such as "60" for the diameter.
        if (!value.trimmed().isEmpty())
            fields.*key.Field = value.trimmed();
    }
}

template <typename Fields>
bool Save(const QString &settingsFile, const QString &section, std::span<const FieldKey<Fields>> keys,
          const Fields &fields)
{
    QList<std::pair<QString, QString>> entries;
    // Texts go out untrimmed and even when empty; one saved empty leaves the field as it is at the
    // next load.
    for (const FieldKey<Fields> &key : keys)
        entries.append({QString::fromLatin1(key.Key), fields.*key.Field});
    return IniFile(settingsFile).WriteStrings(section, entries);
}

}

void LoadDishPointingFields(const QString &settingsFile, DishPointingFields &fields)
{
    Load<DishPointingFields>(settingsFile, PointingSection, PointingKeys, fields);
}

bool SaveDishPointingFields(const QString &settingsFile, const DishPointingFields &fields)
{
    return Save<DishPointingFields>(settingsFile, PointingSection, PointingKeys, fields);
}

void LoadSunOutageFields(const QString &settingsFile, SunOutageFields &fields)
{
    Load<SunOutageFields>(settingsFile, OutageSection, OutageKeys, fields);
}

bool SaveSunOutageFields(const QString &settingsFile, const SunOutageFields &fields)
{
    return Save<SunOutageFields>(settingsFile, OutageSection, OutageKeys, fields);
}
