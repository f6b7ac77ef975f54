// Shots, their memory and redraw, the launch parameters and the marker's dragging.
#include "sims/trajectories/trajectories_model.h"

#include "clamp.h"
#include "format.h"
#include "translatable.h"

namespace qx {

// Changes the simulation state and queues effects in the order they are to be carried out; nothing
// is drawn or played here. The owner calls a command, then collects the queue with takeEffects()
// and reads state(). Marker positions from dragging and from the keyboard both pass through
// placeMarker, which snaps them. The random source is held by reference and must outlive the
// model.
TrajectoryModel::TrajectoryModel(const TrajectorySettings& settings, RandomSource& random)
    : random_(random) {
    state_.settings = settings;
}

const char* TrajectoryModel::hitMessage(int r) {
    // In English; the window shows them translated.
    static const char* const messages[] = {
        QX_TR_NOOP("qx::TrajectoriesWindow", "A Hit!  Good Job!"),
        QX_TR_NOOP("qx::TrajectoriesWindow", "A Hit!  Way to Go!"),
        QX_TR_NOOP("qx::TrajectoriesWindow", "A Hit!  Right Angle!"),
        QX_TR_NOOP("qx::TrajectoriesWindow", "A Hit!  Nice Speed!"),
        QX_TR_NOOP("qx::TrajectoriesWindow", "A Hit!  Move Marker!")};
    // The clamp keeps the index inside the five messages: 7 would give the last one.
    return messages[clampInto(r, 0, 4)];
}

std::string TrajectoryModel::missMessage(int closestX, int closestY) {
    return "Missed ...  Closest at X =" + numberText(closestX) + ", Y =" + numberText(closestY);
}

void TrajectoryModel::takeShot() {
    TrajectorySettings& s = state_.settings;
    // The count stops at kMaxShots; from then on each new shot takes over the last slot and the
    // earlier ones stay.
    state_.shotCount = state_.shotCount < kMaxShots ? state_.shotCount + 1 : kMaxShots;
    state_.shots[static_cast<size_t>(state_.shotCount - 1)] = {static_cast<float>(s.angle),
                                                               s.speed};
    hideMessage();
    effects_.post(fx::PlaySound{"boing.wav", fx::SoundMode::Asynchronous});

    ShotResult r;
    r.marker = marker();
    DrawPath path;
    for (const TimedPoint& tp : shotPoints(s.speed, s.angle, r.marker)) {
        // The point is stored before the hit test, so a hitting path includes the point that hit.
        path.points.push_back(tp.p);
        const float d = distanceToMarker(tp.p, r.marker);
        if (isHit(d)) {
            r.hit = true;
            break;
        }
        // Strictly less, so of equally near points the earliest is kept: distances 50, 40, 40
        // record the second point.
        if (d < r.closest) {
            r.closest = d;
            r.closestX = tp.p.x;
            r.closestY = tp.p.y;
            r.closestTime = tp.t;
        }
    }
    r.drawn = static_cast<int>(path.points.size());
    if (!path.points.empty()) r.end = path.points.back();
    effects_.post(std::move(path));

    if (r.hit) {
        // Queued after the path and played synchronously, so that ShowResult, queued last, brings
        // up the message once the sound is over.
        effects_.post(fx::PlaySound{"tada.wav", fx::SoundMode::Synchronous});
        state_.message = hitMessage(randomBelow(random_, 5));
    } else {
        effects_.post(fx::PlaySound{"uhoh.wav", fx::SoundMode::Synchronous});
        state_.message = missMessage(r.closestX, r.closestY);
    }
    state_.last = r;
    // Same index as in shots: the export pairs the two arrays slot by slot, and r.marker keeps the
    // target this shot was aimed at even if the marker moves later.
    state_.results[static_cast<size_t>(state_.shotCount - 1)] = r;
    state_.messageVisible = true;
    effects_.post(ShowResult{});
}

void TrajectoryModel::redrawShots() {
    if (state_.dragging) return;
    for (int i = 0; i < state_.shotCount; ++i) {
        const Shot& shot = state_.shots[static_cast<size_t>(i)];
        effects_.post(DrawPath{redrawPath(shot.speed, shot.angle, marker())});
    }
}

void TrajectoryModel::clearShots() {
    // The slots keep their old contents; a count of zero is what puts them out of use.
    state_.shotCount = 0;
    state_.messageVisible = false;
    effects_.post(ClearGrid{});
}

void TrajectoryModel::setAngleScroll(int tenths) {
    hideMessage();
    state_.settings.angle = angleFromScroll(clampInto(tenths, 0, 10 * kMaxAngle));
}

void TrajectoryModel::setSpeed(int speed) {
    hideMessage();
    state_.settings.speed = static_cast<std::int16_t>(clampInto(speed, 0, kMaxSpeed));
}

void TrajectoryModel::setMarkerSize(float widthFeet, float heightFeet) {
    markerWidth_ = widthFeet;
    markerHeight_ = heightFeet;
}

void TrajectoryModel::pressMarker(float px, float py) {
    hideMessage();
    state_.dragging = true;
    // Stores the pointer's offset from the marker's centre, up being positive. On a marker 60 by
    // 40 ft, a press at (40, 15) gives 10 and 5.
    grabDX_ = toInt16(px - 0.5 * markerWidth_);
    grabDY_ = toInt16(-py + 0.5 * markerHeight_);
}

void TrajectoryModel::moveMarker(float px, float py) {
    if (!state_.dragging) return;
    const double left = state_.settings.targetX - 0.5 * markerWidth_;
    const double top = state_.settings.targetY + 0.5 * markerHeight_;
    // Rebuilt from the present target because px and py are relative to the picture, which follows
    // it. With the target at X 500, width 60 and grab 10, px = 45 gives 470 + 45 - 10 = 505 before
    // snapping.
    placeMarker(left + px - grabDX_, top - py - grabDY_);
}

void TrajectoryModel::releaseMarker(float px, float py) {
    // Where the pointer lets go counts even if the press was never seen.
    state_.dragging = true;
    moveMarker(px, py);
    // Must be cleared before redrawShots, which does nothing during a drag.
    state_.dragging = false;
    redrawShots();
}

void TrajectoryModel::nudgeMarker(int stepsRight, int stepsUp) {
    hideMessage();
    placeMarker(state_.settings.targetX + kMarkerStep * stepsRight,
                state_.settings.targetY + kMarkerStep * stepsUp);
    redrawShots();
}

void TrajectoryModel::hideMessage() {
    state_.messageVisible = false;
    effects_.post(HideMessage{});
}

void TrajectoryModel::placeMarker(double x, double y) {
    const MarkerPosition m = snapMarker(x, y);
    state_.settings.targetX = m.x;
    state_.settings.targetY = m.y;
}

} // namespace qx
