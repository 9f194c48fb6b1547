#pragma once
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace cv::art {

// A 2-D shape as a signed distance in pixels: negative inside, zero on the
// edge. Distances make anti-aliased edges, outlines (a grown shape) and soft
// shadows (a blurred one) all from one description.
using Shape = std::function<float(eng::Vec2)>;

Shape Circle(eng::Vec2 centre, float radius);
Shape Ellipse(eng::Vec2 centre, eng::Vec2 radii);
// A box of half size `half` with corners rounded by `radius`.
Shape RoundedBox(eng::Vec2 centre, eng::Vec2 half, float radius);
// A stroke of width 2 * radius from a to b with round ends.
Shape Capsule(eng::Vec2 a, eng::Vec2 b, float radius);
// A round-ended stroke through the points in order.
Shape Stroke(std::vector<eng::Vec2> points, float radius);
// A simple polygon (either winding).
Shape Polygon(std::vector<eng::Vec2> points);
Shape RegularPolygon(eng::Vec2 centre, float radius, int sides, float startDegrees);
Shape Star(eng::Vec2 centre, float outerRadius, float innerRadius, int points);
// A heart `size` wide and about as tall, its centre at `centre`.
Shape Heart(eng::Vec2 centre, float size);
Shape Ring(eng::Vec2 centre, float radius, float halfThickness);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// Grows the shape by `amount` pixels (shrinks when negative), rounding its
// corners.
Shape Grow(Shape shape, float amount);
Shape Move(Shape shape, eng::Vec2 offset);
// Turns the shape about `pivot`, counter-clockwise.
Shape Rotate(Shape shape, eng::Vec2 pivot, float degrees);

// The shape's distances worked out once at every pixel centre of a
// `width` x `height` image (and `margin` pixels round it) and blended
// between them: a shape that is painted in several layers (shadow, rim,
// body, gloss) is then only worked out once.
Shape Baked(const Shape& shape, int width, int height, int margin = 16);

}  // namespace cv::art
