// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
// The common engine class of sun, moon and star: horizontal coordinates of
// a body for the observer's place and moment, and for sun and moon the scan
// of the local day for rising and setting across a threshold altitude (the
// rise/set method of Montenbruck and Pfleger: the sine of the altitude minus
// the sine of the threshold is sampled every whole local hour and a parabola
// through three successive samples gives the crossings).
#pragma once

#include "observation.h"

#include <cstddef>
#include <cstdint>

namespace kosmo {

struct ParabolaZeros {
    double xe;
    double ye;
    double zero1;
    double zero2;
    int count;
};

// Zeros within [-1, 1] of the parabola through (-1, yMinus), (0, y0),
// (+1, yPlus); with one zero inside, zero1 holds it.
ParabolaZeros QuadraticZeros(double yMinus, double y0, double yPlus);

// What TimeToEvent can say about the moment.
enum class EventCode : int16_t {
    None = 0,
    UntilSetting = 1,
    SinceRising = 2,
    UntilRising = 3,
    SinceSetting = 4,
    AboveAllDay = 5,
    BelowAllDay = 6,
};

enum class DayState : int16_t { Crossing = 0, AboveAllDay = 1, BelowAllDay = 2 };

class SkyBody : public Observation {
public:
    virtual ~SkyBody() = default;

    double RightAscension() const { return rightAscension; }
    double Declination() const { return declination; }
    double Azimuth() const { return azimuth; }
    double Elevation() const { return elevation; }
    double SinAltitudeMargin() const { return sinAltitudeMargin; }
    int16_t Visible() const { return visible; }
    double RiseTime() const { return riseTime; }
    double SettingTime() const { return setTime; }
    bool RiseFound() const { return riseFound != 0; }
    bool SetFound() const { return setFound != 0; }
    DayState State() const { return static_cast<DayState>(dayState); }

    // Hours until or since the next or last event of the day, with its code.
    double TimeToEvent(EventCode &code);
    // " i.s ", " n.s ", the time hh:mm or " --- " into buffer.
    const char *RiseSetText(bool rising, char *buffer, std::size_t capacity) const;

protected:
    // Sets rightAscension and declination for the current mjdUT.
    virtual void ComputePosition() = 0;

    // sinThresholdAltitude: sine of the altitude that counts as the horizon.
    void CalculateBody(double sinThresholdAltitude, bool scan);
    void ComputeHorizontal();
    void SearchRiseSet();

    double rightAscension = 0;
    double declination = 0;
    double sinAltitudeMargin = 0;
    double cosAzimuth = 0;
    double azimuth = 0;
    double elevation = 0;
    double hourAngleFromNorth = 0;
    double riseTime = 0;
    double setTime = 0;
    int16_t searchWanted = 0;
    int16_t visible = 0;
    int16_t dayState = 0;
    int16_t riseFound = 0;
    int16_t setFound = 0;
    double sinThreshold = 0;

    // Called when ComputePosition would give other values for the same
    // moment (another star, another test position): the kept scan samples
    // are no longer valid.
    void ForgetSamples() { samples.known = 0; }

private:
    static constexpr int kSampleCount = 25;

    // The sine of the altitude at the scan's hourly samples of one local day
    // for one place. A second scan of the same day and place (the sun for
    // another threshold kind, a sky refreshed during the day) finds the
    // values it would compute again and takes them from here: the result
    // is the same, bit for bit.
    struct ScanSamples {
        double base = 0;
        double longitude = 0;
        double sinLatitude = 0;
        double cosLatitude = 0;
        uint32_t known = 0;
        double altitudeSine[kSampleCount] = {};
    };

    // One sample of the scan: sinAltitudeMargin at local hour `hour` after
    // base. The azimuth of a sample is never read (the scan restores the
    // moment's values), so only the altitude is computed.
    double SampleMargin(double base, int hour);
    void PrepareSamples(double base);
    double HourAngle() const;

    ScanSamples samples;
};

// Great-circle distance (km) and initial course (degrees from north through
// east) from place 1 to place 2; longitudes west positive.
void Range(double latitude1, double longitude1, double latitude2, double longitude2, double &distance,
                 double &course);

}
