#pragma once
// The projection every scene sets in its reshape.
struct AppState;

// The whole window as the viewport; on the projection stack the picture tile's matrix
// (loadTileProjection) and a perspective of fieldOfView degrees (vertical) between the near and
// far planes at the window's aspect, 1 for a window with no height; then the model-view stack,
// current, at the identity.
void setScenePerspective(const AppState& app, double fieldOfView, double nearPlane, double farPlane);
