// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/MultifeedDialog.h"

#include "app/DecimalRangeValidator.h"
#include "app/FieldLabels.h"
#include "app/RangeValidator.h"
#include "dish/DishBeam.h"
#include "dishsetup/InstallerFields.h"
#include "platform/MessageBox.h"
#include "satellites/SatelliteListBox.h"
#include "satellites/SatelliteSelection.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

// The kept line, else the row `otherwise` (or the last one).
void SelectKept(QListWidget &list, const QString &kept, int otherwise)
{
    const QList<QListWidgetItem *> found = list.findItems(kept, Qt::MatchExactly);
    // `otherwise` is cut to the last row: with 1 asked for and a single line in the list, min(1,
    // 0) selects row 0. An empty list gives -1, which selects nothing and is why the current item
    // is tested for null below. An empty `kept` goes to `otherwise` without regard to the search.
    const int row = !kept.isEmpty() && !found.isEmpty() ? list.row(found.first()) : std::min(otherwise, list.count() - 1);
    list.setCurrentRow(row);
    if (QListWidgetItem *item = list.currentItem())
        list.scrollToItem(item);
}

QString ChosenLine(const QListWidget &list)
{
    // Without a selection the result is an empty text, the same value that stands for "none" in
    // MultifeedFields.
    const QList<QListWidgetItem *> chosen = list.selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

}

// The three lists stand side by side, 128 wide with a gap of 6: 8 + 134 = 142 and 142 + 134 = 276.
// The last ends at 404, which leaves a margin of 8 in the width of 412, so a wider list means
// moving its neighbours and the dialog's edge too.
const DialogTemplate &MultifeedDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    static const DialogTemplate dialog{
        .Name = QStringLiteral("MULTIFEEDDLG"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "Multifeed")),
        .X = 20, .Y = 30, .Width = 412, .Height = 160,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "&Im Brennpunkt")), 8, 6, 128, 8},
            {IdMain, K::ListBox, QString(), 8, 16, 128, 96, Notify | UseTabStops},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "&Zweiter Satellit")), 142, 6, 128, 8},
            {IdSecond, K::ListBox, QString(), 142, 16, 128, 96, Notify | UseTabStops},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "D&ritter Satellit")), 276, 6, 128, 8},
            {IdThird, K::ListBox, QString(), 276, 16, 128, 96, Notify | UseTabStops},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "&Durchmesser (cm)")), 8, 118, 80, 8},
            {IdDiameter, K::Edit, QString(), 8, 128, 24, 12, None, 3},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "&Frequenz (GHz)")), 94, 118, 70, 8},
            {IdFrequency, K::Edit, QString(), 94, 128, 28, 12, None, 5},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "&Brennweite (cm, 0: 0.6 × Durchmesser)")), 170, 118, 140, 8},
            {IdFocalLength, K::Edit, QString(), 170, 128, 28, 12, None, 5},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "&Hilfe")), 290, 140, 34, 14},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "&Abbruch")), 330, 140, 36, 14},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("MULTIFEEDDLG", "&Ok")), 370, 140, 34, 14, DefaultButton},
        },
    };
    return dialog;
}

// `fields` and `choice` are kept as references and must outlive the dialog, while the path of the
// satellite file is copied.
MultifeedDialog::MultifeedDialog(QWidget *parent, StatusWindow *statusLine, MultifeedFields &fields,
                                 const QString &placeName, const QString &satelliteFile, const SatelliteSelection &choice)
    : BaseDialog(parent, Template(), HelpContextNumber), PlaceNote(statusLine, tr("Multifeed für %1").arg(placeName)),
      Fields(fields), SatelliteFilePath(satelliteFile), Choice(choice)
{
    // The diameter is checked as a whole number, hence the casts of the beam's limits; frequency
    // and focal length accept decimals.
    SetValidator(IdDiameter, new RangeValidator(int(DishBeam::MinimumDiameter), int(DishBeam::MaximumDiameter)));
    SetValidator(IdFrequency, new DecimalRangeValidator(DishBeam::MinimumFrequency, DishBeam::MaximumFrequency));
    // The range starts at 0 because 0 is a valid entry: it stands for 0.6 of the diameter, so a
    // dish of 80 cm counts with 48 cm.
    SetValidator(IdFocalLength, new DecimalRangeValidator(0, 1000));
    BindText(IdDiameter, &fields.Diameter);
    BindText(IdFrequency, &fields.Frequency);
    BindText(IdFocalLength, &fields.FocalLength);
    ConnectFieldLabels(*this, {ListBox(IdMain), ListBox(IdSecond), ListBox(IdThird), Edit(IdDiameter),
                               Edit(IdFrequency), Edit(IdFocalLength)});
    // Connected before SetupWindow fills the lists, so the selections made there by code run
    // Choose as well as those made by the user.
    for (const int id : {IdMain, IdSecond, IdThird})
        connect(ListBox(id), &QListWidget::itemSelectionChanged, this, &MultifeedDialog::Choose);
}

