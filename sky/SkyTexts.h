// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

class SkyChart;
struct ChartMoon;
struct ChartSun;

// The text lines the sky window, its printout and the real-time panels
// show beside a chart: a label and, in a column of its own, its value.
struct LabelledValue
{
    QString Label;
    QString Value;
};

// "Datum: " + date + "     Zeit: " + time.
QString DateTimeLine(const SkyChart &chart);
// "Länge:  ", "Breite: ", "Zeitzone: " with the coordinate and zone texts.
std::array<LabelledValue, 3> PositionLines(const SkyChart &chart);
// Rising and setting of sun and moon: "Sonnenaufgang: ", "Sonnenuntergang: ",
// "Mondaufgang: ", "Monduntergang: ".
std::array<LabelledValue, 4> RiseSetLines(const ChartSun &sun, const ChartMoon &moon);
// The moon phase sentence of the chart's moon.
QString MoonPhaseLine(const SkyChart &chart);
