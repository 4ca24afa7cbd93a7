// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locations/StandortDialog.h"

#include "app/ProgramOptions.h"
#include "app/ProgramState.h"
#include "app/StandortClock.h"
#include "app/StatusWindow.h"
#include "app/NumberFields.h"
#include "locations/ShowLocationWindow.h"
#include "locations/StandortEintrag.h"
#include "locations/StandortListFile.h"
#include "platform/TabStopDelegate.h"
#include "profile/CodePage.h"
#include "platform/DialogBuilder.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace
{
// Measured from the list's left edge at x = 10 of the template, the stops fall at 130, 170 and
// 200, just left of the column heads at 132, 172 and 202. Move the heads and the stops together.
constexpr int TabStops[] = {120, 160, 190}; // dialog units
// Insert() looks for an entry that starts with the first ten characters of the new name, ignoring
// case. With "Frankfurt am Main" in the list, "Frankfurt (Oder)" is refused, as both begin with
// "Frankfurt ". A shorter name is refused when an entry merely begins with it: "Wien" after
// "Wiener Neustadt".
constexpr int NameMatchLength = 10;         // a new name must differ within these characters
// Six characters just hold "-89.99"; a three-digit western or eastern value with a sign keeps one
// decimal, as in "-179.9".
constexpr int CoordinateLength = 6;         // characters typed into latitude and longitude
constexpr int ZoneLength = 4;

// A free function has no tr(), so the context is given by hand. It has to stay the class name for
// the text to be looked up beside those that the dialog's own tr() calls use.
QString InvalidInput(const QString &text)
{
    return QCoreApplication::translate("StandortDialog", "Fehlerhafte Eingabe: %1").arg(text);
}

QString ErrorCaption()
{
    return QCoreApplication::translate("StandortDialog", "Fehler");
}

QString InformationCaption()
{
    return QCoreApplication::translate("StandortDialog", "Information");
}

// The region field's entry for none, as shown.
QString NoRegion()
{
    // LoadRegions() puts this text at index 0 of the region box. SetRegionField() and
    // RegionOfField() both rely on that place.
    return QCoreApplication::translate("StandortDialog", "keine");
}
}

// Built once, on the first call. QT_TRANSLATE_NOOP merely marks the texts for extraction, so the
// template holds the German source texts whatever the language is. The region field is declared as
// a list box with DropDown, which RegionBox() then fetches as a combo box.
const DialogTemplate &StandortDialog::Template()
{
    using namespace ControlStyle;
    // The list is kept in order by StandortList (ignoring case, umlauts with
    // their letter), so the list box itself does not sort.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("STANDORTDLG"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "Standort aus Liste wählen")),
        .X = 12, .Y = 26, .Width = 239, .Height = 184,
        .Controls = {
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "S&tandort")), 11, 4, 34, 8},
            {IdListe, ControlKind::ListBox, QString(), 10, 14, 216, 66, Notify | UseTabStops},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "O&rt")), 10, 80, 22, 8},
            {IdOrt, ControlKind::Edit, QString(), 11, 89, 136, 12, None, TypedLength(IdOrt)},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "&Breite")), 11, 102, 22, 8},
            {IdBreite, ControlKind::Edit, QString(), 11, 110, 34, 12, None, TypedLength(IdBreite)},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "&Länge")), 51, 102, 22, 8},
            {IdLaenge, ControlKind::Edit, QString(), 53, 110, 30, 12, None, TypedLength(IdLaenge)},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "&Zeitzone")), 90, 102, 34, 8},
            {IdZeitzone, ControlKind::Edit, QString(), 92, 110, 30, 12, None, TypedLength(IdZeitzone)},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "&Sommerzeit")), 132, 102, 42, 8},
            {IdSommerzeit, ControlKind::CheckBox, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "&Ja")), 134, 110, 34, 12},
            {IdHelp, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "&Hilfe")), 12, 128, 40, 14},
            {IdZeigen, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "Ort &zeigen")), 66, 128, 42, 14},
            {IdWaehlen, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "Ort &wählen")), 116, 128, 42, 14},
            {IdLoeschen, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "L&öschen")), 184, 84, 40, 14},
            {IdEinfuegen, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "&Einfügen")), 184, 106, 38, 14},
            {IdOk, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "&Ok")), 184, 128, 40, 14, DefaultButton},
            // The heads of the list's columns, beside its label and over
            // the tab stops.
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "Ort")), 50, 4, 30, 8},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "Breite")), 132, 4, 34, 8},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "Länge")), 172, 4, 28, 8},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "Zone")), 202, 4, 24, 8},
            {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "Zeitzonenre&gion")), 11, 146, 70, 8},
            {IdRegion, ControlKind::ListBox, QString(), 11, 155, 136, 80, DropDown},
            {IdRegionNote, ControlKind::Label, QString(), 11, 171, 220, 8},
            {IdCancel, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("STANDORTDLG", "&Abbruch")), 184, 152, 40, 14},
        },
    };
    return dialog;
}

