// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogTemplate.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <vector>

// The English catalogue of one source folder, installed in the application
// while it lives. The platform's catalogue ("platform") also makes the
// libraries without Qt write their reports in English.
class EnglishCatalogue
{
public:
    explicit EnglishCatalogue(const QString &folder)
        : Folder(folder), Loaded(Translator.load(QStringLiteral(":/translations/%1_en.qm").arg(folder)))
    {
        if (Loaded)
            QCoreApplication::installTranslator(&Translator);
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&Translator); }
    EnglishCatalogue(const EnglishCatalogue &) = delete;
    EnglishCatalogue &operator=(const EnglishCatalogue &) = delete;

    bool IsLoaded() const { return Loaded; }

    struct Entry
    {
        QString Context;
        QString Source;
        QString Translation;
    };

    // The entries of the folder's translation file in the source tree.
    std::vector<Entry> Entries() const
    {
        QFile file(qEnvironmentVariable("ORTOLAN_SOURCE_DIR") + QStringLiteral("/%1/translations/%1_en.ts").arg(Folder));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader xml(&file);
        std::vector<Entry> entries;
        QString context;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                entries.push_back({context, source, xml.readElementText()});
        }
        return entries;
    }

    // The German texts of the folder's translation file that English
    // changes (and no context keeps as they are), cut at their %1
    // placeholders, without the blanks around them, without the pieces of
    // fewer than three letters and without those the English text keeps
    // ("mag" of "Helligkeit %1 mag").
    QStringList GermanPieces() const
    {
        const std::vector<Entry> entries = Entries();
        QStringList kept;
        for (const Entry &entry : entries)
            if (entry.Translation == entry.Source)
                kept << entry.Source;
        QStringList pieces;
        for (const Entry &entry : entries) {
            if (entry.Translation == entry.Source || kept.contains(entry.Source))
                continue;
            for (const QString &piece : entry.Source.split(QRegularExpression(QStringLiteral("%\\d")))) {
                if (piece.trimmed().size() >= 3 && !entry.Translation.contains(WholeWord(piece.trimmed())))
                    pieces << piece.trimmed();
            }
        }
        return pieces;
    }

    // The German pieces found as whole words in any of the texts.
    QStringList GermanIn(const QStringList &texts) const
    {
        QStringList found;
        for (const QString &piece : GermanPieces()) {
            const QRegularExpression word = WholeWord(piece);
            for (const QString &text : texts) {
                if (text.contains(word))
                    found << piece + QStringLiteral(" in \"") + text + QLatin1Char('"');
            }
        }
        return found;
    }

private:
    // `text` with no letter right before or after it.
    static QRegularExpression WholeWord(const QString &text)
    {
        return QRegularExpression(QStringLiteral("(?<!\\p{L})%1(?!\\p{L})").arg(QRegularExpression::escape(text)));
    }

    QString Folder;
    QTranslator Translator;
    bool Loaded = false;
};

// The mnemonic letter of a text ("Hori&zontal" gives 'z'), in lower case;
// none for a text without one ("&&" is a plain ampersand).
inline QChar Mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The texts among `texts` whose mnemonic an earlier text has already, each
// after the earlier one ("&Datei / &Drucken").
inline QStringList SharedMnemonics(const QStringList &texts)
{
    QMap<QChar, QString> owners;
    QStringList shared;
    for (const QString &text : texts) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull())
            continue;
        if (owners.contains(letter))
            shared.append(owners[letter] + QStringLiteral(" / ") + text);
        else
            owners.insert(letter, text);
    }
    return shared;
}

// The caption and the control texts of a dialog template as the installed
// catalogues give them under the template's name.
inline QStringList TranslatedTemplateTexts(const DialogTemplate &dialog)
{
    const QByteArray context = dialog.Name.toUtf8();
    QStringList texts{QCoreApplication::translate(context.constData(), dialog.Caption.toUtf8().constData())};
    for (const DialogControl &control : dialog.Controls) {
        if (!control.Text.isEmpty())
            texts << QCoreApplication::translate(context.constData(), control.Text.toUtf8().constData());
    }
    return texts;
}
