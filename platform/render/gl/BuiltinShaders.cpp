/*
 * Holds GLSL sources as text without a "#version" line, which GlDevice puts in front when it
 * builds them. The full-screen triangle needs no vertex data: vertices 0, 1 and 2 land at (-1,
 * -1), (3, -1) and (-1, 3).
 */
#include "platform/render/gl/BuiltinShaders.h"

namespace platform {

// One triangle that covers the screen, made from the vertex number alone.
const char* const BuiltinShaders::fullScreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The sampler must be called _MainTex, the name under which GlDevice::blit binds the source.
const char* const BuiltinShaders::copyFragment = R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 o_color;
void main() { o_color = texture(_MainTex, v_uv); }
)";

// Locations 0 and 1 match the position and normal that GlDevice::mesh uploads.
const char* const BuiltinShaders::placeholderVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
void main() {
    v_normal = u_normalMatrix * a_normal;
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
}
)";

// Unlit magenta, a little shaded by facing so that shapes stay readable.
const char* const BuiltinShaders::placeholderFragment = R"(
in vec3 v_normal;
out vec4 o_color;
void main() {
    float shade = 0.75 + 0.25 * abs(normalize(v_normal).y);
    o_color = vec4(vec3(1.0, 0.0, 1.0) * shade, 1.0);
}
)";

// Positions are pixels from the top left, so y is flipped: in a 1280 by 720 window (640, 180)
// becomes (0, 0.5).
const char* const BuiltinShaders::overlayVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec2 u_windowSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    vec2 ndc = vec2(a_position.x / u_windowSize.x * 2.0 - 1.0, 1.0 - a_position.y / u_windowSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// Without an image the texel counts as white, leaving the plain vertex colour.
const char* const BuiltinShaders::overlayFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_image;
uniform float u_useImage;
out vec4 o_color;
void main() {
    vec4 texel = u_useImage > 0.5 ? texture(u_image, v_uv) : vec4(1.0);
    o_color = texel * v_color;
}
)";

}  // namespace platform