// Sets up the controls and their connections; the list and the regions are filled later, in
// SetupWindow(). `state` is kept by reference and the two pointers are not owned, so all of them
// must outlive the dialog: the destructor still uses the status line.
StandortDialog::StandortDialog(QWidget *parent, ProgramState &state, Workspace *workspace,
                               StatusWindow *statusLine)
    : BaseDialog(parent, Template(), HelpContextNumber), Records(state), Frame(workspace), StatusLine(statusLine)
{
    QListWidget *list = ListBox(IdListe);
    connect(list, &QListWidget::currentRowChanged, this, &StandortDialog::FillEdits);
    // A click fills the edits even on the entry that is already selected.
    connect(list, &QListWidget::itemClicked, this, &StandortDialog::FillEditsFromClick);
    // An edit widened for a long field of an entry takes only the typed
    // length again once the user has shortened its text to that length.
    for (int id : {IdOrt, IdBreite, IdLaenge, IdZeitzone}) {
        QLineEdit *edit = Edit(id);
        // The length test matters because setMaxLength() cuts a text that is too long. A name of
        // 40 characters keeps its limit of 40 while the user deletes, and gets the limit of 34
        // back once 34 or fewer are left.
        connect(edit, &QLineEdit::textEdited, edit, [edit, id](const QString &text) {
            if (text.size() <= TypedLength(id))
                edit->setMaxLength(TypedLength(id));
        });
    }
    // Connected to clicked, which setChecked() does not emit, so the ticks that
    // ShowSummerTimeMode() sets leave OwnSommerzeit and Changed alone.
    connect(SommerzeitBox(), &QCheckBox::clicked, this, &StandortDialog::ToggleSommerzeit);

    QComboBox *region = RegionBox();
    // Has to come before the lines below: a combo box has a line edit and a completer only while
    // it is editable.
    region->setEditable(true);
    // Keeps Enter from adding a typed text to the box as if it were a listed region.
    region->setInsertPolicy(QComboBox::NoInsert);
    // Type-ahead: any part of a name, in any case ("wien", "vienna").
    region->completer()->setFilterMode(Qt::MatchContains);
    region->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    region->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // This signal also comes for changes made by the program, so the summer-time box follows the
    // field in either case. The next two signals come from the user's actions alone, so filling
    // the field in SetupWindow() does not count as a change for "Ok".
    connect(region, &QComboBox::currentTextChanged, this, &StandortDialog::ShowSummerTimeMode);
    connect(region, &QComboBox::activated, this, &StandortDialog::MarkChanged);
    connect(region->lineEdit(), &QLineEdit::textEdited, this, &StandortDialog::MarkChanged);

    const QSize base = DialogBuilder::BaseUnits(DialogBuilder::TemplateFont(Template()));
    QList<qreal> stops;
    for (int stop : TabStops)
        stops << DialogBuilder::ToPixels(stop, 0, 0, 0, base).x();
    // A view does not own its delegate, so the list is made its parent and deletes it.
    list->setItemDelegate(new TabStopDelegate(stops, list));
}

// Takes back the text that Choose() put on the status line, which is thus shown no longer than the
// dialog lives.
StandortDialog::~StandortDialog()
{
    if (StatusLine != nullptr)
        StatusLine->SetStatusText(QString());
}

// The row is selected silently, so the edits stay empty and Changed stays false until the user
// acts. The region field shows the region stored with the current location, not one searched for
// its entry.
void StandortDialog::SetupWindow()
{
    if (!LoadStandortList(Standorte, Records.Paths.DataFiles, this)) {
        // Ended once the dialog's own loop runs: ending it while it is
        // being shown would leave that loop waiting.
        QMetaObject::invokeMethod(this, [this] { done(IdCancel); }, Qt::QueuedConnection);
        return;
    }
    ShowList();
    ListBox(IdListe)->setFocus();
    int row = Standorte.FindPrefix(Records.CurrentStandort.Ort);
    // An unknown current location falls back to the first entry. In an empty list row 0 does not
    // exist, and then nothing is selected or scrolled.
    if (row < 0)
        row = 0;
    SelectRow(row);
    ScrollToTop(row);
    // OwnSommerzeit must be set before SetRegionField(), which ticks the box from it when there is
    // no region. LoadRegions() must also run first, since it empties the box.
    OwnSommerzeit = Records.CurrentStandort.Sommerzeit != 0;
    SommerzeitBox()->setChecked(OwnSommerzeit);
    LoadRegions();
    SetRegionField(Records.CurrentStandort.Zeitzonenregion);
}

