// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"

#include "app/StandortClock.h"

#include "app/BaseDialog.h"
#include "app/BitmapFile.h"
#include "app/CommandTable.h"
#include "app/CommandTarget.h"
#include "app/Commands.h"
#include "app/ExactClass.h"
#include "app/FatalError.h"
#include "app/Help.h"
#include "app/MainClient.h"
#include "app/MenuStyle.h"
#include "app/MenuTable.h"
#include "app/OptionsDialog.h"
#include "app/ProgramOptions.h"
#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "app/ResultWindow.h"
#include "app/StandortClock.h"
#include "app/StatusWindow.h"
#include "app/StringTable.h"
#include "app/WindowChoiceDialog.h"
#include "app/WorldBitmap.h"
#include "app/WorldMapWindow.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

namespace
{
// In milliseconds, as QTimer counts: the real-time windows are refreshed every 30 seconds.
constexpr int TimerInterval = 30000;
// Each listed window gets its number as its "&" letter, so the entries stop at 9, the last number
// with a single digit.
constexpr int MaxWindowEntries = 9;
constexpr int MaxIdleText = 79; // string 1 is read into a buffer of 80 characters

// Whether F1 in help mode has a topic for command `id`; for any other menu
// item it only says that there is none.
bool HasHelpTopic(int id)
{
    // An id without a row in the command table counts as having no topic, so the null test has to
    // stand first.
    const CommandFacts *command = FindCommand(id);
    return command != nullptr && command->HasHelpTopic;
}

// Any value other than 1 and 2 means the top, so an odd number still gives a valid place. The
// values are also the distances of the speedbar commands from Cmd::SpeedbarTop, which MoveSpeedbar
// and EditOptions rely on.
Toolbar::Position SpeedbarPosition(int value)
{
    switch (value) {
    case 1: return Toolbar::Right;
    case 2: return Toolbar::Left;
    default: return Toolbar::Top;
    }
}

int PositionCommand(Toolbar::Position position)
{
    switch (position) {
    case Toolbar::Right: return Cmd::SpeedbarRight;
    case Toolbar::Left: return Cmd::SpeedbarLeft;
    case Toolbar::Top: break;
    }
    return Cmd::SpeedbarTop;
}
} // namespace

// The order matters: the toolbar needs the status window, and the check marks near the end need
// the actions that BuildMenu makes. ReportFatalError returns when the user goes on, so
// construction continues after a failure, for example with a null world picture.
MainFrame::MainFrame(ProgramState &state, const QString &title) : Records(state)
{
    setWindowTitle(title);
    setWindowIcon(QIcon(QStringLiteral(":/shell/icons/SONNE1ICON.bmp")));
    Area = new QWidget(this);
    setCentralWidget(Area);
    // Area has no layout object; the event filter places the status line, toolbar and MDI client
    // whenever Area is resized.
    Area->installEventFilter(this);
    Mdi = new MainClient(Area);

    Status = new StatusWindow(Area, LoadString(IdleTextId).left(MaxIdleText));
    Bar = new ::Toolbar(Area, Status, QStringLiteral("Toolbar_1"),
                      SpeedbarPosition(SpeedbarValue(Records.ProgramOptions)));
    // Queued, so the command runs from the event loop after the toolbar has finished its own
    // event. A command may hide and move the very bar that sent it.
    connect(Bar, &Toolbar::CommandChosen, this, &MainFrame::Command, Qt::QueuedConnection);
    if (Bar->Status() != 0)
        ReportFatalError(Bar->Status());
    PrinterDevice = std::make_unique<Printer>();
    const WorldBitmapLoad world = LoadWorldBitmap(WorldBitmapFiles(Records.Paths));
    Records.WorldBitmap = world.Picture;
    if (Records.WorldBitmap.isNull())
        ReportFatalError(ErrorWorldMapNotLoaded, world.Failed);
    Records.CurrentStandort = LoadCurrentStandort(Records.Paths.SettingsFile, Records.Paths.ZoneTables);
    // What reads the zone alone computes for the region's clock of today.
    FollowRegion(Records.CurrentStandort, QDateTime::currentDateTimeUtc());
    HelpMode = false;

    // With a zero interval, MenuClosed runs on a later pass of the event loop, once the popup is
    // gone. A menu hides before it reports the chosen item, so Command finds the timer still
    // active and can clear the hint itself first.
    MenuClose.setSingleShot(true);
    MenuClose.setInterval(0);
    connect(&MenuClose, &QTimer::timeout, this, &MainFrame::MenuClosed);
    BuildMenu();
    BuildAccelerators();
    connect(&Timer, &QTimer::timeout, this, &MainFrame::RefreshRealTimeWindows);
    // Neither lookup is tested for null, so the menu table must hold the three speedbar commands
    // and the graticule command.
    CommandAction(PositionCommand(Bar->GetPosition()))->setChecked(true);
    CommandAction(Cmd::Graticule)->setChecked(Records.ProgramOptions.Gradnetz != 0);
    StartTimer();
    // Gives the first enabled states; afterwards MainApplication::IdleAction calls this each time
    // the event queue runs empty while the frame is visible.
    UpdateCommandStates();
}

