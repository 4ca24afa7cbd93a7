// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Horizontal coordinates, the rise/set scan and its parabola, great circles.
#include "skybody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>

using namespace kosmo;

namespace {

// Checks the engine's SkyBody class from the inside, together with its parabola, arc and great
// circle helpers. SkyBody is abstract in its position: a derived class supplies ComputePosition,
// and CalculateBody uses it for the horizontal coordinates and the rise/set scan. FixedBody holds
// still, so expected times follow from spherical geometry. MovingBody carries a second, plain
// version of the scan, and a long random run of setters and calculations demands identical results
// from both.
constexpr double kZeroTolerance = 1e-12;
// 0.1 degree and 0.1 km: the examples are given to one decimal.
constexpr double kDegreeTolerance = 0.1;
constexpr double kKilometreTolerance = 0.1;
// The parabola through hourly samples is good to about a minute.
constexpr double kMinuteTolerance = 1.0 / 60;

// A body at fixed equatorial coordinates that the test can place anywhere.
class FixedBody final : public SkyBody {
public:
    FixedBody(double hours, double degrees) : ra(hours), dec(degrees) {}
    // The engine takes the threshold as a sine, so degrees are converted here. With scan false
    // just the position of the moment is computed.
    void Calculate(double thresholdDegrees, bool scan) { CalculateBody(SinDeg(thresholdDegrees), scan); }
    double UniversalMjd() const { return mjdUT; }
    void MoveTo(double hours)
    {
        ra = hours;
        // The engine keeps altitude samples for the same day and place, and no setter tells it
        // that the body itself has moved. Without this call a later scan could use samples of the
        // old position.
        ForgetSamples();
    }

protected:
    void ComputePosition() override
    {
        rightAscension = ra;
        declination = dec;
    }

private:
    double ra;
    double dec;
};

// A body that moves through the sky about as fast as the moon, with the
// rise/set scan both as the engine runs it and as the method is written:
// every sample computes the position and the full horizontal coordinates.
class MovingBody final : public SkyBody {
public:
    void Calculate(double sinThresholdAltitude) { CalculateBody(sinThresholdAltitude, true); }

    // Follows the same steps as a calculation with scan, but without kept samples. The threshold
    // has to be stored first, because the altitude margin is measured against it.
    void CalculateAsWritten(double sinThresholdAltitude)
    {
        sinThreshold = sinThresholdAltitude;
        searchWanted = 1;
        ComputePosition();
        ComputeHorizontal();
        ScanAsWritten();
    }

    double UniversalMjd() const { return mjdUT; }
    double LocalMjd() const { return mjdLocal; }
    double CosAzimuth() const { return cosAzimuth; }

protected:
    void ComputePosition() override
    {
        // One turn in 27.3 days is about 0.88 hours of right ascension per day. The position
        // depends on mjdUT alone, so the moment must be set before it is computed.
        rightAscension = 24 * FracPart(mjdUT / 27.3 + 0.2);
        declination = 28 * std::sin(mjdUT * 6.283185307 / 27.3);
    }

private:
    double Sample(double base, int hour)
    {
        // Moves the body's own moment, not a copy, and overwrites position and coordinates along
        // with it. ScanAsWritten has to put them back.
        mjdUT = base + hour / 24.0;
        ComputePosition();
        ComputeHorizontal();
        return sinAltitudeMargin;
    }

