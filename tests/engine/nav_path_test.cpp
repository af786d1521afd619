// Grid path finding: costs, corners, ties, requests answered next frame, agents.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/nav/grid_search.hpp"
#include "engine/nav/path_agent.hpp"
#include "engine/nav/path_grid.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/box_collider.hpp"

using namespace engine;

namespace {

// A grid from rows of text, the top row first: '#' blocked.
std::vector<uint8_t> cellsOf(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<uint8_t> cells(static_cast<size_t>(w * h));
    // Text row 0 is the top of the map while y counts upward, so the row index is flipped: with
    // {"..", ".#"}, y = 0 reads ".#" and cell 1, at (1, 0), becomes 0, blocked. The width comes
    // from the first row, so later rows must not be shorter.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cells[static_cast<size_t>(y * w + x)] =
                rows[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)] == '#' ? 0 : 1;
    return cells;
}

TEST(NavSearch, CostsCornersAndReachability) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::pair<int, int> from, to;
        bool found;
        double cost;
    };
    const double r2 = std::sqrt(2.0);
    // A straight step costs 1 and a diagonal √2, and a diagonal needs both cells beside it open.
    // So the wall case climbs 3, crosses 2 and descends 3 for a cost of 8, and the corner case
    // takes two straight steps instead of one √2.
    const std::vector<Case> cases = {
        {"straight", {"....."}, {0, 0}, {4, 0}, true, 4},
        {"diagonal", {"...", "...", "..."}, {0, 0}, {2, 2}, true, 2 * r2},
        {"knight", {"...", "..."}, {0, 0}, {2, 1}, true, 1 + r2},
        {"no corner cutting", {"..", ".#"}, {0, 0}, {1, 1}, true, 2},
        {"around a wall", {"...", ".#.", ".#.", ".#."}, {0, 0}, {2, 0}, true, 8},
        {"walled in", {".#.", "##.", "..."}, {0, 2}, {2, 0}, false, 0},
        {"diagonal gap is closed", {"#.", ".#"}, {0, 0}, {1, 1}, false, 0},
        {"same cell", {".."}, {1, 0}, {1, 0}, true, 0},
    };
    // One instance runs all the cases, whose grids differ in size, so state left over from one
    // search would show up in the next.
    GridSearch search;
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        std::vector<int> path;
        bool ok =
            search.find(w, h, cellsOf(c.rows), c.from.second * w + c.from.first, c.to.second * w + c.to.first, path);
        EXPECT_EQ(ok, c.found) << c.what;
        if (!ok) {
            // A failed search must hand back an empty path; the continue is needed because front()
            // and back() are undefined on an empty vector.
            EXPECT_TRUE(path.empty()) << c.what;
            continue;
        }
        EXPECT_NEAR(search.lastCost(), c.cost, 1e-9) << c.what;
        EXPECT_EQ(path.front(), c.from.second * w + c.from.first) << c.what;
        EXPECT_EQ(path.back(), c.to.second * w + c.to.first) << c.what;
    }
}

TEST(NavSearch, EqualCostPathsAreChosenTheSameWayEveryTime) {
    // An open 4 × 4 grid has many shortest paths from corner to corner.
    std::vector<uint8_t> cells(16, 1);
    GridSearch a, b;
    std::vector<int> first, again, other;
    ASSERT_TRUE(a.find(4, 4, cells, 0, 15, first));
    ASSERT_TRUE(a.find(4, 4, cells, 0, 15, again));
    ASSERT_TRUE(b.find(4, 4, cells, 0, 15, other));
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, other);
    // In a width of 4, adding 5 moves one right and one up, so this is the straight diagonal with
    // both end cells included.
    EXPECT_EQ(first, (std::vector<int>{0, 5, 10, 15}));
    // Straight across with a choice of row-hugging detours around a post.
    std::vector<uint8_t> post = cellsOf({"...", ".#.", "..."});
    std::vector<int> p1, p2;
    // Cells 3 and 5 lie left and right of the post. The ways 3, 0, 1, 2, 5 and 3, 6, 7, 8, 5 both
    // cost 4, since a diagonal would cut the post's corner; either is accepted as long as both
    // instances pick the same one.
    ASSERT_TRUE(a.find(3, 3, post, 3, 5, p1));
    ASSERT_TRUE(b.find(3, 3, post, 3, 5, p2));
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(p1.size(), 5u);
}

// Members are initialised in the order written, so app must come first: the rest live in its
// world. Column 2 is blocked except at (2, 2), so the left and right sides meet only through the
// top row.
struct NavRequests : ::testing::Test {
    Application app;
    World& w = app.world();
    PathGrid& grid = w.createObject("Grid").add<PathGrid>();
    PathRequester& requester = w.createObject("Bat").add<PathRequester>();
    void SetUp() override {
        grid.width = 5;
        grid.height = 3;
        grid.origin = {-0.5f, -0.5f}; // cell (x, y) has its centre at (x, y)
        grid.blockedCells = {{2, 0}, {2, 1}};
        grid.wake(); // the fields changed after waking
    }
};