MainFrame::~MainFrame()
{
    Records.WorldBitmap = QImage();
    if (Records.ProgramOptions.StandortSichern)
        NoteSettingsSaved(SaveCurrentStandort(Records.Paths.SettingsFile, Records.CurrentStandort));
}

void MainFrame::BuildMenu()
{
    const std::vector<MenuPopup> &menu = MainMenu();
    auto *style = new MenuStyle;
    // Setting a style on a widget does not hand over ownership. The frame as parent frees the one
    // style that the menu bar and all popups share.
    style->setParent(this);
    for (const MenuPopup &popup : menu) {
        QMenu *submenu = menuBar()->addMenu(MenuText(popup.Title));
        submenu->setStyle(style);
        // An open popup receives the keys itself, so F1 on an item reaches OnMenuF1 only through
        // this filter.
        submenu->installEventFilter(this);
        // The index in Popups is the position in the menu bar; ShowPopupHint adds it to the first
        // hint's string number, and FillWindowList finds the window menu by it.
        Popups.append(submenu);
        for (const MenuItem &item : popup.Items) {
            // Id 0 marks a separator in the table; it gets no action of its own in Actions.
            if (item.Id == 0) {
                submenu->addSeparator();
                continue;
            }
            QAction *action = submenu->addAction(MenuText(item.Text));
            action->setData(item.Id);
            action->setCheckable(item.Checkable);
            const int id = item.Id;
            connect(action, &QAction::triggered, this, [this, action, id] {
                // The check mark shows the program's state, which the
                // command sets (or, in help mode, leaves alone): undo the
                // toggle that choosing the item made.
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                Command(id);
            });
            Actions.insert(id, action);
        }
        connect(submenu, &QMenu::hovered, this, &MainFrame::ShowMenuHint);
        connect(submenu, &QMenu::aboutToHide, this, [this] { MenuClose.start(); });
    }
    connect(menuBar(), &QMenuBar::hovered, this, &MainFrame::ShowPopupHint);
    menuBar()->setStyle(style);
    menuBar()->installEventFilter(this);
    // The window list is rebuilt just before the popup appears, so opening, closing or renaming a
    // child needs no update of the menu.
    connect(Popups[WindowMenuPosition], &QMenu::aboutToShow, this, &MainFrame::FillWindowList);
}

void MainFrame::BuildAccelerators()
{
    for (const Accelerator &key : Accelerators()) {
        auto *shortcut = new QShortcut(key.Key, this);
        const int id = key.Id;
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            // The shortcut is not tied to the menu's action, so a grayed command must be held back
            // here. An id without a menu item counts as disabled, and its key does nothing.
            if (IsCommandEnabled(id))
                Command(id);
        });
    }
}

