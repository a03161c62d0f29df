// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stand-ins for the outside world: a cursor put where the test wants it, which reports its
// motion or must be polled, timers that tick only when told to, the eyes on both, and a user who
// answers the colour dialog as scripted.

#include "eyes.h"
#include "services.h"

#include <QSet>
#include <QStringList>

#include <optional>
#include <utility>

namespace okuvis::test {

class FakeCursor : public Cursor {
public:
    QPoint position;
    QPoint windowOrigin; // the eyes window's client origin on the screen
    mutable int reads = 0;

    QPoint screenPosition() const override {
        ++reads;
        return position;
    }
    QPoint toClient(QPoint screen) const override { return screen - windowOrigin; }

    // Whether motion is reported, and whether a motion is awaited.
    bool reportsMotion = false;
    bool awaited = false;
    // Where the cursor goes, untold, while the eyes ask to be told of motion.
    std::optional<QPoint> movedWhileAsking;
    bool awaitMotion(std::function<void()> onMotion) override {
        onMotion_ = std::move(onMotion);
        awaited = reportsMotion;
        if (movedWhileAsking)
            position = *std::exchange(movedWhileAsking, std::nullopt);
        return reportsMotion;
    }
    // A pointing device moves the cursor: told where motion is awaited.
    void move(QPoint to) {
        position = to;
        if (awaited) {
            awaited = false;
            onMotion_();
        }
    }

private:
    std::function<void()> onMotion_;
};

class FakeTimer : public Timer {
public:
    int intervalMs = 0;
    bool running = false;

    void start(int interval, std::function<void()> handler) override {
        intervalMs = interval;
        onTick_ = std::move(handler);
        running = true;
    }
    void stop() override { running = false; }
    // One tick, if the timer runs.
    void tick() {
        if (running)
            onTick_();
    }

private:
    std::function<void()> onTick_;
};

// The eyes on a fake cursor and fake timers, which nothing moves or ticks until the test does.
struct FakeEyes {
    FakeCursor cursor;
    FakeTimer tmreyes;
    FakeTimer tim2;
    FakeTimer safety;
    Eyes eyes{cursor, tmreyes, tim2, safety};
};

class FakeMenuServices : public MenuServices {
public:
    QSet<QString> unreadable; // paths that cannot be read as pictures
    QStringList shown;
    std::optional<Rgb> colourAnswer;           // nothing: the dialog is cancelled
    std::optional<CustomColours> customAnswer; // the custom colours after the user's edits
    QList<CustomColours> offered;              // the custom colours each dialog started with
    QList<bool> onTop;
    QStringList told;

    bool showPicture(const QString& path) override {
        if (unreadable.contains(path))
            return false;
        shown << path;
        return true;
    }
    bool chooseColour(Rgb& colour, CustomColours& custom) override {
        offered << custom;
        if (!colourAnswer)
            return false;
        colour = *colourAnswer;
        if (customAnswer)
            custom = *customAnswer;
        return true;
    }
    void setOnTop(bool value) override { onTop << value; }
    void tell(const QString& message) override { told << message; }
};

} // namespace okuvis::test
