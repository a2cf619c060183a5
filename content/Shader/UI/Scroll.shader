// A repeating picture, moved by _Scroll.
transparent
no-depth
two-sided
texture _MainTex
vector _Scroll 0 0 0 0

#vertex
#include View
#include FlatVertex

#fragment
varying vec2 vUV;
varying vec4 vColor;

void main() {
    oColor = textureLod(_MainTex, fract(vUV + _Scroll.xy), 0.0) * vColor;
}
