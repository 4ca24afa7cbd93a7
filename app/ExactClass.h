// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QObject>

// Whether `object` is of exactly the class `type`, not of a class derived
// from it (null is of no class). Every class it is asked about declares
// Q_OBJECT, so its meta-object is its own.
inline bool IsExactly(const QObject *object, const QMetaObject &type)
{
    return object != nullptr && object->metaObject() == &type;
}
