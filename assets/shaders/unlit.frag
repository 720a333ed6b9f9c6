// Surfaces that light themselves: texture times "_Color", then distance fog.
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec3 u_cameraPosition;
uniform vec4 u_fogColor;
uniform vec4 u_fogParams;

out vec4 o_color;

void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    float distance = length(u_cameraPosition - v_world);
    float keep = 1.0;
    if (u_fogParams.x > 1.5) keep = exp(-u_fogParams.w * distance);
    else if (u_fogParams.x > 0.5) keep = clamp((u_fogParams.z - distance) / (u_fogParams.z - u_fogParams.y), 0.0, 1.0);
    o_color = vec4(mix(u_fogColor.rgb, albedo.rgb, keep), albedo.a);
}
