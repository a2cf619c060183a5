// Stretches the scene over the window, darkening the corners a little.
no-depth
two-sided
texture _MainTex

#vertex
#include View
#include FlatVertex

#fragment
varying vec2 vUV;

void main() {
    vec2 offset = vUV - 0.5;
    float squared = dot(offset, offset);
    oColor = vec4(texture(_MainTex, vUV).rgb * (1.0 - 1.5 * squared * squared), 1.0);
}