void MainFrame::StartTimer()
{
    // Asks again after each failed start until the timer runs or the user cancels.
    for (;;) {
        Timer.start(TimerInterval);
        if (Timer.isActive())
            return;
        const MessageAnswer answer =
            ShowMessage(QApplication::focusWidget(), QCoreApplication::translate("MainFrame", "Timer kann nicht erzeugt werden."),
                        QStringLiteral("Ortolan"), MessageButtons::RetryCancel);
        if (answer != MessageAnswer::Retry) {
            // This runs inside the constructor, before the event loop exists, where a direct quit
            // would have no effect. The queued call waits until Run has started the loop and ends
            // it then.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return;
        }
    }
}

QAction *MainFrame::CommandAction(int id) const
{
    // Null for an id that BuildMenu did not enter, which includes the window entries made by
    // FillWindowList.
    return Actions.value(id, nullptr);
}

QMenu *MainFrame::Popup(int position) const
{
    return Popups.value(position, nullptr);
}

void MainFrame::EnableCommand(int id, bool enabled)
{
    if (QAction *action = CommandAction(id))
        action->setEnabled(enabled);
    // The toolbar is told even when the command has no menu item.
    Bar->EnableButton(id, enabled);
}

// Touches only commands that need a child or a world map; others keep their state. With one open
// window that is no world map, the first kind is enabled and the second grayed.
void MainFrame::UpdateCommandStates()
{
    const bool hasChild = !SubWindows().isEmpty();
    const bool hasWorldMap = HasWorldMapWindow();
    for (const CommandFacts &command : CommandTable()) {
        if (command.Enabling == CommandEnabling::NeedsChild)
            EnableCommand(command.Id, hasChild);
        else if (command.Enabling == CommandEnabling::NeedsWorldMap)
            EnableCommand(command.Id, hasWorldMap);
    }
}

bool MainFrame::IsCommandEnabled(int id) const
{
    const QAction *action = CommandAction(id);
    return action && action->isEnabled();
}

bool MainFrame::IsCommandChecked(int id) const
{
    const QAction *action = CommandAction(id);
    return action && action->isChecked();
}

bool MainFrame::HasWorldMapWindow() const
{
    const QList<QMdiSubWindow *> windows = SubWindows();
    return std::any_of(windows.begin(), windows.end(), [](QMdiSubWindow *window) { return IsWorldMapWindow(window); });
}

QList<QMdiSubWindow *> MainFrame::SubWindows() const
{
    // Creation order does not change when another child is activated, so a window keeps its number
    // in the window menu as long as no earlier one closes.
    return Mdi->subWindowList(QMdiArea::CreationOrder);
}

void MainFrame::PlaceStatusLine()
{
    const int height = Status->StatusHeight();
    // The left, right and bottom edges lie one pixel outside Area and are cut off. With an Area of
    // 800 by 600 and a status height of 20, the line starts at (-1, 580) and is 802 wide and 21
    // high.
    Status->setGeometry(-1, Area->height() - height, Area->width() + 2, height + 1);
}

void MainFrame::LayoutFrame()
{
    // The toolbar is laid out first, because the client gets whatever `area` holds after that
    // call. The lower limit of 0 keeps sizes from going negative in a very small frame: a bottom
    // of -10 with a top of 0 gives height 0.
    FrameRect area{0, 0, Area->width(), Area->height() - Status->StatusHeight()};
    Bar->Layout(area);
    Mdi->setGeometry(area.Left, area.Top, std::max(0, area.Right - area.Left),
                     std::max(0, area.Bottom - area.Top));
}

QMdiSubWindow *MainFrame::OpenChild(QWidget *window)
{
    // The window is deleted when it closes, and so is the sub window around it. Callers must not
    // keep a plain pointer to either beyond that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (auto *result = qobject_cast<ResultWindow *>(window)) {
        connect(result, &ResultWindow::HelpRequested, this, [this](int context) { Records.Help.ShowTopic(context); });
        result->UseSaveFolder(Records.SaveDialogFolder);
    }
    QMdiSubWindow *child = Mdi->addSubWindow(window);
    child->setAttribute(Qt::WA_DeleteOnClose);
    // Only a window that was given an icon of its own passes it on.
    if (window->testAttribute(Qt::WA_SetWindowIcon))
        child->setWindowIcon(window->windowIcon());
    child->resize(child->sizeHint());
    child->show();
    // After show: a window may set its own size when it is first shown.
    Mdi->FitIntoView(child);
    return child;
}

