#pragma once
// A coordinate pair of the drawing, in points (x to the right, y downwards).

class Point {
public:
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};
