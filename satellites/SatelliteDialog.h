#pragma once

#include "app/BaseDialog.h"
#include "app/StatusLineNote.h"
#include "satellites/SatelliteSelection.h"

class StatusWindow;
struct SkyDialogFields;

// The dialog "CALCSATHIMMEL" ("Satellit am Himmel zeigen"): a satellite
// from the satellite file and the moment to show it at. The list takes no
// part in the transfer: choosing a line sets `selection` at once, and OK
// without a choice keeps the satellite chosen last, which the list opens
// with selected and in view. While the dialog
// exists the status line names the place the sky is shown for.
class SatelliteDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum {
        IdSatellite = 2060,
        IdYear = 2061,
        IdMonth = 2062,
        IdDay = 2063,
        IdTime = 2064,
        IdZone = 2065,
    };
    static constexpr int HelpContextNumber = 2002;

    // `statusLine` may be null; `fields` is the transfer record.
    SatelliteDialog(QWidget *parent, StatusWindow *statusLine, SkyDialogFields &fields,
                    SatelliteSelection &selection = CurrentSatelliteSelection);

    static DialogTemplate Template();

protected:
    void SetupWindow() override;

private:
    void Choose();

    StatusLineNote PlaceNote;
    SatelliteSelection &Selection;
};