QWidget *MainFrame::FindChild(const QMetaObject &type) const
{
    // Takes the first match in creation order; a window of a derived class does not count.
    for (QMdiSubWindow *child : SubWindows()) {
        if (IsExactly(child->widget(), type))
            return child->widget();
    }
    return nullptr;
}

int MainFrame::ExecDialog(QDialog &dialog)
{
    // Dialogs run through here so that their help requests reach the help book; one that is no
    // BaseDialog just runs without that connection.
    if (auto *helped = qobject_cast<BaseDialog *>(&dialog))
        connect(helped, &BaseDialog::HelpRequested, this, [this](int context) { Records.Help.ShowTopic(context); });
    return dialog.exec();
}

QList<QWidget *> MainFrame::ChildWindows() const
{
    QList<QWidget *> windows;
    for (QMdiSubWindow *child : SubWindows())
        windows.append(child->widget());
    return windows;
}

void MainFrame::SetCommandChecked(int id, bool checked)
{
    if (QAction *action = CommandAction(id))
        action->setChecked(checked);
}

void MainFrame::Activate(QWidget *window)
{
    // `window` is the widget inside the sub window, not the sub window itself. A widget that is no
    // child of the client changes nothing.
    for (QMdiSubWindow *child : SubWindows()) {
        if (child->widget() == window) {
            Mdi->setActiveSubWindow(child);
            return;
        }
    }
}

void MainFrame::Command(int id)
{
    // A menu that closed for this command gives up its hint before the
    // command runs; from then on the status line is the command's.
    if (MenuClose.isActive()) {
        MenuClose.stop();
        MenuClosed();
    }
    // A counter and not a flag, because a command's dialog runs its own event loop in which
    // another command can arrive. The count then goes 1, 2, 1, and MenuClosed leaves the status
    // text alone until the outermost command has returned.
    ++RunningCommands;
    RouteCommand(id);
    --RunningCommands;
}

void MainFrame::RouteCommand(int id)
{
    if (HelpMode) {
        // Help mode lasts for one command, so it is cleared before anything else happens. If the
        // command has a topic, the topic is shown and the command itself does not run.
        HelpMode = false;
        if (HasHelpTopic(id)) {
            Records.Help.Show(HelpCommand::Context, id);
            return;
        }
        ShowMessage(this, QCoreApplication::translate("MainFrame", "Für diesen Menüeintrag ist keine Hilfe vorhanden"),
                    QCoreApplication::translate("MainFrame", "Information"));
    }
    // The first taker wins: the focused widget and its parents, then the active child, then the
    // feature handlers, and last the frame's own commands.
    if (!OfferToWindows(id) && !FeatureHandlers.Run(id))
        RunCommand(id);
}

bool MainFrame::OfferToWindows(int id)
{
    QList<QWidget *> offered;
    // Walks from the focused widget up to the frame, so an inner widget can take a command before
    // the window that holds it.
    for (QWidget *widget = QApplication::focusWidget(); widget && widget != this;
         widget = widget->parentWidget()) {
        offered.append(widget);
        if (auto *target = dynamic_cast<CommandTarget *>(widget); target && target->HandleCommand(id))
            return true;
    }
    QMdiSubWindow *active = Mdi->activeSubWindow();
    QWidget *child = active ? active->widget() : nullptr;
    // Needed when the focus lies outside the active child. A child already passed on the walk has
    // declined the command and is not asked twice.
    if (child && !offered.contains(child)) {
        if (auto *target = dynamic_cast<CommandTarget *>(child); target && target->HandleCommand(id))
            return true;
    }
    return false;
}