void MultifeedDialog::SetupWindow()
{
    for (const int id : {IdMain, IdSecond, IdThird}) {
        // One list that cannot be filled refuses the whole dialog. The return keeps the code below
        // from adding and selecting rows in lists that are incomplete.
        if (!SatelliteListBox::Fill(*ListBox(id), Template(), SatelliteFilePath)) {
            SatelliteListBox::RefuseDialog(*this, SatelliteFilePath);
            return;
        }
    }
    // The third feed is optional: its list starts with "none".
    ListBox(IdThird)->insertItem(0, tr("(keiner)"));
    // Each selection stores all three lines: take the kept ones first.
    const MultifeedFields kept = Fields;
    // A selection here can run Choose while the other two lists have none yet, which empties their
    // lines in Fields. The two calls below therefore read `kept`.
    SatelliteListBox::SelectChoiceOrKept(*ListBox(IdMain), Choice, kept.MainLine);
    // Without a kept line the second list starts on its second row, so that it does not propose
    // the first satellite twice when the focus list stands on row 0.
    SelectKept(*ListBox(IdSecond), kept.SecondLine, 1);
    // Row 0 is "(keiner)" here, so an empty kept line, or one no longer in the file, comes back as
    // no third satellite.
    SelectKept(*ListBox(IdThird), kept.ThirdLine, 0);
}

// Stores the lines of all three lists at once, whichever of them changed, so a list without a
// selection overwrites its line with an empty text.
void MultifeedDialog::Choose()
{
    Fields.MainLine = ChosenLine(*ListBox(IdMain));
    Fields.SecondLine = ChosenLine(*ListBox(IdSecond));
    // Row 0 holds "(keiner)", which must not be stored as if it were a satellite's line. A current
    // row of -1, for no row at all, gives the empty text too.
    Fields.ThirdLine = ListBox(IdThird)->currentRow() > 0 ? ChosenLine(*ListBox(IdThird)) : QString();
}

// Shows the reason, then moves the focus to the list that has to change. The result is false in
// every case, so CanClose can return the call directly.
bool MultifeedDialog::Refuse(const QString &text, QListWidget *list)
{
    ShowMessage(this, text, tr("Information"), MessageButtons::Ok, MessageIcon::Information);
    list->setFocus(Qt::OtherFocusReason);
    return false;
}

bool MultifeedDialog::CanClose()
{
    // The checks stop at the first that fails, so the later ones do not run on top of it. After
    // this point both required lists have a selection.
    if (!BaseDialog::CanClose() || !SatelliteListBox::RequireChoice(*this, *ListBox(IdMain))
        || !SatelliteListBox::RequireChoice(*this, *ListBox(IdSecond)))
        return false;
    // Reads the lists afresh, so the comparisons below and the caller's record match what the
    // lists show now and not what the last selection signal stored.
    Choose();
    // Whole list lines are compared, not only the satellites' names.
    if (Fields.SecondLine == Fields.MainLine)
        return Refuse(tr("Der zweite Satellit muss ein anderer sein als der im Brennpunkt."), ListBox(IdSecond));
    // With "(keiner)" the third line is empty and differs from both chosen lines, so leaving out
    // the third feed passes this test.
    if (Fields.ThirdLine == Fields.MainLine || Fields.ThirdLine == Fields.SecondLine)
        return Refuse(tr("Der dritte Satellit muss ein anderer sein als die beiden ersten."), ListBox(IdThird));
    return true;
}
