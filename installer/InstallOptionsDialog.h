#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QRadioButton;

// The dialog "INSTALLOPTIONS": the target directory and the menu group.
class InstallOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    enum ControlId { IdTarget = 101, IdNewGroup = 102, IdGroupList = 103, IdExistingGroup = 104 };

    // checks runs when OK is pressed, with the typed target; the dialog
    // ends with success only when it returns true.
    InstallOptionsDialog(const QString &title, const QString &proposedPath, const QString &newGroupName,
                         bool menuExists, const QStringList &groups, std::function<bool(const QString &)> checks,
                         QWidget *parent = nullptr);

    QString GroupName() const { return groupName_; }
    QWidget *Control(int id) const { return controls_.value(id); }

    void accept() override;

private:
    void Build();
    void ChooseNewGroup();
    void ChooseExistingGroup();

    QString newGroupName_;
    QString groupName_;
    std::function<bool(const QString &)> checks_;
    QHash<int, QWidget *> controls_;
    QLineEdit *target_ = nullptr;
    QRadioButton *newGroup_ = nullptr;
    QRadioButton *existingGroup_ = nullptr;
    QComboBox *groupList_ = nullptr;
};
