// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <initializer_list>

class QWidget;
class TemplateDialog;

// Gives the labels of a dialog, in the order of its template, the fields
// they stand over, so that their "&" letters move the focus to the field.
void ConnectFieldLabels(TemplateDialog &dialog, const QList<QWidget *> &fields);
// The same for labels that all stand over edits.
void ConnectFieldLabels(TemplateDialog &dialog, std::initializer_list<int> editIds);
