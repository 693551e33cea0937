#pragma once

namespace game {

// Registers the course's component classes (road pieces, elements, finish parts, cameras) for templates.
void RegisterCourseComponents();
// Sets up the renderers the course's cameras name (the mud depth renderer).
void RegisterCourseRenderers();

}  // namespace game
