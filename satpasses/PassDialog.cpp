// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satpasses/PassDialog.h"

#include "app/FieldLabels.h"
#include "app/RangeValidator.h"
#include "orbits/BrightSatellites.h"
#include "orbits/PassText.h"
#include "platform/MessageBox.h"
#include "satpasses/PassDialogFields.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <map>

namespace {

// Offers the satellites of an element store for choosing and remembers the choice for the next
// dialog. The constructor reduces the store to one set per name, and SetupWindow adds one list row
// per set in the same order, which lets ChosenSets turn a row number back into a set. Searching
// only hides rows, so numbers and selection stay as they are. CanClose writes the chosen names to
// the shared fields only after its checks have passed.
constexpr int MostDays = 30;
constexpr int HighestMinimumAltitude = 89;
const QString Station = QStringLiteral("ISS (ZARYA)");

// One set per name (the newest), in the order of the store.
std::vector<ElementSet> OnePerName(const ElementSetList &store)
{
    std::vector<ElementSet> sets;
    // Maps each name to its place in `sets`, so a newer duplicate replaces the older set there and
    // keeps the row of the first appearance. With epochs 27069.5 and then 27070.5 under one name
    // the second wins; with equal epochs the first stays.
    std::map<std::string, std::size_t> index;
    for (const ElementSet &set : store.Sets) {
        const std::string name = PrintableName(set.Name);
        const auto [found, added] = index.emplace(name, sets.size());
        if (added)
            sets.push_back(set);
        else if (set.EpochJulianDate > sets[found->second].EpochJulianDate)
            sets[found->second] = set;
    }
    return sets;
}

}

const DialogTemplate &PassDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    // Built on the first call and shared by all dialogs. QT_TRANSLATE_NOOP only marks the texts
    // for the catalogue, under the template's name as context; it does not translate them here.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("UEBERFLUGDLG"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("UEBERFLUGDLG", "Überflüge berechnen")),
        .X = 20, .Y = 30, .Width = 260, .Height = 190,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {IdStore, K::Label, QString(), 8, 6, 244, 16},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("UEBERFLUGDLG", "Su&chen")), 8, 28, 34, 8},
            {IdSearch, K::Edit, QString(), 44, 26, 112, 12, None, 24},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("UEBERFLUGDLG", "&Satelliten")), 8, 42, 100, 8},
            {IdSatellites, K::ListBox, QString(), 8, 52, 148, 130, Notify},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("UEBERFLUGDLG", "&Tage (1 bis 30)")), 166, 42, 86, 8},
            {IdDays, K::Edit, QString(), 166, 52, 24, 12, None, 2},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("UEBERFLUGDLG", "&Mindesthöhe (Grad)")), 166, 70, 86, 8},
            {IdMinimumAltitude, K::Edit, QString(), 166, 80, 24, 12, None, 2},
            {IdVisibleOnly, K::CheckBox, QStringLiteral(QT_TRANSLATE_NOOP("UEBERFLUGDLG", "&nur sichtbare")), 166, 98, 86, 10, Automatic},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("UEBERFLUGDLG", "&Hilfe")), 218, 132, 34, 14},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("UEBERFLUGDLG", "&Abbruch")), 176, 168, 38, 14},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("UEBERFLUGDLG", "&Ok")), 218, 168, 34, 14, DefaultButton},
        },
    };
    return dialog;
}

