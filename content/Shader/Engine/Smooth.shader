// Takes the stairs out of edges by blurring along them, and never across.
no-depth
two-sided
texture _MainTex
// xy: the size of a pixel in texture coordinates.
vector _Pixel 0 0 0 0

#vertex
#include View
#include FlatVertex

#fragment
varying vec2 vUV;

vec3 At(vec2 pixels) {
    return texture(_MainTex, vUV + pixels * _Pixel.xy).rgb;
}

float Brightness(vec2 pixels) {
    return dot(At(pixels).rg, vec2(0.4, 0.6));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);

    // The nearer an edge is to level or upright, the longer its steps and the further the blur reaches. Where there
    // is no contrast it reaches nowhere.
    float longer = max(abs(along.x), abs(along.y));
    float shorter = min(abs(along.x), abs(along.y));
    vec2 reach = along * (0.5 / max(shorter, 0.4 * longer + 0.02));
    oColor = vec4(0.5 * (At(reach) + At(-reach)), 1.0);
}