void MainFrame::RunCommand(int id)
{
    switch (id) {
    case Cmd::PrinterSetup: PrinterDevice->Setup(this); break;
    // Goes through closeEvent, so a child that refuses to close keeps the program running.
    case Cmd::Exit: close(); break;
    case Cmd::Options: EditOptions(); break;
    case Cmd::Graticule: ToggleGraticule(); break;
    case Cmd::GraticuleChanged: GraticuleChanged(); break;
    case Cmd::SpeedbarTop:
    case Cmd::SpeedbarRight:
    case Cmd::SpeedbarLeft: MoveSpeedbar(id); break;
    case Cmd::Tile: Mdi->Tile(TileValue(Records.ProgramOptions) == 0); break;
    case Cmd::Cascade: Mdi->cascadeSubWindows(); break;
    case Cmd::ArrangeIcons: Mdi->ArrangeIcons(); break;
    case Cmd::CloseAll: Mdi->closeAllSubWindows(); break;
    case Cmd::MinimizeAll: Mdi->MinimizeAll(); break;
    case Cmd::RestoreAll: Mdi->RestoreAll(); break;
    case Cmd::HelpIndex: Records.Help.Show(HelpCommand::Index); break;
    case Cmd::HelpOnHelp: Records.Help.Show(HelpCommand::HelpOnHelp); break;
    case Cmd::MoreWindows: ChooseWindow(); break;
    default:
        // Window entries are valid only as far as the list built last. With three windows listed,
        // the ids from FirstWindowEntry to FirstWindowEntry + 2 lead to indexes 0 to 2; a null
        // entry is passed over.
        if (id >= Cmd::FirstWindowEntry && id < Cmd::FirstWindowEntry + WindowListed.size()) {
            if (QMdiSubWindow *child = WindowListed[id - Cmd::FirstWindowEntry])
                Mdi->setActiveSubWindow(child);
        }
        break;
    }
}

void MainFrame::MoveSpeedbar(int id)
{
    // The three speedbar ids must follow each other as top, right, left: the distance 0, 1 or 2
    // picks the position and the one option flag that becomes true.
    const int value = id - Cmd::SpeedbarTop;
    const Toolbar::Position position = SpeedbarPosition(value);
    if (Bar->GetPosition() == position)
        return;
    Records.ProgramOptions.SpeedbarOben = value == 0;
    Records.ProgramOptions.SpeedbarRechts = value == 1;
    Records.ProgramOptions.SpeedbarLinks = value == 2;
    // Painting is held back while the bar is hidden, moved and laid out, so that the steps in
    // between do not show. LayoutFrame has to follow SetPosition, since the client's area depends
    // on the bar's side.
    setUpdatesEnabled(false);
    Bar->hide();
    Bar->SetPosition(position);
    LayoutFrame();
    Bar->show();
    setUpdatesEnabled(true);
    for (int command : {Cmd::SpeedbarTop, Cmd::SpeedbarRight, Cmd::SpeedbarLeft})
        CommandAction(command)->setChecked(command == id);
}

void MainFrame::ToggleGraticule()
{
    // Any nonzero value counts as on and becomes 0. The follow-up goes straight to RunCommand, so
    // no child window or feature handler is offered it.
    Records.ProgramOptions.Gradnetz = Records.ProgramOptions.Gradnetz == 0 ? 1 : 0;
    RunCommand(Cmd::GraticuleChanged);
}

void MainFrame::GraticuleChanged()
{
    for (QMdiSubWindow *window : SubWindows()) {
        if (IsWorldMapWindow(window))
            window->widget()->update();
    }
    // The tick is taken from the option, not toggled, so it is right whether the change came from
    // the menu or from the options dialog.
    CommandAction(Cmd::Graticule)->setChecked(Records.ProgramOptions.Gradnetz != 0);
}

