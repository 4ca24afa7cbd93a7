#include "installer/InstallOptionsDialog.h"

#include "installer/DialogTemplate.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace
{
const QColor LightGrey(192, 192, 192);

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
                                           std::function<bool(const QString &)> checks, QWidget *parent)
    : QDialog(parent), NewGroupName(newGroupName), Checks(std::move(checks))
{
    setObjectName(QStringLiteral("INSTALLOPTIONS"));
    setWindowTitle(title);
    Build();
    TargetEdit->setText(proposedPath);
    if (menuExists) {
        GroupList->addItems(groups);
        ExistingGroupButton->setChecked(true);
        GroupList->show();
    } else {
        ExistingGroupButton->setChecked(true);
        ExistingGroupButton->setEnabled(false);
        NewGroupButton->setEnabled(false);
        GroupList->hide();
    }
    connect(NewGroupButton, &QRadioButton::clicked, this, &InstallOptionsDialog::ChooseNewGroup);
    connect(ExistingGroupButton, &QRadioButton::clicked, this, &InstallOptionsDialog::ChooseExistingGroup);
    connect(GroupList, &QComboBox::activated, this, [this] { ChosenGroup = GroupList->currentText(); });
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void InstallOptionsDialog::Build()
{
    DialogTemplate layout;
    layout.Load(QStringLiteral(":/installer/INSTALLOPTIONS.dlg"));
    setFont(QFont(layout.font, layout.pointSize));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, LightGrey);
    grey.setColor(QPalette::Button, LightGrey);
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    grey.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    grey.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);
    const DialogUnits units {QFontMetrics(font())};
    setFixedSize(units.Map(layout.size));
    auto *radios = new QButtonGroup(this);
    for (const DialogTemplate::Control &control : layout.controls) {
        QWidget *widget = nullptr;
        if (control.kind == u"ICON") {
            auto *icon = new QLabel(this);
            icon->setPixmap(QPixmap(QStringLiteral(":/installer/%1.png").arg(control.text)));
            widget = icon;
        } else if (control.kind == u"LTEXT") {
            auto *label = new QLabel(control.text, this);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
        } else if (control.kind == u"EDIT") {
            TargetEdit = new QLineEdit(this);
            TargetEdit->setMaxLength(78);
            widget = TargetEdit;
        } else if (control.kind == u"GROUPBOX") {
            widget = new QGroupBox(control.text, this);
        } else if (control.kind == u"RADIO") {
            auto *radio = new QRadioButton(control.text, this);
            radios->addButton(radio, control.id);
            (control.id == IdNewGroup ? NewGroupButton : ExistingGroupButton) = radio;
            widget = radio;
        } else if (control.kind == u"COMBO") {
            GroupList = new QComboBox(this);
            widget = GroupList;
        } else if (control.kind == u"DEFBUTTON" || control.kind == u"BUTTON") {
            auto *button = new QPushButton(control.text, this);
            button->setDefault(control.kind == u"DEFBUTTON");
            connect(button, &QPushButton::clicked, this,
                    control.id == QDialog::Accepted ? &QDialog::accept : &QDialog::reject);
            widget = button;
        }
        if (widget == nullptr)
            continue;
        QRect box = units.Map(control.box);
        if (control.kind == u"COMBO")
            box.setHeight(widget->sizeHint().height()); // the template's height includes the drop-down
        widget->setGeometry(box);
        if (control.id > 0)
            Controls.insert(control.id, widget);
    }
}

void InstallOptionsDialog::ChooseNewGroup()
{
    GroupList->hide();
    ChosenGroup = NewGroupName;
}

void InstallOptionsDialog::ChooseExistingGroup()
{
    GroupList->show();
    ChosenGroup = GroupList->currentText();
}

void InstallOptionsDialog::accept()
{
    if (Checks(TargetEdit->text()))
        QDialog::accept();
    else
        QDialog::reject();
}
