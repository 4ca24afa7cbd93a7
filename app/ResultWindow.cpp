// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ResultWindow.h"

#include "app/SaveFolder.h"
#include "platform/DeviceContext.h"
#include "platform/MessageBox.h"
#include "platform/Scroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>

// Gives result windows their common behaviour: a white background, scrolling, painting, keys and
// the save dialog. The first show runs SetupWindow once. Each paint event prepares a
// DeviceContext, clipped and shifted to the scroll position, and passes it to Paint. Keys are
// tried for scrolling first, then for help. Closing deletes the window, so it must be created with
// new and no pointer to it may be used afterwards.
ResultWindow::ResultWindow(QWidget *parent, const QString &title) : QWidget(parent)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

bool ResultWindow::HandleCommand(int id)
{
    (void)id;
    return false;
}

QSize ResultWindow::sizeHint() const
{
    return QSize(560, 380);
}

QRect ResultWindow::ClientRect() const
{
    // Without a scroller the whole widget is the client area.
    return WindowScroller ? WindowScroller->ClientRect() : rect();
}

void ResultWindow::CreateScroller(int xUnit, int yUnit, int xRange, int yRange)
{
    WindowScroller = new Scroller(this, xUnit, yUnit, xRange, yRange);
}

void ResultWindow::Paint(DeviceContext &dc)
{
    (void)dc;
}

namespace {

// "txt" of "*.txt" and of "CSV-Datei (*.csv)"; nothing for QCoreApplication::translate("ResultWindow", "Alle Dateien (*)").
QString SuffixOfType(const QString &type)
{
    // Only the first pattern counts: "Bilder (*.png *.jpg)" gives "png", as the scan stops at the
    // blank.
    const qsizetype star = type.indexOf(QStringLiteral("*."));
    if (star < 0)
        return QString();
    qsizetype end = star + 2;
    while (end < type.size() && type[end].isLetterOrNumber())
        ++end;
    return type.mid(star + 2, end - star - 2);
}

}

QString ResultWindow::AskSaveFileName(const QString &proposal)
{
    // A proposal such as "*.csv" names no file: it supplies the suffix "csv", and the dialog opens
    // on the folder alone.
    const bool pattern = proposal.contains('*');
    const QString suffix = QFileInfo(proposal).suffix();
    // A copy, so the type made up from the suffix does not get into SaveTypes.
    QStringList types = SaveTypes;
    if (types.isEmpty() && !suffix.isEmpty())
        types = {QStringLiteral("*.") + suffix};
    // A proposal without a folder starts where SaveFolder says.
    const QString folder = Saves ? Saves->Start() : SaveFolder().Start();
    const QString start = pattern                             ? folder
                          : QFileInfo(proposal).isRelative() ? QDir(folder).filePath(proposal)
                                                              : proposal;
    QFileDialog dialog(this, QCoreApplication::translate("ResultWindow", "Datei speichern unter"), start,
                       types.isEmpty() ? QString() : (types + QStringList{QCoreApplication::translate("ResultWindow", "Alle Dateien (*)")}).join(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The type of the proposal's suffix comes first picked.
    QString picked = types.value(0);
    // When no type matches the suffix, the first one stays picked; when several match, the last
    // wins.
    for (const QString &type : types) {
        if (!suffix.isEmpty() && SuffixOfType(type).compare(suffix, Qt::CaseInsensitive) == 0)
            picked = type;
    }
    if (!picked.isEmpty())
        dialog.selectNameFilter(picked);
    // A name typed without a suffix gets the chosen type's; the dialog adds
    // it before it asks whether an existing file is to be replaced.
    dialog.setDefaultSuffix(SuffixOfType(picked));
    // Keeps the suffix in step with the type: after a change from "*.txt" to "*.csv", a bare
    // "liste" becomes "liste.csv". "Alle Dateien (*)" has no suffix and clears it, so the name
    // stays as typed.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString &chosen) { dialog.setDefaultSuffix(SuffixOfType(chosen)); });
    // Cancelling gives an empty name and leaves PickedSaveType and the remembered folder as they
    // were.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    PickedSaveType = dialog.selectedNameFilter();
    const QString chosen = dialog.selectedFiles().value(0);
    if (Saves)
        Saves->Remember(chosen);
    return chosen;
}

void ResultWindow::ShowSaveFailure(const QString &reason) const
{
    ShowMessage(Frame(), QCoreApplication::translate("ResultWindow", "Fehler beim speichern aufgetreten!\n") + reason, QCoreApplication::translate("ResultWindow", "Fehler"), MessageButtons::Ok,
                MessageIcon::Stop);
}

void ResultWindow::showEvent(QShowEvent *event)
{
    // A window can be shown repeatedly. The flag is set before the call, so a show event raised
    // during setup does not start it again.
    if (!SetUp) {
        SetUp = true;
        SetupWindow();
    }
    QWidget::showEvent(event);
}

void ResultWindow::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setClipRect(ClientRect());
    DeviceContext dc(painter, DeviceInfo::ForDisplay(*this));
    // The context takes over the scroll offset, so Paint need not subtract it.
    if (WindowScroller)
        dc.SetWindowOrg(WindowScroller->Origin().x(), WindowScroller->Origin().y());
    Paint(dc);
}

// Returns true when the key belongs to scrolling, even if the position was already at its end;
// without a scroller no key does.
bool ResultWindow::ScrollKey(int key, bool control)
{
    Scroller *scroller = KeyScroller();
    if (!scroller)
        return false;
    switch (key) {
    case Qt::Key_PageUp: scroller->ScrollBy(0, -scroller->YPage()); break;
    case Qt::Key_PageDown: scroller->ScrollBy(0, scroller->YPage()); break;
    // End and Home move sideways and keep the row; with Control they also go to the last or first
    // row.
    case Qt::Key_End:
        scroller->ScrollTo(scroller->XRange(), control ? scroller->YRange() : scroller->YPos());
        break;
    case Qt::Key_Home: scroller->ScrollTo(0, control ? 0 : scroller->YPos()); break;
    case Qt::Key_Left: scroller->ScrollBy(-scroller->XLine(), 0); break;
    case Qt::Key_Right: scroller->ScrollBy(scroller->XLine(), 0); break;
    case Qt::Key_Up: scroller->ScrollBy(0, -scroller->YLine()); break;
    case Qt::Key_Down: scroller->ScrollBy(0, scroller->YLine()); break;
    default: return false;
    }
    return true;
}

void ResultWindow::keyPressEvent(QKeyEvent *event)
{
    // A scroll key ends here, and KeyScrolled runs after the position was set.
    if (ScrollKey(event->key(), event->modifiers() & Qt::ControlModifier)) {
        KeyScrolled();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        emit HelpRequested(HelpContext);
        return;
    }
    // QWidget ignores keys it has no use for, so they travel on to the parent widget.
    QWidget::keyPressEvent(event);
}
