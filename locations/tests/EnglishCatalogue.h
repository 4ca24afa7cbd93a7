// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogTemplate.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

// The English catalogue of one source folder, installed in the application
// while it lives.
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

    // The German texts of the folder's translation file that English
    // changes (and no context keeps as they are), cut at their %1
    // placeholders, without the blanks around them and without the pieces of
    // fewer than three letters.
    QStringList GermanPieces() const
    {
        QStringList changed;
        QStringList kept;
        QFile file(qEnvironmentVariable("ORTOLAN_SOURCE_DIR") + QStringLiteral("/%1/translations/%1_en.ts").arg(Folder));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                (xml.readElementText() == source ? kept : changed) << source;
        }
        QStringList pieces;
        for (const QString &text : changed) {
            if (kept.contains(text))
                continue;
            for (const QString &piece : text.split(QRegularExpression(QStringLiteral("%\\d")))) {
                if (piece.trimmed().size() >= 3)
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
            const QRegularExpression word(QStringLiteral("(?<!\\p{L})%1(?!\\p{L})")
                                              .arg(QRegularExpression::escape(piece)));
            for (const QString &text : texts) {
                if (text.contains(word))
                    found << piece + QStringLiteral(" in \"") + text + QLatin1Char('"');
            }
        }
        return found;
    }

private:
    QString Folder;
    QTranslator Translator;
    bool Loaded = false;
};

// The letter after the '&' of a control text, in lower case; none without one.
inline QChar AcceleratorOf(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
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

// The accelerator letters that more than one of the texts use.
inline QString SharedAccelerators(const QStringList &texts)
{
    QString seen;
    QString shared;
    for (const QString &text : texts) {
        const QChar letter = AcceleratorOf(text);
        if (letter.isNull())
            continue;
        if (seen.contains(letter))
            shared += letter;
        seen += letter;
    }
    return shared;
}
