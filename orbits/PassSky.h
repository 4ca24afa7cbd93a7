// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/PassPrediction.h"
#include "orbits/Sgp4Propagator.h"

// One satellite as one observer sees it, moment by moment: the sky of a
// pass search. Remembers the first propagation error it met, so that the
// search can stop there.
class PassSky
{
public:
    struct Sample
    {
        double JulianDate = 0;
        double Altitude = -90; // degrees; -90 when the propagation failed
        double Azimuth = 0;
        double Range = 0;
        Vector3 Teme{};      // the satellite's place in the element set's frame, km
        Vector3 Line{};      // from the observer to the satellite, earth-fixed, km
        double SiderealAngle = 0; // radians, turning the element set's frame to the earth
        // How far the satellite is, seen from the earth's centre, beyond
        // the angle at which it would stand at the minimum altitude
        // (radians; negative when it may be above it).
        double AngleBeyond = 0;
    };

    PassSky(const MeanElements &elements, const PassSearch &search);

    Sample At(double julianDate);
    Sgp4Error Error() const { return FirstError; }

    // The step (days) of the scan near a pass, and the one that can be
    // taken from `sample` without missing a rise.
    double FineStep() const { return Fine; }
    double SafeStep(const Sample &sample) const;
    // The step from a sample at or above the minimum altitude within which
    // it cannot sink below it, the fine step at least.
    double StepUp(const Sample &sample) const;

    // The observer's up direction, earth-fixed.
    const Vector3 &Up() const { return Zenith; }

    // The sun's direction (SunDirection), interpolated between whole days
    // from the first moment asked: a tenth of an arc second from the exact
    // one, at a small part of its cost.
    Vector3 Sun(double julianDate);

private:
    Sgp4Propagator Propagator;
    Sgp4Error FirstError = Sgp4Error::None;
    Vector3 Site{}, East{}, North{}, Zenith{};
    double MinimumAltitude = 0; // radians
    double Fine = 0;
    double FastestTurn = 0; // radians per day, bound of the satellite's angle about the earth's centre
    double SunDay = 0;      // the day of the sun's directions held; 0: none yet
    double SunOrigin = 0;
    Vector3 SunFrom{}, SunTo{};
};

// A vector in the element set's frame turned to the earth by `angle`.
Vector3 TurnedToEarth(const Vector3 &v, double angle);
double Dot(const Vector3 &a, const Vector3 &b);
double Length(const Vector3 &v);
