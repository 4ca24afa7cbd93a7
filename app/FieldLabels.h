#pragma once

#include <initializer_list>

class TemplateDialog;

// Gives the labels of a dialog, in the order of its template, the edits
// they stand over, so that their "&" letters move the focus to the field.
void ConnectFieldLabels(TemplateDialog &dialog, std::initializer_list<int> editIds);
