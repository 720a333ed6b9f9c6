// A worn video tape: the picture jumps ("_OffsetPosY"), its rows wobble
// sideways ("_OffsetDistortion": the larger, the calmer), red and blue bleed
// apart ("_OffsetColor"), and tape noise ("_SecondaryTex" moved by
// "_OffsetNoiseX"/"_OffsetNoiseY", plus grain) is laid over it ("_Intensity").
// With SCAN_LINES, dark lines "_ScanLines" pixels thick, tinted by
// "_ScanLinesColor" as far as its alpha says.
in vec2 v_uv;

uniform sampler2D _MainTex;
uniform sampler2D _SecondaryTex;
uniform float _OffsetNoiseX;
uniform float _OffsetNoiseY;
uniform float _OffsetPosY;
uniform float _OffsetColor;
uniform float _OffsetDistortion;
uniform float _Intensity;
uniform float _Time;
uniform vec4 _ScreenParams;
#ifdef SCAN_LINES
uniform float _ScanLines;
uniform vec4 _ScanLinesColor;
#endif

out vec4 o_color;

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
    vec2 uv = v_uv;
    uv.y = fract(uv.y + _OffsetPosY);
    float wobble = sin(uv.y * 140.0 + _OffsetNoiseY * 60.0) + 0.5 * sin(uv.y * 37.0 + _Time * 3.0);
    uv.x += wobble * (2.0 / max(_OffsetDistortion, 1.0));

    float r = texture(_MainTex, vec2(uv.x + _OffsetColor, uv.y)).r;
    float g = texture(_MainTex, uv).g;
    float b = texture(_MainTex, vec2(uv.x - _OffsetColor, uv.y)).b;
    vec3 color = vec3(r, g, b);

    float noise = texture(_SecondaryTex, uv * vec2(3.0, 2.0) + vec2(_OffsetNoiseX, _OffsetNoiseY)).r;
    vec2 pixel = floor(uv * _ScreenParams.xy);
    float grain = hash(pixel + vec2(_OffsetNoiseX * 311.0, _OffsetNoiseY * 173.0 + fract(_Time) * 97.0));
    color += ((noise - 0.5) * 0.25 + (grain - 0.5) * 0.12) * _Intensity;
    // Tape washes colours out a little.
    color = mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), 0.15);

#ifdef SCAN_LINES
    float thickness = max(_ScanLines, 1.0);
    float on = step(thickness, mod(gl_FragCoord.y, thickness * 2.0));
    color = mix(color, color * 0.6, on);
    color = mix(color, _ScanLinesColor.rgb, on * clamp(_ScanLinesColor.a, 0.0, 1.0));
#endif
    o_color = vec4(clamp(color, 0.0, 1.0), 1.0);
}
