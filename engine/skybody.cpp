// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "skybody.h"

#include <algorithm>
#include <cmath>

namespace kosmo {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kKilometresPerNauticalMile = 1.85318;

const char kAboveAllDayText[] = " i.s ";
const char kBelowAllDayText[] = " n.s ";
const char kNoEventText[] = " --- ";

// Copies as much of text as fits and terminates it. With capacity 0 the buffer stays untouched, as
// not even the terminator has room.
void CopyText(const char *text, char *buffer, std::size_t capacity)
{
    if (capacity == 0)
        return;
    std::size_t i = 0;
    for (; text[i] != '\0' && i + 1 < capacity; ++i)
        buffer[i] = text[i];
    buffer[i] = '\0';
}

// The cosine of an angle as a quotient that rounding may push a step
// beyond +-1 and a zero divisor to infinity: both end at +-1; 0/0, which
// has no value at all, counts as 1.
double CosineWithinRange(double numerator, double denominator)
{
    const double quotient = numerator / denominator;
    if (std::isnan(quotient))
        return 1.0;
    return std::clamp(quotient, -1.0, 1.0);
}

}

// Fits y = a x^2 + b x + c, where c is simply the middle sample. The caller must test count before
// using a zero: without a real solution the zeros stay 0, and a zero outside [-1, 1] is stored but
// not counted.
ParabolaZeros QuadraticZeros(double yMinus, double y0, double yPlus)
{
    ParabolaZeros result{0, 0, 0, 0, 0};
    const double a = 0.5 * (yMinus + yPlus) - y0;
    const double b = 0.5 * (yPlus - yMinus);
    const double c = y0;
    if (a == 0) {
        // Three samples on a straight line: its one zero, if it has one.
        result.ye = c;
        if (b == 0)
            return result;
        result.zero1 = result.zero2 = -c / b;
        if (std::fabs(result.zero1) <= 1)
            result.count = 1;
        return result;
    }
    result.xe = -b / (2 * a);
    result.ye = (a * result.xe + b) * result.xe + c;
    const double dis = b * b - 4 * a * c;
    if (dis < 0)
        return result;
    // The absolute value of a keeps zero1 on the left of zero2 whichever way the parabola opens;
    // SearchRiseSet relies on that order.
    const double dx = 0.5 * std::sqrt(dis) / std::fabs(a);
    result.zero1 = result.xe - dx;
    result.zero2 = result.xe + dx;
    if (std::fabs(result.zero1) <= 1)
        ++result.count;
    if (std::fabs(result.zero2) <= 1)
        ++result.count;
    // Samples -1, -0.5, 1 give a = 0.5, b = 1 and zeros at -2.414 and 0.414. Only the second lies
    // inside, so it moves to zero1, where the caller looks for a single zero.
    if (result.zero1 < -1)
        result.zero1 = result.zero2;
    return result;
}

// The position must come first, since ComputeHorizontal reads the right ascension and declination
// it sets. The scan runs last and puts the moment's values back when it ends.
void SkyBody::CalculateBody(double sinThresholdAltitude, bool scan)
{
    sinThreshold = sinThresholdAltitude;
    searchWanted = scan ? 1 : 0;
    ComputePosition();
    ComputeHorizontal();
    if (searchWanted != 0)
        SearchRiseSet();
}

double SkyBody::HourAngle() const
{
    return (LocalSiderealTime(mjdUT, longitude) - rightAscension) * 15;
}

