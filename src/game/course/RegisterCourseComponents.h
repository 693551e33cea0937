#pragma once

namespace game {

// Registers the course's component classes (road pieces, elements, finish parts, cameras) for templates.
void RegisterCourseComponents();

}  // namespace game