void StandortDialog::LoadRegions()
{
    // A table that cannot be read is reported but does not stop the dialog: the box still gets
    // "keine" and whatever sites were returned.
    const ZoneTables tables = ReadZoneTables(Records.Paths.ZoneTables);
    if (!tables.Failed.isEmpty())
        ShowMessage(this, tr("Die Zeitzonentabelle kann nicht gelesen werden:\n%1\n"
                             "Ohne sie wird die Zeitzonenregion eines Ortes nicht gefunden; "
                             "sie kann von Hand eingetragen werden.")
                              .arg(tables.Failed),
            InformationCaption(), MessageButtons::Ok, MessageIcon::Information);
    Regions = RegionFinder(tables.Sites, QDateTime::currentDateTimeUtc());
    QComboBox *box = RegionBox();
    // Without the blocker, clearing and filling would run ShowSummerTimeMode() on a half-filled
    // box. SetRegionField() brings the display up to date afterwards.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(NoRegion());
    box->addItems(RegionNames(tables.Sites));
}

// `row` must be a valid index of Standorte. The summer-time hour is left out so that the search
// gets the zone as listed: "Wien\t48.21\t-16.37\t1" is looked up with zone 1, not 2. An empty
// result sets the field to "keine".
void StandortDialog::FindRegionFor(int row)
{
    const Standort place = StandortEintrag::ToStandort(Standorte.At(row), false); // its standard zone
    SetRegionField(Regions.Find(place.Breite, place.Laenge, place.Zeitzone));
}

void StandortDialog::SetRegionField(const QString &region)
{
    QComboBox *box = RegionBox();
    if (region.isEmpty()) {
        box->setCurrentIndex(0);
    } else {
        // A region of the database that no table lists (an old name kept
        // in the settings) is offered as well.
        if (box->findText(region) < 0)
            box->addItem(region);
        box->setCurrentIndex(box->findText(region));
    }
    // Called even though a changed text triggers it too: when the field already shows the wanted
    // entry no signal comes, as when the dialog opens with "keine".
    ShowSummerTimeMode();
}

// Callers must look at the result before `region`: on false it still holds the rejected text, and
// on true an empty one means that no region is wanted. The word for none is accepted both as shown
// and as SettingsKeys::KeineRegion.
bool StandortDialog::RegionOfField(QString &region) const
{
    const QString text = RegionBox()->currentText().trimmed();
    region.clear();
    if (text.isEmpty() || text.compare(NoRegion(), Qt::CaseInsensitive) == 0
        || text.compare(SettingsKeys::KeineRegion, Qt::CaseInsensitive) == 0)
        return true;
    const int listed = RegionBox()->findText(text, Qt::MatchFixedString); // ignoring case
    // A listed name is returned in the spelling of the list, so "europe/vienna" becomes
    // "Europe/Vienna" if that is an entry. The test is > 0 because -1 means not found and index 0
    // is the entry for none.
    region = listed > 0 ? RegionBox()->itemText(listed) : text;
    return ClockZone::Region(region).has_value();
}

void StandortDialog::ShowSummerTimeMode()
{
    QString region;
    // A half-typed name counts as no region here, without a message; Choose() is where it is
    // refused. OwnSommerzeit is not touched, so the box returns to its former state when the
    // region is removed.
    const bool automatic = RegionOfField(region) && !region.isEmpty();
    QCheckBox *box = SommerzeitBox();
    box->setEnabled(!automatic);
    box->setChecked(automatic || OwnSommerzeit);
    qobject_cast<QLabel *>(Control(IdRegionNote))
        ->setText(automatic ? tr("Sommerzeit automatisch: Uhrzeit nach den Regeln von %1").arg(region) : QString());
}

void StandortDialog::HandleCommand(int id)
{
    switch (id) {
    case IdEinfuegen: Insert(); break;
    case IdLoeschen: Delete(); break;
    case IdWaehlen: Choose(); break;
    case IdOk:
        // Without a pending change "Ok" just closes, so a location taken with "Wählen" is not
        // taken twice. When Choose() refuses the region, the dialog stays open.
        if (!Changed || Choose())
            BaseDialog::HandleCommand(id);
        break;
    case IdZeigen: Show(); break;
    default: BaseDialog::HandleCommand(id); break;
    }
}

