// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallOptionsDialog.h"

#include "platform/DialogTemplate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace
{
// Builds the options dialog from a template in dialog units and keeps the user's choice of path
// and program group. The constructor has Build create the controls, then fills them according to
// whether a menu and groups exist. From there the radio buttons and the list keep ChosenGroup up
// to date. OK runs the Checks callback on the typed path, and its outcome decides whether the
// dialog closes as accepted, closes as rejected or stays open for another path.
const QColor LightGrey(192, 192, 192);

// A text of the template, kept in German and marked for the catalogue.
QString Marked(const char *text)
{
    return QString::fromUtf8(text);
}

// A text of the template in the language of the installed catalogue.
QString Shown(const QString &text)
{
    // The lookup needs the same UTF-8 bytes that were marked in the template; a text without a
    // translation comes back in German.
    return QCoreApplication::translate("INSTALLOPTIONS", text.toUtf8().constData());
}

// Dialog units to pixels of the dialog's font.
class DialogUnits
{
public:
    explicit DialogUnits(const QFontMetrics &metrics)
        : UnitWidth(metrics.averageCharWidth()), UnitHeight(metrics.height())
    {
    }
    QRect Map(const QRect &box) const
    {
        // A horizontal unit is a quarter of the average character width, a vertical one an eighth
        // of the font height. With a font 8 wide and 16 high, x 40 becomes 80 and y 24 becomes 48.
        // Multiplying before dividing keeps the fraction until the end.
        return QRect(box.x() * UnitWidth / 4, box.y() * UnitHeight / 8, box.width() * UnitWidth / 4, box.height() * UnitHeight / 8);
    }
    QSize Map(const QSize &size) const { return QSize(size.width() * UnitWidth / 4, size.height() * UnitHeight / 8); }

private:
    int UnitWidth;
    int UnitHeight;
};
} // namespace

