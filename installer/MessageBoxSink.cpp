#include "MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxSink::Show(InstallMessage id, const QStringList &arguments)
{
    const MessageStyle style = StyleOf(id);
    if (style.beep)
        QApplication::beep();
    QMessageBox box(style.errorIcon ? QMessageBox::Critical : QMessageBox::NoIcon, style.caption,
                    MessageText(id, arguments), QMessageBox::Ok, parent_);
    box.exec();
}