void StandortDialog::FillEdits(int row)
{
    // The list reports row -1 when no entry is current, and there is no entry to split then.
    if (row < 0)
        return;
    const StandortEintrag::Felder felder = StandortEintrag::Split(Standorte.At(row));
    SetEditText(IdOrt, felder.Ort);
    SetEditText(IdBreite, felder.Breite);
    SetEditText(IdLaenge, felder.Laenge);
    SetEditText(IdZeitzone, felder.Zeitzone);
    // Replaces whatever region the field held, including one typed by hand, by the one found for
    // this entry.
    FindRegionFor(row);
    MarkChanged();
}

void StandortDialog::FillEditsFromClick(const QListWidgetItem *item)
{
    FillEdits(ListBox(IdListe)->row(item));
}

void StandortDialog::ToggleSommerzeit()
{
    OwnSommerzeit = !SommerzeitBox()->isChecked();
    SommerzeitBox()->setChecked(OwnSommerzeit);
    MarkChanged();
}

// The last condition sends the name through the code page and back: "Köln" returns unchanged,
// while "Łódź" does not, because the code page has no "Ł", and is refused.
bool StandortDialog::CheckName(const QString &name)
{
    // A nameless entry could never be found or deleted again, a TAB would
    // end the name inside it, a line that begins with "#" or a blank is a
    // comment when the list file is read again, and a letter outside the
    // file's code page would be saved as "?".
    const bool holdable = !name.isEmpty() && !name.contains(QLatin1Char('\t'))
        && !name.startsWith(QLatin1Char('#')) && !name.startsWith(QLatin1Char(' '))
        && CodePage::FromWindows1252(CodePage::ToWindows1252(name)) == name;
    if (!holdable)
        ShowMessage(this, InvalidInput(name), ErrorCaption(), MessageButtons::Ok, MessageIcon::Stop);
    return holdable;
}

// With the bounds excluded a latitude of 89.99 is refused and 89.98 accepted; with them included a
// zone of 12 passes. `cleaned` is written on failure as well, and the message shows it.
bool StandortDialog::CheckField(int id, double min, double max, bool boundsIncluded, QString &cleaned)
{
    cleaned = EditText(id);
    const RealField field = ParseRealField(cleaned);
    const bool inRange = boundsIncluded ? field.Value >= min && field.Value <= max
                                        : field.Value > min && field.Value < max;
    if (!field.Error && inRange)
        return true;
    ShowMessage(this, InvalidInput(cleaned), ErrorCaption(), MessageButtons::Ok, MessageIcon::Stop);
    return false;
}

