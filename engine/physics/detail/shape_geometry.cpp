/*
 * Turns a raw collider outline into convex polygons of bounded size, and measures how much of a
 * polygon or disc lies below a horizontal line. Outlines are cleaned first, because the later
 * steps rely on counter-clockwise order without near-duplicate points. A convex outline with few
 * enough points is passed on whole; others are cut into triangles, which are merged back while the
 * result stays convex. Nothing is kept between calls except in the caller's buffers.
 */
#include "engine/physics/detail/shape_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float cross3(Vec2 o, Vec2 a, Vec2 b) {
    return cross(a - o, b - o);
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross3(a, b, p) >= 0 && cross3(b, c, p) >= 0 && cross3(c, a, p) >= 0;
}

using Piece = std::vector<int>;

// Demands a strict left turn at each corner, so a merge that would leave a vertex in the middle of
// a straight side is refused too.
bool convexIndices(const std::vector<Vec2>& pts, const Piece& piece) {
    size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[static_cast<size_t>(piece[i])], b = pts[static_cast<size_t>(piece[(i + 1) % n])],
             c = pts[static_cast<size_t>(piece[(i + 2) % n])];
        if (cross3(a, b, c) <= 1e-9f) return false;
    }
    return true;
}

// Ear clipping of a simple counter-clockwise polygon.
std::vector<Piece> triangulate(const std::vector<Vec2>& pts) {
    std::vector<Piece> tris;
    std::vector<int> idx(pts.size());
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = static_cast<int>(i);
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < pts.size() * pts.size() + 8) {
        bool clipped = false;
        size_t n = idx.size();
        for (size_t i = 0; i < n; ++i) {
            int ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
            Vec2 a = pts[static_cast<size_t>(ia)], b = pts[static_cast<size_t>(ib)], c = pts[static_cast<size_t>(ic)];
            // A reflex or flat corner is no ear: cutting it would take in area outside the polygon
            // or give an empty triangle.
            if (cross3(a, b, c) <= 1e-9f) continue;
            bool empty = true;
            for (int j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                if (inTriangle(pts[static_cast<size_t>(j)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            tris.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // not simple: keep what was found
    }
    if (idx.size() == 3) tris.push_back(idx);
    return tris;
}

// Merges neighbouring pieces across shared edges while the result stays convex and small enough.
void mergePieces(const std::vector<Vec2>& pts, std::vector<Piece>& pieces, int maxVertices) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t p = 0; p < pieces.size() && !merged; ++p) {
            for (size_t q = p + 1; q < pieces.size() && !merged; ++q) {
                const Piece& A = pieces[p];
                const Piece& B = pieces[q];
                // The two ends of the shared edge are in both pieces, so two triangles give 3 + 3
                // - 2 = 4 vertices.
                if (static_cast<int>(A.size() + B.size()) - 2 > maxVertices) continue;
                for (size_t i = 0; i < A.size() && !merged; ++i) {
                    int a0 = A[i], a1 = A[(i + 1) % A.size()];
                    for (size_t j = 0; j < B.size(); ++j) {
                        // Both pieces run counter-clockwise, so the neighbour walks the shared
                        // edge the other way, from a1 to a0.
                        if (B[j] != a1 || B[(j + 1) % B.size()] != a0) continue;
                        Piece m;
                        for (size_t k = 0; k < A.size(); ++k)
                            m.push_back(A[(i + 1 + k) % A.size()]);
                        // m starts at a1 and ends at a0; append B's vertices after a0 up to before a1.
                        for (size_t k = 2; k < B.size(); ++k)
                            m.push_back(B[(j + k) % B.size()]);
                        if (convexIndices(pts, m)) {
                            pieces[p] = std::move(m);
                            pieces.erase(pieces.begin() + static_cast<long>(q));
                            // The erase shifts the list under B, so the flag ends the scans and
                            // the search starts again from the first pair.
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
}
} // namespace

float signedArea2(const std::vector<Vec2>& poly) {
    float a = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i)
        a += cross(poly[i], poly[(i + 1) % n]);
    return a;
}

bool isConvex(const std::vector<Vec2>& ccw) {
    size_t n = ccw.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        if (cross3(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) <= 1e-9f) return false;
    return true;
}

std::vector<Vec2> cleanOutline(const std::vector<Vec2>& points, float weld) {
    std::vector<Vec2> out;
    cleanOutline(points, weld, out);
    return out;
}

// out must not be the same vector as points: it is cleared before points is read.
void cleanOutline(const std::vector<Vec2>& points, float weld, std::vector<Vec2>& out) {
    out.clear();
    for (Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Measured from the last kept point, not the previous input, so a run of tiny steps still
        // yields a point once it has gone a weld length.
        if (!out.empty() && (out.back() - p).sqrLength() < weld * weld) continue;
        out.push_back(p);
    }
    while (out.size() > 1 && (out.front() - out.back()).sqrLength() < weld * weld)
        out.pop_back();
    // Drop collinear points.
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < out.size(); ++i) {
            size_t n = out.size();
            Vec2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
            float len = std::max((c - a).length(), 1e-12f);
            // Doubled area over the length from a to c is b's distance from that line. With weld
            // 0.01, a point 0.004 off the line goes and one 0.006 off stays.
            if (std::abs(cross3(a, b, c)) / len < weld * 0.5f) {
                out.erase(out.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    if (out.size() >= 3 && signedArea2(out) < 0) std::reverse(out.begin(), out.end());
}

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, int maxVertices, float weld) {
    std::vector<std::vector<Vec2>> result;
    std::vector<Vec2> pts;
    size_t n = convexPieces(outline, maxVertices, weld, result, pts);
    // The list can be one longer than the count when the last piece was dropped as a sliver.
    result.resize(n);
    return result;
}

size_t convexPieces(const std::vector<Vec2>& outline, int maxVertices, float weld,
                    std::vector<std::vector<Vec2>>& pieces, std::vector<Vec2>& pts) {
    cleanOutline(outline, weld, pts);
    if (pts.size() < 3 || std::abs(signedArea2(pts)) < 1e-8f) return 0;
    // Pieces already in the list keep their storage for the next call.
    auto next = [&](size_t k) -> std::vector<Vec2>& {
        if (k == pieces.size()) pieces.emplace_back();
        pieces[k].clear();
        return pieces[k];
    };
    if (isConvex(pts) && static_cast<int>(pts.size()) <= maxVertices) {
        next(0).assign(pts.begin(), pts.end());
        return 1;
    }
    std::vector<Piece> found = triangulate(pts);
    mergePieces(pts, found, maxVertices);
    size_t count = 0;
    for (const Piece& p : found) {
        std::vector<Vec2>& poly = next(count);
        for (int i : p)
            poly.push_back(pts[static_cast<size_t>(i)]);
        // A sliver isn't counted, so the next piece clears and refills the same slot.
        if (std::abs(signedArea2(poly)) < 1e-8f) continue;
        ++count;
    }
    return count;
}

// Clips the polygon against the line edge by edge, then sums signed triangles to the origin. For
// the unit square from (0,0) to (1,1) and level 0.25 the clipped corners are (0,0), (1,0),
// (1,0.25), (0,0.25): area 0.25, centroid (0.5, 0.125). When the result is 0 the centroid is (0,0)
// and means nothing.
float areaBelow(const std::vector<Vec2>& convex, float level, Vec2& centroid) {
    std::vector<Vec2> clipped;
    size_t n = convex.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = convex[i], b = convex[(i + 1) % n];
        bool ina = a.y <= level, inb = b.y <= level;
        if (ina) clipped.push_back(a);
        if (ina != inb) {
            // The ends lie on different sides of the level, so b.y - a.y can't be zero.
            float t = (level - a.y) / (b.y - a.y);
            clipped.push_back({a.x + (b.x - a.x) * t, level});
        }
    }
    centroid = {};
    if (clipped.size() < 3) return 0;
    float area2 = 0;
    Vec2 c{};
    for (size_t i = 0, m = clipped.size(); i < m; ++i) {
        float cr = cross(clipped[i], clipped[(i + 1) % m]);
        area2 += cr;
        c += (clipped[i] + clipped[(i + 1) % m]) * cr;
    }
    float area = std::abs(area2) * 0.5f;
    if (area < 1e-9f) return 0;
    // area2 is twice the signed area and c carries the same sign, so either winding gives the same
    // centroid.
    centroid = c / (3.0f * area2);
    return area;
}

float discAreaBelow(Vec2 centre, float r, float level, Vec2& centroid) {
    centroid = centre;
    if (r <= 0) return 0;
    float d = level - centre.y; // surface height above the centre
    constexpr float pi = std::numbers::pi_v<float>;
    if (d >= r) return pi * r * r;
    if (d <= -r) return 0;
    // Segment below the line at signed height d from the centre.
    float h = r + d; // depth of the submerged cap
    // Sector minus triangle; for d above zero, r - h is negative and the triangle is added
    // instead. With r = 1 and d = 0: h = 1, area = acos(0) = 1.571, and the centroid lies 2 / (3 *
    // 1.571) = 0.424 below the centre.
    float area = r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(std::max(0.0f, 2 * r * h - h * h));
    float chord = std::sqrt(std::max(0.0f, r * r - d * d));
    // Centroid of a cap measured from the centre (below): 2c³ / (3A), c = half chord.
    float offset = area > 1e-9f ? (2.0f * chord * chord * chord) / (3.0f * area) : r;
    centroid = {centre.x, centre.y - offset};
    return area;
}

} // namespace engine::detail
