// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/StarMapScene.h"

#include "sky/MarkTexts.h"

// Catalogues are told apart by address alone, so giving the same one again costs no new
// computation. The scene does not own the catalogue, which must live as long as it is in use here.
void StarMapScene::Use(const StarCatalogue *catalogue)
{
    if (catalogue == Catalogue)
        return;
    Catalogue = catalogue;
    // Dropped before the null check, so that no places of the former catalogue remain.
    Sky.reset();
    if (!Catalogue)
        return;
    Sky.emplace(*Catalogue);
    // Before the first Calculate there is no moment to compute for; Calculate then fills the
    // places itself.
    if (Moment)
        Sky->Compute(*Moment, Observed);
}

void StarMapScene::Calculate(const PlanetMoment &moment, const Observer &observer)
{
    // Kept even without a catalogue, so that Use can compute at once when one arrives later.
    Moment = moment;
    Observed = observer;
    if (Sky)
        Sky->Compute(moment, observer);
}

void StarMapScene::AddMarks(const ChartProjection &projection, InterfaceLanguage language,
                            std::vector<ChartMark> &marks) const
{
    if (!Shown())
        return;
    for (std::size_t i = 0; i < Catalogue->Stars().size(); ++i) {
        const std::string_view name = Catalogue->NameOf(int(i), language);
        const SkyPoint &place = Place(i);
        // Brightness plays no part here: a named star too faint for a written name still gets its
        // mark.
        if (name.empty() || place.Elevation <= 0.0F)
            continue;
        marks.push_back({ProjectPoint(projection, place),
                         BodyMarkText(QString::fromUtf8(name.data(), qsizetype(name.size())), place.Azimuth,
                                      place.Elevation, Catalogue->Stars()[i].Magnitude)});
    }
}
