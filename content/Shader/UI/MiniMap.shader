// The minimap, as far as the alpha of _ShadowTex has uncovered it.
transparent
no-depth
two-sided
texture _MainTex
texture _ShadowTex

#vertex
#include View
#include FlatVertex

#fragment
varying vec2 vUV;
varying vec4 vColor;

void main() {
    oColor = texture(_MainTex, vUV) * vColor * texture(_ShadowTex, vUV).a;
}