void SkyBody::ComputeHorizontal()
{
    const double tau = HourAngle();
    const double sinDeclination = SinDeg(declination);
    const double s = sinDeclination * sinLatitude + CosDeg(declination) * cosLatitude * CosDeg(tau);
    sinAltitudeMargin = s - sinThreshold;
    visible = sinAltitudeMargin > 0 ? 1 : 0;
    elevation = AsinDeg(sinAltitudeMargin + sinThreshold);
    hourAngleFromNorth = 180 + tau;
    // fmod keeps the sign of its dividend, so a negative angle is lifted first: tau = -270 gives
    // -90 and then 270, while tau = 270 gives 450 and then 90.
    if (hourAngleFromNorth < 0)
        hourAngleFromNorth += 360;
    hourAngleFromNorth = std::fmod(hourAngleFromNorth, 360);
    // At a pole or with the body in the zenith the divisor is zero and every
    // azimuth is as good as another: CosineWithinRange then gives north.
    cosAzimuth = CosineWithinRange(sinDeclination - SinDeg(elevation) * sinLatitude,
                                   CosDeg(elevation) * cosLatitude);
    azimuth = AcosDeg(cosAzimuth);
    // The arc cosine covers only 0 to 180 degrees, the eastern half. An angle above 180 means the
    // body has passed the meridian, so the azimuth is mirrored to the west.
    if (hourAngleFromNorth > 180)
        azimuth = 360 - azimuth;
}

void SkyBody::PrepareSamples(double base)
{
    // The comparison is exact, so the slightest change of day or place discards all samples. The
    // threshold is not part of the key because the samples are stored before it is subtracted.
    if (samples.base != base || samples.longitude != longitude || samples.sinLatitude != sinLatitude ||
        samples.cosLatitude != cosLatitude) {
        samples.base = base;
        samples.longitude = longitude;
        samples.sinLatitude = sinLatitude;
        samples.cosLatitude = cosLatitude;
        samples.known = 0;
    }
}

double SkyBody::SampleMargin(double base, int hour)
{
    // Hours 0 to 24 each own one bit of the 32-bit mask. A sample not yet known moves mjdUT and
    // overwrites the position, which the caller has to restore.
    const uint32_t bit = 1U << hour;
    if ((samples.known & bit) == 0) {
        mjdUT = base + hour / 24.0;
        ComputePosition();
        samples.altitudeSine[hour] =
            SinDeg(declination) * sinLatitude + CosDeg(declination) * cosLatitude * CosDeg(HourAngle());
        samples.known |= bit;
    }
    sinAltitudeMargin = samples.altitudeSine[hour] - sinThreshold;
    return sinAltitudeMargin;
}

// Walks the local day from midnight in twelve windows of two hours, fits a parabola to the three
// samples of each and turns its zeros into hours of the day. It needs the threshold and the
// moment's horizontal values set beforehand, as CalculateBody does.
void SkyBody::SearchRiseSet()
{
    // Only the flags are cleared: riseTime and setTime keep the result of an earlier scan when no
    // event is found, so they mean something only with their flag set.
    riseFound = 0;
    setFound = 0;
    const double savedMjd = mjdUT;
    const double savedMargin = sinAltitudeMargin;
    const double savedCosAzimuth = cosAzimuth;
    const double savedRightAscension = rightAscension;
    const double savedDeclination = declination;
    const double savedElevation = elevation;
    const double savedAzimuth = azimuth;
    const int16_t savedVisible = visible;
    // timeOfDay is a cache and may be stale, so it is refreshed before it is saved.
    RefreshFromMoment();
    const double savedTime = timeOfDay;

    SetTime(0);
    const double base = mjdUT;
    PrepareSamples(base);
    double yMinus = SampleMargin(base, 0);
    // The sign at midnight stands for the whole day unless a crossing turns up below.
    dayState = static_cast<int16_t>(yMinus > 0 ? DayState::AboveAllDay : DayState::BelowAllDay);
    for (int hour = 1; hour < kSampleCount; hour += 2) {
        const double y0 = SampleMargin(base, hour);
        const double yPlus = SampleMargin(base, hour + 1);
        const ParabolaZeros zeros = QuadraticZeros(yMinus, y0, yPlus);
        if (zeros.count == 1) {
            // A zero is relative to the middle hour of its window: 0.414 at hour 7 is 7.414 h.
            // Starting below the threshold makes it a rising, otherwise a setting.
            if (yMinus < 0) {
                riseTime = hour + zeros.zero1;
                riseFound = 1;
            } else {
                setTime = hour + zeros.zero1;
                setFound = 1;
            }
        } else if (zeros.count == 2) {
            // With two zeros the extreme value tells the order. Below zero the body dips under the
            // threshold, so it sets first and rises later; otherwise it rises first.
            if (zeros.ye < 0) {
                riseTime = hour + zeros.zero2;
                setTime = hour + zeros.zero1;
            } else {
                riseTime = hour + zeros.zero1;
                setTime = hour + zeros.zero2;
            }
            riseFound = 1;
            setFound = 1;
        }
        if (riseFound != 0 && setFound != 0)
            break;
        // Neighbouring windows share their border sample, which leaves no gap between them.
        yMinus = yPlus;
    }
    if (riseFound != 0 || setFound != 0)
        dayState = static_cast<int16_t>(DayState::Crossing);

    mjdUT = savedMjd;
    sinAltitudeMargin = savedMargin;
    // SetTime(0) moved the local moment too, so the saved time of day has to be set again.
    SetTime(savedTime);
    cosAzimuth = savedCosAzimuth;
    rightAscension = savedRightAscension;
    declination = savedDeclination;
    elevation = savedElevation;
    azimuth = savedAzimuth;
    visible = savedVisible;
}

