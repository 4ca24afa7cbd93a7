#include "app/FieldLabels.h"

#include "platform/TemplateDialog.h"

#include <QLabel>
#include <QLineEdit>

void ConnectFieldLabels(TemplateDialog &dialog, std::initializer_list<int> editIds)
{
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    auto label = labels.cbegin();
    for (int id : editIds) {
        if (label == labels.cend())
            return;
        (*label++)->setBuddy(dialog.Edit(id));
    }
}
