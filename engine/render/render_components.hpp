#pragma once
// Registers the render component classes with the component registry (idempotent).
namespace engine {
void registerRenderComponents();
}