// A store that is present but empty counts as none, so the note and the refusal of OK are the same
// for both.
PassDialog::PassDialog(QWidget *parent, const std::optional<ElementSetList> &store, PassDialogFields &fields)
    : BaseDialog(parent, Template(), HelpContextNumber), Fields(fields), HasStore(store && !store->Sets.empty())
{
    if (store)
        Sets = OnePerName(*store);
    // The label in the template states the limits 1 and 30 as text, so a change of MostDays must
    // be made there too.
    SetValidator(IdDays, new RangeValidator(1, MostDays));
    SetValidator(IdMinimumAltitude, new RangeValidator(0, HighestMinimumAltitude));
    BindText(IdDays, &fields.Days);
    BindText(IdMinimumAltitude, &fields.MinimumAltitude);
    BindCheck(IdVisibleOnly, &fields.VisibleOnly);
    ConnectFieldLabels(*this, {Edit(IdSearch), ListBox(IdSatellites), Edit(IdDays), Edit(IdMinimumAltitude)});
    ListBox(IdSatellites)->setSelectionMode(QAbstractItemView::MultiSelection);
    connect(Edit(IdSearch), &QLineEdit::textChanged, this, &PassDialog::Narrow);
}

void PassDialog::SetupWindow()
{
    auto *note = qobject_cast<QLabel *>(Control(IdStore));
    note->setWordWrap(true);
    note->setText(HasStore ? tr("Satelliten aus den Bahnelementen der letzten Aktualisierung der Satellitenliste: %1")
                                 .arg(Sets.size())
                           : tr("Noch keine Bahnelemente: „Satellitenliste aktualisieren...“ im Menü „Satelliten“ "
                                "lädt sie und bewahrt sie für die Überflüge auf."));
    QListWidget &list = *ListBox(IdSatellites);
    for (const ElementSet &set : Sets) {
        const QString name = QString::fromStdString(PrintableName(set.Name));
        auto *item = new QListWidgetItem(name, &list);
        // With no names remembered, the station's name or a known standard magnitude selects a
        // row. Otherwise only remembered names count, and one that has left the store matches no
        // row, so the list can open with nothing selected.
        const bool chosen = Fields.Chosen.isEmpty() ? name == Station || StandardMagnitude(set.CatalogNumber).has_value()
                                                    : Fields.Chosen.contains(name);
        item->setSelected(chosen);
    }
    if (!list.selectedItems().isEmpty())
        list.scrollToItem(list.selectedItems().first());
}

void PassDialog::Narrow(const QString &text)
{
    QListWidget &list = *ListBox(IdSatellites);
    // An empty search text is contained in every name, so clearing the field shows all rows again.
    // "starl" finds "STARLINK-1007" because case is ignored.
    for (int row = 0; row < list.count(); ++row)
        list.item(row)->setHidden(!list.item(row)->text().contains(text.trimmed(), Qt::CaseInsensitive));
}

std::vector<ElementSet> PassDialog::ChosenSets() const
{
    std::vector<ElementSet> chosen;
    const QListWidget &list = *ListBox(IdSatellites);
    // Row and set share an index only while the list is left unsorted. Selected rows that the
    // search hides are returned as well.
    for (int row = 0; row < list.count() && row < int(Sets.size()); ++row) {
        if (list.item(row)->isSelected())
            chosen.push_back(Sets[std::size_t(row)]);
    }
    return chosen;
}

bool PassDialog::CanClose()
{
    // This check comes before the one on the selection: with an empty list, the request to choose
    // a satellite could not be met.
    if (!HasStore) {
        ShowMessage(this, qobject_cast<QLabel *>(Control(IdStore))->text(), tr("Überflüge"), MessageButtons::Ok,
                    MessageIcon::Information);
        return false;
    }
    if (ListBox(IdSatellites)->selectedItems().isEmpty()) {
        ShowMessage(this, tr("Bitte wählen Sie mindestens einen Satelliten."), tr("Überflüge"), MessageButtons::Ok,
                    MessageIcon::Exclamation);
        ListBox(IdSatellites)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The choice is stored after this call, so an OK refused here leaves the names remembered
    // earlier untouched.
    if (!BaseDialog::CanClose())
        return false;
    Fields.Chosen.clear();
    for (const QListWidgetItem *item : ListBox(IdSatellites)->selectedItems())
        Fields.Chosen << item->text();
    return true;
}
