// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogTemplate.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QRadioButton;

// What the checks run by "&OK" found: the dialog ends with success, ends
// as if cancelled, or stays open for another target to be typed.
enum class CheckOutcome { Passed, Failed, TypeAgain };

// The dialog "INSTALLOPTIONS": the target directory and the menu group.
// The group chosen is always the one the dialog shows: with existing groups
// "&bestehende Gruppe" and the list's entry (the script's group when the
// menu has it), with none "&neue Gruppe" and the script's group name.
class InstallOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    enum ControlId { IdOk = 1, IdCancel = 2, IdTarget = 101, IdNewGroup = 102, IdGroupList = 103, IdExistingGroup = 104 };

    // checks runs when OK is pressed, with the typed target.
    InstallOptionsDialog(const QString &title, const QString &proposedPath, const QString &newGroupName,
                         bool menuExists, const QStringList &groups, std::function<CheckOutcome(const QString &)> checks,
                         QWidget *parent = nullptr);

    QString GroupName() const { return ChosenGroup; }
    QWidget *Control(int id) const { return Controls.value(id); }

    // The layout in dialog units; the caption is set when the dialog opens.
    static const DialogTemplate &Template();

    void accept() override;

private:
    void Build();
    QWidget *CreateControl(const DialogControl &control);
    void ChooseNewGroup();
    void ChooseExistingGroup();

    QString NewGroupName;
    QString ChosenGroup;
    std::function<CheckOutcome(const QString &)> Checks;
    QHash<int, QWidget *> Controls;
    QLineEdit *TargetEdit = nullptr;
    QRadioButton *NewGroupButton = nullptr;
    QRadioButton *ExistingGroupButton = nullptr;
    QComboBox *GroupList = nullptr;
};