    void ScanAsWritten()
    {
        // Just the flags are cleared. riseTime and setTime keep their old values on a day without
        // an event.
        riseFound = setFound = 0;
        // Everything the samples overwrite is held here, so that reads after the scan describe the
        // requested moment and not the last sample.
        const double keptMjd = mjdUT, keptMargin = sinAltitudeMargin, keptCosAzimuth = cosAzimuth;
        const double keptRightAscension = rightAscension, keptDeclination = declination;
        const double keptElevation = elevation, keptAzimuth = azimuth;
        const int16_t keptVisible = visible;
        RefreshFromMoment();
        const double keptTime = timeOfDay;
        // Sampling starts at local midnight; base is that moment in universal time.
        SetTime(0);
        const double base = mjdUT;
        int hour = 1;
        double yMinus = Sample(base, 0);
        // State for a day without a crossing: 1 is above the threshold, 2 below. It is taken from
        // the midnight sample, and a value of exactly 0 counts as below.
        dayState = yMinus > 0 ? 1 : 2;
        do {
            // Each window spans two hours around an odd hour, the first with samples at 0, 1 and
            // 2. Zeros come back relative to the middle, so hour 13 with a zero at -0.5 means
            // 12.5.
            const double y0 = Sample(base, hour);
            const double yPlus = Sample(base, hour + 1);
            const ParabolaZeros z = QuadraticZeros(yMinus, y0, yPlus);
            if (z.count == 1) {
                // With a single crossing the start of the window decides: from below it is a
                // rising, otherwise a setting.
                if (yMinus < 0) {
                    riseTime = hour + z.zero1;
                    riseFound = 1;
                } else {
                    setTime = hour + z.zero1;
                    setFound = 1;
                }
            } else if (z.count == 2) {
                // ye is the value at the turning point. Below zero the curve is a trough, so the
                // body sets at the first zero and rises at the second; above zero it is a peak and
                // the order is reversed.
                riseTime = hour + (z.ye < 0 ? z.zero2 : z.zero1);
                setTime = hour + (z.ye < 0 ? z.zero1 : z.zero2);
                riseFound = setFound = 1;
            }
            if (riseFound == 1 && setFound == 1)
                break;
            // Neighbouring windows share a sample. The last window is centred on 23 and ends at
            // 24, after which hour becomes 25.
            yMinus = yPlus;
            hour += 2;
        } while (hour != 25);
        if (riseFound == 1 || setFound == 1)
            dayState = 0;
        mjdUT = keptMjd;
        sinAltitudeMargin = keptMargin;
        SetTime(keptTime);
        cosAzimuth = keptCosAzimuth;
        rightAscension = keptRightAscension;
        declination = keptDeclination;
        elevation = keptElevation;
        azimuth = keptAzimuth;
        visible = keptVisible;
    }
};

// Every value a caller or a later calculation can read.
void ExpectSameState(MovingBody &engine, MovingBody &written)
{
    // EXPECT_EQ on doubles allows no tolerance, so a different order of rounding in the engine
    // already fails, and so would a NaN on both sides.
    EXPECT_EQ(engine.RightAscension(), written.RightAscension());
    EXPECT_EQ(engine.Declination(), written.Declination());
    EXPECT_EQ(engine.Azimuth(), written.Azimuth());
    EXPECT_EQ(engine.CosAzimuth(), written.CosAzimuth());
    EXPECT_EQ(engine.Elevation(), written.Elevation());
    EXPECT_EQ(engine.SinAltitudeMargin(), written.SinAltitudeMargin());
    EXPECT_EQ(engine.Visible(), written.Visible());
    EXPECT_EQ(engine.RiseTime(), written.RiseTime());
    EXPECT_EQ(engine.SettingTime(), written.SettingTime());
    EXPECT_EQ(engine.RiseFound(), written.RiseFound());
    EXPECT_EQ(engine.SetFound(), written.SetFound());
    EXPECT_EQ(engine.State(), written.State());
    EXPECT_EQ(engine.UniversalMjd(), written.UniversalMjd());
    EXPECT_EQ(engine.LocalMjd(), written.LocalMjd());
    EventCode engineCode = EventCode::None, writtenCode = EventCode::None;
    EXPECT_EQ(engine.TimeToEvent(engineCode), written.TimeToEvent(writtenCode));
    EXPECT_EQ(engineCode, writtenCode);
}

}

