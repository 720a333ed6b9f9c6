// A soft round spot per particle, fading into the fog with distance.
in vec2 v_uv;
in vec4 v_color;
in float v_distance;

uniform vec4 u_fogParams;

out vec4 o_color;

void main() {
    float r = length(v_uv * 2.0 - 1.0);
    float spot = 1.0 - smoothstep(0.2, 1.0, r);
    float keep = 1.0;
    if (u_fogParams.x > 1.5) keep = exp(-u_fogParams.w * v_distance);
    else if (u_fogParams.x > 0.5) keep = clamp((u_fogParams.z - v_distance) / (u_fogParams.z - u_fogParams.y), 0.0, 1.0);
    o_color = vec4(v_color.rgb, v_color.a * spot * keep);
}