TEST_F(NavRequests, TheAnswerComesNextFrameNeverInsideTheRequest) {
    int calls = 0;
    Path got;
    requester.request({0, 0, 0}, {4, 0, 0}, [&](const Path& p) {
        ++calls;
        got = p;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(requester.idle());
    app.frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(requester.idle());
    ASSERT_FALSE(got.failed);
    // Exact ends, around the wall over the top row without cutting its corners.
    const std::vector<Vec3> expected = {{0, 0, 0}, {1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {4, 1, 0}, {4, 0, 0}};
    // From (1, 1) the route goes up before it goes across, because the diagonal to (2, 2) would
    // pass the blocked (2, 1). The first and the (3, 2) to (4, 1) diagonals have open cells on
    // both sides.
    EXPECT_EQ(got.waypoints, expected);
    app.frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(NavRequests, AnUnreachableTargetAnswersNextFrameWithTheFailedFlag) {
    // Closes the only gap in column 2, which cuts the target off from the start.
    grid.setWalkable(2, 2, false);
    bool failed = false;
    int calls = 0;
    requester.request({0.2f, 0.1f, 0}, {4, 1, 0}, [&](const Path& p) {
        ++calls;
        failed = p.failed && p.waypoints.empty();
    });
    EXPECT_EQ(calls, 0);
    app.frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(failed);
}

TEST_F(NavRequests, ANewRequestReplacesThePendingOne) {
    std::vector<std::string> calls;
    requester.request({0, 0, 0}, {1, 0, 0}, [&](const Path&) { calls.push_back("first"); });
    requester.request({0, 0, 0}, {0, 2, 0}, [&](const Path& p) { calls.push_back(p.failed ? "failed" : "second"); });
    app.frame();
    // A single entry shows that the replaced callback is dropped altogether, not called with a
    // failed path.
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(requester.lastPath().waypoints.back(), (Vec3{0, 2, 0}));
}

TEST_F(NavRequests, DisabledStillAnswersDestroyedAnswersNothing) {
    int calls = 0;
    requester.setEnabled(false);
    requester.request({0, 0, 0}, {1, 0, 0}, [&](const Path&) { ++calls; });
    app.frame();
    EXPECT_EQ(calls, 1);
    // This request is still waiting when its object is destroyed. Two frames follow, so an answer
    // that came late would also push calls past 1.
    requester.request({0, 0, 0}, {1, 0, 0}, [&](const Path&) { ++calls; });
    w.destroy(&requester.object()); // pending until the end of the frame: already answers nothing
    app.frame();
    app.frame();
    EXPECT_EQ(calls, 1);
}

// The first answer arrives in frame 1 and asks again from inside its callback; that answer must
// wait for frame 2. The inner callback asks for nothing, so the third frame adds no entry.
TEST_F(NavRequests, ARequestFromInsideACallbackWaitsForTheFollowingFrame) {
    std::vector<uint64_t> frames;
    requester.request({0, 0, 0}, {1, 0, 0}, [&](const Path&) {
        frames.push_back(app.clock().frameCount());
        requester.request({0, 0, 0}, {1, 0, 0}, [&](const Path&) { frames.push_back(app.clock().frameCount()); });
    });
    app.frames(3);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

TEST_F(NavRequests, BlockedEndsUseTheNearestWalkableCell) {
    Path got;
    requester.request({2, 0, 0}, {3, 0, 0}, [&](const Path& p) { got = p; });
    app.frame();
    ASSERT_FALSE(got.failed);
    // The search has to start from a walkable cell near the blocked (2, 0), yet the path still
    // begins at the exact point asked for.
    EXPECT_EQ(got.waypoints.front(), (Vec3{2, 0, 0}));
    EXPECT_EQ(got.waypoints.back(), (Vec3{3, 0, 0}));
}

TEST_F(NavRequests, AnAgentWantsToGoTowardItsNextWaypointAndMovesOnlyWhenAsked) {
    Object& bird = w.createObject("Bird");
    auto& agent = bird.add<PathAgent>();
    agent.destination = {4, 0, 0};
    agent.maxSpeed = 2;
    agent.nextWaypointDistance = 0.5f;
    app.frame(); // asks
    EXPECT_EQ(agent.wantedVelocity(), (Vec3{}));
    app.frame(); // answered: heading for (1, 1)
    // The path's first waypoint is where the bird already stands, within nextWaypointDistance, so
    // the agent aims at the next one. Speed 2 along the diagonal gives 2/√2 ≈ 1.414 on each axis.
    Vec3 v = agent.wantedVelocity();
    EXPECT_NEAR(v.x, std::sqrt(2.0f), 1e-5);
    EXPECT_NEAR(v.y, std::sqrt(2.0f), 1e-5);
    EXPECT_EQ(bird.position(), (Vec3{}));
    agent.moves = true;
    app.runUntil([&] { return agent.reachedEnd(); }, 600);
    EXPECT_TRUE(agent.reachedEnd());
    EXPECT_LE(Vec3::distance(bird.position(), {4, 0, 0}), agent.endDistance);
    EXPECT_EQ(agent.wantedVelocity(), (Vec3{}));
}

TEST(NavScan, CollidersOnTheObstacleLayersBlockTheirCells) {
    Application app;
    World& w = app.world();
    Object& rock = w.createObject("Rock");
    rock.setPosition({2.5f, 1.5f, 0});
    rock.add<BoxCollider>().setSize({0.8f, 0.8f});
    Object& ghost = w.createObject("Ghost");
    ghost.setPosition({0.5f, 0.5f, 0});
    ghost.setLayer(1);
    ghost.add<BoxCollider>();
    auto& grid = w.createObject("Grid").add<PathGrid>();
    grid.width = 4;
    grid.height = 3;
    // The rock spans x 2.1 to 2.9 and blocks cell (2, 1). The ghost covers cell (0, 0), but its
    // layer 1 has no bit in this mask.
    grid.obstacleMask = LayerMask{1u}; // layer 0 only
    app.frame();
    EXPECT_FALSE(grid.walkable(2, 1));
    EXPECT_TRUE(grid.walkable(1, 1)) << "the scan box is smaller than a cell";
    EXPECT_TRUE(grid.walkable(0, 0)) << "other layers are not obstacles";
}

} // namespace