TEST(EngineSkyBody, QuadraticZerosOfTypicalAndDegenerateSamples)
{
    // The samples lie at -1, 0 and 1, and zeros count just within that range. In the second case
    // the parabola is x*x + 1.5x - 1 with zeros at 0.5 and -2; the one inside is expected in both
    // fields. Three samples on a straight line leave no square term to divide by.
    struct {
        const char *name;
        double yMinus, y0, yPlus;
        int count;
        double zero1, zero2;
    } const cases[] = {
        {"zwei Nullstellen", 0.75, -0.25, 0.75, 2, -0.5, 0.5},
        {"eine, getauscht", -1.5, -1.0, 1.5, 1, 0.5, 0.5},
        {"keine", 1.0, 0.5, 1.0, 0, 0, 0},
        {"Gerade", -1.0, 0.0, 1.0, 1, 0.0, 0.0},
        {"Gerade ohne Nullstelle im Fenster", 2.0, 3.0, 4.0, 0, -3.0, -3.0},
        {"waagrechte Gerade", 1.0, 1.0, 1.0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ParabolaZeros zeros = QuadraticZeros(c.yMinus, c.y0, c.yPlus);
        EXPECT_EQ(zeros.count, c.count);
        // Without a zero in the window the two fields carry no meaning, so the table's values are
        // not compared.
        if (c.count > 0) {
            EXPECT_NEAR(zeros.zero1, c.zero1, kZeroTolerance);
            EXPECT_NEAR(zeros.zero2, c.zero2, kZeroTolerance);
        }
        // Holds for straight lines too, which have no turning point.
        EXPECT_TRUE(std::isfinite(zeros.xe) && std::isfinite(zeros.ye));
    }
    EXPECT_NEAR(QuadraticZeros(0.75, -0.25, 0.75).ye, -0.25, kZeroTolerance);
}

TEST(EngineSkyBody, TwoCrossingsInsideOneWindow)
{
    // Culminating 0.5 degrees above the horizon at 13:00 local time, the
    // body is up for about 1.4 hours: both crossings lie in the window 12..14.
    FixedBody body(0, -41.3);
    body.SetLatitude(48.2);
    body.SetLongitude(-16.37);
    body.SetZone(1);
    body.SetDate(15, 1, 1996);
    body.SetTime(13);
    // A body culminates when its right ascension equals the local sidereal time. Date, zone and
    // time must be set before this, since they determine the moment.
    body.MoveTo(LocalSiderealTime(body.UniversalMjd(), -16.37));
    body.Calculate(0, true);
    EXPECT_EQ(body.State(), DayState::Crossing);
    ASSERT_TRUE(body.RiseFound() && body.SetFound());
    // Half the time above the horizon from cos H = -tan(latitude) * tan(declination), here about
    // 10.7 degrees. Divided by 15 and by the ratio of sidereal to solar time it is about 0.71
    // hours, so the crossings lie near 12.29 and 13.71.
    const double halfArc = std::acos(-std::tan(48.2 * kRadiansPerDegree) * std::tan(-41.3 * kRadiansPerDegree)) /
                           kRadiansPerDegree / 15 / 1.0027379;
    EXPECT_NEAR(body.RiseTime(), 13 - halfArc, 3 * kMinuteTolerance);
    EXPECT_NEAR(body.SettingTime(), 13 + halfArc, 3 * kMinuteTolerance);
    EXPECT_GT(body.RiseTime(), 12);
    EXPECT_LT(body.SettingTime(), 14);
}

TEST(EngineSkyBody, ScanRestoresTheMomentsValues)
{
    FixedBody scanned(3, 20);
    FixedBody plain(3, 20);
    for (FixedBody *body : {&scanned, &plain}) {
        body->SetLatitude(48.2);
        body->SetLongitude(-16.37);
        body->SetZone(1);
        body->SetDate(15, 1, 1996);
        body->SetTime(21.25);
    }
    // The two bodies differ in nothing but the scan, so a difference below comes from values it
    // failed to put back.
    scanned.Calculate(0, true);
    plain.Calculate(0, false);
    EXPECT_DOUBLE_EQ(scanned.Azimuth(), plain.Azimuth());
    EXPECT_DOUBLE_EQ(scanned.Elevation(), plain.Elevation());
    EXPECT_EQ(scanned.Visible(), plain.Visible());
    // Going to midnight and back may leave rounding in the moment, hence tolerances instead of
    // equality.
    EXPECT_NEAR(scanned.UniversalMjd(), plain.UniversalMjd(), 1e-9);
    EXPECT_NEAR(scanned.Time(), 21.25, 1e-6);
}

TEST(EngineSkyBody, SingularPlacesGiveFiniteResults)
{
    // At the poles the cosine of the latitude vanishes, and in the zenith a body has no azimuth.
    // At the pole the body also circles at constant height, so the scan finds no crossing and the
    // times must be finite without one.
    struct {
        const char *name;
        double latitude;
        double declination;
        bool zenith;
    } const cases[] = {
        {"Nordpol", 90, 30, false},
        {"Suedpol", -90, -30, false},
        {"Zenit", 48.2, 48.2, true},
        {"Pol und Zenit", 90, 90, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FixedBody body(0, c.declination);
        body.SetLatitude(c.latitude);
        body.SetLongitude(-16.37);
        body.SetDate(21, 6, 1996);
        body.SetTime(12);
        if (c.zenith)
            body.MoveTo(LocalSiderealTime(body.UniversalMjd(), -16.37));
        body.Calculate(0, true);
        EXPECT_TRUE(std::isfinite(body.Azimuth()));
        EXPECT_GE(body.Azimuth(), 0);
        EXPECT_LE(body.Azimuth(), 360);
        EXPECT_TRUE(std::isfinite(body.Elevation()));
        EXPECT_TRUE(std::isfinite(body.RiseTime()) && std::isfinite(body.SettingTime()));
        if (c.zenith) {
            // Near 90 degrees the arc sine is steep: an error of 1e-16 in the sine already turns
            // into about 1e-6 degrees.
            EXPECT_NEAR(body.Elevation(), 90, 1e-5);
        }
    }
}

TEST(EngineSkyBody, ArcSineAndCosineAtAndBeyondTheirEnds)
{
    EXPECT_EQ(AsinDeg(1), 90);
    EXPECT_EQ(AsinDeg(-1), -90);
    // Rounding can push a sine or cosine slightly past 1, where std::asin and std::acos return
    // NaN; the helpers give the end value instead.
    EXPECT_EQ(AsinDeg(1 + 1e-15), 90);
    EXPECT_EQ(AcosDeg(1), 0);
    EXPECT_EQ(AcosDeg(-1), 180);
    EXPECT_EQ(AcosDeg(-1 - 1e-15), 180);
    EXPECT_NEAR(AsinDeg(0.5), 30, 1e-12);
    EXPECT_NEAR(AsinDeg(1e-8), 1e-8 * 57.29577951308232, 1e-20);
}

TEST(EngineSkyBody, GreatCircleDistanceAndCourse)
{
    // Course runs clockwise from north. Ten degrees are 600 arc minutes of 1.85318 km each, about
    // 1111.9 km. The way back is 155.2 and not 337.5 - 180 = 157.5, because the course changes
    // along a great circle.
    struct {
        const char *name;
        double lat1, lon1, lat2, lon2;
        double distance, course;
    } const cases[] = {
        {"nach Nordwesten", 48.2, -16.37, 52.52, -13.4, 524.4, 337.5},
        {"zurueck", 52.52, -13.4, 48.2, -16.37, 524.4, 155.2},
        {"nach Norden", 0, 0, 10, 0, 600 * 1.85318, 0},
        {"nach Westen am Aequator", 0, 0, 0, 10, 600 * 1.85318, 270},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        double distance = -1, course = -1;
        Range(c.lat1, c.lon1, c.lat2, c.lon2, distance, course);
        EXPECT_NEAR(distance, c.distance, kKilometreTolerance);
        EXPECT_NEAR(course, c.course, kDegreeTolerance);
    }
    double distance = -1, course = -1;
    // Between identical points, and from pole to pole below, no single course exists; it just has
    // to be a finite number.
    Range(48.2, -16.37, 48.2, -16.37, distance, course);
    EXPECT_NEAR(distance, 0, 1e-3);
    EXPECT_TRUE(std::isfinite(course));
    for (const double start : {90.0, -90.0}) {
        double distance = 0, course = 0;
        Range(start, 0, -start, 0, distance, course);
        EXPECT_NEAR(distance, 180 * 60 * 1.85318, kKilometreTolerance);
        EXPECT_TRUE(std::isfinite(course));
    }
}

// The engine keeps a day's samples for the next scan of the same day and
// place and computes only the altitude of a sample. Whatever the order of
// setters and thresholds, every readable value must stay what the scan as
// written gives, bit for bit.
TEST(EngineSkyBody, KeptSamplesGiveTheScanAsWritten)
{
    const double latitudes[] = {48.2, -33.9, 70, 0, 89.9};
    const double longitudes[] = {-16.37, 20, 150};
    const double zones[] = {0, 1, 2, -5};
    const int16_t days[] = {13, 14, 15, 20};
    const double hours[] = {0, 7.5, 12, 23.9, 24};
    const double thresholds[] = {-0.8333333333333334, -6, -18, 0.13333333333333333};
    MovingBody engine, written;
    // The fixed seed and the plain remainder give the same sequence on each run, so a reported
    // step can be reproduced.
    std::mt19937 random(1996);
    auto pick = [&random](std::size_t count) { return random() % count; };
    for (int step = 0; step < 20000; ++step) {
        // Drawn once per step, outside the loop over the bodies, so that both receive the same
        // call with the same value.
        const std::size_t operation = pick(8);
        const std::size_t choice = pick(20);
        for (MovingBody *body : {&engine, &written}) {
            switch (operation) {
            case 0: body->SetLatitude(latitudes[choice % std::size(latitudes)]); break;
            case 1: body->SetLongitude(longitudes[choice % std::size(longitudes)]); break;
            case 2: body->SetZone(zones[choice % std::size(zones)]); break;
            case 3: body->SetDate(days[choice % std::size(days)], 1, 1996); break;
            case 4: body->SetTime(hours[choice % std::size(hours)]); break;
            case 5: body->NextDay(); break;
            // Operations 6 and 7 both land here, so about a quarter of the steps calculate and
            // several setters can pile up between two scans.
            default: {
                const double sinThreshold = SinDeg(thresholds[choice % std::size(thresholds)]);
                if (body == &engine)
                    body->Calculate(sinThreshold);
                else
                    body->CalculateAsWritten(sinThreshold);
            }
            }
        }
        if (operation >= 6) {
            SCOPED_TRACE(step);
            ExpectSameState(engine, written);
            // After the first difference the two states have parted, and later steps would add
            // nothing but noise.
            if (HasFailure())
                return;
        }
    }
}
