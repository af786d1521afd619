#pragma once
// Registers the camera component classes with the component registry (idempotent).
namespace engine {
void registerCameraComponents();
}
