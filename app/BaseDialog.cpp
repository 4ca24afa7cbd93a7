#include "app/BaseDialog.h"

#include "app/FieldValidator.h"

BaseDialog::BaseDialog(QWidget *parent, const DialogTemplate &dialogTemplate, int helpContext)
    : TemplateDialog(parent, dialogTemplate), Context(helpContext)
{
}

void BaseDialog::HandleCommand(int id)
{
    if (id != IdHelp) {
        TemplateDialog::HandleCommand(id);
        return;
    }
    emit HelpRequested(Context);
}

bool BaseDialog::CanClose()
{
    return CheckValidatedFields(this);
}
