// Lit surfaces: the albedo (texture times "_Color") under the ambient light
// and the few point and spot lights that reach the surface (at most four, the
// renderer picks them per draw), a faint highlight, "_EmissionColor" on top,
// then distance fog. A light lights nothing outside its reach box: the walls,
// floor and ceiling around it. Alpha comes from the albedo (used when the
// material is transparent).
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Glossiness;

uniform vec3 u_cameraPosition;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPosition[4];   // xyz, range
uniform vec4 u_lightColor[4];      // colour times intensity, cosine of a spot's full-strength angle
uniform vec4 u_lightDirection[4];  // xyz, cosine of a spot's edge (-2: no cone)
uniform vec3 u_lightReachMin[4];   // the box the light reaches
uniform vec3 u_lightReachMax[4];
uniform vec4 u_fogColor;
uniform vec4 u_fogParams;          // mode (0 none, 1 linear, 2 exponential), start, end, density

out vec4 o_color;

vec3 applyFog(vec3 color, float distance) {
    float keep = 1.0;
    if (u_fogParams.x > 1.5) keep = exp(-u_fogParams.w * distance);
    else if (u_fogParams.x > 0.5) keep = clamp((u_fogParams.z - distance) / (u_fogParams.z - u_fogParams.y), 0.0, 1.0);
    return mix(u_fogColor.rgb, color, keep);
}

void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    vec3 n = normalize(v_normal);
    vec3 toEye = u_cameraPosition - v_world;
    float eyeDistance = length(toEye);
    vec3 v = toEye / max(eyeDistance, 1e-4);
    vec3 diffuse = u_ambient;
    vec3 specular = vec3(0.0);
    float shininess = mix(8.0, 96.0, clamp(_Glossiness, 0.0, 1.0));
    for (int i = 0; i < u_lightCount; ++i) {
        vec3 toLight = u_lightPosition[i].xyz - v_world;
        float d = length(toLight);
        vec3 l = toLight / max(d, 1e-4);
        float r = d / u_lightPosition[i].w;
        // Bright near the lamp, nothing at its range, with no hard edge.
        float window = clamp(1.0 - r * r * r * r, 0.0, 1.0);
        float attenuation = window * window / (1.0 + 25.0 * r * r);
        vec3 inside = step(u_lightReachMin[i], v_world) * step(v_world, u_lightReachMax[i]);
        attenuation *= inside.x * inside.y * inside.z;
        if (u_lightDirection[i].w > -1.5) {
            float c = dot(-l, normalize(u_lightDirection[i].xyz));
            attenuation *= smoothstep(u_lightDirection[i].w, u_lightColor[i].w, c);
        }
        float ndl = max(dot(n, l), 0.0);
        diffuse += u_lightColor[i].rgb * ndl * attenuation;
        if (ndl > 0.0) {
            vec3 h = normalize(l + v);
            specular += u_lightColor[i].rgb * pow(max(dot(n, h), 0.0), shininess) * _Glossiness * attenuation;
        }
    }
    vec3 color = albedo.rgb * diffuse + specular + _EmissionColor.rgb;
    o_color = vec4(applyFog(color, eyeDistance), albedo.a);
}
