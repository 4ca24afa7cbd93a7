#include "satellites/SatelliteInputMap.h"

#include <QIcon>
#include <QMouseEvent>

SatelliteInputMap::SatelliteInputMap(QWidget *parent, const QString &title, Printer *printer,
                                     StatusWindow *statusLine, SatelliteSkyHost host)
    : WorldMapWindow(parent, title, printer, statusLine), Host(std::move(host))
{
    setObjectName(QStringLiteral("OXSATINPUTMAPWIN"));
    setWindowIcon(QIcon(QStringLiteral(":/locations/WORLDMAPICON.xpm")));
    HelpContext = HelpContextNumber;
}

void SatelliteInputMap::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && Dragging()) {
        const SatelliteSkyPlace place{PickedLongitude(), PickedLatitude(), QString(), SuggestedZeitzone()};
        RunSatelliteSkyRequest(Host, place, {QStringLiteral("Satelittenposition"), PrinterObject, StatusLine, true});
    }
    WorldMapWindow::mouseReleaseEvent(event);
}
