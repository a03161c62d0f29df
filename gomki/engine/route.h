// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "workgrid.h"

#include <array>
#include <vector>

namespace gomki {

struct Step {
    int x = 0; // 0 marks a removed entry
    int y = 0;
    friend bool operator==(const Step&, const Step&) = default;
};

// Plans a ball's route the way the game always has: a walker heads for the stops of the
// straight route (first vertical, then horizontal), goes round what blocks it by following the
// obstacle's edge with the wall on its right, and gives up after four attempts; the recorded
// walk is then shortened. The route is therefore not always the shortest one, and some
// reachable targets are refused.
class RoutePlanner {
public:
    static constexpr int PathCapacity = 1000;
    static constexpr int WaypointCapacity = 18;

    // The path table holds `capacity` entries; a walk that needs more is refused.
    explicit RoutePlanner(const WorkGrid& grid, int capacity = PathCapacity)
        : grid_(grid), path_(capacity + 1) {}

    // Forgets the recorded walk.
    void clearPath();

    // Walks from the start cell to the target over free cells of the grid (the moving ball's own
    // cell must already be free there). Returns false when the move is refused.
    bool walk(int fromX, int fromY, int toX, int toY);

    // Shortens the recorded walk in place.
    void Sortuj_Droge();

    // The route: entries 1 to pathLen() - 1.
    int pathLen() const { return pathLen_; }
    Step path(int i) const { return path_[i]; }

private:
    enum Heading { North, East, South, West };

    void setWaypoints(int toX, int toY);
    void idz_do(int wx, int wy);
    bool followEdge();
    bool doszedl(int x, int y);
    void virtualkulka_do(int x, int y);
    void removeLoops();
    void joinStraight(bool rows);
    void compact();
    bool free(int x, int y) const { return grid_.Sprawdz_poz(x, y); }
    int pathCapacity() const { return static_cast<int>(path_.size()) - 1; }

    const WorkGrid& grid_;
    std::array<Step, WaypointCapacity + 1> waypoints_{}; // indexed 1 to 18
    int waypointIdx_ = 1;
    std::vector<Step> path_; // indexed 1 to the capacity
    // Next index of the walk; it may run past the table, whose entries then go unrecorded and
    // the move is refused.
    int pathLen_ = 1;
    int walkX_ = 0;
    int walkY_ = 0;
    bool moveFailed_ = false;
};

} // namespace gomki
