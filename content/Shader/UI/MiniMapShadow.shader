// Uncovers the minimap around the hero by adding a round stamp to what is uncovered already.
transparent
no-depth
two-sided
// Its alpha shapes the stamp further.
texture _ShadowTex
// The widths of the map and of the stamp, in the same units.
float _MapSize 512
float _ShadowSize 50
vector _HeroPos 0.5 0.5 0 0

#vertex
#include View
#include FlatVertex

#fragment
varying vec2 vUV;

void main() {
    vec2 offset = (vUV - _HeroPos.xy) * _MapSize / _ShadowSize;
    oColor = vec4(textureLod(_ShadowTex, offset + 0.5, 0.0).a * (1.0 - smoothstep(0.3, 0.5, length(offset))));
}
