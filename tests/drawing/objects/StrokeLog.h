#pragma once
// Reading what an object drew into the recording context: the log line of a
// black line of pen 1, and the corner lists of the filled polygons.
#include "platform/RecordingGraphics.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace StrokeLog {

inline std::string Num(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v == 0 ? 0.0 : v);
    return buffer;
}

// The log line of a line of the given colour and pen.
inline std::string Line(double x1, double y1, double x2, double y2, const std::string& colour = "0,0,0",
                        double pen = 1)
{
    return "line " + Num(x1) + "," + Num(y1) + " -> " + Num(x2) + "," + Num(y2) + " colour " + colour + " pen " +
           Num(pen);
}

// The lines of the log that have a length: a dashed renderer whose second
// dash is 0 leaves dots where dashes begin or end.
inline std::vector<std::string> Traits(const std::vector<std::string>& log)
{
    std::vector<std::string> traits;
    for (const std::string& l : log) {
        if (l.rfind("line ", 0) != 0)
            continue;
        const auto fleche = l.find(" -> ");
        const auto fin = l.find(" colour");
        if (l.substr(5, fleche - 5) != l.substr(fleche + 4, fin - fleche - 4))
            traits.push_back(l);
    }
    return traits;
}

// The corners of every polygon filled, in order, as flat x, y lists.
inline std::vector<std::vector<double>> Fills(const platform::RecordingGraphics& g)
{
    std::vector<std::vector<double>> fills;
    for (const std::string& entry : g.Log()) {
        if (entry.rfind("fillpolygon ", 0) != 0)
            continue;
        std::istringstream in(entry.substr(12));
        std::vector<double> xy;
        std::string pair;
        while (in >> pair && pair != "colour") {
            const auto comma = pair.find(',');
            xy.push_back(std::stod(pair.substr(0, comma)));
            xy.push_back(std::stod(pair.substr(comma + 1)));
        }
        fills.push_back(xy);
    }
    return fills;
}

} // namespace StrokeLog