void MainFrame::EditOptions()
{
    OptionsDialog dialog(this, Records.ProgramOptions);
    if (ExecDialog(dialog) != TemplateDialog::IdOk)
        return;
    NoteSettingsSaved(SaveOptions(Records.Paths.SettingsFile, Records.ProgramOptions));
    // SpeedbarValue gives the distance from the first speedbar command: 2, for example, yields
    // Cmd::SpeedbarLeft. If the bar is there already, MoveSpeedbar returns at once.
    RunCommand(Cmd::SpeedbarTop + SpeedbarValue(Records.ProgramOptions));
    RunCommand(Cmd::GraticuleChanged);
}

void MainFrame::NoteSettingsSaved(bool saved)
{
    if (saved || SettingsFailureSaid)
        return;
    // Set before the box opens, so another failed save during the box's own event loop does not
    // open a second one. The user is told once in the life of the frame.
    SettingsFailureSaid = true;
    ShowMessage(this, QCoreApplication::translate("MainFrame", "Die Einstellungen können nicht gespeichert werden in\n%1").arg(Records.Paths.SettingsFile),
                QCoreApplication::translate("MainFrame", "Fehler"), MessageButtons::Ok, MessageIcon::Stop);
}

void MainFrame::ShowMenuHint(QAction *action)
{
    const int id = action->data().toInt();
    // The numbered window entries are caught before the string lookup and share one text. The
    // entry for more windows lies in the same id range but has a string of its own. An action
    // without data gives id 0 and empties the line.
    if (id >= Cmd::FirstWindowEntry && id <= Cmd::LastWindowEntry && id != Cmd::MoreWindows)
        Status->SetStatusText(QCoreApplication::translate("MainFrame", "Kein Hilfetext für dieses Fenster"));
    else if (id != 0)
        Status->SetStatusText(LoadString(id).left(MaxHintLength));
    else
        Status->SetStatusText(QString());
}

void MainFrame::ShowPopupHint(QAction *action)
{
    // The menu bar also reports the items hovered in its popups: those
    // have their own hints.
    const qsizetype position = Popups.indexOf(action ? action->menu() : nullptr);
    if (position >= 0)
        Status->SetStatusText(LoadString(FirstPopupHint + int(position)));
}

// Reached from the MenuClose timer, or directly from Command before it raises RunningCommands, in
// which case the first test lets it through.
void MainFrame::MenuClosed()
{
    // A command is running (its dialog's own loop brought us here): the
    // text it set stays.
    if (RunningCommands > 0)
        return;
    // Another popup of the menu bar opened meanwhile: its hints count.
    if (QApplication::activePopupWidget())
        return;
    // Back on the menu bar by keyboard, its highlighted title has the hint.
    if (QAction *title = menuBar()->activeAction())
        ShowPopupHint(title);
    else
        Status->SetStatusText(QString());
}

void MainFrame::FillWindowList()
{
    QMenu *menu = Popups[WindowMenuPosition];
    // WindowEntries holds only what the last call added, including the separator and the entry for
    // more windows, so the menu's fixed items stay. Removing an action does not delete it;
    // qDeleteAll does that.
    for (QAction *entry : WindowEntries)
        menu->removeAction(entry);
    qDeleteAll(WindowEntries);
    WindowEntries.clear();
    WindowListed.clear();
    const QList<QMdiSubWindow *> children = SubWindows();
    if (children.isEmpty())
        return;
    WindowEntries.append(menu->addSeparator());
    const int count = std::min<int>(MaxWindowEntries, int(children.size()));
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *child = children[i];
        // The title is filled in last, so a "%1" inside it is not taken for a placeholder.
        QAction *entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()));
        const int id = Cmd::FirstWindowEntry + i;
        entry->setData(id);
        entry->setCheckable(true);
        entry->setChecked(child == Mdi->activeSubWindow());
        // Must stay in step with the ids: entry i has the id FirstWindowEntry + i, and RunCommand
        // turns it back into this index.
        WindowListed.append(child);
        connect(entry, &QAction::triggered, this, [this, id] { Command(id); });
        WindowEntries.append(entry);
    }
    // With 12 children the menu shows nine entries and this one; with exactly nine it is left out.
    if (children.size() > MaxWindowEntries) {
        QAction *more = menu->addAction(QCoreApplication::translate("MainFrame", "&Weitere Fenster..."));
        more->setData(int(Cmd::MoreWindows));
        // The active window beyond the ninth has no entry of its own: the
        // entry that reaches it carries the tick.
        const bool activeBeyond = children.indexOf(Mdi->activeSubWindow()) >= MaxWindowEntries;
        more->setCheckable(activeBeyond);
        more->setChecked(activeBeyond);
        connect(more, &QAction::triggered, this, [this] { Command(Cmd::MoreWindows); });
        WindowEntries.append(more);
    }
}

