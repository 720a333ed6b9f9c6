// Meshes in the world: position, normal and texture coordinates for the
// surface shaders. Mesh uvs have v = 0 at the picture's bottom; pictures are
// uploaded top row first, hence the flip.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;

uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform vec4 _MainTex_ST;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    vec2 uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_uv = vec2(uv.x, 1.0 - uv.y);
    gl_Position = u_viewProjection * world;
}
