transparent
no-depth
two-sided
texture _MainTex

#vertex
#include View
#include FlatVertex

#fragment
varying vec2 vUV;
varying vec4 vColor;

void main() {
    // The bias keeps a picture from its half-size copy until it is shown at about half its size.
    oColor = texture(_MainTex, vUV, -0.4) * vColor;
}