void StandortDialog::Insert()
{
    const QString name = EditText(IdOrt);
    const int existing = Standorte.FindPrefix(name.left(NameMatchLength));
    if (existing >= 0) {
        ShowMessage(this, tr("Eintrag existiert bereits"), InformationCaption(),
            MessageButtons::Ok, MessageIcon::Information);
        ScrollToTop(existing);
        return;
    }
    // In the lines below the check stands left of `&& valid`, so each field is checked and each
    // bad one gets its own message. The other way round, the first failure would skip the rest.
    bool valid = CheckName(name);
    StandortEintrag::Felder felder;
    felder.Ort = name;
    valid = CheckField(IdBreite, -89.99, 89.99, false, felder.Breite) && valid;
    valid = CheckField(IdLaenge, -179.99, 179.99, false, felder.Laenge) && valid;
    valid = CheckField(IdZeitzone, -12.0, 12.0, true, felder.Zeitzone) && valid;
    if (!valid)
        return;

    // Returns the sorted position of the new entry, or -1 when the list already holds its maximum
    // number of entries.
    const int row = Standorte.Insert(StandortEintrag::Join(felder));
    if (row < 0) {
        ShowMessage(this, tr("Eintrag kann nicht eingefügt werden"), InformationCaption(),
            MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    ShowList();
    // SelectRow() does not run FillEdits(), so the edits keep what was typed, and the region
    // search and the change mark have to be called here.
    SelectRow(row);
    ScrollToTop(row);
    FindRegionFor(row);
    MarkChanged();
    SaveIfWanted();
}

// Goes by the name in the edit, not by the selected row. EditText() gives at most 34 characters,
// so a longer name from the file is found by its beginning.
void StandortDialog::Delete()
{
    const QString name = EditText(IdOrt);
    // An empty name would match whatever entry the search meets first.
    const int row = name.isEmpty() ? -1 : Standorte.FindPrefix(name);
    if (row < 0)
        return;
    if (ShowMessage(this, tr("%1  löschen?").arg(name), tr("Achtung"), MessageButtons::YesNo,
            MessageIcon::Stop)
        != MessageAnswer::Yes)
        return;
    Standorte.Remove(row);
    // The list is filled anew so that its rows match the indices of Standorte again. The current
    // location in Records is a value of its own and stays, even if its entry was the one deleted.
    ShowList();
    for (int id : {IdOrt, IdBreite, IdZeitzone, IdLaenge})
        SetEditText(id, QString());
    SelectRow(0);
    // The first entry is selected by the deletion, not chosen by the user.
    Changed = false;
    SaveIfWanted();
}

// Takes the place from the selected list entry, not from the edits: a latitude changed there has
// no effect until it is inserted as a new entry. With nothing selected there is nothing to take,
// and the result is true so that "Ok" can close the dialog.
bool StandortDialog::Choose()
{
    const int row = ListBox(IdListe)->currentRow();
    if (row < 0)
        return true;
    QString region;
    // Tested before anything is written, so a refused region leaves the current location as it
    // was.
    if (!RegionOfField(region)) {
        ShowMessage(this, InvalidInput(RegionBox()->currentText()), ErrorCaption(), MessageButtons::Ok,
            MessageIcon::Stop);
        return false;
    }
    Standort chosen = StandortEintrag::ToStandort(Standorte.At(row), SommerzeitBox()->isChecked());
    // Must precede FollowRegion(), which is handed only the place and the time and so can learn
    // the region from nowhere else.
    chosen.Zeitzonenregion = region;
    FollowRegion(chosen, QDateTime::currentDateTimeUtc());
    Records.CurrentStandort = chosen;
    Changed = false;
    if (StatusLine != nullptr)
        StatusLine->SetStatusText(tr(" Gewählter Ort: %1").arg(Records.CurrentStandort.Ort));
    return true;
}

// Ends the dialog without looking at Changed, so a pending choice is dropped and the current
// location stays. The local `standort` may go out of scope, as the window reads it only while it
// is made.
void StandortDialog::Show()
{
    const int row = ListBox(IdListe)->currentRow();
    if (row < 0)
        return;
    const Standort standort = StandortEintrag::ToStandort(Standorte.At(row), false);
    if (Frame != nullptr)
        ShowLocationWindow::Open(*Frame, ShowLocationWindow::DefaultTitle(), standort);
    done(IdZeigen);
}

void StandortDialog::ShowList()
{
    QListWidget *list = ListBox(IdListe);
    // Clearing would otherwise report a change of row to FillEdits(). No row is current
    // afterwards, so callers that need one select it themselves.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(Standorte.Entries());
}

void StandortDialog::SelectRow(int row)
{
    QListWidget *list = ListBox(IdListe);
    // Without the blocker FillEdits() would overwrite the edits and mark a change that the user
    // did not make.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

void StandortDialog::ScrollToTop(int row)
{
    QListWidget *list = ListBox(IdListe);
    // item() gives null for a row outside the list, as for row 0 after the last entry was deleted.
    if (QListWidgetItem *item = list->item(row))
        list->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void StandortDialog::SaveIfWanted()
{
    // With the option off, insertions and deletions live only in this dialog's Standorte and are
    // gone when the dialog is opened anew.
    if (Records.ProgramOptions.StandortlisteSichern != 0)
        SaveStandortList(Standorte, Records.Paths.DataFiles, this);
}

void StandortDialog::SetEditText(int id, const QString &text)
{
    QLineEdit *edit = Edit(id);
    // The limit has to be raised before setText(), which would cut the text to the old one.
    edit->setMaxLength(std::max(TypedLength(id), static_cast<int>(text.size())));
    edit->setText(text);
}

QString StandortDialog::EditText(int id) const
{
    // A latitude of "48.2083" from the file is shown whole but read as "48.208".
    return Edit(id)->text().left(TypedLength(id));
}

// Serves the template, the widening and the reading of the edits alike, so the limits agree.
// Latitude and longitude share the default case.
int StandortDialog::TypedLength(int id)
{
    switch (id) {
    case IdOrt: return StandortEintrag::MaxTypedOrtLength;
    case IdZeitzone: return ZoneLength;
    default: return CoordinateLength;
    }
}

QCheckBox *StandortDialog::SommerzeitBox() const
{
    return qobject_cast<QCheckBox *>(Control(IdSommerzeit));
}

QComboBox *StandortDialog::RegionBox() const
{
    return ComboBox(IdRegion);
}
