// Particle quads, already turned to the camera, in world space.
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;

out vec2 v_uv;
out vec4 v_color;
out float v_distance;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_distance = length(a_position - u_cameraPosition);
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
