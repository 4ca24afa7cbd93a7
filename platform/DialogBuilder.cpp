// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogBuilder.h"

#include "platform/DialogGroupBox.h"
#include "platform/FontFaces.h"
#include "platform/ManualCheckBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace
{
int MulDiv(int value, int numerator, int denominator)
{
    // The product is formed in 64 bits, since two int factors can overflow an int before the
    // division brings the value down again.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // Division cuts towards zero, so half the denominator is first added away from zero: 5 * 6 / 4
    // = 7.5 becomes (30 + 2) / 4 = 8, and -7.5 becomes -8. This needs a positive denominator.
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

// Decides in Build which control a waiting label or group box is tied to; the kinds left out here
// are passed over.
bool TakesFocus(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::GroupBox
           && kind != ControlKind::Icon;
}

// The dialog is the parent of every widget made here and deletes it. Build uses the result without
// a test, so a new ControlKind needs its own case.
QWidget *MakeControl(QDialog &dialog, const DialogControl &control, const QString &text)
{
    switch (control.Kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(text, &dialog);
        Qt::Alignment alignment = Qt::AlignLeft;
        // AlignRight wins when both bits are set.
        if (control.Style & ControlStyle::AlignRight)
            alignment = Qt::AlignRight;
        else if (control.Style & ControlStyle::AlignCenter)
            alignment = Qt::AlignHCenter;
        label->setAlignment(alignment | Qt::AlignTop);
        return label;
    }
    case ControlKind::Edit: {
        auto *edit = new QLineEdit(&dialog);
        // With 0 the field keeps Qt's own default limit.
        if (control.MaxLength > 0)
            edit->setMaxLength(control.MaxLength);
        return edit;
    }
    case ControlKind::PushButton: {
        auto *button = new QPushButton(text, &dialog);
        button->setDefault((control.Style & ControlStyle::DefaultButton) != 0);
        return button;
    }
    case ControlKind::CheckBox:
        if (control.Style & ControlStyle::Automatic)
            return new QCheckBox(text, &dialog);
        return new ManualCheckBox(text, &dialog);
    case ControlKind::RadioButton: {
        // Grouped by the builder, not by their common parent.
        auto *radio = new QRadioButton(text, &dialog);
        // All radio buttons are children of the dialog, so Qt's automatic exclusion would allow
        // only one checked button across all groups.
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::GroupBox:
        return new DialogGroupBox(text, &dialog);
    case ControlKind::ListBox: {
        if (control.Style & ControlStyle::DropDown) {
            // Shown closed, its list dropping down; a dialog that wants a
            // field to type into makes it editable.
            return new QComboBox(&dialog);
        }
        auto *list = new QListWidget(&dialog);
        // In a sorted list a row number does not tell the order in which entries were added.
        list->setSortingEnabled((control.Style & ControlStyle::Sorted) != 0);
        // A list box scrolls up and down only; what is wider is cut at its edge.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return list;
    }
    case ControlKind::Icon:
        return new QLabel(&dialog);
    }
    return nullptr;
}
} // namespace

QString DialogBuilder::ShownText(const DialogTemplate &dialogTemplate, const QString &text)
{
    if (text.isEmpty())
        return text;
    // Without a catalogue entry translate gives back the source text, so an untranslated control
    // shows the template's own wording.
    return QCoreApplication::translate(dialogTemplate.Name.toUtf8().constData(), text.toUtf8().constData());
}

QFont DialogBuilder::TemplateFont(const DialogTemplate &dialogTemplate)
{
    QFont font;
    font.setFamilies(FontFamiliesFor(dialogTemplate.FontName));
    font.setPointSize(dialogTemplate.FontPointSize);
    return font;
}

QSize DialogBuilder::BaseUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // letters / 26 is twice the average width, and adding 1 before halving rounds it: 338 pixels
    // give 13, then 14 / 2 = 7 for an average of 6.5.
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

QRect DialogBuilder::ToPixels(int x, int y, int width, int height, QSize baseUnits)
{
    // Position and size are rounded separately, so a right edge can shift by a pixel: with a base
    // width of 6, x = 1 and width = 1 become 2 + 2 = 4, while 2 units alone become 3.
    return QRect(MulDiv(x, baseUnits.width(), 4), MulDiv(y, baseUnits.height(), 8),
                 MulDiv(width, baseUnits.width(), 4), MulDiv(height, baseUnits.height(), 8));
}

QMap<int, QWidget *> DialogBuilder::Build(QDialog &dialog, const DialogTemplate &dialogTemplate)
{
    const QFont font = TemplateFont(dialogTemplate);
    const QSize base = BaseUnits(font);
    // Set before the controls are made, so that they inherit it and the size hint asked for below
    // is measured in it.
    dialog.setFont(font);
    dialog.setWindowTitle(ShownText(dialogTemplate, dialogTemplate.Caption));
    dialog.setObjectName(dialogTemplate.Name);
    // Only the size is taken; the template's X and Y play no part.
    dialog.setFixedSize(ToPixels(0, 0, dialogTemplate.Width, dialogTemplate.Height, base).size());

    QMap<int, QWidget *> controls;
    QButtonGroup *radioGroup = nullptr;
    QWidget *pendingLabel = nullptr;
    // Qt's default tab order is the order of creation, so the order of Controls is also the order
    // of the Tab key.
    for (const DialogControl &control : dialogTemplate.Controls) {
        QWidget *widget = MakeControl(dialog, control, ShownText(dialogTemplate, control.Text));
        QRect box = ToPixels(control.X, control.Y, control.Width, control.Height, base);
        if (control.Kind == ControlKind::ListBox && (control.Style & ControlStyle::DropDown))
            box.setHeight(widget->sizeHint().height()); // the template's height includes the dropped list
        widget->setGeometry(box);
        widget->setEnabled((control.Style & ControlStyle::Disabled) == 0);
        if (control.Kind == ControlKind::RadioButton) {
            // Radio buttons that follow each other form one group, as
            // the platform's arrow-key groups did; Group starts a new one.
            if (!radioGroup || (control.Style & ControlStyle::Group))
                radioGroup = new QButtonGroup(&dialog);
            radioGroup->addButton(static_cast<QRadioButton *>(widget));
        } else {
            // Any other control ends the group, even a label between two radio buttons.
            radioGroup = nullptr;
        }
        if (control.Id != -1) {
            widget->setObjectName(QString::number(control.Id));
            // If an id occurs twice, the map keeps the later widget.
            controls.insert(control.Id, widget);
        }
        // A label waits past an icon for the next control that takes focus. Only one can wait: a
        // further label or group box replaces it.
        if (pendingLabel && TakesFocus(control.Kind)) {
            if (auto *label = qobject_cast<QLabel *>(pendingLabel))
                label->setBuddy(widget);
            else
                static_cast<DialogGroupBox *>(pendingLabel)->SetNext(widget);
            pendingLabel = nullptr;
        }
        // The mnemonic of a label or a group box moves the focus to the next
        // control that takes it.
        if (control.Kind == ControlKind::Label || control.Kind == ControlKind::GroupBox)
            pendingLabel = widget;
    }
    // The dialog owns the widgets, so the pointers hold only as long as it lives.
    return controls;
}
