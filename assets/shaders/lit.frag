// Lit surfaces: the albedo (texture times "_Color") under the ambient light
// and the few point and spot lights that reach the surface (at most four, the
// renderer picks them per draw, strongest first), a faint highlight from the
// strongest, "_EmissionColor" on top,
// then distance fog. A light lights nothing outside its reach box: the walls,
// floor and ceiling around it. Alpha comes from the albedo (used when the
// material is transparent).
#ifndef LIGHTS
#define LIGHTS 0
#endif
// The renderer may also say the fog mode of the frame (FOG_MODE 0, 1 or 2)
// and that the surface lies wholly inside its lights' boxes (REACH_HOLDS_ALL),
// which spares those tests per pixel, that "_MainTex" is plain white
// (WHITE_MAIN_TEX), which spares sampling it, and that none of the lights is
// a spot (NO_SPOTS), which spares working out a cone that lets all through.

in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Glossiness;

uniform vec3 u_cameraPosition;
uniform vec3 u_ambient;
uniform vec4 u_lightPosition[4];   // xyz, one over the range squared
uniform vec4 u_lightColor[4];      // colour times intensity, one over a spot's span of cosines to full strength
uniform vec4 u_lightDirection[4];  // unit xyz, cosine of a spot's edge (-2: no cone)
uniform vec3 u_lightReachMin[4];   // the box the light reaches
uniform vec3 u_lightReachMax[4];
uniform vec4 u_fogColor;
uniform vec4 u_fogParams;          // mode (0 none, 1 linear, 2 exponential), start, end, density

out vec4 o_color;

vec3 applyFog(vec3 color, float distance) {
#if !defined(FOG_MODE)
    float keep = 1.0;
    if (u_fogParams.x > 1.5) keep = exp(-u_fogParams.w * distance);
    else if (u_fogParams.x > 0.5) keep = clamp((u_fogParams.z - distance) / (u_fogParams.z - u_fogParams.y), 0.0, 1.0);
    return mix(u_fogColor.rgb, color, keep);
#elif FOG_MODE == 2
    return mix(u_fogColor.rgb, color, exp(-u_fogParams.w * distance));
#elif FOG_MODE == 1
    return mix(u_fogColor.rgb, color, clamp((u_fogParams.z - distance) / (u_fogParams.z - u_fogParams.y), 0.0, 1.0));
#else
    return color;
#endif
}

void main() {
#ifdef WHITE_MAIN_TEX
    vec4 albedo = _Color;
#else
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
#endif
    vec3 n = normalize(v_normal);
    vec3 toEye = u_cameraPosition - v_world;
    float eye2 = dot(toEye, toEye);
    float overEye = inversesqrt(max(eye2, 1e-8));
    float eyeDistance = eye2 * overEye;
    vec3 v = toEye * overEye;
    vec3 diffuse = u_ambient;
    vec3 specular = vec3(0.0);
    float shininess = mix(8.0, 96.0, clamp(_Glossiness, 0.0, 1.0));
    // The renderer builds this shader for each number of lights it gives a draw.
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = u_lightPosition[i].xyz - v_world;
        float d2 = dot(toLight, toLight);
        // r is the distance over the range: bright near the lamp, nothing at
        // its range, with no hard edge; nothing outside the reach box. The
        // software renderer works out both sides of a branch for a block of
        // pixels, so what lies out of reach is weighed by zero instead.
        float r2 = d2 * u_lightPosition[i].w;
        float window = max(1.0 - r2 * r2, 0.0);
        float attenuation = window * window / (1.0 + 25.0 * r2);
#ifndef REACH_HOLDS_ALL
        if (!(all(greaterThanEqual(v_world, u_lightReachMin[i])) && all(lessThanEqual(v_world, u_lightReachMax[i]))))
            attenuation = 0.0;
#endif
        vec3 l = toLight * inversesqrt(max(d2, 1e-8));
#ifndef NO_SPOTS
        // A spot's cone, smooth from its edge to full strength; a point
        // light's "cone" (edge below -1) lets all through.
        float cone = clamp((dot(-l, u_lightDirection[i].xyz) - u_lightDirection[i].w) * u_lightColor[i].w, 0.0, 1.0);
        attenuation *= cone * cone * (3.0 - 2.0 * cone);
#endif
        float ndl = max(dot(n, l), 0.0);
        // Scalars first: one product per channel, not two.
        diffuse += u_lightColor[i].rgb * (ndl * attenuation);
        // The highlight, from the strongest light only: Schlick's stand-in
        // for pow(x, shininess), far cheaper.
        if (i == 0) {
            vec3 h = l + v;
            float x = max(dot(n, h), 0.0) * inversesqrt(max(dot(h, h), 1e-8)) * step(1e-6, ndl);
            specular = u_lightColor[0].rgb * (x / (shininess - shininess * x + x) * _Glossiness * attenuation);
        }
    }
    vec3 color = albedo.rgb * diffuse + specular + _EmissionColor.rgb;
    o_color = vec4(applyFog(color, eyeDistance), albedo.a);
}