InstallOptionsDialog::InstallOptionsDialog(const QString &title, const QString &proposedPath,
                                           const QString &newGroupName, bool menuExists, const QStringList &groups,
                                           std::function<CheckOutcome(const QString &)> checks, QWidget *parent)
    : QDialog(parent), NewGroupName(newGroupName), Checks(std::move(checks))
{
    setObjectName(QStringLiteral("INSTALLOPTIONS"));
    setWindowTitle(title);
    // Must come first: it creates the controls that the lines below use.
    Build();
    TargetEdit->setText(proposedPath);
    if (menuExists && groups.isEmpty()) {
        // Nothing to choose from: the script's new group is the choice.
        ExistingGroupButton->setEnabled(false);
        NewGroupButton->setChecked(true);
        // Called by hand, because setChecked does not emit clicked; it hides the list and sets
        // ChosenGroup.
        ChooseNewGroup();
    } else if (menuExists) {
        // The list shows a group, and that is the one chosen; a group of the
        // script's name (an earlier installation) comes first picked.
        GroupList->addItems(groups);
        // indexOf gives -1 for a name that is not in the list, which becomes 0, the first group.
        GroupList->setCurrentIndex(std::max(0, int(groups.indexOf(newGroupName))));
        ExistingGroupButton->setChecked(true);
        ChooseExistingGroup();
    } else {
        // Without a menu there is nothing to choose: both buttons are disabled, and neither Choose
        // method runs, so ChosenGroup is not set here.
        ExistingGroupButton->setChecked(true);
        ExistingGroupButton->setEnabled(false);
        NewGroupButton->setEnabled(false);
        GroupList->hide();
    }
    // The field has the focus on opening: a path typed replaces the one proposed.
    TargetEdit->setFocus();
    TargetEdit->selectAll();
    connect(NewGroupButton, &QRadioButton::clicked, this, &InstallOptionsDialog::ChooseNewGroup);
    connect(ExistingGroupButton, &QRadioButton::clicked, this, &InstallOptionsDialog::ChooseExistingGroup);
    // The signal activated comes only from a choice by the user, so filling the list above does
    // not touch ChosenGroup.
    connect(GroupList, &QComboBox::activated, this, [this] { ChosenGroup = GroupList->currentText(); });
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

const DialogTemplate &InstallOptionsDialog::Template()
{
    using K = ControlKind;
    namespace S = ControlStyle;
    // Built once, on the first call, and shared by later dialogs. The texts therefore stay in
    // German here and are translated when a control is created, so a language installed later
    // still takes effect. The order of the controls is also the order of creation, which gives the
    // default tab order.
    static const DialogTemplate dialog {
        .Name = QStringLiteral("INSTALLOPTIONS"),
        .Caption = {},
        .Width = 280,
        .Height = 124,
        .FontName = QStringLiteral("System"),
        .FontPointSize = 10,
        .Controls = {
            {.Kind = K::Icon, .Text = QStringLiteral("DISK"), .X = 10, .Y = 10, .Width = 20, .Height = 20},
            {.Kind = K::Label,
             .Text = Marked(QT_TRANSLATE_NOOP("INSTALLOPTIONS",
                                              "INSTALL kopiert diese Anwendung in folgendes Verzeichnis:")),
             .X = 40, .Y = 10, .Width = 234, .Height = 10},
            {.Id = IdTarget, .Kind = K::Edit, .Text = {}, .X = 40, .Y = 24, .Width = 230, .Height = 12, .MaxLength = 78},
            {.Kind = K::Label,
             .Text = Marked(QT_TRANSLATE_NOOP("INSTALLOPTIONS", "Wünschen Sie ein anderes Verzeichnis, geben Sie "
                                                                "bitte den vollständigen Pfad ein. ")),
             .X = 40, .Y = 40, .Width = 234, .Height = 20},
            {.Kind = K::GroupBox, .Text = Marked(QT_TRANSLATE_NOOP("INSTALLOPTIONS", "Installieren in")),
             .X = 10, .Y = 64, .Width = 196, .Height = 52},
            {.Id = IdNewGroup, .Kind = K::RadioButton,
             .Text = Marked(QT_TRANSLATE_NOOP("INSTALLOPTIONS", "&neue Gruppe")),
             .X = 16, .Y = 78, .Width = 70, .Height = 10, .Style = S::Automatic | S::Group},
            {.Id = IdExistingGroup, .Kind = K::RadioButton,
             .Text = Marked(QT_TRANSLATE_NOOP("INSTALLOPTIONS", "&bestehende Gruppe")),
             .X = 16, .Y = 96, .Width = 94, .Height = 10, .Style = S::Automatic},
            {.Id = IdGroupList, .Kind = K::ListBox, .Text = {}, .X = 112, .Y = 94, .Width = 88, .Height = 60,
             .Style = S::DropDown},
            {.Id = IdOk, .Kind = K::PushButton, .Text = Marked(QT_TRANSLATE_NOOP("INSTALLOPTIONS", "&OK")),
             .X = 214, .Y = 70, .Width = 56, .Height = 14, .Style = S::DefaultButton},
            {.Id = IdCancel, .Kind = K::PushButton, .Text = Marked(QT_TRANSLATE_NOOP("INSTALLOPTIONS", "&Abbrechen")),
             .X = 214, .Y = 94, .Width = 56, .Height = 14},
        },
    };
    return dialog;
}

void InstallOptionsDialog::Build()
{
    const DialogTemplate &layout = Template();
    // Has to be set before the units are computed below, as they are measured with the dialog's
    // font.
    setFont(QFont(layout.FontName, layout.FontPointSize));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, LightGrey);
    grey.setColor(QPalette::Button, LightGrey);
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    grey.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    grey.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);
    const DialogUnits units {QFontMetrics(font())};
    setFixedSize(units.Map(QRect(0, 0, layout.Width, layout.Height)).size());
    // Makes the two radio buttons exclude each other and stores their ids; the dialog owns it as
    // its parent.
    auto *radios = new QButtonGroup(this);
    for (const DialogControl &control : layout.Controls) {
        QWidget *widget = CreateControl(control);
        if (control.Kind == ControlKind::RadioButton)
            radios->addButton(static_cast<QRadioButton *>(widget), control.Id);
        QRect box = units.Map(QRect(control.X, control.Y, control.Width, control.Height));
        // The 60 units in the template would make the closed box as tall as its opened list, so
        // the height comes from the widget itself.
        if (control.Style & ControlStyle::DropDown)
            box.setHeight(widget->sizeHint().height()); // the template's height includes the drop-down
        widget->setGeometry(box);
        // Only controls with a positive id can be found again through Controls; labels and frames
        // without one are just shown.
        if (control.Id > 0)
            Controls.insert(control.Id, widget);
    }
}

