#pragma once
// Plane geometry for collider outlines: convex splitting and clipping. Engine types only.
#include <vector>

#include "engine/core/vec.hpp"

namespace engine::detail {

// Twice the signed area (positive counter-clockwise).
float signedArea2(const std::vector<Vec2>& poly);
bool isConvex(const std::vector<Vec2>& ccw);
// Points closer than weld apart merged, collinear points dropped, made counter-clockwise.
std::vector<Vec2> cleanOutline(const std::vector<Vec2>& points, float weld);
void cleanOutline(const std::vector<Vec2>& points, float weld, std::vector<Vec2>& out);
// Convex pieces of at most maxVertices points each, counter-clockwise; empty when degenerate.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, int maxVertices, float weld);
// The same into reused storage: the first n entries of pieces (returned) are the answer; pts is scratch.
size_t convexPieces(const std::vector<Vec2>& outline, int maxVertices, float weld,
                    std::vector<std::vector<Vec2>>& pieces, std::vector<Vec2>& pts);
// The part of a convex polygon below the horizontal line y = level: area and centroid.
float areaBelow(const std::vector<Vec2>& convex, float level, Vec2& centroid);
// The part of a disc below y = level.
float discAreaBelow(Vec2 centre, float radius, float level, Vec2& centroid);

} // namespace engine::detail
