#pragma once

#include "app/TextResultWindow.h"

// The satellite list window "OXSATWINDOW": for the current location the
// orbital position, direction, elevation and distance of every satellite
// of the satellite file, or that it is not visible, above four lines about
// the place. Computed once, when the window is set up.
class SatelliteListWindow : public TextResultWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2530;

    SatelliteListWindow(QWidget *parent, const QString &title, Printer *printer);

protected:
    void FillContent() override;
};
