// What shines by itself: embers, runes, eyes.
vector _Color 1 1 1 1
vector _EmissionColor 0 0 0 1

#vertex
#include View
#include UnlitVertex

#fragment
#include View
varying vec3 vWorld;
varying vec4 vColor;

void main() {
    oColor = vec4(Fogged(vColor.rgb + _EmissionColor.rgb, vWorld), 1.0);
}
