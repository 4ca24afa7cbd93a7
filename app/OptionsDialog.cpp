// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptionsDialog.h"

#include "app/ProgramOptions.h"

namespace
{
// Describes the options dialog as one static template and ties its controls 101 to 108 to the
// words of the caller's record. The constructor hands the template to BaseDialog first and then
// binds each number to a field, so a control's number has to agree in both lists. The group boxes
// and the three push buttons carry no option and are not bound.
DialogControl Entry(int id, ControlKind kind, const char *text, int x, int y, int width,
                      int height, unsigned style = ControlStyle::None)
{
    return DialogControl{id, kind, QString::fromUtf8(text), x, y, width, height, style, 0};
}
} // namespace

const DialogTemplate &OptionsDialog::Template()
{
    using K = ControlKind;
    namespace S = ControlStyle;
    // Built on the first call and shared by reference afterwards. QT_TRANSLATE_NOOP only marks a
    // caption for the catalogue under "OPTIONEN" and hands back the literal, so the template
    // itself holds the German texts. S::Group stands on 103 and 106, the first button of each
    // radio set.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("OPTIONEN"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("OPTIONEN", "Einstellungen")),
        .X = 20, .Y = 20, .Width = 220, .Height = 128,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            Entry(-1, K::GroupBox, QT_TRANSLATE_NOOP("OPTIONEN", "&Automatisches Speichern"), 6, 4, 102, 46),
            Entry(101, K::CheckBox, QT_TRANSLATE_NOOP("OPTIONEN", "S&tandort"), 12, 16, 92, 12, S::Automatic),
            Entry(102, K::CheckBox, QT_TRANSLATE_NOOP("OPTIONEN", "&Geänderte Ortseinträge"), 12, 32, 94, 12, S::Automatic),
            Entry(-1, K::GroupBox, QT_TRANSLATE_NOOP("OPTIONEN", "&Speedbar"), 114, 4, 100, 60),
            Entry(103, K::RadioButton, QT_TRANSLATE_NOOP("OPTIONEN", "&Horizontale Leiste"), 120, 16, 90, 12,
                    S::Automatic | S::Group),
            Entry(104, K::RadioButton, QT_TRANSLATE_NOOP("OPTIONEN", "&Rechts Vertikal"), 120, 30, 90, 12, S::Automatic),
            Entry(105, K::RadioButton, QT_TRANSLATE_NOOP("OPTIONEN", "&Links Vertikal"), 120, 44, 90, 12, S::Automatic),
            Entry(-1, K::GroupBox, QT_TRANSLATE_NOOP("OPTIONEN", "&Fenster teilen"), 6, 54, 102, 46),
            Entry(106, K::RadioButton, QT_TRANSLATE_NOOP("OPTIONEN", "&Vertikal"), 12, 66, 90, 12, S::Automatic | S::Group),
            Entry(107, K::RadioButton, QT_TRANSLATE_NOOP("OPTIONEN", "H&orizontal"), 12, 82, 90, 12, S::Automatic),
            Entry(-1, K::GroupBox, QT_TRANSLATE_NOOP("OPTIONEN", "&Weltkarte"), 114, 68, 100, 32),
            Entry(108, K::CheckBox, QT_TRANSLATE_NOOP("OPTIONEN", "Gra&dnetz ein"), 120, 82, 90, 12, S::Automatic),
            Entry(1, K::PushButton, QT_TRANSLATE_NOOP("OPTIONEN", "&Ok"), 6, 108, 44, 14, S::DefaultButton),
            Entry(2, K::PushButton, QT_TRANSLATE_NOOP("OPTIONEN", "&Abbruch"), 88, 108, 44, 14),
            Entry(998, K::PushButton, QT_TRANSLATE_NOOP("OPTIONEN", "&Hilfe"), 170, 108, 44, 14),
        },
    };
    return dialog;
}

// BindCheck gets the addresses of the caller's fields, so the record has to stay in place while
// the dialog uses them.
OptionsDialog::OptionsDialog(QWidget *parent, ProgramOptionsRecord &options)
    : BaseDialog(parent, Template(), HelpContextId)
{
    BindCheck(101, &options.StandortSichern);
    BindCheck(102, &options.StandortlisteSichern);
    // One choice spread over three words: the right edge is 0, 1, 0, which SpeedbarValue folds
    // into 1.
    BindCheck(103, &options.SpeedbarOben);
    BindCheck(104, &options.SpeedbarRechts);
    BindCheck(105, &options.SpeedbarLinks);
    BindCheck(106, &options.TeilenVertikal);
    BindCheck(107, &options.TeilenHorizontal);
    BindCheck(108, &options.Gradnetz);
}