// Creates the widget for one template entry as a child of the dialog, which owns it. The edit
// field, the radio buttons and the list are also stored in members, and the constructor relies on
// the template holding each of them.
QWidget *InstallOptionsDialog::CreateControl(const DialogControl &control)
{
    switch (control.Kind) {
    case ControlKind::Icon: {
        auto *icon = new QLabel(this);
        icon->setPixmap(QPixmap(QStringLiteral(":/installer/%1.png").arg(control.Text)));
        return icon;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(Shown(control.Text), this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Edit:
        TargetEdit = new QLineEdit(this);
        TargetEdit->setMaxLength(control.MaxLength);
        return TargetEdit;
    case ControlKind::GroupBox:
        return new QGroupBox(Shown(control.Text), this);
    case ControlKind::RadioButton:
        // The conditional picks the member to be assigned, and the assignment's value is returned.
        // Any radio button with an id other than IdNewGroup is stored as the existing one, so a
        // third would overwrite it.
        return (control.Id == IdNewGroup ? NewGroupButton : ExistingGroupButton) =
                   new QRadioButton(Shown(control.Text), this);
    case ControlKind::ListBox:
        // The groups come sorted already.
        return GroupList = new QComboBox(this);
    case ControlKind::CheckBox:
        return new QCheckBox(Shown(control.Text), this);
    // Leaves the switch for the code below it, which builds the push button.
    case ControlKind::PushButton:
        break;
    }
    auto *button = new QPushButton(Shown(control.Text), this);
    button->setDefault(control.Style & ControlStyle::DefaultButton);
    // accept is virtual, so the pointer to QDialog's method still calls the override in this
    // class, and with it the checks. Any id other than IdOk cancels.
    connect(button, &QPushButton::clicked, this, control.Id == IdOk ? &QDialog::accept : &QDialog::reject);
    return button;
}

void InstallOptionsDialog::ChooseNewGroup()
{
    GroupList->hide();
    ChosenGroup = NewGroupName;
}

void InstallOptionsDialog::ChooseExistingGroup()
{
    GroupList->show();
    // Read from the list again, since ChooseNewGroup may have replaced ChosenGroup while the list
    // kept its selection.
    ChosenGroup = GroupList->currentText();
}

void InstallOptionsDialog::accept()
{
    // The callback may do more than look: the main window's one also creates the directories. It
    // gets the text exactly as typed.
    switch (Checks(TargetEdit->text())) {
    case CheckOutcome::Passed:
        // The base method is named explicitly; a plain accept() would call this override again and
        // repeat the checks without end.
        QDialog::accept();
        break;
    case CheckOutcome::Failed:
        // Closes as if cancelled, so the caller sees anything but Accepted and does not start the
        // copy.
        QDialog::reject();
        break;
    case CheckOutcome::TypeAgain:
        // The dialog stays open with the path selected, ready to be typed over.
        TargetEdit->setFocus();
        TargetEdit->selectAll();
        break;
    }
}