// Expects a finished scan for the same day, as it combines the stored event times with visible. An
// event still ahead is preferred to one already past: a visible body at 15 h that sets at 18 h
// gives UntilSetting and 3. If neither fits, the code is None and the result 0.
double SkyBody::TimeToEvent(EventCode &code)
{
    code = EventCode::None;
    double value = 0;
    RefreshFromMoment();
    const double now = timeOfDay;
    if (State() == DayState::AboveAllDay) {
        code = EventCode::AboveAllDay;
    } else if (State() == DayState::BelowAllDay) {
        code = EventCode::BelowAllDay;
    } else if (visible != 0) {
        if (setFound != 0 && now < setTime) {
            code = EventCode::UntilSetting;
            value = setTime - now;
        } else if (riseFound != 0 && riseTime < now) {
            code = EventCode::SinceRising;
            value = now - riseTime;
        }
    } else {
        if (riseFound != 0 && now < riseTime) {
            code = EventCode::UntilRising;
            value = riseTime - now;
        } else if (setFound != 0 && setTime < now) {
            code = EventCode::SinceSetting;
            value = now - setTime;
        }
    }
    return static_cast<int16_t>(code) >= 1 ? value : 0;
}

// The fixed texts have five characters like hh:mm, so a capacity of 6 holds each of them whole.
const char *SkyBody::RiseSetText(bool rising, char *buffer, std::size_t capacity) const
{
    if (State() == DayState::AboveAllDay)
        CopyText(kAboveAllDayText, buffer, capacity);
    else if (State() == DayState::BelowAllDay)
        CopyText(kBelowAllDayText, buffer, capacity);
    else if (rising ? riseFound != 0 : setFound != 0)
        FormatTime(rising ? riseTime : setTime, buffer, capacity, false);
    else
        CopyText(kNoEventText, buffer, capacity);
    return buffer;
}

void Range(double latitude1, double longitude1, double latitude2, double longitude2, double &distance,
           double &course)
{
    const double phi1 = latitude1 / kDegreesPerRadian;
    const double phi2 = latitude2 / kDegreesPerRadian;
    const double dl = (longitude2 - longitude1) / kDegreesPerRadian;
    // For identical places rounding can lift the cosine just above 1, where acos would return NaN.
    const double cosDelta = std::clamp(
        std::sin(phi2) * std::sin(phi1) + std::cos(phi2) * std::cos(phi1) * std::cos(dl), -1.0, 1.0);
    const double delta = std::acos(cosDelta);
    // One degree of arc counts as 60 nautical miles, so 1 degree gives 60 * 1.85318 = 111.19 km.
    distance = delta * kDegreesPerRadian * 60 * kKilometresPerNauticalMile;
    // Identical or antipodal places (and a start at a pole) have no defined
    // course; CosineWithinRange then gives north.
    course = std::acos(CosineWithinRange(std::sin(phi2) - std::cos(delta) * std::sin(phi1),
                                         std::cos(phi1) * std::sin(delta))) *
             kDegreesPerRadian;
    // Longitudes grow westward, so a positive dl puts place 2 in the west and a course of 90
    // becomes 270.
    if (dl > 0)
        course = 360 - course;
}

}
