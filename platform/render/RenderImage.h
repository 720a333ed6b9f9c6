#pragma once

namespace platform {

// An image that a full-screen pass reads or writes: the 3D view or one of
// the renderer's intermediate targets. Only the renderer makes them.
struct RenderImage {
    int id = -1;
    int width = 0;
    int height = 0;

    bool valid() const { return id >= 0; }
    friend bool operator==(const RenderImage&, const RenderImage&) = default;
};

}  // namespace platform
