#pragma once
// A* over a grid of walkable cells: 8-connected, diagonals only where both side cells are walkable (no
// corner cutting), step costs 1 and √2, octile distance as the estimate. Ties go to the smaller estimate,
// then to the node reached first, and neighbours are tried in a fixed order, so a search is repeatable.
// Scratch buffers are kept between searches.
#include <cstdint>
#include <vector>

namespace engine {

class GridSearch {
public:
    // walkable: width × height, row by row from y = 0. Fills path with cell indices from start to goal;
    // false (and an empty path) when the goal cannot be reached or an index is out of range.
    bool find(int width, int height, const std::vector<uint8_t>& walkable, int start, int goal, std::vector<int>& path);
    // The cost of the last path found.
    double lastCost() const { return lastCost_; }

private:
    struct Node {
        double f, h;
        uint64_t seq;
        int cell;
    };
    static bool after(const Node& a, const Node& b);

    std::vector<double> g_;
    std::vector<int> parent_;
    std::vector<uint8_t> closed_;
    std::vector<Node> open_;
    uint64_t seq_ = 0;
    double lastCost_ = 0;
};

} // namespace engine