void MainFrame::ChooseWindow()
{
    // The dialog runs its own event loop, in which children can be deleted. The guarded pointers
    // then turn null while the positions still match the titles.
    QList<QPointer<QMdiSubWindow>> children;
    QStringList titles;
    for (QMdiSubWindow *child : SubWindows()) {
        children << child;
        titles << child->windowTitle();
    }
    // The index is -1 when no child is active.
    WindowChoiceDialog dialog(this, titles, int(children.indexOf(Mdi->activeSubWindow())));
    if (ExecDialog(dialog) != TemplateDialog::IdOk || dialog.Chosen() < 0)
        return;
    // A window may have closed itself meanwhile.
    QMdiSubWindow *chosen = children[dialog.Chosen()];
    if (!chosen)
        return;
    // Activating alone would leave a minimised window as an icon.
    if (chosen->isMinimized())
        chosen->showNormal();
    Mdi->setActiveSubWindow(chosen);
}

void MainFrame::OnMenuF1(QMenu *menu)
{
    QAction *active = menu->activeAction();
    // F1 does nothing when no item is highlighted, or on a submenu title or a separator.
    if (!active || active->menu() || active->isSeparator())
        return;
    if (!active->isEnabled()) {
        // A grayed item cannot be chosen, so its topic is shown at once.
        const int id = active->data().toInt();
        // Closes nested popups one by one until none is left, before the help window opens. The id
        // was read beforehand and does not depend on the menu staying open.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (HasHelpTopic(id))
            Records.Help.Show(HelpCommand::Context, id);
        return;
    }
    // An enabled item is chosen as if by the Return key: the menu closes, the action calls
    // Command, and RouteCommand finds HelpMode set. The event is posted, so it arrives after F1
    // has been dealt with, and the event queue owns and deletes it.
    HelpMode = true;
    QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

void MainFrame::RefreshRealTimeWindows()
{
    for (QMdiSubWindow *child : SubWindows()) {
        QWidget *window = child->widget();
        // Only windows that a feature has named for refreshing are touched, and of these only
        // result windows, which have Refresh.
        if (FeatureHandlers.IsRefreshed(window)) {
            if (auto *result = qobject_cast<ResultWindow *>(window))
                result->Refresh();
        }
    }
}

bool MainFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Area && event->type() == QEvent::Resize) {
        PlaceStatusLine();
        LayoutFrame();
    } else if (watched == menuBar()
               && (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut)) {
        // Leaving the menu bar by keyboard, with no popup open, ends its hint.
        MenuClose.start();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            OnMenuF1(menu);
            // F1 is used up here so that the menu does not handle it too; the resize and menu bar
            // cases go on to their normal handling.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::keyPressEvent(QKeyEvent *event)
{
    // A key arrives here when neither the focused widget nor its parents below the frame took it,
    // so F1 outside the menus leads to the index.
    if (event->key() == Qt::Key_F1) {
        Records.Help.Show(HelpCommand::Index);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    Mdi->closeAllSubWindows();
    // A child that refused to close is still in the list. The frame then stays open, with its
    // timer and help viewer untouched.
    if (!Mdi->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    Timer.stop();
    // The viewer is closed only if a help call succeeded during the run.
    if (Records.Help.Used())
        Records.Help.Show(HelpCommand::Quit);
    event->accept();
    // MainApplication::Run ends the event loop on this signal; closing the last window does not
    // end it, as Run has switched that off.
    emit Closed();
}
