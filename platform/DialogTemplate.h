// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// A dialog as data: the platform's dialog resource in table form. Positions
// and sizes are dialog units (a quarter of the dialog font's average
// character width horizontally, an eighth of its height vertically).
enum class ControlKind {
    Label,       // static text
    Edit,        // single-line edit
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    ListBox,
    Icon,        // static picture, filled in by the dialog
};

// Style bits of a control (combine with |).
namespace ControlStyle
{
constexpr unsigned None = 0;
constexpr unsigned DefaultButton = 1 << 0; // push button answering Return
constexpr unsigned Automatic = 1 << 1;     // check box / radio button changes itself when clicked
constexpr unsigned Group = 1 << 2;         // starts a new group of radio buttons
constexpr unsigned AlignRight = 1 << 3;    // label text
constexpr unsigned AlignCenter = 1 << 4;   // label text
constexpr unsigned Sorted = 1 << 5;        // list box keeps its entries sorted
constexpr unsigned Notify = 1 << 6;        // list box reports selection changes
constexpr unsigned UseTabStops = 1 << 7;   // list box expands TAB characters
constexpr unsigned Disabled = 1 << 8;
constexpr unsigned DropDown = 1 << 9;      // list box shown closed, its list dropping down on demand
}

struct DialogControl
{
    int Id = -1; // -1 for labels and group boxes nobody addresses
    ControlKind Kind = ControlKind::Label;
    QString Text;
    int X = 0, Y = 0, Width = 0, Height = 0;
    unsigned Style = ControlStyle::None;
    int MaxLength = 0; // edits: characters the field takes, 0 = no limit
};

struct DialogTemplate
{
    QString Name;    // resource name, e.g. "OPTIONEN"
    QString Caption;
    int X = 0, Y = 0, Width = 0, Height = 0;
    QString FontName = QStringLiteral("Helv");
    int FontPointSize = 8;
    std::vector<DialogControl> Controls; // in tab order
};
