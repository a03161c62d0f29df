// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "route.h"

#include <algorithm>
#include <cstdlib>

namespace gomki {

namespace {

struct Delta {
    int dx;
    int dy;
};

// Indexed by heading: north, east, south, west.
constexpr Delta ahead[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Edge following starts again from where the walker got stuck this many times, each attempt
// with another first heading; the first attempt has one run fewer than the others.
constexpr int RunsPerAttempt = 50;
constexpr int Attempts = 4;

} // namespace

void RoutePlanner::clearPath() {
    std::fill(path_.begin(), path_.end(), Step{});
    pathLen_ = 1;
}

bool RoutePlanner::walk(int fromX, int fromY, int toX, int toY) {
    moveFailed_ = false;
    walkX_ = fromX;
    walkY_ = fromY;
    setWaypoints(toX, toY);
    walkX_ = fromX;
    walkY_ = fromY;
    // A failed leg refuses the whole move, so the legs after it need not be walked.
    for (waypointIdx_ = 1;
         waypointIdx_ <= WaypointCapacity && waypoints_[waypointIdx_].x > 0 && !moveFailed_;
         ++waypointIdx_) {
        idz_do(waypoints_[waypointIdx_].x, waypoints_[waypointIdx_].y);
    }
    // A walk longer than the table cannot be replayed, so it counts as no route at all.
    if (pathLen_ - 1 > pathCapacity()) {
        moveFailed_ = true;
    }
    return !moveFailed_;
}

void RoutePlanner::setWaypoints(int toX, int toY) {
    waypoints_.fill(Step{});
    int k = 1;
    while (walkX_ != toX || walkY_ != toY) {
        if (free(walkX_, walkY_)) {
            waypoints_[k++] = {walkX_, walkY_};
        }
        if (toY < walkY_) {
            --walkY_;
        } else if (toY > walkY_) {
            ++walkY_;
        } else if (walkX_ > toX) {
            --walkX_;
        } else {
            ++walkX_;
        }
    }
    waypoints_[k] = {toX, toY};
}

void RoutePlanner::idz_do(int wx, int wy) {
    for (;;) {
        virtualkulka_do(walkX_, walkY_);
        if (doszedl(walkX_, walkY_)) {
            return;
        }
        if (walkY_ > wy && free(walkX_, walkY_ - 1)) {
            --walkY_;
        } else if (walkY_ < wy && free(walkX_, walkY_ + 1)) {
            ++walkY_;
        } else if (walkX_ > wx && free(walkX_ - 1, walkY_)) {
            --walkX_;
        } else if (walkX_ < wx && free(walkX_ + 1, walkY_)) {
            ++walkX_;
        } else {
            break;
        }
    }
    if (!followEdge()) {
        moveFailed_ = true;
    }
}

// Follows the edge of the obstacle with the wall on the right-hand side until a waypoint is
// reached; false when every attempt has run out.
bool RoutePlanner::followEdge() {
    constexpr Heading firstHeading[] = {West, South, East, North};
    const int stuckX = walkX_;
    const int stuckY = walkY_;
    const int stuckLen = pathLen_;
    int attempt = 0;
    int heading = firstHeading[attempt];
    int runs = 0;
    for (;;) {
        if (++runs > RunsPerAttempt) {
            runs = 0;
            if (++attempt == Attempts) {
                return false;
            }
            walkX_ = stuckX;
            walkY_ = stuckY;
            pathLen_ = stuckLen;
            heading = firstHeading[attempt];
        }
        virtualkulka_do(walkX_, walkY_);
        if (doszedl(walkX_, walkY_)) {
            return true;
        }
        const int right = (heading + 1) % 4;
        const int left = (heading + 3) % 4;
        while (free(walkX_ + ahead[heading].dx, walkY_ + ahead[heading].dy) &&
               !free(walkX_ + ahead[right].dx, walkY_ + ahead[right].dy)) {
            walkX_ += ahead[heading].dx;
            walkY_ += ahead[heading].dy;
            virtualkulka_do(walkX_, walkY_);
            if (doszedl(walkX_, walkY_)) {
                return true;
            }
        }
        if (free(walkX_ + ahead[right].dx, walkY_ + ahead[right].dy)) {
            heading = right;
        } else if (free(walkX_ + ahead[left].dx, walkY_ + ahead[left].dy)) {
            heading = left;
        } else {
            heading = (heading + 2) % 4;
            continue;
        }
        walkX_ += ahead[heading].dx;
        walkY_ += ahead[heading].dy;
    }
}

bool RoutePlanner::doszedl(int x, int y) {
    for (int i = waypointIdx_; i <= WaypointCapacity; ++i) {
        if (waypoints_[i] == Step{x, y}) {
            waypointIdx_ = i;
            return true;
        }
    }
    return false;
}

void RoutePlanner::virtualkulka_do(int x, int y) {
    if (pathLen_ <= pathCapacity()) {
        path_[pathLen_] = {x, y};
    }
    ++pathLen_;
}

void RoutePlanner::Sortuj_Droge() {
    removeLoops();
    compact();
    joinStraight(true);
    compact();
    joinStraight(false);
    compact();
}

// From the first visit of a cell the route goes straight on past its last visit.
void RoutePlanner::removeLoops() {
    for (int j = 1; j < pathLen_; ++j) {
        if (path_[j].x == 0) {
            continue;
        }
        for (int k = pathLen_ - 1; k > j; --k) {
            if (path_[k] == path_[j]) {
                for (int i = j + 1; i <= k; ++i) {
                    path_[i] = Step{};
                }
                break;
            }
        }
    }
}

// Joins an entry to the farthest later entry in the same row (or column) when every cell
// between them is free, replacing the detour by the cells in between.
void RoutePlanner::joinStraight(bool rows) {
    for (int j = 1; j < pathLen_; ++j) {
        if (path_[j].x == 0) {
            continue;
        }
        for (int k = pathLen_ - 1; k >= j + 2; --k) {
            const Step from = path_[j];
            const Step to = path_[k];
            if (to.x == 0 || (rows ? to.y != from.y : to.x != from.x)) {
                continue;
            }
            const int a = rows ? from.x : from.y;
            const int b = rows ? to.x : to.y;
            const int dir = (b > a) - (b < a); // the same cell again: nothing lies between
            bool clear = true;
            for (int c = a + dir; c != b && clear; c += dir) {
                clear = rows ? free(c, from.y) : free(from.x, c);
            }
            if (!clear) {
                continue;
            }
            int w = j;
            for (int c = a + dir; c != b; c += dir) {
                path_[++w] = rows ? Step{c, from.y} : Step{from.x, c};
            }
            for (int i = w + 1; i <= k - 1; ++i) {
                path_[i] = Step{};
            }
        }
    }
}

void RoutePlanner::compact() {
    int w = 1;
    for (int i = 1; i < pathLen_; ++i) {
        if (path_[i].x != 0) {
            path_[w++] = path_[i];
        }
    }
    for (int i = w; i < pathLen_; ++i) {
        path_[i] = Step{};
    }
    pathLen_ = w;
}

} // namespace gomki
