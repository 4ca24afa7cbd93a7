#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// A dialog laid out in dialog units, read from the installer's resources:
// a line "DIALOG width height font points", then one line per control
// "kind id x y width height text", fields separated by tabs.
struct DialogTemplate
{
    struct Control
    {
        QString kind; // ICON, LTEXT, EDIT, GROUPBOX, RADIO, COMBO, DEFBUTTON, BUTTON
        int id = -1;
        QRect box;    // dialog units
        QString text;
    };

    QSize size;       // dialog units
    QString font;
    int pointSize = 10;
    QList<Control> controls;

    // False when the resource is missing or has no DIALOG line.
    bool Load(const QString &resource);
};
