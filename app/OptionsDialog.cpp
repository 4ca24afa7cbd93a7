#include "OptionsDialog.h"

#include "ProgramOptions.h"

namespace
{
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
    static const DialogTemplate dialog{
        QStringLiteral("OPTIONEN"),
        QStringLiteral("Einstellungen"),
        20, 20, 200, 128,
        QStringLiteral("Helv"),
        8,
        {
            Entry(-1, K::GroupBox, "&Automatisches Speichern", 6, 4, 92, 46),
            Entry(101, K::CheckBox, "S&tandort", 12, 16, 82, 12, S::Automatic),
            Entry(102, K::CheckBox, "&Geänderte Ortseinträge", 12, 32, 84, 12, S::Automatic),
            Entry(-1, K::GroupBox, "&Speedbar", 104, 4, 90, 60),
            Entry(103, K::RadioButton, "&Horizontale Leiste", 110, 16, 80, 12,
                    S::Automatic | S::Group),
            Entry(104, K::RadioButton, "&Rechts Vertikal", 110, 30, 80, 12, S::Automatic),
            Entry(105, K::RadioButton, "&Links Vertikal", 110, 44, 80, 12, S::Automatic),
            Entry(-1, K::GroupBox, "&Fenster teilen", 6, 54, 92, 46),
            Entry(106, K::RadioButton, "&Vertikal", 12, 66, 80, 12, S::Automatic | S::Group),
            Entry(107, K::RadioButton, "H&orizontal", 12, 82, 80, 12, S::Automatic),
            Entry(-1, K::GroupBox, "&Weltkarte", 104, 68, 90, 32),
            Entry(108, K::CheckBox, "Gra&dnetz ein", 110, 82, 80, 12, S::Automatic),
            Entry(1, K::PushButton, "&Ok", 6, 108, 44, 14, S::DefaultButton),
            Entry(2, K::PushButton, "&Abbruch", 78, 108, 44, 14),
            Entry(998, K::PushButton, "&Hilfe", 150, 108, 44, 14),
        },
    };
    return dialog;
}

OptionsDialog::OptionsDialog(QWidget *parent) : BaseDialog(parent, Template(), HelpContextId)
{
    BindCheck(101, &ProgramOptions.StandortSichern);
    BindCheck(102, &ProgramOptions.StandortlisteSichern);
    BindCheck(103, &ProgramOptions.SpeedbarOben);
    BindCheck(104, &ProgramOptions.SpeedbarRechts);
    BindCheck(105, &ProgramOptions.SpeedbarLinks);
    BindCheck(106, &ProgramOptions.TeilenVertikal);
    BindCheck(107, &ProgramOptions.TeilenHorizontal);
    BindCheck(108, &ProgramOptions.Gradnetz);
}
