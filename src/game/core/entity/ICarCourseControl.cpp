/*
 * Keeps one process-wide control pointer, null until Set stores one; Current reads the same slot,
 * and nothing here deletes the object.
 */
#include "game/core/entity/ICarCourseControl.h"

namespace game {

namespace {

const ICarCourseControl*& Slot() {
    static const ICarCourseControl* control = nullptr;
    return control;
}

}  // namespace

const ICarCourseControl* ICarCourseControl::Current() {
    return Slot();
}

void ICarCourseControl::Set(const ICarCourseControl* control) {
    Slot() = control;
}

}  // namespace game
