#include "PrintAbortDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PrintAbortDialog::PrintAbortDialog(QWidget *parent, const QString &title, const QString &printer,
                                   const QString &port)
    : QDialog(parent)
{
    setWindowTitle("Drucken");
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    for (const QString &text : { QString("Es wird gedruckt"), title, QString("auf den %1 Drucker").arg(printer),
                                 QString("angeschlossen an %1").arg(port) }) {
        auto *label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    auto *cancel = new QPushButton("Abbruch", this);
    cancel->setObjectName("2");
    layout->addWidget(cancel, 0, Qt::AlignCenter);
    connect(cancel, &QPushButton::clicked, this, [this] { UserAborted = true; });
}
